/*
 * Checks the control that shows and edits one CArg: which children it builds for a value type,
 * when it repaints, what clicks and the fader do to the value, and where caption and separator
 * appear. Control installs a change handler that adds the sender to m_changes, so tests see both
 * the value and how often the owner was told. That record adds up over a test unless the test
 * clears it.
 */
#include "gui/screens/ScreenTestSupport.h"

#include "gui/screens/tiles/AreaControlArgument.h"
#include "gui/toolkit/AreaButtonSoft.h"
#include "gui/toolkit/AreaColourSample.h"
#include "gui/toolkit/AreaFaderSoft.h"
#include "gui/toolkit/AreaLabel.h"

#include <string>
#include <vector>

namespace {

class AreaControlArgumentTest : public CScreenTest {
protected:
    CAreaControlArgument* Control(int width = 200, int height = 150) {
        auto* control = Place(new CAreaControlArgument(m_top.get()), 10, 10, width, height);
        // The handler has no captures, so the fixture comes back through `self`. Recording the
        // sender shows that it is the control and not the child that was clicked.
        control->SetOnChange(this, [](void* self, CArea2* sender) {
            static_cast<AreaControlArgumentTest*>(self)->m_changes.push_back(sender);
        });
        return control;
    }
    void Click(CArea2* area) {
        Press(area);
        Release(area);
    }
    static CArg Colour(float red, float green, float blue) {
        CColour16 colour;
        colour.SetRed(red);
        colour.SetGreen(green);
        colour.SetBlue(blue);
        return CArg(colour);
    }

