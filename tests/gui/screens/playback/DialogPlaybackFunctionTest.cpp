/*
 * Checks the dialog that picks one of five playback functions, without a playback window: a small
 * owner area opens it as a popup and records what it holds when it closes. Tests set or click a
 * function, read the rows through the dialog's cell callback, and end it by button or key. After a
 * pump, the owner's record shows the result, function and user number. Closing is judged from that
 * record, since the dialog itself may be gone by then.
 */
#include "gui/screens/ScreenTestSupport.h"

#include "gui/screens/playback/DialogPlaybackFunction.h"
#include "gui/toolkit/AreaButtonSoft.h"
#include "gui/toolkit/AreaCaptionBar.h"
#include "gui/toolkit/AreaGrid.h"

namespace playback_function_test {

// An owner that reads the dialog in OnClose, as the playback window does.
class CFunctionTestOwner : public CArea2 {
public:
    CFunctionTestOwner(CArea2* parent) : CArea2(parent, false, 1024u, 768u) {}
    // Copies the values during the call, because the dialog need not outlive it. The cast is
    // unchecked, so nothing but a CDialogPlaybackFunction may be added to this owner as a popup.
    void OnClose(CArea2* popup, TModalResult result) override {
        const auto* dialog = static_cast<CDialogPlaybackFunction*>(popup);
        closed.push_back({result, dialog->Get(), dialog->GetUser()});
    }
    struct SClosed {
        TModalResult result;
        TPlaybackFunction function;
        unsigned user;
    };
    // Gets one entry per close; tests expect a size of 1 to show that a dialog closes exactly
    // once.
    std::vector<SClosed> closed;
};

class DialogPlaybackFunctionTest : public CScreenTest {
protected:
    void SetUp() override {
        CScreenTest::SetUp();
        m_owner = Place(new CFunctionTestOwner(m_top.get()), 0, 0, 1024, 768);
        // The 4 is the user number, which the dialog hands back unchanged through GetUser. No
        // function is set here, so tests without a Set see the dialog's initial choice.
        m_dialog = new CDialogPlaybackFunction(m_owner, 4);
        m_owner->AddPopup(m_dialog, false);
        Pump();
    }
    // The middle of a list row as it shows now.
    CPoint RowPoint(unsigned row) const {
        // Subtracts the scroll position, so the point follows the row when the list has moved.
        // Unscrolled, row 2 has its middle two and a half row heights below the caption and the
        // frame gutter.
        CAreaGrid* list = m_dialog->GetList();
        const CRect rect = list->GetRectAbsolute();
        const int top =
            rect.GetTop() + static_cast<int>(list->GetCaptionHeight()) + CAreaGrid::c_frame_gutter - list->GetScroll();
        return CPoint(rect.GetLeft() + 40,
                      top + list->GetRowHeight() * static_cast<int>(row) + list->GetRowHeight() / 2);
    }
    void ClickRow(unsigned row) {
        PressAt(RowPoint(row));
        ReleaseAt(RowPoint(row));
    }
    void ClickButton(CArea2* button) {
        Press(button);
        Release(button);
    }
    // Asks the cell callback for each row and adds "*" to a highlighted one, so "Release*" is the
    // marked last row. Rows scrolled out of view are included.
    std::vector<std::string> RowTexts() const {
        std::vector<std::string> texts;
        for (unsigned row = 0; row < m_dialog->GetList()->GetRows(); ++row) {
            std::string text;
            CColour8 colour;
            bool highlighted = false;
            std::vector<COrvelImage> icons;
            CDialogPlaybackFunction::WrapperGetCell(m_dialog, m_dialog->GetList(), 0, row, text, colour, highlighted,
                                                    icons);
            texts.push_back(text + (highlighted ? "*" : ""));
        }
        return texts;
    }

