/*
 * Drives CDialogFx through an owner area and checks its shape grid, its three faders, the list of
 * values it edits and the result it closes with. Open builds a dialog over a list of CArg values
 * and puts it up as the owner's popup. The tests then work it with presses, keys or direct calls
 * of its static Wrapper callbacks, and read the outcome from GetList, from the change counter or
 * from what the owner stored in OnClose. Each Open overwrites m_dialog, while m_calls and the
 * owner's stored results run on across the dialogs of one test.
 */
#include "gui/screens/ScreenTestSupport.h"

#include "gui/screens/programmer/DialogFx.h"
#include "gui/toolkit/AreaButtonSoft.h"
#include "gui/toolkit/AreaCaptionBar.h"
#include "gui/toolkit/AreaFaderSoft.h"
#include "gui/toolkit/AreaGrid.h"
#include "gui/toolkit/dialogs/Dialog.h"
#include "proxy/core/PrxOptions.h"

namespace dialog_fx_test {

// An owner that reads the dialog's list in OnClose, as the openers do.
class CFxTestOwner : public CArea2 {
public:
    explicit CFxTestOwner(CArea2* parent) : CArea2(parent, false, 1024u, 768u) {}
    // Result and list are pushed together, so entry i of both vectors belongs to the same closing.
    // The list is stored here because the tests look at it after the popup has gone from the
    // owner.
    void OnClose(CArea2* popup, TModalResult result) override {
        results.push_back(result);
        lists.push_back(static_cast<CDialogFx*>(popup)->GetList());
    }
    std::vector<TModalResult> results;
    std::vector<std::vector<CArg>> lists;
};

// Wraps one complete effect as a list value. The order is shape, speed, size, phase, and speed may
// be negative.
CArg FxArg(TShape shape, float speed, float size, float phase) {
    CFx fx;
    fx.SetShape(shape);
    fx.SetSpeed(speed);
    fx.SetSize(size);
    fx.SetPhase(phase);
    return CArg(fx);
}

class DialogFxTest : public CScreenTest {
protected:
    void SetUp() override {
        CScreenTest::SetUp();
        m_owner = Place(new CFxTestOwner(m_top.get()), 0, 0, 1024, 768);
    }
    CDialogFx* Open(TAttribute attribute, const std::vector<CArg>& list, bool fullSize = false) {
        m_dialog = new CDialogFx(m_owner, m_root->GetOptions(), attribute, list);
        // A lambda without captures is needed for a plain callback, so the fixture travels as the
        // void pointer and is cast back. The counter is not reset here: a test that opens several
        // dialogs sees the sum.
        m_dialog->SetOnChange(this, [](void* self, CArea2*) { ++static_cast<DialogFxTest*>(self)->m_calls; });
        m_owner->AddPopup(m_dialog, fullSize);
        Pump();
        return m_dialog;
    }
    // Moves a fader as the operator does: the level, then its change.
    void Move(CAreaFaderSoft* fader, float level) {
        fader->SetLevel(level);
        // The callback is called by hand with the fader as sender. The tests count exactly one
        // change for each Move, so setting the level alone must not reach the counter.
        CDialogFx::WrapperChange(m_dialog, fader);
    }
    void ClickRow(unsigned row) {
        CAreaGrid* grid = m_dialog->GetGrid();
        const CRect rect = grid->GetRectAbsolute();
        // Rows start below the caption and the frame gutter, and a scrolled grid shifts them up,
        // hence the subtraction. Half a row height is added below so that the press lands in the
        // middle of the row and not on its border.
        const int top =
            rect.GetTop() + static_cast<int>(grid->GetCaptionHeight()) + CAreaGrid::c_frame_gutter - grid->GetScroll();
        const CPoint point(rect.GetLeft() + 40,
                           top + grid->GetRowHeight() * static_cast<int>(row) + grid->GetRowHeight() / 2);
        PressAt(point);
        ReleaseAt(point);
    }
    // Asks the dialog's own cell callback for the text of each row in column 0 and adds a star
    // where it reports a highlight, so one string comparison covers both text and marking.
    std::vector<std::string> Rows() const {
        std::vector<std::string> rows;
        for (unsigned row = 0; row < m_dialog->GetGrid()->GetRows(); ++row) {
            std::string text;
            CColour8 colour;
            // Declared inside the loop so that a highlight or text from one row cannot carry over
            // into the next.
            bool highlighted = false;
            std::vector<COrvelImage> icons;
            CDialogFx::WrapperGetCell(m_dialog, m_dialog->GetGrid(), 0, row, text, colour, highlighted, icons);
            rows.push_back(text + (highlighted ? "*" : ""));
        }
        return rows;
    }
    static CFx FxOf(const CArg& argument) { return static_cast<CFx>(argument); }

