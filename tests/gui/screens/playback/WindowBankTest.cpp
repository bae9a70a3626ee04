// The bank window against the real playback manager and its mirrors.

#include "gui/screens/ScreenTestSupport.h"

#include "app/LanguageManager.h"
#include "gui/screens/playback/WindowBank.h"
#include "gui/toolkit/AreaButtonSoft.h"
#include "gui/toolkit/AreaCaptionBar.h"
#include "gui/toolkit/AreaGrid.h"
#include "gui/toolkit/dialogs/DialogString.h"
#include "proxy/core/PrxOptions.h"
#include "proxy/cue/PrxPlaybackBank.h"
#include "proxy/cue/PrxPlaybackManager.h"

#include <fstream>

namespace window_bank_test {

// Drives a CWindowBank with presses, keys and direct handler calls, and compares its grids,
// buttons and dialogs with the sent commands and the engine's banks. SetUp makes four fader banks
// and one button bank in the engine, then runs Mirror, so that the proxies know the banks before
// the window is placed and shown. The tests share the log that Sent and SentOf empty, so a bare
// Sent() before an action leaves just that action's commands to check. Banks changed directly in
// the engine need Mirror again before the window can show them.
class WindowBankTest : public CScreenTest {
protected:
    void SetUp() override {
        CScreenTest::SetUp();
        Banks(ptFader, 4);
        Banks(ptButton, 1);
        Mirror();
        m_window = Place(new CWindowBank(m_top.get(), m_root.get()), 0, 0, 1024, 600);
        Show(true);
    }
    void Mirror() {
        m_root->GetPlaybackManager()->Receive(KitReport(TCmdRecepient::PlaybackManager, {}, ncAll));
        Settle();
    }
    // Sets the opposite visibility first, so the wanted one is a real change whatever the window's
    // state was; a plain SetVisible(true) on a visible window might change nothing.
    void Show(bool shown) {
        m_window->SetVisible(!shown);
        m_window->SetVisible(shown);
        Pump();
    }
    const CWindowBank::SColumn& Faders() const { return m_window->GetColumn(ptFader); }
    const CWindowBank::SColumn& Buttons() const { return m_window->GetColumn(ptButton); }
    static void Select(CAreaGrid* grid, int left, int top, int width, int height) {
        grid->SetSelectionRect(RectOf(left, top, width, height));
    }
    // Nothing is pumped between press and release, so the press stays a short click and cannot
    // turn into the long click that clears.
    void Click(CArea2* button) {
        Press(button);
        Release(button);
        Pump();
    }
    // The engine's fader bank labels in order.
    std::string EngineFaderLabels() {
        // Reads the engine and not the mirror, so a changed order proves that the command arrived.
        // The four banks of SetUp read "ABCD".
        std::string labels;
        for (unsigned i = 0; i < Playbacks().GetCount(ptFader); ++i) {
            labels += Playbacks().GetItem(ptFader, i)->GetLabel();
        }
        return labels;
    }

