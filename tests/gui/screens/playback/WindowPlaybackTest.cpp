// The playback window against the real playback manager, banks, playbacks
// and dashboard strips.

#include "gui/screens/ScreenTestSupport.h"

#include "engine/dashboard/DashboardDisplay.h"
#include "gui/screens/cue/PreviewCuelist.h"
#include "gui/screens/playback/DialogPlaybackAssignment.h"
#include "gui/screens/playback/DialogPlaybackBundle.h"
#include "gui/screens/playback/DialogPlaybackFunction.h"
#include "gui/screens/playback/WindowPlayback.h"
#include "gui/toolkit/AreaButtonSoft.h"
#include "gui/toolkit/AreaCaptionBar.h"
#include "gui/toolkit/AreaFaderSoft.h"
#include "gui/toolkit/AreaGrid.h"
#include "gui/toolkit/AreaGridSmart.h"
#include "proxy/cue/PrxCueManager.h"
#include "proxy/cue/PrxCuelist.h"
#include "proxy/cue/PrxPlayback.h"
#include "proxy/cue/PrxPlaybackBank.h"
#include "proxy/cue/PrxPlaybackManager.h"
#include "proxy/dashboard/PrxDashboardDisplay.h"

#include <functional>
#include <string>
#include <vector>

namespace window_playback_test {

// Drives one CWindowPlayback through its buttons, keys, grid and faders, and follows each action
// to the commands sent, the strip mirrors and the engine's playback. The window shows the playback
// that the dashboard display has selected, so nearly every test begins with SelectPlayback, which
// changes the engine and then hands the answer to the display mirror. Changes made straight in the
// engine have to be reported or mirrored before the window can know them. Sent, SentOf and
// SentTexts empty one shared log, so a bare Sent() before an action leaves just that action's
// commands.
class WindowPlaybackTest : public CScreenTest {
protected:
    // Only fader playback 0 gets a cuelist, so index 1 serves as the strip without one. The
    // mirrors are filled before the window is built, and hiding it first makes the show a real
    // change.
    void SetUp() override {
        CScreenTest::SetUp();
        Banks(ptFader, 2);
        Banks(ptButton, 1);
        Assigned(PlaybackOf(ptFader, 0), 2, "Song");
        Mirror();
        m_window = Place(new CWindowPlayback(m_top.get(), m_root.get()), 0, 0, 1024, 600);
        m_window->SetVisible(false);
        m_window->SetVisible(true);
        Pump();
        Sent();
    }
    void Mirror() {
        m_root->GetCueManager()->Receive(KitReport(TCmdRecepient::CueManager, {}, ncAll));
        m_root->GetPlaybackManager()->Receive(KitReport(TCmdRecepient::PlaybackManager, {}, ncAll));
        Settle();
        Refresh();
    }
    // An index that no strip has, such as 99, is how the tests select nothing.
    void SelectPlayback(TPlaybackType type, unsigned index) {
        m_engine->GetDashboardDisplay()->SetPlaybackSelection(type, index);
        Reports();
        // The display mirror learns the selection from the engine's answer.
        CCmdItem answer(TCmdRecepient::DashboardDisplay, TCmdCommand::ccGetSelection);
        answer.SetArgument1(CArg(static_cast<unsigned>(type)));
        answer.SetArgument2(CArg(index));
        m_root->GetDashboardDisplay()->Receive(answer);
        Settle();
        Pump(2);
    }
    // Starts from an empty text, so a cell that the window does not fill reads as "".
    std::string Cell(unsigned column, unsigned row) const {
        std::string text;
        m_window->OnGetCell(column, row, text);
        return text;
    }
    // The fader playback's mirror asks for everything: set-ups change the
    // engine behind its back.
    void RefreshPlayback(unsigned number) {
        // The report addresses a playback by its bank and its place there, eight to a bank: number
        // 10 would be {1, 2}.
        m_root->GetPlaybackManager()->Receive(KitReport(
            TCmdRecepient::PlaybackFader, {static_cast<int>(number / 8), static_cast<int>(number % 8)}, ncAll));
        Settle();
    }
    void Click(CArea2* button) {
        Press(button);
        Release(button);
        Pump();
    }
    // A press on a row of the assignment dialog's grid, Ctrl held or not.
    void ClickRow(CDialogPlaybackAssignment* dialog, int row, bool ctrl = false) {
        CAreaGrid* grid = dialog->GetGrid();
        const CRect rect = grid->GetRectAbsolute();
        // Aims at the middle of the row, below the caption and a 2 pixel margin: with rows 20
        // high, row 2 is hit 50 pixels below that margin.
        const CPoint point(rect.GetLeft() + 20, rect.GetTop() + static_cast<int>(grid->GetCaptionHeight()) + 2 +
                                                    row * grid->GetRowHeight() + grid->GetRowHeight() / 2);
        SetCtrl(ctrl);
        PressAt(point);
        ReleaseAt(point);
        // Ctrl is let go again at once, or later clicks would still count as Ctrl clicks.
        SetCtrl(false);
        Pump(3);
    }

