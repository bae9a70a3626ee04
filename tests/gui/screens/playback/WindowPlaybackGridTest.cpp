// The playback grid views against the real playback manager, the GUI
// playback selection, the options and the dashboard display.

#include "gui/screens/ScreenTestSupport.h"

#include "engine/common/Options.h"
#include "engine/cue/Playback.h"
#include "engine/dashboard/DashboardDisplay.h"
#include "gui/screens/playback/DialogPlaybackAssignment.h"
#include "gui/screens/playback/DialogPlaybackBundle.h"
#include "gui/screens/playback/ViewPlaybackRun.h"
#include "gui/screens/playback/WindowPlaybackGridEdit.h"
#include "gui/toolkit/AreaButtonSoft.h"
#include "gui/toolkit/AreaCaptionBar.h"
#include "gui/toolkit/AreaGrid.h"
#include "gui/toolkit/AreaGridSmart.h"
#include "gui/toolkit/AreaLabel.h"
#include "proxy/core/PrxOptions.h"
#include "proxy/cue/PrxCueManager.h"
#include "proxy/cue/PrxPlayback.h"
#include "proxy/cue/PrxPlaybackManager.h"
#include "proxy/cue/PrxSelectionPlayback.h"

namespace window_playback_grid_test {

// Drives the editing grid window and the run view with presses and keys, and checks their state,
// the commands sent and the engine's playbacks. A test sets the tab first, since a view takes its
// mode from it on opening, then calls Open, then Select, then acts. Open and Select empty the
// shared log of sent commands, so the checks that follow see just the action's own. The recipient
// number here tells a Clear of the GUI selection from a Clear of a playback, as both use the same
// command.
constexpr int c_selection_recipient = 149;

class WindowPlaybackGridTest : public CScreenTest {
protected:
    // Only the first fader playback gets a cuelist, "Song"; "Other" gives the assignment dialog a
    // second row to choose. Mirror comes last, so that the proxies learn all of it.
    void SetUp() override {
        CScreenTest::SetUp();
        Banks(ptFader, 2);
        Banks(ptButton, 1);
        Assigned(PlaybackOf(ptFader, 0), 2, "Song");
        m_engine->GetCueManager()->Add("Other", -1, true);
        Reports();
        Mirror();
    }
    void Mirror() {
        m_root->GetCueManager()->Receive(KitReport(TCmdRecepient::CueManager, {}, ncAll));
        m_root->GetPlaybackManager()->Receive(KitReport(TCmdRecepient::PlaybackManager, {}, ncAll));
        Settle();
        Refresh();
    }
    // The remembered play tab, as the options mirror learns it.
    void TabPlay(unsigned tab) {
        // Tab 0 opens the faders and tab 1 the buttons. The assertion makes sure that the options
        // mirror has the value, as a view opened earlier would start in the old mode.
        m_engine->GetOptions()->SetTabPlay(tab);
        Settle();
        ASSERT_EQ(m_root->GetOptions()->GetTabPlay(), tab);
    }
    // Hiding and then showing makes the show a real change, and the final Sent() throws away what
    // opening the view sent.
    template <class TView> TView* Open(int width = 1024, int height = 600) {
        auto* view = Place(new TView(m_top.get(), m_root.get()), 0, 0, width, height);
        view->SetVisible(false);
        view->SetVisible(true);
        Pump();
        Sent();
        return view;
    }
    CPrxPlayback* Mirrored(TPlaybackType type, unsigned number) {
        return m_root->GetPlaybackManager()->GetItemPlayback(type, number);
    }
    // The GUI selection of the fader playbacks by number, through the engine.
    void Select(std::vector<unsigned> numbers) {
        // The order of the numbers is kept, and it matters: the bundle dialog opens with the value
        // of the first playback given, not of the lowest number.
        std::vector<CPrxPlayback*> playbacks;
        for (unsigned number : numbers) {
            playbacks.push_back(Mirrored(ptFader, number));
        }
        m_root->GetSelectionPlayback()->Set(playbacks);
        // Lets the engine's answer to the selection come back before the count is checked, so that
        // it does not arrive in the middle of a test.
        Pump(3);
        ASSERT_EQ(m_root->GetSelectionPlayback()->GetCount(), numbers.size());
        Sent();
    }
    // Press and release follow without a pump, so a click on Clear is never long enough to count
    // as held.
    void Click(CArea2* button) {
        Press(button);
        Release(button);
        Pump();
    }
    // Filled by position in the tests, so the order of the fields must stay clear, assign, bundle,
    // safe, edit, swap.
    struct SEnabled {
        bool clear, assign, bundle, safe, edit, swap;
    };
    static void ExpectEnabled(const CWindowPlaybackGrid* view, SEnabled expected) {
        EXPECT_EQ(view->GetClear()->GetEnabled(), expected.clear);
        EXPECT_EQ(view->GetAssign()->GetEnabled(), expected.assign);
        EXPECT_EQ(view->GetSetBundle()->GetEnabled(), expected.bundle);
        EXPECT_EQ(view->GetBankSafe()->GetEnabled(), expected.safe);
        EXPECT_EQ(view->GetEdit()->GetEnabled(), expected.edit);
        EXPECT_EQ(view->GetSwap()->GetEnabled(), expected.swap);
    }
};

TEST_F(WindowPlaybackGridTest, RemembersTheModeAndTabSwitchesItClearingTheSelection) {
    TabPlay(0);
    auto* view = Open<CWindowPlaybackGridEdit>();
    EXPECT_EQ(view->GetMode(), ptFader);
    EXPECT_EQ(view->GetCaptionBar()->GetLabel(), "PLAYBACK FADERS");
    EXPECT_EQ(view->GetModeButton()->GetLabel(), "Go Buttons");
    Select({0, 1});
    EXPECT_TRUE(KeyDown(CWindowPlaybackGrid::c_key_tab));
    EXPECT_TRUE(KeyUp(CWindowPlaybackGrid::c_key_tab));
    // The local list is empty at once, before the engine answers.
    EXPECT_EQ(m_root->GetSelectionPlayback()->GetCount(), 0u);
    EXPECT_EQ(view->GetMode(), ptButton);
    EXPECT_EQ(view->GetCaptionBar()->GetLabel(), "PLAYBACK BUTTONS");
    EXPECT_EQ(view->GetModeButton()->GetLabel(), "Go Faders");
    const std::vector<SScreenSent> cleared = SentOf(TCmdCommand::Clear);
    // Two playbacks were selected but one Clear goes out, to the selection itself and not to each
    // playback.
    ASSERT_EQ(cleared.size(), 1u);
    EXPECT_EQ(cleared[0].recipient, c_selection_recipient);
    // The mode button flips back.
    Click(view->GetModeButton());
    EXPECT_EQ(view->GetMode(), ptFader);
    Click(view->GetModeButton());
    EXPECT_EQ(view->GetMode(), ptButton);
    // Drops what the mode switches sent, so that the log below holds what leaving the view sends.
    Sent();
    // Leaving remembers the mode that differs, once.
    m_top->RemoveArea(view);
    const std::vector<SScreenSent> stored = SentOf(TCmdCommand::ccSetTabPlay);
    ASSERT_EQ(stored.size(), 1u);
    // The view opened on tab 0 and is left in button mode, so the value stored is 1.
    EXPECT_EQ(stored[0].argument1, CArg(1u).SaveToString());
    Pump(2);
    EXPECT_EQ(m_engine->GetOptions()->GetTabPlay(), 1u);
    // A mode that did not change sends nothing.
    auto* again = Open<CWindowPlaybackGridEdit>();
    // The view opens with the tab stored a moment ago, so leaving it in the same mode has nothing
    // to store.
    EXPECT_EQ(again->GetMode(), ptButton);
    m_top->RemoveArea(again);
    EXPECT_TRUE(SentOf(TCmdCommand::ccSetTabPlay).empty());
}

TEST_F(WindowPlaybackGridTest, CommandButtonsFollowTheSelection) {
    TabPlay(0);
    auto* view = Open<CWindowPlaybackGridEdit>();
    // Clear stays enabled with nothing selected, because holding it clears whole banks and needs
    // no selection.
    ExpectEnabled(view, {true, false, false, false, false, false});
    Select({0});
    ExpectEnabled(view, {true, true, true, true, true, true});
    Select({0, 1, 2});
    // Edit and Swap work on exactly one playback, so three selected ones disable them while the
    // other four stay on.
    ExpectEnabled(view, {true, true, true, true, false, false});
    // The mode switch clears the selection and the buttons follow.
    Click(view->GetModeButton());
    ExpectEnabled(view, {true, false, false, false, false, false});
}

TEST_F(WindowPlaybackGridTest, ClearHeldClearsTheBanksOfTheModeAndClickedTheSelection) {
    TabPlay(0);
    auto* view = Open<CWindowPlaybackGridEdit>();
    // Nothing selected: a click sends nothing.
    Click(view->GetClear());
    EXPECT_TRUE(SentOf(TCmdCommand::Clear).empty());
    Select({0, 3});
    Click(view->GetClear());
    std::vector<SScreenSent> cleared = SentOf(TCmdCommand::Clear);
    ASSERT_EQ(cleared.size(), 2u);
    // The indices are the bank and the place in it, so playback 3 is {0, 3}. One command goes out
    // for each selected playback.
    EXPECT_EQ(cleared[0].indices, (std::vector<int>{0, 0}));
    EXPECT_EQ(cleared[1].indices, (std::vector<int>{0, 3}));
    // Kept to check that the held Clear reaches the same kind of playback as the click did.
    const int faders = cleared[0].recipient;
    // Held 0.5 s: every playback of both fader banks, and no click.
    Press(view->GetClear());
    // 21 pumps pass the half second that makes the press a hold.
    Pump(21);
    Release(view->GetClear());
    Pump();
    cleared = SentOf(TCmdCommand::Clear);
    // Two banks of eight give 16. SentOf emptied the log at the click, so its two commands are not
    // counted again, and a click on release would show as extra ones.
    ASSERT_EQ(cleared.size(), 16u);
    for (size_t i = 0; i < cleared.size(); ++i) {
        EXPECT_EQ(cleared[i].recipient, faders) << cleared[i].Text();
        // Bank and place are the quotient and the remainder by eight: command 11 has to be {1, 3}.
        EXPECT_EQ(cleared[i].indices, (std::vector<int>{static_cast<int>(i / 8), static_cast<int>(i % 8)}));
    }
    Pump(2);
    EXPECT_EQ(PlaybackOf(ptFader, 0).GetCuelist(), nullptr);
}

TEST_F(WindowPlaybackGridTest, SetBundleOpensOnTheFirstAndWritesAllSelected) {
    TabPlay(0);
    auto* view = Open<CWindowPlaybackGridEdit>();
    Mirrored(ptFader, 2)->SetBundle(5);
    Pump(2);
    ASSERT_EQ(PlaybackOf(ptFader, 2).GetBundle(), 5u);
    // Playback 2 comes first and is the one with bundle 5, so the dialog must show 5; taking the
    // lowest number would show the bundle of playback 0.
    Select({2, 0, 1});
    Click(view->GetSetBundle());
    CDialogPlaybackBundle* dialog = view->GetBundleDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(view->GetPopup(), dialog);
    EXPECT_EQ(dialog->GetBundle(), 5u);
    Click(dialog->GetBundleButton(7));
    Click(dialog->GetOkButton());
    Pump(2);
    EXPECT_EQ(view->GetBundleDialog(), nullptr);
    // The chosen 7 replaces the old value of all three, also the 5 that the dialog opened with.
    for (unsigned number : {0u, 1u, 2u}) {
        EXPECT_EQ(PlaybackOf(ptFader, number).GetBundle(), 7u) << number;
    }
}

TEST_F(WindowPlaybackGridTest, AssignGivesTheChosenCuelistToEverySelected) {
    TabPlay(0);
    auto* view = Open<CWindowPlaybackGridEdit>();
    Select({0, 1, 2});
    struct SCase {
        const char* name;
        int row; // the row chosen, -1 for none
        bool ok;
    };
    // Cancel runs first, while playback 1 still has no cuelist. "other" then gives one to all
    // three, so that "none" has something to take away.
    for (const SCase c : {SCase{"cancel", 1, false}, SCase{"other", 1, true}, SCase{"none", -1, true}}) {
        SCOPED_TRACE(c.name);
        CCuelist* before = PlaybackOf(ptFader, 1).GetCuelist();
        Click(view->GetAssign());
        CDialogPlaybackAssignment* dialog = view->GetAssignmentDialog();
        ASSERT_NE(dialog, nullptr);
        // The engine's echo of the preselection, then a press on the row;
        // a press below the rows clears.
        Pump(3);
        CAreaGrid* grid = dialog->GetGrid();
        const CRect rect = grid->GetRectAbsolute();
        // With two cuelists in the grid, -1 becomes row 3, which lies below the last row and so
        // clears the choice.
        const int row = c.row >= 0 ? c.row : static_cast<int>(grid->GetRows()) + 1;
        // Aims at the middle of the row: below the caption and a 2 pixel margin, past the rows
        // above it, then half a row. With rows 20 high, row 1 is hit 30 pixels below that margin.
        const CPoint point(rect.GetLeft() + 20, rect.GetTop() + static_cast<int>(grid->GetCaptionHeight()) + 2 +
                                                    row * grid->GetRowHeight() + grid->GetRowHeight() / 2);
        PressAt(point);
        ReleaseAt(point);
        Pump(3);
        EXPECT_EQ(dialog->Get() == nullptr, c.row < 0);
        // Read before the click, because OK closes the dialog and it must not be used after that.
        const CPrxCuelist* chosen = dialog->Get();
        Sent();
        Click(c.ok ? dialog->GetOkButton() : dialog->GetCancelButton());
        Pump(2);
        EXPECT_EQ(view->GetAssignmentDialog(), nullptr);
        const std::vector<SScreenSent> assigned = SentOf(TCmdCommand::ccAssign);
        if (!c.ok) {
            EXPECT_TRUE(assigned.empty());
            EXPECT_EQ(PlaybackOf(ptFader, 1).GetCuelist(), before);
            continue;
        }
        // One command for each selected playback, also when the choice is none.
        ASSERT_EQ(assigned.size(), 3u);
        for (unsigned number : {0u, 1u, 2u}) {
            const CCuelist* cuelist = PlaybackOf(ptFader, number).GetCuelist();
            if (chosen == nullptr) {
                EXPECT_EQ(cuelist, nullptr) << number;
            } else {
                ASSERT_NE(cuelist, nullptr) << number;
                // The choice is a mirror and the playback holds the engine's own cuelist, so the
                // two are compared by label and not by address.
                EXPECT_EQ(cuelist->GetLabel(), chosen->GetLabel()) << number;
            }
        }
    }
}

TEST_F(WindowPlaybackGridTest, SwapBankSafeAndEdit) {
    TabPlay(0);
    auto* view = Open<CWindowPlaybackGridEdit>();
    Select({1});
    Click(view->GetSwap());
    // The first click on Swap holds the selected playback as the source and lights the button; the
    // second click lets it go again without a swap.
    EXPECT_EQ(view->GetSwapSource(), Mirrored(ptFader, 1));
    EXPECT_TRUE(view->GetSwap()->GetOn());
    Click(view->GetSwap());
    EXPECT_EQ(view->GetSwapSource(), nullptr);
    EXPECT_FALSE(view->GetSwap()->GetOn());
    Click(view->GetBankSafe());
    EXPECT_TRUE(Sent().empty());
    Click(view->GetEdit());
    const std::vector<SScreenSent> sent = Sent();
    ASSERT_FALSE(sent.empty());
    // Checks the recipient and command of the first item alone; more may follow it.
    EXPECT_EQ(sent[0].recipient, 115);
    EXPECT_EQ(sent[0].command, 495);
}

TEST_F(WindowPlaybackGridTest, KeysDriveTheirButtons) {
    TabPlay(0);
    auto* view = Open<CWindowPlaybackGridEdit>();
    Select({0});
    struct SKey {
        int key;
        CAreaButtonSoft* button;
    };
    // Return and Insert both work Assign. Delete comes last, as it takes away the cuelist of the
    // playback that the other keys work on.
    for (const SKey k :
         {SKey{CWindowPlaybackGrid::c_key_return, view->GetAssign()},
          SKey{CWindowPlaybackGrid::c_key_insert, view->GetAssign()},
          SKey{CWindowPlaybackGrid::c_key_b, view->GetSetBundle()}, SKey{CWindowPlaybackGrid::c_key_s, view->GetSwap()},
          SKey{CWindowPlaybackGrid::c_key_delete, view->GetClear()}}) {
        SCOPED_TRACE(k.key);
        EXPECT_TRUE(KeyDown(k.key));
        EXPECT_TRUE(k.button->GetDown());
        EXPECT_TRUE(KeyUp(k.key));
        EXPECT_FALSE(k.button->GetDown());
        // Assign and Set Bundle open a dialog, which has to be gone before the next key is meant
        // for the view. For the other keys there is no popup to close.
        view->ClosePopup();
        Pump();
    }
    // Each click acted: the swap source is held, the playback was cleared.
    EXPECT_EQ(view->GetSwapSource(), Mirrored(ptFader, 0));
    Pump(2);
    EXPECT_EQ(PlaybackOf(ptFader, 0).GetCuelist(), nullptr);
    Sent();
    // A disabled button ignores its key, which is still taken.
    Select({0, 1});
    EXPECT_FALSE(view->GetSwap()->GetEnabled());
    EXPECT_TRUE(KeyDown(CWindowPlaybackGrid::c_key_s));
    EXPECT_FALSE(view->GetSwap()->GetDown());
    EXPECT_TRUE(KeyUp(CWindowPlaybackGrid::c_key_s));
    // Escape closes on key down only; the arrows are taken on key down.
    Sent();
    EXPECT_TRUE(KeyDown(CWindowPlaybackGrid::c_key_escape));
    EXPECT_FALSE(KeyUp(CWindowPlaybackGrid::c_key_escape));
    const std::vector<SScreenSent> sent = Sent();
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent[0].recipient, 115);
    EXPECT_EQ(sent[0].command, 496);
    for (int key : {CWindowPlaybackGrid::c_key_right, CWindowPlaybackGrid::c_key_left, CWindowPlaybackGrid::c_key_down,
                    CWindowPlaybackGrid::c_key_up}) {
        EXPECT_TRUE(KeyDown(key)) << key;
        EXPECT_FALSE(KeyUp(key)) << key;
    }
    EXPECT_FALSE(KeyDown('q'));
    EXPECT_FALSE(KeyUp('q'));
    // The log was last emptied after Escape, so this covers the arrows and 'q': none of them may
    // send anything.
    EXPECT_TRUE(Sent().empty());
}