    CWindowBank* m_window = nullptr;
};

TEST_F(WindowBankTest, GridsShowBothKindsWithCaptions) {
    EXPECT_EQ(Faders().grid->GetRows(), 4u);
    EXPECT_EQ(Buttons().grid->GetRows(), 1u);
    EXPECT_EQ(Faders().grid->GetCaption(0), "#");
    EXPECT_EQ(Faders().grid->GetCaption(1), "Fader Banks");
    EXPECT_EQ(Buttons().grid->GetCaption(1), "Button Banks");
    std::string text;
    CColour8 colour;
    bool highlighted = false;
    std::vector<COrvelImage> icons;
    // Column 0 holds the row number counted from one, so row 2 gives "3"; column 1 holds the
    // bank's label, here "C".
    CWindowBank::WrapperGetCell(m_window, Faders().grid, 0, 2, text, colour, highlighted, icons);
    EXPECT_EQ(text, "3");
    CWindowBank::WrapperGetCell(m_window, Faders().grid, 1, 2, text, colour, highlighted, icons);
    EXPECT_EQ(text, "C");
    EXPECT_FALSE(highlighted);
    // The text still holds "C" from the call before. Emptied here, it passes for row 9 whether the
    // window writes an empty text or leaves it alone.
    text.clear();
    CWindowBank::WrapperGetCell(m_window, Faders().grid, 1, 9, text, colour, highlighted, icons);
    EXPECT_EQ(text, "");
    EXPECT_EQ(Faders().add->GetLabel(), "Add");
    EXPECT_EQ(Buttons().change->GetLabel(), "Change");
    // Four fader banks and one button bank are observed, 4 + 1 = 5.
    EXPECT_EQ(m_window->GetObserved().GetCount(), 5u);
}

TEST_F(WindowBankTest, CountsLimitAddAndRemove) {
    EXPECT_TRUE(Faders().add->GetEnabled());
    EXPECT_TRUE(Faders().remove->GetEnabled());
    EXPECT_TRUE(Buttons().add->GetEnabled());
    // The single button bank cannot be removed, while the four fader banks leave Remove enabled.
    EXPECT_FALSE(Buttons().remove->GetEnabled());
    // Brings the fader banks up to 32 in total, the count at which Add goes off.
    Banks(ptFader, 32);
    Mirror();
    Pump();
    EXPECT_EQ(Faders().grid->GetRows(), 32u);
    EXPECT_FALSE(Faders().add->GetEnabled());
}

TEST_F(WindowBankTest, MoveButtonsFollowTheSelection) {
    struct SCase {
        int top;
        int height;
        bool up;
        bool down;
    };
    // With four rows, the first cannot go up and the last cannot go down. Two selected rows, {1,
    // 2}, disable both directions although there is room on either side.
    const SCase cases[] = {{1, 1, true, true}, {0, 1, false, true}, {3, 1, true, false}, {1, 2, false, false}};
    Banks(ptButton, 4);
    Mirror();
    Pump();
    for (const TPlaybackType kind : {ptFader, ptButton}) {
        const CWindowBank::SColumn& column = m_window->GetColumn(kind);
        for (const SCase& c : cases) {
            // Packs the case into one number: row 3 with height 1 adds 31 to a hundred times the
            // kind.
            SCOPED_TRACE(kind * 100 + c.top * 10 + c.height);
            Select(column.grid, 1, c.top, 1, c.height);
            EXPECT_EQ(column.up->GetEnabled(), c.up);
            EXPECT_EQ(column.down->GetEnabled(), c.down);
        }
    }
    // An empty rectangle stands for no selection.
    Select(Faders().grid, 0, 0, 0, 0);
    EXPECT_FALSE(Faders().up->GetEnabled());
    EXPECT_FALSE(Faders().change->GetEnabled());
}

TEST_F(WindowBankTest, UpKeyMovesTheThirdBankUp) {
    Select(Faders().grid, 1, 2, 1, 1);
    Sent();
    EXPECT_TRUE(KeyDown(CWindowBank::c_key_up));
    EXPECT_TRUE(KeyUp(CWindowBank::c_key_up));
    Pump(2);
    // C, at row 2, changes places with B, and the selection goes along to row 1, so a second key
    // press would move the same bank.
    EXPECT_EQ(EngineFaderLabels(), "ACBD");
    EXPECT_EQ(Faders().grid->GetSelectionRect().GetTop(), 1);
    EXPECT_FALSE(KeyDown('x'));
}

TEST_F(WindowBankTest, LongClickOnRemoveClearsAndDoesNotRemove) {
    Sent();
    Press(Faders().remove);
    // Held for 30 pumps, the press becomes a long click. The release after it must not count as a
    // click too, or the bank would be removed.
    Pump(30);
    Release(Faders().remove);
    Pump();
    // Taken once and counted twice, because a second call to Sent would find the log empty.
    std::vector<SScreenSent> sent = Sent();
    int clears = 0;
    int removes = 0;
    for (const SScreenSent& item : sent) {
        clears += item.command == static_cast<int>(TCmdCommand::Clear) ? 1 : 0;
        removes += item.command == static_cast<int>(TCmdCommand::Remove) ? 1 : 0;
    }
    EXPECT_GT(clears, 0);
    EXPECT_EQ(removes, 0);
    EXPECT_EQ(Playbacks().GetCount(ptFader), 4u);
}

TEST_F(WindowBankTest, RemoveAndAddReachTheEngine) {
    // Rows 1 and 2 are B and C, so one click on Remove leaves "AD".
    Select(Faders().grid, 1, 1, 1, 2);
    Click(Faders().remove);
    Pump();
    EXPECT_EQ(EngineFaderLabels(), "AD");
    EXPECT_EQ(Faders().grid->GetRows(), 2u);
    Click(Buttons().add);
    Pump();
    EXPECT_EQ(Playbacks().GetCount(ptButton), 2u);
    EXPECT_EQ(Buttons().grid->GetRows(), 2u);
}

TEST_F(WindowBankTest, RenameOnlyFromTheLabelColumn) {
    Select(Faders().grid, 0, 1, 1, 1);
    EXPECT_FALSE(Faders().change->GetEnabled());
    m_window->OnDblClick(Faders().grid, 0, 1);
    EXPECT_EQ(Faders().rename, nullptr);
    // Two columns from column 0 include the label, yet this is refused as well: the selection has
    // to be the label column alone.
    Select(Faders().grid, 0, 1, 2, 1);
    EXPECT_FALSE(Faders().change->GetEnabled());
    m_window->OnDblClick(Faders().grid, 0, 1);
    EXPECT_EQ(Faders().rename, nullptr);
    Select(Faders().grid, 1, 1, 1, 1);
    Click(Faders().change);
    ASSERT_NE(Faders().rename, nullptr);
    EXPECT_EQ(Faders().rename->Get(), "B");
    EXPECT_EQ(Faders().rename->GetCaptionBar()->GetLabel(), "RENAME FADER BANK");
    EXPECT_EQ(m_window->GetPopup(), Faders().rename);
    m_window->OnClose(Faders().rename, mrCancel);
    m_window->ClosePopup();
    // A double click in the button grid names its own kind.
    Select(Buttons().grid, 1, 0, 1, 1);
    m_window->OnDblClick(Buttons().grid, 1, 0);
    ASSERT_NE(Buttons().rename, nullptr);
    EXPECT_EQ(Buttons().rename->Get(), "A");
    EXPECT_EQ(Buttons().rename->GetCaptionBar()->GetLabel(), "RENAME BUTTON BANK");
}

TEST_F(WindowBankTest, RenameThreeRowsOkCancelAndAfterHide) {
    enum TEnd { endOk, endCancel, endHidden };
    struct SCase {
        TEnd end;
        size_t labels;
    };
    // The number is how many SetLabel commands are expected: three for the three selected rows on
    // OK, none on Cancel, and none when the window was hidden before the OK came.
    for (const SCase& c : {SCase{endOk, 3}, SCase{endCancel, 0}, SCase{endHidden, 0}}) {
        SCOPED_TRACE(static_cast<int>(c.end));
        Select(Faders().grid, 1, 0, 1, 3);
        m_window->OnChangeChange(ptFader);
        CDialogString* dialog = Faders().rename;
        ASSERT_NE(dialog, nullptr);
        // The dialog starts with the first selected bank's label. It is read from the mirror
        // because the first pass renames that bank, so "A" would not fit later passes.
        EXPECT_EQ(dialog->Get(), m_root->GetPlaybackManager()->GetItem(ptFader, 0)->GetLabel());
        const std::string text(300, 'x');
        dialog->Set(text);
        Sent();
        if (c.end == endHidden) {
            m_window->SetVisible(false);
        }
        m_window->OnClose(dialog, c.end == endCancel ? mrCancel : mrOk);
        m_window->ClosePopup();
        EXPECT_EQ(SentOf(TCmdCommand::SetLabel).size(), c.labels);
        EXPECT_EQ(Faders().rename, nullptr);
        // Brings the window back after the hidden case, so that each pass starts with it shown.
        Show(true);
    }
}

TEST_F(WindowBankTest, HiddenObservesNothingAndBanksRemovedWhileShownAreDropped) {
    Playbacks().Remove(Playbacks().GetItem(ptFader, 3));
    Reports();
    Mirror();
    Pump(2);
    EXPECT_EQ(Faders().grid->GetRows(), 3u);
    // Three fader banks and one button bank remain observed, 3 + 1 = 4.
    EXPECT_EQ(m_window->GetObserved().GetCount(), 4u);
    // Row 5 lies past the three rows left, so there is no bank to rename and no dialog may open.
    Select(Faders().grid, 1, 5, 1, 1);
    m_window->OnChangeChange(ptFader);
    EXPECT_EQ(Faders().rename, nullptr);
    m_window->SetVisible(false);
    EXPECT_EQ(m_window->GetObserved().GetCount(), 0u);
}

TEST_F(WindowBankTest, LanguageSwitchRetranslatesTheSixCaptions) {
    const std::filesystem::path file = std::filesystem::path(std::getenv("HOME")) / "bank-language.xml";
    std::ofstream(file) << R"(<show><languages><language label="Test">)"
                           R"(<phrase ref="Add">Neu</phrase><phrase ref="Remove">Weg</phrase>)"
                           R"(<phrase ref="Change">Name</phrase></language></languages></show>)";
    CApp::i_language_man = new CLanguageManager(true);
    CApp::i_language_man->LoadFile(file);
    CApp::i_language_man->SetSelected("Test");
    // The new language is already selected here, but an update with 119 must leave the captions
    // alone; the ncLanguage notice below is what changes them.
    m_window->UpdateObserver(m_root->GetOptions(), 119);
    EXPECT_EQ(Faders().add->GetLabel(), "Add");
    m_root->GetOptions()->Notify(ncLanguage);
    for (const TPlaybackType kind : {ptFader, ptButton}) {
        const CWindowBank::SColumn& column = m_window->GetColumn(kind);
        EXPECT_EQ(column.add->GetLabel(), "Neu");
        EXPECT_EQ(column.remove->GetLabel(), "Weg");
        EXPECT_EQ(column.change->GetLabel(), "Name");
    }
    // The manager hangs on a global pointer, so it is deleted and set back to null, or later tests
    // would run with this language. The checks above are EXPECTs, which do not return early and so
    // let this run.
    delete CApp::i_language_man;
    CApp::i_language_man = nullptr;
}

} // namespace window_bank_test