    CFunctionTestOwner* m_owner = nullptr;
    CDialogPlaybackFunction* m_dialog = nullptr;
};

TEST_F(DialogPlaybackFunctionTest, BuildsCaptionColumnAndFiveRowsWithOkEnabled) {
    EXPECT_EQ(m_dialog->GetWidth(), 600u);
    EXPECT_EQ(m_dialog->GetHeight(), 300u);
    // Upper-cased by the language manager, which this kit runs without.
    EXPECT_EQ(m_dialog->GetCaptionBar()->GetLabel(), CApp::Translate("Select Function", true));
    EXPECT_EQ(m_dialog->GetList()->GetCaption(0), "FUNCTION");
    // With no Set called, the first row is marked, which is why Ok is enabled from the start.
    EXPECT_EQ(RowTexts(), (std::vector<std::string>{"Flash*", "Solo", "Go+", "Go-", "Release"}));
    EXPECT_TRUE(m_dialog->GetOkButton()->GetEnabled());
    EXPECT_EQ(m_dialog->GetUser(), 4u);
    // Layout: buttons 100 wide at the right, the list between caption and buttons.
    EXPECT_EQ(m_dialog->GetCancelButton()->GetWidth(), 100u);
    // The division drops the remainder: 284 / 5 gives 56. Cancel then starts at 496, leaving 4
    // pixels to the right edge, and Ok sits above it with the same 4 pixel gap.
    EXPECT_EQ(m_dialog->GetCancelButton()->GetHeight(), (300u - 16u) / 5u);
    EXPECT_EQ(m_dialog->GetCancelButton()->GetLeft() + 100 + 4, 600);
    EXPECT_EQ(m_dialog->GetOkButton()->GetTop() + static_cast<int>(m_dialog->GetOkButton()->GetHeight()) + 4,
              m_dialog->GetCancelButton()->GetTop());
    EXPECT_EQ(m_dialog->GetList()->GetHeight(), 292u);
}

TEST_F(DialogPlaybackFunctionTest, SetReleaseSelectsRowFourAndOkGivesFour) {
    m_dialog->Set(pfRelease);
    // Pumps long enough for the list to scroll to the last row if it has to.
    Pump(40);
    EXPECT_EQ(RowTexts()[4], "Release*");
    // Holds if the row is in view, if the list is on its way to it, or if it is tall enough for
    // five rows and needs no scrolling.
    EXPECT_TRUE(m_dialog->GetList()->IsVisible(4) || m_dialog->GetList()->GetScrollTarget() > 0 ||
                m_dialog->GetList()->GetVisibleRows() >= 5);
    ClickButton(m_dialog->GetOkButton());
    Pump();
    ASSERT_EQ(m_owner->closed.size(), 1u);
    EXPECT_EQ(m_owner->closed[0].result, mrOk);
    EXPECT_EQ(m_owner->closed[0].function, pfRelease);
    EXPECT_EQ(m_owner->closed[0].user, 4u);
}

// Having no function is a valid choice: no row is marked, yet Ok stays enabled and Return closes
// with mrOk and pfNone.
TEST_F(DialogPlaybackFunctionTest, SetNoneMarksNoRowKeepsOkAndGivesFive) {
    m_dialog->Set(pfNone);
    Pump();
    for (const std::string& text : RowTexts()) {
        EXPECT_EQ(text.find('*'), std::string::npos) << text;
    }
    EXPECT_TRUE(m_dialog->GetOkButton()->GetEnabled());
    EXPECT_TRUE(KeyDown(CDialog::c_key_return));
    EXPECT_TRUE(KeyUp(CDialog::c_key_return));
    Pump();
    ASSERT_EQ(m_owner->closed.size(), 1u);
    EXPECT_EQ(m_owner->closed[0].result, mrOk);
    EXPECT_EQ(m_owner->closed[0].function, pfNone);
}

TEST_F(DialogPlaybackFunctionTest, RowClickSelectsItAndKeepsFiveRows) {
    // Starts without a marked row, so the mark on "Go+" can come from the click alone.
    m_dialog->Set(pfNone);
    Pump();
    ClickRow(2);
    Pump();
    EXPECT_EQ(m_dialog->Get(), pfGoPlus);
    EXPECT_EQ(m_dialog->GetList()->GetRows(), 5u);
    EXPECT_TRUE(m_dialog->GetOkButton()->GetEnabled());
    EXPECT_EQ(RowTexts()[2], "Go+*");
}

// Cancel and Escape give 2, Return 1; other keys pass.
TEST_F(DialogPlaybackFunctionTest, ButtonsAndKeysEndWithTheirResults) {
    enum TAct { actCancel, actEscape, actReturn, actOk };
    struct SCase {
        const char* name;
        TAct act;
        TModalResult result;
    };
    const std::vector<SCase> cases = {
        {"cancel", actCancel, mrCancel},
        {"escape", actEscape, mrCancel},
        {"return", actReturn, mrOk},
        {"ok", actOk, mrOk},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        m_owner->closed.clear();
        m_dialog = new CDialogPlaybackFunction(m_owner, 3);
        m_owner->AddPopup(m_dialog, false);
        // Cleared a second time to drop anything recorded while the new dialog took the place of
        // the one already open.
        m_owner->closed.clear();
        m_dialog->Set(pfSolo);
        Pump();
        bool handled = false;
        // Called on the dialog directly, to see that it leaves the flag alone for a key it has no
        // use for.
        m_dialog->OnKeyDown('x', handled);
        EXPECT_FALSE(handled);
        switch (c.act) {
        case actCancel:
            ClickButton(m_dialog->GetCancelButton());
            break;
        case actOk:
            ClickButton(m_dialog->GetOkButton());
            break;
        case actEscape:
        case actReturn: {
            const int key = c.act == actEscape ? CDialog::c_key_escape : CDialog::c_key_return;
            EXPECT_TRUE(KeyDown(key));
            EXPECT_TRUE(KeyUp(key));
            break;
        }
        }
        Pump();
        ASSERT_EQ(m_owner->closed.size(), 1u);
        EXPECT_EQ(m_owner->closed[0].result, c.result);
        // The function is still pfSolo after a cancel, so an owner has to look at the result to
        // tell whether the choice counts.
        EXPECT_EQ(m_owner->closed[0].function, pfSolo);
        EXPECT_EQ(m_owner->closed[0].user, 3u);
        // Once closed, the dialog is no longer the owner's popup, which leaves room for the next
        // case.
        EXPECT_EQ(m_owner->GetPopup(), nullptr);
    }
}

} // namespace playback_function_test