    CWindowPlayback* m_window = nullptr;
};

TEST_F(WindowPlaybackTest, NothingSelectedShowsSettingsAndOnlyCloseActs) {
    SelectPlayback(ptFader, 99);
    Sent();
    EXPECT_EQ(m_window->GetStrip(), nullptr);
    EXPECT_EQ(m_window->GetPlayback(), nullptr);
    EXPECT_EQ(m_window->GetCaptionBar()->GetLabel(), "Playback Settings");
    // The five value cells are blank, while the names in column 0 stay, as the check of row 3
    // below shows.
    for (unsigned row = 0; row < 5; ++row) {
        EXPECT_EQ(Cell(1, row), "") << row;
    }
    EXPECT_EQ(Cell(0, 3), "Button Secundair");
    for (CAreaFaderSoft* fader : {m_window->GetSpeed(), m_window->GetAttack(), m_window->GetFxRate()}) {
        EXPECT_FLOAT_EQ(fader->GetLevel(), 0.0f);
    }
    EXPECT_FALSE(m_window->GetAssign()->GetEnabled());
    EXPECT_FALSE(m_window->GetBundle()->GetEnabled());
    EXPECT_FALSE(m_window->GetBankSafe()->GetEnabled());
    // Clear and Edit Cuelist are clicked without a strip to act on, and neither may send anything.
    Click(m_window->GetClear());
    Click(m_window->GetEditCuelist());
    EXPECT_TRUE(Sent().empty());
    Click(m_window->GetClose());
    const std::vector<SScreenSent> sent = Sent();
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent[0].recipient, 115);
    EXPECT_EQ(sent[0].command, 496);
}

TEST_F(WindowPlaybackTest, FollowsSelectionAndPage) {
    SelectPlayback(ptFader, 0);
    ASSERT_NE(m_window->GetStrip(), nullptr);
    ASSERT_NE(m_window->GetPlayback(), nullptr);
    EXPECT_EQ(m_window->GetPlayback(), m_root->GetPlaybackManager()->GetItemPlayback(ptFader, 0));
    // The caption counts the bank and the playback from one, so bank 0, place 0 reads "1.1".
    EXPECT_EQ(m_window->GetCaptionBar()->GetLabel(), "Playback 1.1");
    EXPECT_TRUE(m_window->GetAssign()->GetEnabled());
    EXPECT_TRUE(m_window->GetEditCuelist()->GetEnabled());
    ASSERT_NE(m_window->GetPreview()->GetCuelist(), nullptr);
    // The preview shows the two cues that "Song" was set up with.
    EXPECT_EQ(m_window->GetPreview()->GetRows(), 2u);

    SelectPlayback(ptFader, 2);
    // The selected strip stays 2 and the page alone changes, so the window must now take place 2
    // of bank 1, which reads "2.3".
    FaderBank().SetPage(1);
    Reports();
    Refresh();
    Pump(2);
    const CPrxPlaybackBank* second = m_root->GetPlaybackManager()->GetItem(ptFader, 1);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(m_window->GetPlayback(), second->GetItem(2));
    EXPECT_EQ(m_window->GetCaptionBar()->GetLabel(), "Playback 2.3");
}