    CFxTestOwner* m_owner = nullptr;
    CDialogFx* m_dialog = nullptr;
    int m_calls = 0;
};

TEST_F(DialogFxTest, RowsPerAttributeCaptionsAndLayout) {
    const struct {
        TAttribute attribute;
        unsigned rows;
    } cases[] = {{atIntensityFx, 5}, {atColourMixFx, 3}, {atShape, 8}, {atIrisFx, 5}, {atDimmer, 1}};
    for (const auto& c : cases) {
        Open(c.attribute, {});
        EXPECT_EQ(m_dialog->GetGrid()->GetRows(), c.rows) << AttributeToString(c.attribute);
        EXPECT_EQ(m_dialog->GetShapes().front(), shNone);
        m_owner->ClosePopup();
    }
    Open(atIntensityFx, {});
    EXPECT_EQ(Rows(), (std::vector<std::string>{"None*", CFx::ShapeToString(shSinus), CFx::ShapeToString(shStep),
                                                CFx::ShapeToString(shRamp), CFx::ShapeToString(shInverseRamp)}));
    EXPECT_EQ(m_dialog->GetCaptionBar()->GetLabel(), "INTENSITY FX");
    EXPECT_EQ(m_dialog->GetGrid()->GetCaption(0), CApp::Translate("Shapes", true));
    EXPECT_EQ(m_dialog->GetSizeFader()->GetLabel(), CApp::Translate("Size", true));
    EXPECT_EQ(m_dialog->GetSpeedFader()->GetLabel(), CApp::Translate("Spee", true));
    EXPECT_EQ(m_dialog->GetPhaseFader()->GetLabel(), CApp::Translate("Phas", true));
    EXPECT_EQ(m_dialog->GetCloseButton()->GetLabel(), CApp::Translate("Close", false));
    // The labels come again with the options' "everything" and language codes.
    for (const unsigned code : {static_cast<unsigned>(ncAll), static_cast<unsigned>(ncLanguage)}) {
        // A foreign text is set first, otherwise an update that did nothing would still pass the
        // comparison below.
        m_dialog->GetSizeFader()->SetLabel("x", false, false);
        m_dialog->UpdateObserver(m_root->GetOptions(), code);
        EXPECT_EQ(m_dialog->GetSizeFader()->GetLabel(), CApp::Translate("Size", true)) << code;
    }
    // The counter-check: a screen size notification must leave the foreign text in place.
    m_dialog->GetSizeFader()->SetLabel("x", false, false);
    m_dialog->UpdateObserver(m_root->GetOptions(), ncScreenSize);
    EXPECT_EQ(m_dialog->GetSizeFader()->GetLabel(), "x");

    // 500 x 300 centred; full size at 1024 x 768.
    for (const bool full : {false, true}) {
        m_owner->ClosePopup();
        Open(atIntensityFx, {}, full);
        const int w = static_cast<int>(m_dialog->GetWidth());
        const int h = static_cast<int>(m_dialog->GetHeight());
        EXPECT_EQ(w, full ? 1024 : 500);
        const int caption = static_cast<int>(m_dialog->GetCaptionBar()->GetWidth());
        CAreaButtonSoft* close = m_dialog->GetCloseButton();
        // The 8 is two gaps of 4: one between caption bar and grid, one between grid and right
        // column. The rest is halved. With a caption bar 50 wide, a dialog of 500 gives (500 - 50
        // - 8) / 2 = 221 for each half, and one of 1024 gives 483.
        EXPECT_EQ(static_cast<int>(close->GetWidth()), (w - caption - 8) / 2);
        EXPECT_EQ(close->GetHeight(), 50u);
        EXPECT_EQ(close->GetLeft() + static_cast<int>(close->GetWidth()), w);
        EXPECT_EQ(close->GetBottom(), h);
        CAreaGrid* grid = m_dialog->GetGrid();
        EXPECT_EQ(grid->GetLeft(), caption + 4);
        EXPECT_EQ(grid->GetLeft() + static_cast<int>(grid->GetWidth()) + 4, close->GetLeft());
        EXPECT_EQ(static_cast<int>(grid->GetHeight()), h);
        EXPECT_EQ(m_dialog->GetSizeFader()->GetLeft(), close->GetLeft());
        EXPECT_EQ(m_dialog->GetPhaseFader()->GetLeft() + static_cast<int>(m_dialog->GetPhaseFader()->GetWidth()), w);
        // The size and speed faders are 8 apart, while the phase fader ends flush with the right
        // edge, so the three share the width of the close button beneath them.
        EXPECT_EQ(m_dialog->GetSpeedFader()->GetLeft(),
                  m_dialog->GetSizeFader()->GetLeft() + static_cast<int>(m_dialog->GetSizeFader()->GetWidth()) + 8);
        EXPECT_EQ(m_dialog->GetSizeFader()->GetBottom() + 4, close->GetTop());
    }
}

TEST_F(DialogFxTest, PhaseSpreadsOverTheListAndComesBackOnReopening) {
    const std::vector<CArg> four(4, FxArg(shSinus, 0.2f, 0.3f, 0.0f));
    Open(atIntensityFx, four);
    Move(m_dialog->GetPhaseFader(), 0.5f);
    EXPECT_EQ(m_calls, 1);
    const std::vector<CArg> list = m_dialog->GetList();
    ASSERT_EQ(list.size(), 4u);
    // Value i gets level * (i + 1) / count. With level 0.5 and four values that is 0.5 * 1 / 4 =
    // 0.125 for the first and the full 0.5 for the last. This is why reopening with the list can
    // restore the fader from the last value.
    const float expected[] = {0.125f, 0.25f, 0.375f, 0.5f};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(FxOf(list[i]).GetPhase(), expected[i]) << i;
        EXPECT_EQ(FxOf(list[i]).GetShape(), shSinus);
        EXPECT_FLOAT_EQ(FxOf(list[i]).GetSize(), 0.3f);
    }
    m_owner->ClosePopup();
    Open(atIntensityFx, list);
    EXPECT_FLOAT_EQ(m_dialog->GetPhaseFader()->GetLevel(), 0.5f);
    // A list from elsewhere shows the phase of its last value.
    m_dialog->SetList({FxArg(shSinus, 0, 0, 0.4f), FxArg(shSinus, 0, 0, 0.4f)});
    EXPECT_FLOAT_EQ(m_dialog->GetPhaseFader()->GetLevel(), 0.4f);
}