    std::vector<CArea2*> m_changes;
};

// A value and the children expected for it.
struct SLookCase {
    CArg value;
    bool label;
    bool fader;
    bool change;
    bool sample;
};

TEST_F(AreaControlArgumentTest, EachValueTypeShowsItsChildren) {
    const SLookCase cases[] = {
        {CArg(0.25f), true, true, false, false},
        {CArg(7u), true, false, true, false},
        {CArg("text"), true, false, true, false},
        {CArg(true), true, false, true, false},
        {CArg(CCoordinate()), true, false, true, false},
        {CArg(CTime()), true, false, true, false},
        {CArg(CMidiAddress()), true, false, true, false},
        {CArg(arAction), true, false, true, false},
        {CArg(arActionlist), true, false, true, false},
        {Colour(1.0f, 0.0f, 0.0f), false, false, true, true},
        {CArg(), false, false, false, false},
    };
    CAreaControlArgument* control = Control();
    for (const SLookCase& c : cases) {
        // From a Float and from a Colour: every child is built or removed.
        for (const CArg& before : {CArg(0.5f), Colour(0.0f, 0.0f, 1.0f)}) {
            // The starting value decides what has to go: for 7u, coming from the Float removes the
            // fader, coming from the Colour removes the sample and adds the label.
            control->SetValue(before);
            control->SetValue(c.value);
            const std::string type = CArg::TypeToString(c.value.GetType());
            ASSERT_EQ(control->GetValueLabel() != nullptr, c.label) << type;
            EXPECT_EQ(control->GetFader() != nullptr, c.fader) << type;
            EXPECT_EQ(control->GetChangeButton() != nullptr, c.change) << type;
            EXPECT_EQ(control->GetColourSample() != nullptr, c.sample) << type;
            // The flags count as 0 or 1: a Float gives 1 + 1 + 0 + 0 = 2, an empty value 0. The
            // exact count also finds a leftover child that no getter returns.
            EXPECT_EQ(control->GetCountArea(), unsigned(c.label + c.fader + c.change + c.sample)) << type;
            if (c.label) {
                EXPECT_EQ(control->GetValueLabel()->GetLabel(), c.value.GetLabel()) << type;
            }
            if (c.change) {
                EXPECT_EQ(control->GetChangeButton()->GetLabel(), "CHANGE");
            }
        }
    }
    control->SetValue(CArg(0.25f));
    EXPECT_FLOAT_EQ(control->GetFader()->GetLevel(), 0.25f);
    control->SetValue(Colour(1.0f, 0.0f, 0.0f));
    EXPECT_EQ(control->GetColourSample()->GetColourPen(), CColour8(255, 0, 0, 255));
    // A type without a look keeps the children it had.
    control->SetValue(CArg(arIpAddress));
    EXPECT_NE(control->GetColourSample(), nullptr);
    EXPECT_EQ(control->GetLabel(), "PARAM");
}

TEST_F(AreaControlArgumentTest, AnEqualValueRebuildsAndRepaintsNothing) {
    CAreaControlArgument* control = Control();
    control->SetValue(CArg(0.5f));
    // Kept to compare by address: the same pointer later means the child was not rebuilt.
    CArea2* label = control->GetValueLabel();
    CArea2* fader = control->GetFader();
    Repaint();
    ASSERT_FALSE(control->GetInvalidatedRecursive());
    control->SetValue(CArg(0.5f));
    EXPECT_FALSE(control->GetInvalidatedRecursive());
    EXPECT_EQ(control->GetValueLabel(), label);
    EXPECT_EQ(control->GetFader(), fader);
    // A new value of the same type has to repaint, but it updates the fader in place.
    control->SetValue(CArg(0.75f));
    EXPECT_TRUE(control->GetInvalidatedRecursive());
    EXPECT_EQ(control->GetFader(), fader);
}

TEST_F(AreaControlArgumentTest, ABoolFlipsOnEachClickAndTellsTheOwnerOnce) {
    CAreaControlArgument* control = Control();
    control->SetValue(CArg(false));
    for (const bool expected : {true, false, true}) {
        // With the record cleared in each round, a size of 1 means one call per click.
        m_changes.clear();
        Click(control->GetChangeButton());
        EXPECT_EQ(control->GetValue(), CArg(expected));
        EXPECT_EQ(control->GetValueLabel()->GetLabel(), CArg(expected).GetLabel());
        ASSERT_EQ(m_changes.size(), 1u);
        EXPECT_EQ(m_changes[0], control);
    }
}

TEST_F(AreaControlArgumentTest, AColourClickOnlyTellsTheOwner) {
    CAreaControlArgument* control = Control();
    const CArg red = Colour(1.0f, 0.0f, 0.0f);
    control->SetValue(red);
    Click(control->GetChangeButton());
    Press(control->GetColourSample());
    Release(control->GetColourSample());
    // One report from the button and one from the sample. The colour stays red, as choosing
    // another is left to the owner.
    EXPECT_EQ(m_changes.size(), 2u);
    EXPECT_EQ(control->GetValue(), red);
    // Other simple types are the owner's to edit.
    control->SetValue(CArg(3u));
    Click(control->GetChangeButton());
    EXPECT_EQ(m_changes.size(), 3u);
    EXPECT_EQ(control->GetValue(), CArg(3u));
}

TEST_F(AreaControlArgumentTest, TheFaderSetsAFloatAndTellsTheOwner) {
    CAreaControlArgument* control = Control(300, 150);
    control->SetValue(CArg(0.0f));
    const CRect fader = control->GetFader()->GetRectAbsolute();
    // Two pixels in from the right edge at half height: inside the fader, near its upper end. The
    // level is therefore compared with 0.9 below and not with 1.0.
    const CPoint right(fader.GetLeft() + static_cast<int>(fader.GetWidth()) - 2,
                       fader.GetTop() + static_cast<int>(fader.GetHeight()) / 2);
    PressAt(right);
    ReleaseAt(right);
    ASSERT_FALSE(m_changes.empty());
    EXPECT_EQ(control->GetValue().GetType(), arFloat);
    EXPECT_GT(static_cast<float>(control->GetValue()), 0.9f);
    EXPECT_EQ(control->GetValueLabel()->GetLabel(), control->GetValue().GetLabel());
}

// Whether any pixel of the head differs from the brush.
bool HeadDrawn(const COrvelImage& shown, int width) {
    // The scan stops short of c_caption_height, so the separator at c_caption_height + 1 cannot be
    // taken for caption text. The margins of 8 leave columns 8 to 51 for a width of 60.
    for (int y = 8; y < static_cast<int>(CAreaControlArgument::c_caption_height) - 4; ++y) {
        for (int x = 8; x < width - 8; ++x) {
            if (shown.GetPixel(static_cast<unsigned>(x), static_cast<unsigned>(y)) != CColour8(0, 0, 0, 255)) {
                return true;
            }
        }
    }
    return false;
}

struct SCaptionCase {
    int width;
    int height;
    bool caption;
    bool separator;
};

TEST_F(AreaControlArgumentTest, CaptionAndSeparatorOnlyWhereTheyFit) {
    // The sizes stand on both sides of the limits: a caption needs a width from 61 to 999, a
    // separator a width above 60 and a height above 100. At 1000 x 150 the line stays without a
    // caption, at 200 x 100 the caption without a line.
    const SCaptionCase cases[] = {
        {60, 150, false, false},  {61, 150, true, true},   {999, 150, true, true},
        {1000, 150, false, true}, {200, 100, true, false}, {200, 101, true, true},
    };
    for (const SCaptionCase& c : cases) {
        CAreaControlArgument* control = Control(c.width, c.height);
        // HeadDrawn compares with opaque black, so the brush must be exactly that and the font
        // another colour.
        control->SetColourBrush(CColour8(0, 0, 0, 255));
        control->SetColourFont(CColour8(255, 255, 255, 255));
        control->SetLabel("High value", false);
        // An empty value has no children that could cover the head.
        control->SetValue(CArg());
        Repaint();
        const COrvelImage shown = m_screen.Crop(control->GetRectAbsolute());
        EXPECT_EQ(HeadDrawn(shown, c.width), c.caption) << c.width << "x" << c.height;
        const CColour8 line = control->GetFrame().GetPixel(static_cast<unsigned>(c.width / 2),
                                                           CAreaControlArgument::c_caption_height + 1);
        EXPECT_EQ(line.GetAlpha() != 0, c.separator) << c.width << "x" << c.height;
        // The next control is placed at the same point, so this one has to go first.
        m_top->RemoveArea(control);
    }
}

} // namespace