TEST_F(WindowPlaybackGridTest, LabelsAndRowPitch) {
    struct SSize {
        int width, height, caption;
    };
    // The caption bar is 50 wide at heights 600 and 1000, and 40 at height 300, so both widths are
    // covered.
    for (const SSize s : {SSize{1024, 600, 50}, SSize{700, 300, 40}, SSize{1920, 1000, 50}}) {
        SCOPED_TRACE(s.height);
        auto* view = Open<CWindowPlaybackGridEdit>(s.width, s.height);
        EXPECT_EQ(view->GetCaptionBar()->GetWidth(), static_cast<unsigned>(s.caption));
        EXPECT_EQ(view->GetModeButton()->GetLeft(), s.width - 90);
        // At height 600 this is 577 / 8 = 72 in whole numbers, so row 3 starts at 21 + 216 = 237
        // and is 71 high, with one pixel left as a gap.
        const int pitch = (s.height - 23) / 8;
        for (unsigned i = 0; i < 8; ++i) {
            CAreaLabel* row = view->GetRowLabel(i);
            EXPECT_EQ(row->GetLabel(), "bank " + std::to_string(i + 1));
            EXPECT_EQ(row->GetRect(), RectOf(s.caption + 4, 21 + static_cast<int>(i) * pitch, 45, pitch - 1));
            CAreaLabel* column = view->GetColumnLabel(i);
            EXPECT_EQ(column->GetLabel(), std::to_string(i + 1));
            EXPECT_EQ(column->GetTop(), 0);
            EXPECT_EQ(column->GetHeight(), 20u);
        }
        const int left = s.caption + 4 + 45;
        // At 1024 by 600 the left edge is 99 and the pitch 831 / 8 = 103, so column 3 starts at
        // 408 and is 102 wide.
        const int column_pitch = (s.width - 90 - 4 - left) / 8;
        EXPECT_EQ(view->GetColumnLabel(3)->GetRect(), RectOf(left + 3 * column_pitch, 0, column_pitch - 1, 20));
        // Takes the view out before the next size is opened, so that two views never lie over each
        // other.
        m_top->RemoveArea(view);
    }
}