TEST_F(DialogFxTest, ShapeClickSetsEveryShapeKeepsTheRestAndCallsOnce) {
    Open(atShape, {FxArg(shCircle, 0.1f, 0.2f, 0.3f), FxArg(shCircle, -0.5f, 0.7f, 0.6f)});
    // Each fader shows the largest value in the list, taken for each parameter on its own: size
    // 0.7 comes from the second effect, speed 0.1 from the first, since -0.5 is smaller.
    EXPECT_FLOAT_EQ(m_dialog->GetSizeFader()->GetLevel(), 0.7f);
    EXPECT_FLOAT_EQ(m_dialog->GetSpeedFader()->GetLevel(), 0.1f);
    ClickRow(4);
    Pump();
    EXPECT_EQ(m_calls, 1);
    const std::vector<CArg> list = m_dialog->GetList();
    // The two effects differ in speed, size and phase, so this fails if the click copied one
    // effect over the whole list instead of replacing just the shape.
    EXPECT_EQ(FxOf(list[0]), FxOf(FxArg(shSquare, 0.1f, 0.2f, 0.3f)));
    EXPECT_EQ(FxOf(list[1]), FxOf(FxArg(shSquare, -0.5f, 0.7f, 0.6f)));
    EXPECT_EQ(Rows()[4], CFx::ShapeToString(shSquare) + "*");
    EXPECT_EQ(m_dialog->Get().GetShape(), shSquare);
    // The size fader then sets every size to its level.
    Move(m_dialog->GetSizeFader(), 0.4f);
    for (const CArg& argument : m_dialog->GetList()) {
        EXPECT_FLOAT_EQ(FxOf(argument).GetSize(), 0.4f);
    }
    Move(m_dialog->GetSpeedFader(), -0.25f);
    for (const CArg& argument : m_dialog->GetList()) {
        EXPECT_FLOAT_EQ(FxOf(argument).GetSpeed(), -0.25f);
    }
    // One call for the click and one for each of the two fader moves. The list holds two values,
    // so a call per value would have given 6.
    EXPECT_EQ(m_calls, 3);
}

TEST_F(DialogFxTest, CloseReturnAndEscapeGiveOk) {
    // Key 0 stands for a mouse click on the close button. All three ways end in mrOk, Escape
    // included, so an opener cannot tell them apart.
    for (const int key : {0, CDialog::c_key_return, CDialog::c_key_escape}) {
        Open(atIntensityFx, {FxArg(shStep, 0, 0.5f, 0)});
        if (key == 0) {
            Press(m_dialog->GetCloseButton());
            Release(m_dialog->GetCloseButton());
        } else {
            EXPECT_TRUE(KeyDown(key));
            EXPECT_TRUE(KeyUp(key));
        }
        Pump();
        ASSERT_EQ(m_owner->results.size(), 1u) << key;
        EXPECT_EQ(m_owner->results[0], mrOk);
        EXPECT_EQ(FxOf(m_owner->lists[0].at(0)).GetShape(), shStep);
        EXPECT_EQ(m_owner->GetPopup(), nullptr);
        // Cleared on each pass, because the size check above expects exactly one closing.
        m_owner->results.clear();
        m_owner->lists.clear();
    }
    EXPECT_EQ(m_calls, 0);
    Open(atIntensityFx, {});
    // A key the dialog has no use for is reported as not handled.
    EXPECT_FALSE(KeyDown('a'));
}

