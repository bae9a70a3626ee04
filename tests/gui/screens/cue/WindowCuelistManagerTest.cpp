// The cuelist manager window against the real cue manager, cuelists,
// targets, selection and display, with the engine drained by hand.

#include "gui/screens/ScreenTestSupport.h"

#include "engine/cue/CueManager.h"
#include "engine/cue/Cuelist.h"
#include "engine/dashboard/DashboardDisplay.h"
#include "gui/screens/common/DialogRename.h"
#include "gui/screens/cue/DialogCueListGenerator.h"
#include "gui/screens/cue/WindowCuelistManager.h"
#include "gui/toolkit/AreaButtonSoft.h"
#include "gui/toolkit/AreaGridSmart.h"
#include "gui/toolkit/dialogs/DialogDuration.h"
#include "proxy/clipboard/PrxClip.h"
#include "proxy/clipboard/PrxClipboard.h"
#include "proxy/cue/PrxCueManager.h"
#include "proxy/cue/PrxCuelist.h"
#include "proxy/cue/PrxSelectionCuelist.h"
#include "proxy/dashboard/PrxDashboardDisplay.h"
#include "proxy/fixture/PrxFixtureManager.h"

#include <string>
#include <vector>

namespace window_cuelist_manager_test {

// Drives the cuelist manager window through clicks, keys and direct handler calls, and checks what
// reaches the engine and what the window then shows. SetUp empties the cue manager and places the
// window. Lists() then creates cuelists in the engine, and Mirror() brings the proxies level with
// it. Tests act on the proxies by position, so they call Mirror() after an add, move or remove
// before they address rows again. Pump runs frames in between, and a bare Sent() drops earlier
// traffic so that a later check sees only its own.
class WindowCuelistManagerTest : public CScreenTest {
protected:
    void SetUp() override {
        CScreenTest::SetUp();
        // Row counts below are absolute, so the manager has to start empty: the first test expects
        // 0 rows before it creates anything.
        m_engine->GetCueManager()->Clear();
        Reports();
        m_window = Place(new CWindowCuelistManager(m_top.get(), m_root.get()), 0, 0, 1024, 768);
        m_window->SetVisible(false);
        m_window->SetVisible(true);
        Pump(2);
        Sent();
    }
    // `count` cuelists "L0", "L1", ... of `cues` cues, mirrored.
    void Lists(unsigned count, unsigned cues = 2) {
        // Labels restart at "L0" on each call and the cuelists join those already there: Lists(3)
        // followed by Lists(253) leaves 256 of them.
        for (unsigned i = 0; i < count; ++i) {
            Cuelist("L" + std::to_string(i), cues);
        }
        Reports();
        Mirror();
    }
    // Hands both mirrored managers a report with an empty index path and ncAll, as if the engine
    // had announced a change of everything. Without it the proxies would lag behind cuelists the
    // test made directly in the engine, and Mirrored() would look up stale rows.
    void Mirror() {
        m_root->GetFixtureManager()->Receive(KitReport(TCmdRecepient::FixtureManager, {}, ncAll));
        m_root->GetCueManager()->Receive(KitReport(TCmdRecepient::CueManager, {}, ncAll));
        Settle();
        Pump(3);
        Sent();
    }
    // Looks up by current position, so a pointer fetched before an add, move or remove may stand
    // for another row afterwards.
    CPrxCuelist* Mirrored(unsigned index) { return m_root->GetCueManager()->GetItem(index); }
    // The order of the indices is kept in the selection and matters: {0, 2} and {2, 0} enable
    // different move buttons.
    void Select(std::vector<unsigned> indices) {
        std::vector<CPrxCuelist*> lists;
        for (unsigned index : indices) {
            lists.push_back(Mirrored(index));
        }
        m_root->GetSelectionCuelist()->Set(lists);
        Pump(3);
        Sent();
    }
    // Reads the engine itself and not the proxies, so the result is current even before Mirror()
    // has run.
    std::vector<std::string> EngineLabels() const {
        std::vector<std::string> labels;
        CCueManager* manager = m_engine->GetCueManager();
        for (unsigned i = 0; i < manager->GetCount(); ++i) {
            labels.push_back(manager->GetItem(i)->GetLabel());
        }
        return labels;
    }
    struct SCell {
        std::string text;
        CColour8 colour;
        bool highlighted = false;
        std::vector<COrvelImage> icons;
    };
    // Asks the window's cell handler directly, without painting. The fields start empty, so a row
    // the handler skips comes back with empty text and no icons.
    SCell Cell(unsigned column, unsigned row) const {
        SCell cell;
        m_window->OnGetCell(m_window->GetGrid(), column, row, cell.text, cell.colour, cell.highlighted, cell.icons);
        return cell;
    }
    void Click(CArea2* area) {
        Press(area);
        Release(area);
        Pump(3);
    }
    void Key(int key) {
        KeyDown(key);
        KeyUp(key);
        Pump(3);
    }
    // The flag starts false, so a true result means the window itself claimed the event.
    bool Event(int event) {
        bool handled = false;
        m_window->OnUserEvent(event, handled);
        Pump(3);
        return handled;
    }
    // One digit per button, 1 for enabled, in the order of the braces. A failed comparison then
    // shows at once which button is off.
    std::string Enabled() const {
        std::string flags;
        for (const CAreaButtonSoft* button :
             {m_window->GetAdd(), m_window->GetRemove(), m_window->GetRename(), m_window->GetEdit(),
              m_window->GetWizard(), m_window->GetUp(), m_window->GetDown()}) {
            flags += button->GetEnabled() ? "1" : "0";
        }
        return flags;
    }

