/*
 * Tests the small widgets, from bezel, caption bar and check box to colour sample, cleaner and
 * counter, by setting them up, sending presses and comparing values, rectangles or pixels of the
 * painted image. Widgets placed in the fixture's root can get their pointer events through it and
 * report into a local SWidgetCalls log, while some counters and the double-size widgets stand
 * alone on the stack. Expected pictures come from the skin and glyph managers themselves, and
 * elsewhere distinct colours let a test tell frame, fill and text apart.
 */
#include "WidgetTestSupport.h"

#include "base/Contrast.h"
#include "gui/toolkit/AreaBezel.h"
#include "gui/toolkit/AreaCaptionBar.h"
#include "gui/toolkit/AreaCheckbox.h"
#include "gui/toolkit/AreaCleaner.h"
#include "gui/toolkit/AreaColourSample.h"
#include "gui/toolkit/AreaCounter.h"
#include "gui/toolkit/AreaLabel.h"
#include "gui/toolkit/ToolkitPages.h"

#include <algorithm>
#include <vector>

namespace area_small_widgets_test {

class AreaSmallWidgets : public CWidgetTest {};

TEST_F(AreaSmallWidgets, ClassNamesAndSizes) {
    // The constructors run while the table is built, before i_retina is set, so these are the
    // standard sizes. A bezel given its size copies the background; one without does not.
    const struct {
        CArea2* area;
        const char* name;
        unsigned width;
        unsigned height;
        bool copyBackground;
    } cases[] = {
        {new CAreaBezel(m_root.get()), "CAreaBezel", 100, 100, false},
        {new CAreaBezel(m_root.get(), 300, 200), "CAreaBezel", 300, 200, true},
        {new CAreaCaptionBar(m_root.get(), false), "CAreaCaptionBar", 50, 200, true},
        {new CAreaCheckbox(m_root.get(), true), "CAreaCheckbox", 200, 40, false},
        {new CAreaCleaner(m_root.get()), "CAreaCleaner", 100, 100, false},
        {new CAreaColourSample(m_root.get()), "CAreaColourSample", 100, 50, false},
        {new CAreaCounter(m_root.get(), false), "CAreaCounter", 100, 40, false},
    };
    for (const auto& c : cases) {
        // Each area was made with new and is not placed, so the row's pointer takes it over and
        // frees it. EXPECT keeps the loop going after a mismatch, so the remaining rows are freed
        // too.
        std::unique_ptr<CArea2> area(c.area);
        EXPECT_EQ(area->GetMyClassName(), c.name);
        EXPECT_EQ(area->GetWidth(), c.width) << c.name;
        EXPECT_EQ(area->GetHeight(), c.height) << c.name;
        EXPECT_EQ(area->GetCopyBackground(), c.copyBackground) << c.name;
    }
    CApp::i_retina = true;
    CAreaCaptionBar caption(nullptr, false);
    EXPECT_EQ(caption.GetWidth(), 100u);
    EXPECT_EQ(caption.GetFontSize(), 36u);
    CAreaCheckbox check(nullptr, false);
    EXPECT_EQ(check.GetHeight(), 80u);
    CAreaCounter counter(nullptr, false);
    EXPECT_EQ(counter.GetWidth(), 200u);
    EXPECT_EQ(counter.GetHeight(), 80u);
}

TEST_F(AreaSmallWidgets, ZeroSizeWidgetsPaintAndLayOut) {
    std::vector<CArea2*> areas = {new CAreaBezel(m_root.get(), 10, 10),  new CAreaCaptionBar(m_root.get(), true),
                                  new CAreaCheckbox(m_root.get(), true), new CAreaColourSample(m_root.get()),
                                  new CAreaCounter(m_root.get(), true),  new CAreaCleaner(m_root.get())};
    for (CArea2* area : areas) {
        Place(area);
        // Each side is zero alone and together with the other, and 3 by 3 is smaller than borders
        // such as the bezel's 16-pixel corners. Each size is painted enabled and disabled, since a
        // disabled check box or counter paints an extra pattern.
        for (const auto& size : {std::pair<unsigned, unsigned>{0, 0}, {1, 0}, {0, 7}, {3, 3}}) {
            area->SetWidthAndHeight(size.first, size.second, false);
            area->OnResize();
            Paint(*area);
            area->SetEnabled(false);
            Paint(*area);
            area->SetEnabled(true);
        }
    }
    COrvelImage screen(800, 600, CColour8());
    CTextureAdapter view(screen);
    m_root->PaintRecursive(view, CPoint(), true);
}

// --- bezel ---

TEST_F(AreaSmallWidgets, BezelPiecesLandInPlace) {
    m_root->SetColourBrush(CColour8(9, 9, 9, 255));
    CAreaBezel* bezel = Place(new CAreaBezel(m_root.get(), 100, 80));
    EXPECT_EQ(bezel->GetColourBrush(), CColour8(0, 0, 0, 255));
    const COrvelImage corner = CToolkitPages::i_skin_man.Get("bezel_corner_top_left", 32);
    // This stops the test on a mismatch, because the numbers below rest on 16-pixel pieces: the
    // client is 100 - 2 * 16 = 68 by 80 - 2 * 16 = 48, the right corners start at 100 - 16 = 84
    // and the bottom ones at 80 - 16 = 64.
    ASSERT_EQ(corner.GetWidth(), 16);
    EXPECT_EQ(bezel->GetClientRect(), MakeRect(16, 16, 68, 48));

    const COrvelImage painted = Paint(*bezel, CColour8(1, 1, 1, 1));
    const struct {
        const char* piece;
        int x;
        int y;
    } corners[] = {{"bezel_corner_top_left", 0, 0},
                   {"bezel_corner_top_right", 84, 0},
                   {"bezel_corner_bottom_right", 84, 64},
                   {"bezel_corner_bottom_left", 0, 64}};
    for (const auto& c : corners) {
        const COrvelImage piece = CToolkitPages::i_skin_man.Get(c.piece, 32);
        EXPECT_EQ(painted.Crop(MakeRect(c.x, c.y, 16, 16)), piece) << c.piece;
    }
    // Borders stretched between the corners; the piece's rows and columns
    // repeat along them.
    const COrvelImage top = CToolkitPages::i_skin_man.Get("bezel_border_top", 32);
    const COrvelImage left = CToolkitPages::i_skin_man.Get("bezel_border_left", 32);
    for (int y = 0; y < 16; ++y) {
        // Column 50 lies 34 pixels into a border of 68, halfway, and so shows the middle column 8
        // of the 16-pixel piece. Row 40 below is halfway down the left border in the same way: 24
        // of 48.
        EXPECT_EQ(painted.GetPixel(50u, static_cast<unsigned>(y)), top.GetPixel(8u, static_cast<unsigned>(y))) << y;
    }
    for (int x = 0; x < 16; ++x) {
        EXPECT_EQ(painted.GetPixel(static_cast<unsigned>(x), 40u), left.GetPixel(static_cast<unsigned>(x), 8u)) << x;
    }
    // The inside is opaque black.
    EXPECT_EQ(painted.GetPixel(50u, 40u), CColour8(0, 0, 0, 255));

    // Too small for the pieces, or empty: no crash.
    for (const auto& size : {std::pair<unsigned, unsigned>{20, 10}, {0, 0}}) {
        bezel->SetWidthAndHeight(size.first, size.second, false);
        Paint(*bezel);
        EXPECT_EQ(bezel->GetBezelImage().GetWidth(), size.first);
    }
}

// --- caption bar ---

class AreaCaptionBar : public CWidgetTest {
public:
    CAreaCaptionBar* Caption(bool flip) {
        auto* caption = new CAreaCaptionBar(m_root.get(), flip);
        caption->SetColourPen(CColour8(0, 0, 200, 255));
        return Place(caption);
    }
};

TEST_F(AreaCaptionBar, StandsOrLiesWithItsRoundedCorners) {
    // Where the transparent corner pixels are: the rounded side.
    const struct {
        // Orientation 0 stands and 1 lies. The rounded side is the left of a standing bar and the
        // top of a lying one; flip moves it to the right or the bottom. The points rounded and
        // square are corner pixels at the two ends of the same edge, so each row shows that the
        // rounding is on one side and not on the other.
        TOrientation orientation;
        bool flip;
        unsigned width;
        unsigned height;
        CPoint rounded;
        CPoint square;
    } cases[] = {
        {0, false, 50, 200, CPoint(0, 0), CPoint(49, 0)},
        {0, true, 50, 200, CPoint(49, 199), CPoint(0, 199)},
        {1, false, 200, 50, CPoint(0, 0), CPoint(0, 49)},
        {1, true, 200, 50, CPoint(199, 49), CPoint(199, 0)},
    };
    for (const auto& c : cases) {
        CAreaCaptionBar* caption = Caption(c.flip);
        caption->SetOrientation(c.orientation);
        caption->SetWidthAndHeight(c.width, c.height, false);
        caption->OnResize();
        const COrvelImage& bar = caption->GetBarImage();
        EXPECT_EQ(bar.GetWidth(), c.width);
        EXPECT_EQ(bar.GetHeight(), c.height);
        EXPECT_EQ(bar.GetPixel(c.rounded).GetAlpha(), 0) << c.orientation << c.flip;
        // The caption is translucent; its colour is the pen's.
        EXPECT_EQ(bar.GetPixel(c.square).GetBlue(), 200) << c.orientation << c.flip;
        EXPECT_GT(bar.GetPixel(c.square).GetAlpha(), 100) << c.orientation << c.flip;
        m_root->RemoveArea(caption);
    }
    // Orientation 0 builds the lying caption and stands it up.
    CAreaCaptionBar* caption = Caption(false);
    COrvelImage lying;
    // Built 200 wide and 50 high, then turned by 270 degrees into the default 50 by 200; the turn
    // settles which side the rounding ends up on.
    CToolkitPages::i_glyph_man.GetFrameCaption(lying, 200, 50);
    lying.Fill(CColour8(0, 0, 200, 255), true);
    lying.Rotate(270);
    EXPECT_EQ(caption->GetBarImage(), lying);
}

TEST_F(AreaCaptionBar, ColoursFollowTheBrush) {
    CAreaCaptionBar* caption = Caption(false);
    caption->SetColourFont(CColour8(1, 2, 3, 255));
    EXPECT_NE(caption->GetColourFont(), CColour8(1, 2, 3, 255));
    caption->SetColourBrush(CColour8(250, 250, 0, 255));
    EXPECT_EQ(caption->GetColourFont(), CColour8(250, 250, 0, 255));
    // A dark bar, on which the brush-coloured text reads as it is.
    caption->SetColourPen(CColour8(0, 60, 0, 255));
    EXPECT_EQ(caption->GetBarImage().GetPixel(49u, 100u).GetGreen(), 60);
    EXPECT_GT(caption->GetBarImage().GetPixel(49u, 100u).GetAlpha(), 100);

    // The text stands, reading upwards: taller than wide.
    caption->SetLabel("Caption", false, false, false);
    // The text's bounds are found by its colour, which works because the dark pen leaves the brush
    // colour unshifted; its middle has to be within 3 pixels of 100, half the height.
    const CRect text = Extent(Paint(*caption), CColour8(250, 250, 0, 255));
    EXPECT_GT(text.GetHeight(), text.GetWidth());
    EXPECT_NEAR(text.GetTop() + text.GetHeight() / 2.0, 100, 3);
}

// On a bar too close to the brush the text is shifted the least that reads.
TEST_F(AreaCaptionBar, TextReadsOnItsBar) {
    CAreaCaptionBar* caption = Caption(false);
    caption->SetColourBrush(CColour8(48, 48, 48, 255));
    caption->SetLabel("Playback 1.1", false, false, false);
    // The last pen equals the brush, so text in the plain brush colour could not be told from that
    // bar.
    for (const CColour8& pen : {CColour8(128, 16, 64, 255), CColour8(87, 253, 233, 255), CColour8(48, 48, 48, 255)}) {
        caption->SetColourPen(pen);
        const COrvelImage painted = Paint(*caption);
        // Emptying the label gives the bar alone for this pen; setting it again readies the next
        // round, which paints before it touches the label.
        caption->SetLabel("", false, false, false);
        const COrvelImage bare = Paint(*caption);
        caption->SetLabel("Playback 1.1", false, false, false);
        // Pixels at the rim of a letter are mixed with the bar and read weakly, so the strongest
        // one is judged. If no pixel changes, the value stays 0.0.
        double strongest = 0.0;
        for (unsigned y = 0; y < painted.GetHeight(); ++y) {
            for (unsigned x = 0; x < painted.GetWidth(); ++x) {
                // The bar is translucent, so each pixel is first turned into the colour seen over
                // the same dark grey; comparing raw values would ignore what shines through.
                const CColour8 under = CContrast::Seen(bare.GetPixel(x, y), CColour8(48, 48, 48, 255));
                const CColour8 ink = CContrast::Seen(painted.GetPixel(x, y), CColour8(48, 48, 48, 255));
                if (ink != under) {
                    strongest = std::max(strongest, CContrast::Ratio(ink, under));
                }
            }
        }
        EXPECT_GE(strongest, CContrast::c_least_text_ratio) << pen.GetUnsigned();
    }
}

TEST_F(AreaCaptionBar, LabelUpperCaseAndFit) {
    CAreaCaptionBar* caption = Caption(false);
    // Only the plain ASCII letters turn to capitals; the two-byte characters keep their bytes, so
    // no byte of them may be treated as a letter.
    caption->SetLabel("title \xc3\xa9t\xc3\xa9", false, true, false);
    EXPECT_EQ(caption->GetLabel(), "TITLE \xc3\xa9T\xc3\xa9");
    const std::string wide = "A caption far longer than any dialog has room for";
    for (const TOrientation orientation : {0, 1}) {
        caption->SetOrientation(orientation);
        caption->SetFontSize(18);
        caption->SetLabel(wide, false, false, true);
        // The text runs along the bar, so its room is the width when lying and the height when
        // standing. The fit stops at size 9 even if the text is still too long, which is why that
        // size is accepted as well.
        const unsigned limit = orientation == 1 ? caption->GetWidth() : caption->GetHeight();
        unsigned width = 0;
        unsigned height = 0;
        CArea2::GetTextSize(wide, width, height, caption->GetFont());
        EXPECT_LT(caption->GetFontSize(), 18u);
        EXPECT_TRUE(width <= limit || caption->GetFontSize() == 9) << orientation;
    }
    // These two bytes are not valid UTF-8; capitals, fitting and painting have to get through
    // them.
    caption->SetLabel(std::string("\xff\xfe", 2), false, true, true);
    Paint(*caption);
}

// With or without translation, and also with no language manager (the
// phrase then stands for its translation), the flag decides the case.
TEST_F(AreaCaptionBar, UpperCaseFlagHoldsWithTranslation) {
    // The rows marked translate rely on there being no language manager; with one, the phrase
    // could come back as another text.
    ASSERT_EQ(CApp::i_language_man, nullptr);
    CAreaCaptionBar* caption = Caption(false);
    const struct {
        bool translate;
        bool upper;
        const char* shown;
    } cases[] = {
        {true, true, "CLOSING DOWN"},
        {true, false, "closing down"},
        {false, true, "CLOSING DOWN"},
        {false, false, "closing down"},
    };
    for (const auto& c : cases) {
        caption->SetLabel("closing down", c.translate, c.upper, true);
        EXPECT_EQ(caption->GetLabel(), c.shown) << c.translate << c.upper;
    }
}

// --- check box ---

class AreaCheckbox : public CWidgetTest {
public:
    // Pen green, brush blue and font red share no channel, so Extent and Count can pick out each
    // part by its colour.
    CAreaCheckbox* Check(unsigned width = 200, unsigned height = 40) {
        auto* check = new CAreaCheckbox(m_root.get(), true);
        check->SetColourPen(CColour8(0, 200, 0, 255));
        check->SetColourBrush(CColour8(0, 0, 90, 255));
        check->SetColourFont(CColour8(200, 0, 0, 255));
        check->SetWidthAndHeight(width, height, false);
        return Place(check);
    }
};

TEST_F(AreaCheckbox, Layout) {
    // The square's side is the smallest of 40, width and height, centred vertically: (100 - 40) /
    // 2 = 30. The label starts 5 pixels after it and takes the rest, 200 - 45 = 155, but not less
    // than 0, as at width 30. Alignments 1 and 2 put the square at the right, 200 - 40 = 160, with
    // the label in front of it.
    const struct {
        unsigned width;
        unsigned height;
        TAlignment alignment;
        CRect square;
        CRect label;
    } cases[] = {
        {200, 40, 0, MakeRect(0, 0, 40, 40), MakeRect(45, 0, 155, 40)},
        {200, 100, 0, MakeRect(0, 30, 40, 40), MakeRect(45, 0, 155, 100)},
        {200, 40, 1, MakeRect(160, 0, 40, 40), MakeRect(0, 0, 155, 40)},
        {200, 30, 2, MakeRect(170, 0, 30, 30), MakeRect(0, 0, 165, 30)},
        {30, 40, 0, MakeRect(0, 0, 30, 30), MakeRect(35, 0, 0, 40)},
        {0, 0, 0, MakeRect(0, 0, 0, 0), MakeRect(5, 0, 0, 0)},
    };
    for (const auto& c : cases) {
        CAreaCheckbox* check = Check(c.width, c.height);
        check->SetAlignment(c.alignment);
        check->OnResize();
        EXPECT_EQ(check->GetCheckRect(), c.square) << c.width << "x" << c.height << " " << c.alignment;
        EXPECT_EQ(check->GetLabelArea()->GetRect(), c.label) << c.width << "x" << c.height << " " << c.alignment;
        EXPECT_EQ(check->GetLabelArea()->GetAlignment(), c.alignment);
        Paint(*check);
        m_root->RemoveArea(check);
    }
    // A smaller limit gives a smaller square.
    CAreaCheckbox* check = Check(200, 40);
    check->SetCheckMaxWidth(20);
    check->OnResize();
    EXPECT_EQ(check->GetCheckRect(), MakeRect(0, 10, 20, 20));
}

TEST_F(AreaCheckbox, StatesPaint) {
    CAreaCheckbox* check = Check();
    const CColour8 pen(0, 200, 0, 255);
    const CColour8 brush(0, 0, 90, 255);
    const CColour8 font(200, 0, 0, 255);
    // The inside of the square: (5, 5, 30, 30).
    const CRect inner = MakeRect(5, 5, 30, 30);
    std::vector<COrvelImage> painted_states;
    for (TCheckBoxState state = 0; state <= 3; ++state) {
        check->SetState(state);
        EXPECT_EQ(check->GetOn(), state == 1 || state == 2);
        const COrvelImage painted = Paint(*check);
        painted_states.push_back(painted);
        // The border takes 5 pixels on each side, 40 - 2 * 5 = 30. The bar of state 3 is 30 / 3 =
        // 10 wide and starts at 5 + (30 - 10) / 2 = 15. The dash of state 2 is measured inside the
        // crop, where it starts at (30 - 18) / 2 = 6, which is x = 11 in the whole box.
        if (state == 0) {
            EXPECT_EQ(Extent(painted, brush), inner);
        } else if (state == 3) {
            // A bar a third wide and an eighth high, in the middle.
            EXPECT_EQ(Extent(painted, font), MakeRect(15, 19, 10, 3));
        } else if (state == 2) {
            // Mixed: a dash three fifths wide and a sixth high in the
            // middle, on the brush, where on shows a tick.
            EXPECT_EQ(Extent(painted.Crop(inner), pen), MakeRect(6, 12, 18, 5));
            EXPECT_EQ(Extent(painted, brush), inner);
        } else {
            EXPECT_EQ(Extent(painted, brush).GetWidth(), 0);
            // The tick lies inside the square, spanning most of it.
            const CRect mark = Extent(painted.Crop(inner), pen);
            // The tick is held to bounds and a pixel count rather than to exact places; the
            // transparent pixel near the top centre shows that state 1 has no brush fill.
            EXPECT_GE(mark.GetWidth(), 20) << state;
            EXPECT_GE(mark.GetHeight(), 15) << state;
            EXPECT_GT(Count(painted.Crop(inner), pen), 40u) << state;
            EXPECT_EQ(painted.Crop(inner).GetPixel(15u, 2u).GetAlpha(), 0) << state;
        }
    }
    // Each state reads apart from the others, mixed above all from on.
    for (unsigned a = 0; a < painted_states.size(); ++a) {
        for (unsigned b = a + 1; b < painted_states.size(); ++b) {
            EXPECT_NE(painted_states[a], painted_states[b]) << a << " " << b;
        }
    }
    // Disabled: the checkerboard of the brush over the whole box.
    check->SetState(1);
    check->SetEnabled(false);
    const COrvelImage disabled = Paint(*check);
    EXPECT_EQ(disabled.GetPixel(1u, 0u), brush);
    EXPECT_EQ(disabled.GetPixel(0u, 1u), brush);
}

TEST_F(AreaCheckbox, ClicksToggle) {
    // One rule covers the rows: off turns on, each other state turns off, whichever button is
    // pressed. A disabled box still handles the press but keeps its state and stays silent.
    const struct {
        TCheckBoxState before;
        bool enabled;
        TMouseButton button;
        TCheckBoxState after;
        std::vector<std::string> calls;
    } cases[] = {
        {0, true, mbLeft, 1, {"change"}}, {1, true, mbRight, 0, {"change"}}, {2, true, mbMiddle, 0, {"change"}},
        {3, true, mbLeft, 0, {"change"}}, {0, false, mbLeft, 0, {}},         {2, false, mbLeft, 2, {}},
    };
    for (const auto& c : cases) {
        CAreaCheckbox* check = Check();
        SWidgetCalls calls;
        check->SetOnChange(&calls, SWidgetCalls::Record<6>);
        check->SetState(c.before);
        check->SetEnabled(c.enabled);
        EXPECT_TRUE(calls.calls.empty());
        bool handled = false;
        m_root->MouseDown(0, CPoint(15, 15), c.button, handled);
        EXPECT_TRUE(handled);
        EXPECT_EQ(check->GetState(), c.after) << c.before << c.enabled;
        EXPECT_EQ(calls.Take(), c.calls) << c.before << c.enabled;
        // The box holds a pointer to this row's log, so it has to leave the root before the log
        // goes out of scope, and before the next row presses at the same point.
        m_root->RemoveArea(check);
    }
    CAreaCheckbox* check = Check();
    SWidgetCalls calls;
    // A null user pointer must not keep the click from toggling. The release adds no second
    // toggle, or the box would be off again.
    check->SetOnChange(nullptr, SWidgetCalls::Record<6>);
    check->ClickDown();
    check->ClickUp();
    EXPECT_TRUE(check->GetOn());
    check->SetOn(false);
    check->SetOn(true);
    EXPECT_EQ(check->GetState(), 1);
}

TEST_F(AreaCheckbox, LabelWithAndWithoutChild) {
    CAreaCheckbox* with = Check();
    with->SetLabel("Loop", false, false, false);
    EXPECT_EQ(with->GetLabel(), "Loop");
    EXPECT_EQ(with->GetCountArea(), 1u);
    // Without the flag the label is no child and is freed with the box.
    auto* without = Place(new CAreaCheckbox(m_root.get(), false));
    without->SetLabel("Hidden", false, false, false);
    EXPECT_EQ(without->GetLabel(), "Hidden");
    EXPECT_EQ(without->GetCountArea(), 0u);
    m_root->RemoveArea(without);
}

class AreaCheckboxSound : public CWidgetSoundTest {};

TEST_F(AreaCheckboxSound, ClickSoundsPositiveOnlyWhileEnabled) {
    auto* check = Place(new CAreaCheckbox(m_root.get(), true));
    for (const bool enabled : {true, false}) {
        check->SetEnabled(enabled);
        // Discards what was played earlier, so the check after the press hears that press alone.
        Playing();
        bool handled = false;
        m_root->MouseDown(0, CPoint(15, 15), mbLeft, handled);
        EXPECT_EQ(Playing(), enabled ? std::vector<std::string>{"positive"} : std::vector<std::string>{});
        handled = false;
        m_root->MouseUp(0, CPoint(15, 15), handled);
        EXPECT_TRUE(Playing().empty());
    }
}

// --- colour sample and cleaner ---

TEST_F(AreaSmallWidgets, ColourSample) {
    auto* sample = Place(new CAreaColourSample(m_root.get()));
    SWidgetCalls calls;
    sample->SetOnChange(&calls, SWidgetCalls::Record<6>);
    for (const bool enabled : {true, false}) {
        sample->SetEnabled(enabled);
        bool handled = false;
        m_root->MouseDown(0, CPoint(20, 20), mbLeft, handled);
        EXPECT_TRUE(handled);
        EXPECT_EQ(calls.Take(), enabled ? std::vector<std::string>{"change"} : std::vector<std::string>{});
        bool up = false;
        m_root->MouseUp(0, CPoint(20, 20), up);
    }
    sample->SetColourBrush(CColour8(0, 0, 0, 255));
    sample->SetColourPen(CColour8(255, 128, 0, 255));
    const COrvelImage painted = Paint(*sample);
    // The frame in the pen colour, on the opaque brush.
    EXPECT_EQ(painted.GetPixel(0u, 25u).GetGreen(), 128);
    EXPECT_EQ(painted.GetPixel(0u, 25u).GetAlpha(), 255);
    EXPECT_GT(painted.GetPixel(50u, 25u).GetRed(), 100);
    EXPECT_EQ(painted.GetPixel(50u, 25u).GetAlpha(), 255);
}

TEST_F(AreaSmallWidgets, CleanerPaintsItsBrush) {
    auto* cleaner = Place(new CAreaCleaner(m_root.get()));
    cleaner->SetColourBrush(CColour8(7, 8, 9, 255));
    COrvelImage screen(800, 600, CColour8());
    CTextureAdapter view(screen);
    m_root->PaintRecursive(view, CPoint(), true);
    EXPECT_EQ(screen.GetPixel(50u, 50u), CColour8(7, 8, 9, 255));
}

// --- counter ---

class AreaCounter : public CWidgetTest {};

TEST_F(AreaCounter, ChangeValue) {
    // Looping wraps by the number of values, maximum - minimum + 1: 95 + 10 - 101 = 4, and 20 + 3
    // - 11 = 12. It wraps once only: 250 - 101 = 149 is still too high and is cut to 100. Without
    // looping the value stops at the bound.
    const struct {
        bool loop;
        unsigned minimum;
        unsigned maximum;
        unsigned value;
        int delta;
        unsigned after;
    } cases[] = {
        {true, 0, 100, 100, 1, 0},
        {true, 0, 100, 0, -1, 100},
        {true, 0, 100, 95, 10, 4},
        {true, 0, 100, 0, 250, 100},
        {false, 0, 100, 100, 1, 100},
        {false, 0, 100, 5, -10, 0},
        {true, 10, 20, 20, 3, 12},
        {true, 10, 20, 10, -1, 20},
        {false, 10, 20, 15, 2, 17},
        // The minimum above the maximum: the maximum wins.
        {false, 150, 100, 100, 1, 100},
    };
    for (const auto& c : cases) {
        CAreaCounter counter(nullptr, c.loop);
        counter.SetMax(c.maximum);
        counter.SetValue(c.value);
        counter.SetMin(c.minimum);
        counter.ChangeValue(c.delta);
        EXPECT_EQ(counter.GetValueForced(), c.after) << c.value << " " << c.delta << " loop " << c.loop;
    }
}

TEST_F(AreaCounter, BoundsAndValue) {
    CAreaCounter counter(nullptr, false);
    counter.SetValue(200);
    EXPECT_EQ(counter.GetValue(), 100u);
    counter.SetValue(10);
    counter.SetMin(50);
    EXPECT_EQ(counter.GetValueForced(), 50u);
    // A value below the minimum is stored and shown as it is, "05" with two digits, and only
    // GetValue raises it to 50. SetMin and SetMax, by contrast, correct the stored value itself.
    counter.SetValue(5);
    EXPECT_EQ(counter.GetValueForced(), 5u);
    EXPECT_EQ(counter.GetValue(), 50u);
    EXPECT_EQ(counter.GetText(), "05");
    counter.SetMax(3);
    EXPECT_EQ(counter.GetValueForced(), 3u);
    EXPECT_EQ(counter.GetMax(), 3u);
    // The minimum above the maximum is lowered to it on the value.
    counter.SetMin(60);
    counter.SetMax(40);
    // The minimum 70 is now above the maximum 40. The stored value obeys the maximum and stays 40,
    // while GetValue lets the minimum win and returns 70.
    counter.SetMin(70);
    EXPECT_EQ(counter.GetValueForced(), 40u);
    EXPECT_EQ(counter.GetValue(), 70u);
    counter.SetDigits(3);
    counter.SetMax(100);
    counter.SetValue(7);
    EXPECT_EQ(counter.GetText(), "007");
    // The number is beyond a signed 32-bit int, so the comparison with the maximum has to be
    // unsigned; read as a negative number it would not be cut to 100.
    counter.SetValue(4000000000u);
    EXPECT_EQ(counter.GetText(), "100");
}

TEST_F(AreaCounter, DisabledIsGreyedButDigitsStayClear) {
    auto* counter = Place(new CAreaCounter(m_root.get(), false));
    counter->SetColourBrush(CColour8(0, 0, 90, 255));
    counter->SetColourFont(CColour8(255, 255, 255, 255));
    counter->SetValue(88);
    const COrvelImage enabled = Paint(*counter);
    const CRect digits = Extent(enabled, CColour8(255, 255, 255, 255));
    ASSERT_GT(digits.GetWidth(), 0);
    EXPECT_NEAR(digits.GetLeft() + digits.GetWidth() / 2.0, 50, 2);
    counter->SetEnabled(false);
    const COrvelImage disabled = Paint(*counter);
    // The same count and the same bounds in both pictures mean that the brush pattern covers none
    // of the digits' pixels.
    const unsigned white = Count(enabled, CColour8(255, 255, 255, 255));
    EXPECT_GT(white, 20u);
    EXPECT_EQ(Count(disabled, CColour8(255, 255, 255, 255)), white);
    EXPECT_EQ(Extent(disabled, CColour8(255, 255, 255, 255)), digits);
    EXPECT_EQ(disabled.GetPixel(1u, 0u), CColour8(0, 0, 90, 255));
    EXPECT_NE(enabled.GetPixel(1u, 0u), CColour8(0, 0, 90, 255));
}

} // namespace area_small_widgets_test