TEST_F(WindowPlaybackTest, SettingsGridShowsAndEditsThePlayback) {
    SelectPlayback(ptFader, 0);
    EXPECT_EQ(Cell(0, 0), "Bundle");
    EXPECT_EQ(Cell(0, 4), "Button Primair");
    EXPECT_EQ(Cell(1, 0), "None");
    m_window->GetPlayback()->SetBundle(12);
    Pump(2);
    EXPECT_EQ(Cell(1, 0), "12");
    EXPECT_EQ(Cell(1, 2), "No");
    // A double click in the value column flips the yes or no of its row, here the fader start;
    // there is no dialog for it.
    m_window->OnGridDblClick(1, 2);
    Pump(2);
    EXPECT_TRUE(PlaybackOf(ptFader, 0).GetFaderStart());
    EXPECT_EQ(Cell(1, 2), "Yes");
    // A double click on a name, in column 0, opens nothing.
    m_window->OnGridDblClick(0, 1);
    EXPECT_EQ(m_window->GetPopup(), nullptr);
    // The function dialog for the primary button, confirmed with Release.
    m_window->OnGridDblClick(1, 4);
    CDialogPlaybackFunction* dialog = m_window->GetFunctionDialog();
    ASSERT_NE(dialog, nullptr);
    // The dialog carries the row it was opened from. Rows 3 and 4 share this kind of dialog, one
    // for each button's function.
    EXPECT_EQ(dialog->GetUser(), 4u);
    dialog->Set(pfRelease);
    Click(dialog->GetOkButton());
    Pump(2);
    EXPECT_EQ(m_window->GetFunctionDialog(), nullptr);
    EXPECT_EQ(PlaybackOf(ptFader, 0).GetFunctionButtonPrimair(), pfRelease);
    EXPECT_EQ(Cell(1, 4), "Release");
    // Cancel changes nothing.
    m_window->OnGridDblClick(1, 3);
    ASSERT_NE(m_window->GetFunctionDialog(), nullptr);
    // Read from the engine before the dialog is changed, so that the comparison after Cancel does
    // not depend on a default.
    const TPlaybackFunction before = PlaybackOf(ptFader, 0).GetFunctionButtonSecundair();
    m_window->GetFunctionDialog()->Set(pfSolo);
    Click(m_window->GetFunctionDialog()->GetCancelButton());
    Pump(2);
    EXPECT_EQ(PlaybackOf(ptFader, 0).GetFunctionButtonSecundair(), before);
}

TEST_F(WindowPlaybackTest, AssignWithNoChoiceAssignsNone) {
    SelectPlayback(ptFader, 0);
    Click(m_window->GetAssign());
    CDialogPlaybackAssignment* dialog = m_window->GetAssignmentDialog();
    ASSERT_NE(dialog, nullptr);
    ClickRow(dialog, 0);
    ASSERT_NE(dialog->Get(), nullptr);
    // A Ctrl click on the chosen row clears the choice.
    ClickRow(dialog, 0, true);
    EXPECT_EQ(dialog->Get(), nullptr);
    Sent();
    // OK is accepted without a choice and still sends an assignment, which takes "Song" off the
    // playback.
    Click(dialog->GetOkButton());
    Pump(2);
    EXPECT_FALSE(SentOf(TCmdCommand::ccAssign).empty());
    EXPECT_EQ(PlaybackOf(ptFader, 0).GetCuelist(), nullptr);
}