TEST_F(WindowPlaybackGridTest, RunViewShowsOnlyModeAndEditAndChangesNothing) {
    TabPlay(1);
    auto* view = Open<CViewPlaybackRun>();
    EXPECT_EQ(view->GetCaptionBar()->GetLabel(), "PLAYBACK BUTTONS");
    EXPECT_TRUE(view->GetModeButton()->GetVisible());
    EXPECT_TRUE(view->GetEdit()->GetVisible());
    for (CAreaButtonSoft* hidden :
         {view->GetAssign(), view->GetClear(), view->GetSetBundle(), view->GetBankSafe(), view->GetSwap()}) {
        EXPECT_FALSE(hidden->GetVisible());
    }
    EXPECT_TRUE(view->GetRowLabel(0)->GetVisible());
    EXPECT_TRUE(view->GetGridAreas().empty());
    Select({0});
    // Edit is visible here but does nothing: the log checked below has to stay empty after it and
    // after the three keys.
    Click(view->GetEdit());
    for (int key : {CWindowPlaybackGrid::c_key_return, CWindowPlaybackGrid::c_key_b, CWindowPlaybackGrid::c_key_s}) {
        KeyDown(key);
        KeyUp(key);
    }
    Pump();
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(view->GetPopup(), nullptr);
    EXPECT_EQ(view->GetSwapSource(), nullptr);
    // The selection made above is still there, so neither the click nor the keys touched it. The
    // Tab key below does switch the mode.
    EXPECT_EQ(m_root->GetSelectionPlayback()->GetCount(), 1u);
    // Tab still switches the mode.
    KeyDown(CWindowPlaybackGrid::c_key_tab);
    KeyUp(CWindowPlaybackGrid::c_key_tab);
    EXPECT_EQ(view->GetMode(), ptFader);
}