// Openers send nothing for a dialog no control was worked in.
TEST_F(DialogFxTest, OnlyAShapeOrAFaderMarksTheListEdited) {
    Open(atIntensityFx, {FxArg(shStep, 0, 0.5f, 0)});
    // Set replaces the shown effect from code, step by ramp, and must not count as the operator's
    // work, neither in the edited flag nor in the change counter.
    m_dialog->Set(FxOf(FxArg(shRamp, 0, 0.5f, 0)));
    EXPECT_FALSE(m_dialog->GetEdited());
    Press(m_dialog->GetCloseButton());
    Release(m_dialog->GetCloseButton());
    Pump();
    ASSERT_EQ(m_owner->results.size(), 1u);
    EXPECT_EQ(m_calls, 0);
    for (int control = 0; control < 2; ++control) {
        Open(atIntensityFx, {FxArg(shStep, 0, 0.5f, 0)});
        EXPECT_FALSE(m_dialog->GetEdited()) << control;
        if (control == 0) {
            // Row 1 is the sinus shape for this attribute, so the click really changes the step
            // shape the dialog was opened with.
            ClickRow(1);
        } else {
            Move(m_dialog->GetSpeedFader(), 0.25f);
        }
        EXPECT_TRUE(m_dialog->GetEdited()) << control;
    }
}

TEST_F(DialogFxTest, SetOfTheHeldValueRefreshesNothingAndEmptyListShowsDefaults) {
    const CArg held = FxArg(shRamp, 0.5f, 0.6f, 0.1f);
    Open(atIntensityFx, {held});
    // Compared as a difference, since opening the dialog may already have refreshed it a number of
    // times.
    const unsigned updates = m_dialog->GetUpdateCount();
    m_dialog->Set(FxOf(held));
    EXPECT_EQ(m_dialog->GetUpdateCount(), updates);
    // Only the size differs from the held value, 0.9 against 0.6, and that is enough for exactly
    // one refresh.
    m_dialog->Set(FxOf(FxArg(shRamp, 0.5f, 0.9f, 0.1f)));
    EXPECT_EQ(m_dialog->GetUpdateCount(), updates + 1);
    EXPECT_FLOAT_EQ(m_dialog->GetSizeFader()->GetLevel(), 0.9f);

    m_dialog->SetList({});
    EXPECT_FLOAT_EQ(m_dialog->GetSizeFader()->GetLevel(), 0.0f);
    // With no values the speed fader rests at -1, not at 0 like the other two.
    EXPECT_FLOAT_EQ(m_dialog->GetSpeedFader()->GetLevel(), -1.0f);
    EXPECT_FLOAT_EQ(m_dialog->GetPhaseFader()->GetLevel(), 0.0f);
    EXPECT_EQ(m_dialog->Get(), CFx());
    EXPECT_EQ(Rows()[0], "None*");
    // With an empty list the change is still announced, but no value is created to hold it.
    Move(m_dialog->GetPhaseFader(), 0.5f);
    EXPECT_TRUE(m_dialog->GetList().empty());
    EXPECT_EQ(m_calls, 1);
}

TEST_F(DialogFxTest, EmptyAndNonFxValuesStayAndCountForNoMaximum) {
    Open(atIntensityFx, {FxArg(shSinus, 0, 0.2f, 0), CArg(), CArg(0.9f), FxArg(shSinus, 0, 0.3f, 0)});
    // The plain 0.9 is larger than both sizes but is no effect, so the maximum stays 0.3.
    EXPECT_FLOAT_EQ(m_dialog->GetSizeFader()->GetLevel(), 0.3f);
    Move(m_dialog->GetPhaseFader(), 1.0f);
    ClickRow(2);
    const std::vector<CArg> list = m_dialog->GetList();
    ASSERT_EQ(list.size(), 4u);
    // The spread counts positions in the whole list, including the two values that are not
    // effects: position 0 of 4 gets 1.0 * 1 / 4 = 0.25 and position 3 gets 1.0. Counting effects
    // alone would have given 0.5 here.
    EXPECT_FLOAT_EQ(FxOf(list[0]).GetPhase(), 0.25f);
    EXPECT_EQ(list[1].GetType(), arUnknown);
    EXPECT_EQ(list[2], CArg(0.9f));
    EXPECT_FLOAT_EQ(FxOf(list[3]).GetPhase(), 1.0f);
    EXPECT_EQ(FxOf(list[3]).GetShape(), shStep);
    // Rows beyond the shapes are ignored.
    CDialogFx::WrapperClick(m_dialog, m_dialog->GetGrid(), 0, 40);
    EXPECT_EQ(m_dialog->GetList(), list);
}

} // namespace dialog_fx_test