TEST_F(WindowPlaybackTest, FadersSendStripLevels) {
    SelectPlayback(ptFader, 0);
    struct SCase {
        float fader;
        float level;
    };
    // The speed fader runs from -1 to 1 and the strip from 0 to 1, so the level is (fader + 1) /
    // 2: the middle, 0, becomes 0.5.
    for (const SCase c : {SCase{-1.0f, 0.0f}, SCase{0.0f, 0.5f}, SCase{1.0f, 1.0f}}) {
        m_window->GetSpeed()->SetLevel(c.fader);
        // Setting the level moves the fader, and OnChange is then called by hand as a drag would
        // call it.
        m_window->OnChange(m_window->GetSpeed());
        Pump(2);
        EXPECT_FLOAT_EQ(m_root->GetDashboardBankFader()->GetItem(0)->GetLevel(dplSpeed), c.level) << c.fader;
        EXPECT_FLOAT_EQ(PlaybackOf(ptFader, 0).GetSpeed(), c.level) << c.fader;
    }
    m_window->GetAttack()->SetLevel(0.3f);
    m_window->OnChange(m_window->GetAttack());
    Pump(2);
    // The attack fader is not rescaled: 0.3 stays 0.3.
    EXPECT_NEAR(m_root->GetDashboardBankFader()->GetItem(0)->GetLevel(dplAttack), 0.3f, 1e-4f);
    // Now the other way round: a strip level of 0.75 has to bring the speed fader to 2 * 0.75 - 1
    // = 0.5.
    m_root->GetDashboardBankFader()->GetItem(0)->SetLevel(dplSpeed, 0.75f);
    Pump(2);
    ASSERT_NEAR(m_root->GetDashboardBankFader()->GetItem(0)->GetLevel(dplSpeed), 0.75f, 1e-4f);
    EXPECT_NEAR(m_window->GetSpeed()->GetLevel(), 0.5f, 1e-4f);
}

// A show without banks, then one with: the window, open all the while,
// takes the new bank's playback, so that the speed drag reaches it.
TEST_F(WindowPlaybackTest, TheSpeedDragWorksOnTheFirstShowThatHasBanks) {
    SelectPlayback(ptFader, 0);
    ASSERT_NE(m_window->GetPlayback(), nullptr);
    // Takes out the first bank until none is left, since the later ones move down to index 0.
    while (Playbacks().GetCount(ptFader) > 0) {
        Playbacks().Remove(Playbacks().GetItem(ptFader, 0));
    }
    Pump(2);
    ASSERT_EQ(m_root->GetPlaybackManager()->GetCount(ptFader), 0u);
    // The window has to let go of the playback along with its bank, although the display's
    // selection is still on index 0.
    EXPECT_EQ(m_window->GetPlayback(), nullptr);

    Banks(ptFader, 1);
    Mirror();
    Pump(2);
    ASSERT_NE(m_root->GetPlaybackManager()->GetItemPlayback(ptFader, 0), nullptr);
    // Nothing is selected anew here: the window finds the new playback by itself from the
    // selection it still follows.
    EXPECT_EQ(m_window->GetPlayback(), m_root->GetPlaybackManager()->GetItemPlayback(ptFader, 0));
    m_window->GetSpeed()->SetLevel(1.0f);
    m_window->OnChange(m_window->GetSpeed());
    Pump(2);
    EXPECT_FLOAT_EQ(PlaybackOf(ptFader, 0).GetSpeed(), 1.0f);
}

TEST_F(WindowPlaybackTest, TransportButtonsSendDownAndUp) {
    SelectPlayback(ptFader, 0);
    Sent();
    Press(m_window->GetRight());
    Release(m_window->GetRight());
    const std::vector<std::string> sent = SentTexts();
    // Both commands are in the log without a pump in between: button 1 of strip 0, first down and
    // then up.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0], Down(m_root->GetDashboardBankFader()->GetRecipientStrip(), 1, true, {0}));
    EXPECT_EQ(sent[1], Down(m_root->GetDashboardBankFader()->GetRecipientStrip(), 1, false, {0}));
    // Nothing is playing, so there is nothing to stop.
    EXPECT_FALSE(m_window->GetStop()->GetEnabled());
}