TEST_F(WindowPlaybackGridTest, RunViewPlacesGridEntriesAndHoldsTheirStrips) {
    TabPlay(1);
    auto* view = Open<CViewPlaybackRun>(1024, 600);
    std::vector<CArea2*> entries;
    // Two to a row in eight rows takes 16 entries.
    for (int i = 0; i < 16; ++i) {
        entries.push_back(new CArea2(view, false, 10u, 10u));
        view->AddGridArea(entries.back());
    }
    // Two to a row: column pitch over the grid's width, row pitch below the
    // column labels.
    const int left = 50 + 4 + 45;
    const int pitch = (1024 - 90 - 4 - left) / 2;
    const int row_pitch = (600 - 20) / 8;
    EXPECT_EQ(entries[0]->GetRect(), RectOf(left, 20, pitch - 1, row_pitch - 1));
    // Entry 5 is column 1 of row 2. The pitches are 831 / 2 = 415 and 580 / 8 = 72, so it starts
    // at 514, 164 and measures 414 by 71.
    EXPECT_EQ(entries[5]->GetRect(), RectOf(left + pitch, 20 + 2 * row_pitch, pitch - 1, row_pitch - 1));
    EXPECT_EQ(view->IndexOfGridArea(entries[5]), 5);
    Sent();
    CViewPlaybackRun::WrapperGridDown(view, entries[2]);
    CViewPlaybackRun::WrapperGridUp(view, entries[2]);
    // The Edit button is not one of the grid areas, so this call must add nothing to the two
    // commands expected below.
    CViewPlaybackRun::WrapperGridDown(view, view->GetEdit());
    const TCmdRecepient strips = m_root->GetDashboardBankButton()->GetRecipientStrip();
    // Entry 2 stands for strip 2 of the button bank, and its press and release go out as button 1
    // down and up.
    EXPECT_EQ(SentTexts(), (std::vector<std::string>{Down(strips, 1, true, {2}), Down(strips, 1, false, {2})}));
    // Beyond the bank's strips nothing goes.
    CViewPlaybackRun::WrapperGridDown(view, entries[12]);
    EXPECT_TRUE(SentTexts().empty());
    // In fader mode the fader bank's strips.
    Click(view->GetModeButton());
    Sent();
    // The same entries now reach the fader bank's strips: the recipient follows the mode and not
    // the entry.
    view->OnGridDown(entries[0]);
    EXPECT_EQ(SentTexts(),
              (std::vector<std::string>{Down(m_root->GetDashboardBankFader()->GetRecipientStrip(), 1, true, {0})}));
}

} // namespace window_playback_grid_test