    CWindowCuelistManager* m_window = nullptr;
};

TEST_F(WindowCuelistManagerTest, ButtonsFollowTheListAndTheSelection) {
    EXPECT_EQ(m_window->GetGrid()->GetRows(), 0u);
    // Add, Remove, Rename, Edit, Wizard, up, down.
    EXPECT_EQ(Enabled(), "1000100");
    Lists(3);
    EXPECT_EQ(m_window->GetGrid()->GetRows(), 3u);
    // Remove works without a selection as long as there are cuelists, and Edit needs exactly one.
    // The move buttons follow the first selected cuelist: with {0, 2} row 0 cannot go up, with {2,
    // 0} row 2 cannot go down, and row 1 can go both ways.
    const struct {
        std::vector<unsigned> selected;
        const char* enabled;
    } cases[] = {
        {{}, "1100100"}, {{0}, "1111101"}, {{0, 2}, "1110101"}, {{2, 0}, "1110110"}, {{1}, "1111111"},
    };
    for (const auto& c : cases) {
        Select(c.selected);
        EXPECT_EQ(Enabled(), c.enabled) << c.selected.size();
    }
    // Adds to the three from before: 3 + 253 = 256 rows, the count at which Add is disabled.
    Lists(253);
    EXPECT_EQ(m_window->GetGrid()->GetRows(), 256u);
    EXPECT_FALSE(m_window->GetAdd()->GetEnabled());
}

TEST_F(WindowCuelistManagerTest, ColumnsShowLabelCuesGlyphsRepeatAndRelease) {
    CCuelist* list = Cuelist("Song", 3);
    list->AddTarget("Ghost", true);
    list->SetReleaseTime(CTime(65.25), true);
    list->SetRepeat(rpBounce);
    Reports();
    Mirror();
    const char* captions[] = {"Label", "Cues", "Attributes", "Targets", "Loop", "Release"};
    for (unsigned i = 0; i < 6; ++i) {
        EXPECT_EQ(m_window->GetGrid()->GetCaption(i), captions[i]);
    }
    EXPECT_EQ(Cell(0, 0).text, "Song");
    EXPECT_EQ(Cell(1, 0).text, "3");
    EXPECT_EQ(Cell(2, 0).icons.size(), 1u);
    EXPECT_EQ(Cell(2, 0).text, "");
    // The wash has a fixture, "Ghost" none.
    EXPECT_EQ(Cell(3, 0).icons.size(), 1u);
    EXPECT_EQ(Cell(4, 0).text, "Bounce");
    EXPECT_EQ(Cell(5, 0).text, CTime(65.25).GetLabel24(false, true, true));
    EXPECT_FALSE(Cell(0, 0).highlighted);
    Select({0});
    EXPECT_TRUE(Cell(0, 0).highlighted);
    // Only one cuelist exists, so row 5 lies past the end and has to give empty text instead of
    // reaching for a missing cuelist.
    EXPECT_EQ(Cell(0, 5).text, "");

    CAreaGrid* grid = m_window->GetGrid();
    // The grid is 1024 - 104 = 920 wide, which makes a quarter 230. The expected widths start at
    // column 1, since the loop skips the label column.
    const unsigned quarter = grid->GetWidth() / 4;
    const unsigned widths[] = {50, quarter, quarter, 50, 70};
    for (unsigned i = 0; i < 5; ++i) {
        EXPECT_EQ(grid->GetCustomWidth(i + 1), widths[i]) << i + 1;
    }
    EXPECT_EQ(grid->GetLeft(), 104);
    EXPECT_EQ(grid->GetWidth(), 1024u - 104u);
    // Runs the paint path with icons, highlight and long texts in place; nothing is compared
    // afterwards.
    Repaint();
}

TEST_F(WindowCuelistManagerTest, AddRemoveMoveAndLongClick) {
    Lists(3);
    Click(m_window->GetAdd());
    ASSERT_EQ(EngineLabels().size(), 4u);
    EXPECT_EQ(EngineLabels()[0], "L0");
    Mirror();
    Select({1});
    Click(m_window->GetAdd());
    const std::vector<SScreenSent> added = SentOf(TCmdCommand::Add);
    ASSERT_FALSE(added.empty());
    // The selected cuelist is row 1, so the new one has to be asked for at index 2, right behind
    // it.
    EXPECT_EQ(added[0].indices, std::vector<int>({2}));
    ASSERT_EQ(EngineLabels().size(), 5u);
    Mirror();

    Select({3});
    // The first Add went to the end and the second to index 2, which pushed L2 from 2 to 3. Moving
    // it up brings it back to 2.
    EXPECT_EQ(Mirrored(3)->GetLabel(), "L2");
    Click(m_window->GetUp());
    EXPECT_EQ(EngineLabels()[2], "L2");
    Mirror();
    Select({0, 1});
    KeyDown(CWindowCuelistManager::c_key_delete);
    KeyUp(CWindowCuelistManager::c_key_delete);
    Pump(3);
    EXPECT_EQ(EngineLabels().size(), 3u);
    Mirror();

    // Holding the button for 30 frames makes a long click, which empties the manager whatever is
    // selected. The Mirror() before it dropped older traffic, so the loop below proves that
    // neither the hold nor the release sent a Remove.
    Press(m_window->GetRemove());
    Pump(30);
    Release(m_window->GetRemove());
    Pump(3);
    const std::vector<SScreenSent> sent = Sent();
    EXPECT_TRUE(EngineLabels().empty());
    for (const SScreenSent& item : sent) {
        EXPECT_NE(item.command, static_cast<int>(TCmdCommand::Remove)) << item.Text();
    }
}

TEST_F(WindowCuelistManagerTest, DoubleClicksRenameAndSetTheRelease) {
    Lists(4);
    m_window->OnDblClick(m_window->GetGrid(), CWindowCuelistManager::ccLabel, 2);
    Pump(3);
    ASSERT_NE(m_window->GetDialogRename(), nullptr);
    EXPECT_EQ(m_window->GetDialogRename()->GetCountObjects(), 1u);
    // The double click also makes its row the selection, so the dialog renames that one cuelist.
    EXPECT_EQ(m_root->GetSelectionCuelist()->GetList(), std::vector<CPrxCuelist*>({Mirrored(2)}));
    m_window->ClosePopup();
    EXPECT_EQ(m_window->GetDialogRename(), nullptr);

    m_window->OnDblClick(m_window->GetGrid(), CWindowCuelistManager::ccRelease, 1);
    Pump(3);
    CDialogDuration* dialog = m_window->GetDialogRelease();
    ASSERT_NE(dialog, nullptr);
    dialog->Set(CTime(3.5));
    // Ok has to do both: close the dialog, which clears the window's pointer to it, and carry the
    // 3.5 s to the engine's cuelist in row 1.
    Click(dialog->GetOkButton());
    EXPECT_EQ(m_window->GetDialogRelease(), nullptr);
    EXPECT_DOUBLE_EQ(m_engine->GetCueManager()->GetItem(1)->GetReleaseTime().CastToDouble(), 3.5);

    Select({0, 1, 3});
    Click(m_window->GetRename());
    ASSERT_NE(m_window->GetDialogRename(), nullptr);
    EXPECT_EQ(m_window->GetDialogRename()->GetCountObjects(), 3u);
    // A cuelist removed under the open dialog breaks nothing.
    m_engine->GetCueManager()->Remove(m_engine->GetCueManager()->GetItem(3));
    // Lets the removal reach the proxies while the dialog still lists three objects, one of which
    // is now gone.
    Settle();
    Pump(4);
    m_window->ClosePopup();
    Pump(2);
    // Row 40 is far past the cuelists left, so no dialog may open.
    m_window->OnDblClick(m_window->GetGrid(), 0, 40);
    EXPECT_EQ(m_window->GetPopup(), nullptr);
}

TEST_F(WindowCuelistManagerTest, ClipboardCutCopyPasteAndSelectAll) {
    ASSERT_NE(g_clipboard, nullptr);
    Lists(3);
    Select({0, 2});
    EXPECT_TRUE(Event(CWindowCuelistManager::c_event_copy));
    // The clips keep the selection's order, so L2, selected second, is clip 1, and it brings its
    // two cues along.
    ASSERT_EQ(g_clipboard->GetCount(), 2u);
    EXPECT_EQ(g_clipboard->GetItem(0).GetType(), ctCueList);
    EXPECT_EQ(g_clipboard->GetItem(1).GetCueList().GetLabel(), "L2");
    EXPECT_EQ(g_clipboard->GetItem(1).GetCueList().GetCues().size(), 2u);

    // Nothing selected: the copies go to the end.
    m_root->GetSelectionCuelist()->Clear();
    Pump(3);
    EXPECT_TRUE(Event(CWindowCuelistManager::c_event_paste));
    ASSERT_EQ(EngineLabels().size(), 5u);
    // The two copies follow the three originals, so index 4 is the copy of L2 and must have both
    // cues.
    EXPECT_EQ(m_engine->GetCueManager()->GetItem(4)->GetCountCue(), 2u);
    Mirror();

    Select({1});
    EXPECT_TRUE(Event(CWindowCuelistManager::c_event_cut));
    // A cut replaces the clipboard's content: one clip, not the two copied earlier plus one.
    EXPECT_EQ(g_clipboard->GetCount(), 1u);
    EXPECT_EQ(g_clipboard->GetItem(0).GetCueList().GetLabel(), "L1");
    EXPECT_EQ(EngineLabels().size(), 4u);
    Mirror();

    // No cuelist on the clipboard: nothing is sent.
    g_clipboard->Clear();
    CPrxClip text;
    text = std::string("stranger");
    g_clipboard->Add(text);
    Sent();
    // The paste counts as handled even though a text clip gives it nothing to add.
    EXPECT_TRUE(Event(CWindowCuelistManager::c_event_paste));
    EXPECT_TRUE(SentOf(TCmdCommand::Add).empty());

    EXPECT_TRUE(Event(CWindowCuelistManager::c_event_select_all));
    EXPECT_EQ(m_root->GetSelectionCuelist()->GetCount(), 4u);
    // An event id the window does not act on must leave the flag alone.
    EXPECT_FALSE(Event(8));
}

TEST_F(WindowCuelistManagerTest, KeysAndHiding) {
    Lists(3);
    Select({0});
    Key(CWindowCuelistManager::c_key_down);
    EXPECT_EQ(m_root->GetSelectionCuelist()->GetItem(0), Mirrored(1));
    Key(CWindowCuelistManager::c_key_up);
    EXPECT_EQ(m_root->GetSelectionCuelist()->GetItem(0), Mirrored(0));

    Key(CWindowCuelistManager::c_key_insert);
    EXPECT_EQ(EngineLabels().size(), 4u);
    Mirror();

    // Puts the display on the manager window first, so that the change to ddwCuelist can only come
    // from Return.
    m_engine->GetDashboardDisplay()->SetWindow(ddwCuelistManager);
    Pump(3);
    Key(CWindowCuelistManager::c_key_return);
    EXPECT_EQ(m_engine->GetDashboardDisplay()->GetWindow(), ddwCuelist);

    // Escape acts when the key goes down: the result is checked before the key is released.
    EXPECT_TRUE(KeyDown(CWindowCuelistManager::c_key_escape));
    EXPECT_EQ(m_window->GetReturnToWindow(), 13);
    EXPECT_EQ(m_window->GetModalResult(), mrOk);
    KeyUp(CWindowCuelistManager::c_key_escape);

    Key(CWindowCuelistManager::c_key_w);
    ASSERT_NE(m_window->GetDialogWizard(), nullptr);
    // Hiding with the wizard open must close it and let go of the listed cuelists, so the hidden
    // window keeps neither a popup nor rows.
    m_window->SetVisible(false);
    EXPECT_EQ(m_window->GetDialogWizard(), nullptr);
    EXPECT_EQ(m_window->GetPopup(), nullptr);
    EXPECT_EQ(m_window->GetCuelistList().GetCount(), 0u);
}

TEST_F(WindowCuelistManagerTest, TargetRebuildsAreCoalescedToOnePerFrame) {
    Lists(4);
    EXPECT_EQ(m_window->GetTargetList().GetCount(), 4u);
    // Four updates arrive without a frame between them. They only mark the targets stale; the next
    // frame rebuilds the list once and clears the mark, and there are still four entries, none
    // doubled.
    for (unsigned i = 0; i < 4; ++i) {
        m_window->UpdateObserver(Mirrored(i), ncAll);
    }
    EXPECT_TRUE(m_window->GetTargetsStale());
    Pump();
    EXPECT_FALSE(m_window->GetTargetsStale());
    EXPECT_EQ(m_window->GetTargetList().GetCount(), 4u);
}

} // namespace window_cuelist_manager_test