TEST_F(WindowPlaybackTest, KeysDriveTheirButtons) {
    SelectPlayback(ptFader, 0);
    // Backspace is passed on unhandled, while an unknown key such as 'q' is taken by the window
    // and does nothing.
    EXPECT_FALSE(KeyDown(CWindowPlayback::c_key_backspace));
    EXPECT_FALSE(KeyUp(CWindowPlayback::c_key_backspace));
    EXPECT_TRUE(KeyDown('q'));
    EXPECT_TRUE(KeyUp('q'));
    const bool before = PlaybackOf(ptFader, 0).GetFaderStart();
    EXPECT_TRUE(KeyDown(CWindowPlayback::c_key_f));
    EXPECT_TRUE(KeyUp(CWindowPlayback::c_key_f));
    Pump(2);
    // Compared with the value read before, because F flips the fader start and does not set a
    // fixed state.
    EXPECT_NE(PlaybackOf(ptFader, 0).GetFaderStart(), before);
    EXPECT_TRUE(KeyDown(CWindowPlayback::c_key_b));
    EXPECT_TRUE(KeyUp(CWindowPlayback::c_key_b));
    EXPECT_NE(m_window->GetBundleDialog(), nullptr);
    // The bundle dialog has to be closed first, so that Escape reaches the window and closes that.
    m_window->ClosePopup();
    Sent();
    EXPECT_TRUE(KeyDown(CWindowPlayback::c_key_escape));
    EXPECT_TRUE(KeyUp(CWindowPlayback::c_key_escape));
    const std::vector<SScreenSent> sent = Sent();
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent[0].command, 496);
}

TEST_F(WindowPlaybackTest, EditCuelistSelectsItAndOpensTheCuelistWindow) {
    SelectPlayback(ptFader, 0);
    Sent();
    EXPECT_TRUE(KeyDown(CWindowPlayback::c_key_return));
    EXPECT_TRUE(KeyUp(CWindowPlayback::c_key_return));
    Pump(2);
    // Checked in the engine's display: the cuelist window has to be the one shown there now.
    EXPECT_EQ(m_engine->GetDashboardDisplay()->GetWindow(), ddwCuelist);
    // A strip without a cuelist leaves Clear and Edit Cuelist disabled.
    SelectPlayback(ptFader, 1);
    EXPECT_FALSE(m_window->GetEditCuelist()->GetEnabled());
    EXPECT_FALSE(m_window->GetClear()->GetEnabled());
}

TEST_F(WindowPlaybackTest, ReleasedPlaybackIsLetGo) {
    SelectPlayback(ptFader, 1);
    // Used just for the check against null. The mirror behind it may be gone after the removal
    // below, so the pointer is not touched again.
    CPrxPlayback* held = m_window->GetPlayback();
    ASSERT_NE(held, nullptr);
    // With bank 0 removed, the second bank moves into its place, so index 1 then means another
    // playback.
    Playbacks().Remove(Playbacks().GetItem(ptFader, 0));
    Reports();
    Mirror();
    Pump(3);
    // The released mirror is gone; the window holds the playback now at that place.
    EXPECT_EQ(m_window->GetPlayback(), m_root->GetPlaybackManager()->GetItemPlayback(ptFader, 1));
    // Hiding and showing once more makes the window let go of the new playback and take it up
    // again.
    m_window->SetVisible(false);
    m_window->SetVisible(true);
    Pump();
}

TEST_F(WindowPlaybackTest, KeysPressAndReleaseTheirControls) {
    SelectPlayback(ptFader, 0);
    // Playing, so that the stop button takes its key.
    PlaybackOf(ptFader, 0).Start();
    Pump(2);
    ASSERT_TRUE(m_window->GetStop()->GetEnabled());
    const TCmdRecepient strip = m_root->GetDashboardBankFader()->GetRecipientStrip();
    // Builds the two lines expected from one press and release of a strip button on strip 0. The
    // strip is captured by value, so the helper does not lean on the local variable.
    auto downs = [strip](unsigned button) {
        return std::vector<std::string>{Down(strip, button, true, {0}), Down(strip, button, false, {0})};
    };
    // Returns a check that runs later. The inner lambda copies the command, since the outer
    // parameter no longer exists when the check is called.
    auto sends = [this](TCmdCommand command) { return [this, command] { return !SentOf(command).empty(); }; };
    struct SCase {
        int key;
        CAreaButtonSoft* button;
        // What KeyDown and KeyUp return, which is apart from whether the button acts: Backspace
        // gives false and still presses Stop.
        bool handled;
        std::function<bool()> acted;
    };
    // Clear comes late: it takes the playback's cuelist label, and with it
    // Edit Cuelist.
    const SCase cases[] = {
        {CWindowPlayback::c_key_backspace, m_window->GetStop(), false, [&] { return SentTexts() == downs(3); }},
        {CWindowPlayback::c_key_right, m_window->GetRight(), true, [&] { return SentTexts() == downs(1); }},
        {CWindowPlayback::c_key_left, m_window->GetLeft(), true, [&] { return SentTexts() == downs(2); }},
        {CWindowPlayback::c_key_return, m_window->GetEditCuelist(), true,
         [this] { return m_engine->GetDashboardDisplay()->GetWindow() == ddwCuelist; }},
        {CWindowPlayback::c_key_delete, m_window->GetClear(), true, sends(TCmdCommand::Clear)},
        {CWindowPlayback::c_key_insert, m_window->GetAssign(), true,
         [this] { return m_window->GetAssignmentDialog() != nullptr; }},
        {CWindowPlayback::c_key_b, m_window->GetBundle(), true,
         [this] { return m_window->GetBundleDialog() != nullptr; }},
        {CWindowPlayback::c_key_escape, m_window->GetClose(), true, sends(TCmdCommand::ccClose)},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.key);
        // The checks read the log after the key, so commands left from the case before would spoil
        // them.
        Sent();
        EXPECT_EQ(KeyDown(c.key), c.handled);
        EXPECT_TRUE(c.button->GetDown());
        EXPECT_EQ(KeyUp(c.key), c.handled);
        EXPECT_FALSE(c.button->GetDown());
        Pump();
        EXPECT_TRUE(c.acted());
        // Insert and B leave a dialog open, and it must be gone before the next key is meant for
        // the window.
        if (m_window->GetPopup() != nullptr) {
            m_window->ClosePopup();
        }
    }
    // Keys nobody named stay in the window and act on nothing.
    Sent();
    // Unlike Backspace, these keys are reported as handled both down and up, yet send nothing.
    for (const int key : {int{'a'}, int{'z'}, int{'1'}, int{' '}, 0x40000052}) {
        EXPECT_TRUE(KeyDown(key)) << key;
        EXPECT_TRUE(KeyUp(key)) << key;
    }
    EXPECT_TRUE(SentTexts().empty());
}

TEST_F(WindowPlaybackTest, TransportButtonsSendTheirStripButtonsAndStopFollowsThePlayState) {
    SelectPlayback(ptFader, 0);
    EXPECT_FALSE(m_window->GetStop()->GetEnabled());
    PlaybackOf(ptFader, 0).Start();
    Pump(2);
    ASSERT_TRUE(m_window->GetStop()->GetEnabled());
    const TCmdRecepient strip = m_root->GetDashboardBankFader()->GetRecipientStrip();
    struct SCase {
        CAreaButtonSoft* button;
        unsigned strip_button;
    };
    // Left is strip button 2, Right is 1 and Stop is 3. Stop comes last because it is enabled only
    // while the playback runs.
    for (const SCase& c :
         {SCase{m_window->GetLeft(), 2}, SCase{m_window->GetRight(), 1}, SCase{m_window->GetStop(), 3}}) {
        SCOPED_TRACE(c.strip_button);
        Sent();
        Press(c.button);
        Release(c.button);
        EXPECT_EQ(SentTexts(), (std::vector<std::string>{Down(strip, c.strip_button, true, {0}),
                                                         Down(strip, c.strip_button, false, {0})}));
        // Lets the engine act on this button before the next one is pressed.
        Pump(2);
    }
    // Nothing to press without a strip.
    SelectPlayback(ptFader, 99);
    Sent();
    Press(m_window->GetLeft());
    Release(m_window->GetLeft());
    EXPECT_TRUE(SentTexts().empty());
}

TEST_F(WindowPlaybackTest, BundleDialogOkWritesTheChoiceAndCancelKeepsIt) {
    SelectPlayback(ptFader, 0);
    struct SCase {
        bool from_grid;
        TModalResult end;
        unsigned choice;
        unsigned loaded;
        unsigned after;
    };
    // Each case starts from what the one before left: 12 is written over 0, Cancel then drops the
    // 3 and keeps 12, and the last one sets 0. Changing the order changes the loaded values.
    const SCase cases[] = {{true, mrOk, 12, 0, 12}, {false, mrCancel, 3, 12, 12}, {false, mrOk, 0, 12, 0}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.choice);
        if (c.from_grid) {
            m_window->OnGridDblClick(1, 0);
        } else {
            Click(m_window->GetBundle());
        }
        CDialogPlaybackBundle* dialog = m_window->GetBundleDialog();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(m_window->GetPopup(), dialog);
        EXPECT_EQ(dialog->GetBundle(), c.loaded);
        // Zero means no bundle and has a button of its own; the numbered buttons serve the other
        // choices.
        Click(c.choice == 0 ? dialog->GetNoneButton() : dialog->GetBundleButton(c.choice));
        EXPECT_EQ(dialog->GetBundle(), c.choice);
        Click(c.end == mrOk ? dialog->GetOkButton() : dialog->GetCancelButton());
        Pump(2);
        EXPECT_EQ(m_window->GetBundleDialog(), nullptr);
        EXPECT_EQ(m_window->GetPopup(), nullptr);
        EXPECT_EQ(PlaybackOf(ptFader, 0).GetBundle(), c.after);
        // The grid has to agree with the engine, with 0 written as "None".
        EXPECT_EQ(Cell(1, 0), c.after == 0 ? "None" : std::to_string(c.after));
    }
    // Background flips both ways; Bank Safe asks the engine nothing.
    for (const bool on : {true, false}) {
        // Background starts off, so the first double click turns it on and the second turns it off
        // again.
        m_window->OnGridDblClick(1, 1);
        Pump(2);
        EXPECT_EQ(PlaybackOf(ptFader, 0).GetBackground(), on);
        EXPECT_EQ(Cell(1, 1), on ? "Yes" : "No");
    }
    Sent();
    Press(m_window->GetBankSafe());
    Release(m_window->GetBankSafe());
    EXPECT_TRUE(Sent().empty());
}

TEST_F(WindowPlaybackTest, AssignOffersThePlaybacksCuelistAndOkAssignsTheChosenOne) {
    Cuelist("Encore", 1);
    // The second cuelist was added in the engine alone; without this its mirror would not be there
    // to look up below.
    Mirror();
    SelectPlayback(ptFader, 0);
    // The set-up changed the playback in the engine without telling its mirror, so the label
    // "Song" has to be fetched before the dialog can preselect by it.
    RefreshPlayback(0);
    ASSERT_EQ(m_window->GetPlayback()->GetLabel(), "Song");
    CPrxCueManager* cuelists = m_root->GetCueManager();
    CPrxCuelist* song = cuelists->GetItem(std::string("Song"));
    CPrxCuelist* encore = cuelists->GetItem(std::string("Encore"));
    ASSERT_NE(song, nullptr);
    ASSERT_NE(encore, nullptr);
    // Cancel first: nothing changes.
    for (const TModalResult end : {mrCancel, mrOk}) {
        SCOPED_TRACE(static_cast<int>(end));
        Click(m_window->GetAssign());
        CDialogPlaybackAssignment* dialog = m_window->GetAssignmentDialog();
        ASSERT_NE(dialog, nullptr);
        // The engine's echo of the preselection.
        Pump(3);
        EXPECT_EQ(dialog->Get(), song);
        // The dialog lists the cuelists in the manager's order, so the index there is also the row
        // to press.
        ClickRow(dialog, cuelists->IndexOf(encore));
        EXPECT_EQ(dialog->Get(), encore);
        Sent();
        Click(end == mrOk ? dialog->GetOkButton() : dialog->GetCancelButton());
        Pump(2);
        EXPECT_EQ(m_window->GetAssignmentDialog(), nullptr);
        const std::vector<SScreenSent> assigned = SentOf(TCmdCommand::ccAssign);
        if (end == mrCancel) {
            EXPECT_TRUE(assigned.empty());
            ASSERT_NE(PlaybackOf(ptFader, 0).GetCuelist(), nullptr);
            EXPECT_EQ(PlaybackOf(ptFader, 0).GetCuelist()->GetLabel(), "Song");
        } else {
            // One playback, one assignment, and ccAssign goes out as number 311.
            ASSERT_EQ(assigned.size(), 1u);
            EXPECT_EQ(assigned[0].command, 311);
            ASSERT_NE(PlaybackOf(ptFader, 0).GetCuelist(), nullptr);
            EXPECT_EQ(PlaybackOf(ptFader, 0).GetCuelist()->GetLabel(), "Encore");
        }
    }
}

TEST_F(WindowPlaybackTest, EditCuelistFindsTheCuelistByLabelIgnoringCase) {
    Cuelist("Encore", 1);
    Mirror();
    // The strip names its cuelist in other letters.
    PlaybackOf(ptFader, 0).SetLabel("SONG", false);
    Reports();
    Refresh();
    SelectPlayback(ptFader, 0);
    ASSERT_NE(m_window->GetStrip(), nullptr);
    ASSERT_EQ(m_window->GetStrip()->GetLabel(), "SONG");
    ASSERT_NE(m_window->GetPreview()->GetCuelist(), nullptr);
    // The preview has found the cuelist itself, whose label is "Song", and does not repeat the
    // strip's "SONG".
    EXPECT_EQ(m_window->GetPreview()->GetCuelist()->GetLabel(), "Song");
    ASSERT_TRUE(m_window->GetEditCuelist()->GetEnabled());
    Click(m_window->GetEditCuelist());
    Pump(2);
    const std::vector<CCuelist*>& selected = m_engine->GetSelectionCuelist()->GetCuelists();
    // The engine's cuelist selection must hold exactly the one found, as this is what the opened
    // window works on.
    ASSERT_EQ(selected.size(), 1u);
    EXPECT_EQ(selected[0]->GetLabel(), "Song");
    EXPECT_EQ(m_engine->GetDashboardDisplay()->GetWindow(), ddwCuelist);
}

TEST_F(WindowPlaybackTest, FxRatePassesThrough) {
    SelectPlayback(ptFader, 0);
    // These levels go through unchanged from 0 to 1, unlike the speed, where a fader at 0 means
    // 0.5 on the strip.
    for (const float level : {0.0f, 0.25f, 1.0f}) {
        m_window->GetFxRate()->SetLevel(level);
        m_window->OnChange(m_window->GetFxRate());
        Pump(2);
        EXPECT_NEAR(m_root->GetDashboardBankFader()->GetItem(0)->GetLevel(dplFxRate), level, 1e-4f) << level;
    }
}

} // namespace window_playback_test
