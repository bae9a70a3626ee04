// The assignment dialog opened from the playback window, against the real
// cue manager, cuelist selection, fixtures and playbacks.

#include "gui/screens/ScreenTestSupport.h"

#include "engine/dashboard/DashboardDisplay.h"
#include "gui/screens/playback/DialogPlaybackAssignment.h"
#include "gui/screens/playback/WindowPlayback.h"
#include "gui/toolkit/AreaButtonSoft.h"
#include "gui/toolkit/AreaGridSmart.h"
#include "gui/toolkit/GlyphManager.h"
#include "proxy/SubjectList.h"
#include "proxy/cue/PrxCueManager.h"
#include "proxy/cue/PrxCuelist.h"
#include "proxy/cue/PrxPlayback.h"
#include "proxy/cue/PrxPlaybackManager.h"
#include "proxy/cue/PrxSelectionCuelist.h"
#include "proxy/dashboard/PrxDashboardDisplay.h"
#include "proxy/fixture/PrxFixtureManager.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace dialog_playback_assignment_test {

// Recipient code that SelectionSent compares against to pick the cuelist selection's commands out
// of the whole sent traffic.
constexpr int c_selection = 153;

// Starts each test with one fader running "Chase 01" and two idle cuelists. They are created in
// label order, so index 0 is "Chase 01", 1 is "Chase 02" and 2 is "Chase 03", both in the engine's
// cue manager and in the numbers the tests expect in sent commands.
class DialogPlaybackAssignmentTest : public CScreenTest {
protected:
    // The glyph columns show the shipped glyphs.
    static void SetUpTestSuite() { CScreenTest::SetUpTestSuiteWithGlyphs(); }
    // The order matters: the engine gets its banks and cuelists first, Mirror then fills the
    // proxies from it, and the window is built over proxies that already know them. The fader is
    // selected last, because the dialog that Assign opens works on the selected playback.
    void SetUp() override {
        CScreenTest::SetUp();
        Banks(ptFader, 1);
        Assigned(PlaybackOf(ptFader, 0), 2, "Chase 01");
        Cuelist("Chase 02", 1);
        Cuelist("Chase 03", 1);
        Reports();
        Mirror();
        m_window = Place(new CWindowPlayback(m_top.get(), m_root.get()), 0, 0, 1024, 768);
        m_window->SetVisible(false);
        m_window->SetVisible(true);
        SelectPlayback(0);
    }
    // Hands the fixture, cue and playback managers a full report each, so that the proxies ask for
    // what changed in the engine. A test that alters cuelists after SetUp has to call this again.
    // The closing Sent() throws away the traffic this caused, so that later checks see just what
    // the test itself sets off.
    void Mirror() {
        m_root->GetFixtureManager()->Receive(KitReport(TCmdRecepient::FixtureManager, {}, ncAll));
        m_root->GetCueManager()->Receive(KitReport(TCmdRecepient::CueManager, {}, ncAll));
        m_root->GetPlaybackManager()->Receive(KitReport(TCmdRecepient::PlaybackManager, {}, ncAll));
        Settle();
        Refresh();
        Pump(3);
        Sent();
    }
    // Selects the fader in the engine and then hands the dashboard proxy the answer it would get,
    // holding type and index. The second report makes the playback's mirror fetch its present
    // cuelist, so tests also call this after reassigning the fader. The bank in that report is
    // fixed at 0, so index has to lie in the first bank.
    void SelectPlayback(unsigned index) {
        m_engine->GetDashboardDisplay()->SetPlaybackSelection(ptFader, index);
        Reports();
        CCmdItem answer(TCmdRecepient::DashboardDisplay, TCmdCommand::ccGetSelection);
        answer.SetArgument1(CArg(static_cast<unsigned>(ptFader)));
        answer.SetArgument2(CArg(index));
        m_root->GetDashboardDisplay()->Receive(answer);
        Settle();
        Pump(2);
        m_root->GetPlaybackManager()->Receive(
            KitReport(TCmdRecepient::PlaybackFader, {0, static_cast<int>(index)}, ncAll));
        Settle();
        Pump(2);
        Sent();
    }
    // Opens the dialog from the window's Assign; what Set sent stays unread.
    CDialogPlaybackAssignment* Open() {
        // The result is null if no dialog came up, which is why callers assert on it before going
        // on.
        Press(m_window->GetAssign());
        Release(m_window->GetAssign());
        return m_window->GetAssignmentDialog();
    }
    // Finds the proxy by its label. Tests compare the returned pointer with the dialog's Get(), so
    // they check for the same proxy object and not just for an equal name.
    CPrxCuelist* Mirrored(const std::string& label) const { return m_root->GetCueManager()->GetItem(label); }
    // Reads the engine's selection, not the mirror, so it shows whether a sent command really took
    // effect. Labels come in selection order: "Chase 03" followed by a ctrl press on "Chase 01"
    // gives {"Chase 03", "Chase 01"}.
    std::vector<std::string> Selected() {
        std::vector<std::string> labels;
        for (const CCuelist* list : m_engine->GetSelectionCuelist()->GetCuelists()) {
            labels.push_back(list->GetLabel());
        }
        return labels;
    }
    // The changes of the selection sent since the last look, as "command
    // index"; the mirror's questions are left out.
    std::vector<std::string> SelectionSent() {
        // Sent() hands over the traffic of every recipient, so calling this also uses up commands
        // that were meant for others. Just the first index is kept: command 20 with index 0
        // becomes "20 0", and a command without indices becomes "12".
        std::vector<std::string> texts;
        for (const SScreenSent& item : Sent()) {
            if (item.recipient == c_selection && item.command != static_cast<int>(TCmdCommand::ccGetIndex) &&
                item.command != static_cast<int>(TCmdCommand::GetCount)) {
                texts.push_back(std::to_string(item.command) +
                                (item.indices.empty() ? std::string() : " " + std::to_string(item.indices[0])));
            }
        }
        return texts;
    }
    // Gives the middle of a row, 20 pixels in from the left: row 2 lies two and a half row heights
    // below the caption and its 2 pixel gap. Scrolling is not counted in, so the grid has to stand
    // at its top. A row number past the last cuelist is allowed and gives a point in the empty
    // space below the rows.
    static CPoint RowPoint(CAreaGrid* grid, int row) {
        const CRect rect = grid->GetRectAbsolute();
        return CPoint(rect.GetLeft() + 20, rect.GetTop() + static_cast<int>(grid->GetCaptionHeight()) + 2 +
                                               row * grid->GetRowHeight() + grid->GetRowHeight() / 2);
    }
    struct SCell {
        std::string text;
        CColour8 colour;
        bool highlighted = false;
        std::vector<COrvelImage> icons;
    };
    // Calls the dialog's cell callback directly, so contents can be checked without painting, and
    // rows or columns that hold nothing can be asked for too.
    static SCell Cell(CDialogPlaybackAssignment* dialog, unsigned column, unsigned row) {
        SCell cell;
        dialog->OnGetCell(dialog->GetGrid(), column, row, cell.text, cell.colour, cell.highlighted, cell.icons);
        return cell;
    }
    // Label of the cuelist the engine has on the fader; an empty string means that none is
    // assigned.
    std::string Running() {
        const CCuelist* list = PlaybackOf(ptFader, 0).GetCuelist();
        return list == nullptr ? std::string() : list->GetLabel();
    }

    CWindowPlayback* m_window = nullptr;
};

// Opening the dialog sends the selection commands at once, but the mark follows the mirror, which
// learns of them some pumps later. The test therefore looks at Get() both before and after
// pumping. The cases run in order, as the second takes away the assignment that the first one
// needs.
TEST_F(DialogPlaybackAssignmentTest, SetPreselectsTheRunningCuelistOnceTheEchoArrives) {
    struct SCase {
        const char* name;
        bool runs;
        std::vector<std::string> sent;
    };
    // Command 12 empties the selection and 20 adds the cuelist with the given index. A running
    // "Chase 01" gives "12" and then "20 0"; with nothing running, the clearing is still sent but
    // no add follows.
    const SCase cases[] = {{"runs Chase 01", true, {"12", "20 0"}}, {"runs none", false, {"12"}}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.runs) {
            PlaybackOf(ptFader, 0).Assign(nullptr);
            Reports();
            SelectPlayback(0);
        }
        CDialogPlaybackAssignment* dialog = Open();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->GetWidth(), 700u);
        EXPECT_EQ(dialog->GetHeight(), 350u);
        // The mirror is still empty: nothing to mark or scroll to yet.
        EXPECT_EQ(dialog->Get(), nullptr);
        EXPECT_EQ(SelectionSent(), c.sent);
        Pump(3);
        EXPECT_EQ(dialog->Get(), c.runs ? Mirrored("Chase 01") : nullptr);
        EXPECT_EQ(Cell(dialog, 0, 0).highlighted, c.runs);
        // The marked row reports the dialog colour, an unmarked one the dialog's own pen colour.
        EXPECT_EQ(Cell(dialog, 0, 0).colour, c.runs ? CDialog::c_colour_dialog : dialog->GetColourPen());
        EXPECT_FALSE(Cell(dialog, 0, 1).highlighted);
        // Several selected: the first of the mirror counts.
        m_root->GetSelectionCuelist()->Set(std::vector<CPrxCuelist*>{Mirrored("Chase 03"), Mirrored("Chase 02")});
        Pump(3);
        ASSERT_EQ(m_root->GetSelectionCuelist()->GetCount(), 2u);
        // Compared with the mirror's first item and not with a label, so the check holds whichever
        // of the two cuelists the mirror lists first.
        EXPECT_EQ(dialog->Get(), m_root->GetSelectionCuelist()->GetItem(0));
        Press(dialog->GetCancelButton());
        Release(dialog->GetCancelButton());
        // The result can be read as soon as the button is released, while the window lets go of
        // the dialog during the pumps. The dialog pointer must not be used after them.
        EXPECT_EQ(dialog->GetModalResult(), mrCancel);
        Pump(2);
        EXPECT_EQ(m_window->GetAssignmentDialog(), nullptr);
    }
}

// Each way of ending is tried after row 1 was pressed, so the chosen "Chase 02" differs from the
// running "Chase 01" and a wrong outcome shows up.
TEST_F(DialogPlaybackAssignmentTest, ButtonsAndKeysEndTheDialog) {
    struct SCase {
        const char* name;
        int key; // 0: the button instead
        CAreaButtonSoft* (CDialogPlaybackAssignment::*button)() const;
        TModalResult result;
        std::string running;
        std::vector<std::string> selected;
    };
    // Cancel and Escape leave the fader on "Chase 01", yet "Chase 02" stays selected: the press on
    // the row has already changed the engine's selection and cancelling does not take that back.
    // Clear and Delete end with mrOk like Ok does, but leave both the fader and the selection
    // empty.
    const SCase cases[] = {
        {"Ok", 0, &CDialogPlaybackAssignment::GetOkButton, mrOk, "Chase 02", {"Chase 02"}},
        {"Enter", 13, &CDialogPlaybackAssignment::GetOkButton, mrOk, "Chase 02", {"Chase 02"}},
        {"Cancel", 0, &CDialogPlaybackAssignment::GetCancelButton, mrCancel, "Chase 01", {"Chase 02"}},
        {"Escape", 27, &CDialogPlaybackAssignment::GetCancelButton, mrCancel, "Chase 01", {"Chase 02"}},
        {"Clear", 0, &CDialogPlaybackAssignment::GetClearButton, mrOk, "", {}},
        {"Delete", 127, &CDialogPlaybackAssignment::GetClearButton, mrOk, "", {}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts "Chase 01" back on the fader, since the case before may have replaced or removed
        // it.
        PlaybackOf(ptFader, 0).Assign(m_engine->GetCueManager()->GetItem(0));
        Reports();
        SelectPlayback(0);
        ASSERT_EQ(Running(), "Chase 01");
        CDialogPlaybackAssignment* dialog = Open();
        ASSERT_NE(dialog, nullptr);
        Pump(3);
        PressAt(RowPoint(dialog->GetGrid(), 1));
        ReleaseAt(RowPoint(dialog->GetGrid(), 1));
        Pump(3);
        // Makes sure the press has arrived in the dialog; otherwise the preselected "Chase 01"
        // would be what gets assigned.
        ASSERT_EQ(dialog->Get(), Mirrored("Chase 02"));
        Sent();
        if (c.key != 0) {
            EXPECT_TRUE(KeyDown(c.key));
            EXPECT_TRUE(KeyUp(c.key));
        } else {
            Press((dialog->*c.button)());
            Release((dialog->*c.button)());
        }
        EXPECT_EQ(dialog->GetModalResult(), c.result);
        Pump(3);
        EXPECT_EQ(m_window->GetAssignmentDialog(), nullptr);
        // Clearing counts as an assignment as well, so each mrOk sends exactly one ccAssign and
        // cancelling sends none.
        EXPECT_EQ(SentOf(TCmdCommand::ccAssign).size(), c.result == mrOk ? 1u : 0u);
        EXPECT_EQ(Running(), c.running);
        EXPECT_EQ(Selected(), c.selected);
    }
}

// The gesture cases build on each other: each starts from the selection that the one before left
// behind, so they cannot be reordered or run alone.
TEST_F(DialogPlaybackAssignmentTest, GridGesturesChangeTheCuelistSelection) {
    CDialogPlaybackAssignment* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    Pump(3);
    Sent();
    CAreaGridSmart<CPrxCuelist>* grid = dialog->GetGrid();
    struct SCase {
        const char* name;
        int row;
        bool shift, ctrl;
        std::vector<std::string> sent;
        std::vector<std::string> selected;
    };
    // A plain press replaces the selection (181) and ctrl toggles one cuelist (184), so the second
    // ctrl press takes "Chase 01" out again. Shift clears and then adds rows 0 to 1, row 0 having
    // been pressed just before; index 1 goes out twice but is selected once. A press below the
    // rows just clears.
    const SCase cases[] = {
        {"press", 2, false, false, {"181 2"}, {"Chase 03"}},
        {"ctrl", 0, false, true, {"184 0"}, {"Chase 03", "Chase 01"}},
        {"ctrl again", 0, false, true, {"184 0"}, {"Chase 03"}},
        {"shift", 1, true, false, {"12", "20 0", "20 1", "20 1"}, {"Chase 01", "Chase 02"}},
        {"below the rows", 5, false, false, {"12"}, {}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetShift(c.shift);
        SetCtrl(c.ctrl);
        PressAt(RowPoint(grid, c.row));
        ReleaseAt(RowPoint(grid, c.row));
        SetShift(false);
        SetCtrl(false);
        // The commands are read before pumping and the engine's selection after it, as the
        // commands take effect during the pumps.
        EXPECT_EQ(SelectionSent(), c.sent);
        Pump(3);
        EXPECT_EQ(Selected(), c.selected);
        EXPECT_EQ(dialog->GetModalResult(), mrOpen);
    }
    // Add: one 20 per cuelist the grid collected.
    Drag(RowPoint(grid, 0), RowPoint(grid, 1));
    // Drops what the drag itself sent, so that the direct call below is checked alone. Its saAdd
    // sends no 12 first, which means that the existing selection is kept.
    Sent();
    dialog->OnDoSelection(grid, saAdd);
    EXPECT_EQ(SelectionSent(), (std::vector<std::string>{"20 0", "20 1"}));
    Pump(3);
    // A double click below the rows: the press cleared, so none is assigned.
    const CPoint below = RowPoint(grid, 5);
    PressAt(below);
    ReleaseAt(below);
    bool handled = false;
    m_top->MouseDblClick(0, below, mbLeft, handled);
    EXPECT_EQ(dialog->GetModalResult(), mrOk);
    Pump(3);
    EXPECT_EQ(m_window->GetAssignmentDialog(), nullptr);
    const std::vector<SScreenSent> assigned = SentOf(TCmdCommand::ccAssign);
    // The dialog still ends with mrOk and sends one assignment, but it carries no cuelist, so the
    // fader ends up empty.
    ASSERT_EQ(assigned.size(), 1u);
    EXPECT_EQ(Running(), "");
}

// Starts from the preselected "Chase 01". Keys without a meaning here are still reported as
// handled, on press and release alike, so they do not travel on past the dialog.
TEST_F(DialogPlaybackAssignmentTest, ArrowsStepTheSelectionAndEveryKeyStopsHere) {
    CDialogPlaybackAssignment* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    Pump(3);
    Sent();
    struct SCase {
        int key;
        std::vector<std::string> sent;
        const char* selected;
    };
    // The arrows send a step without an index, 178 for down and 177 for up, and the engine works
    // out the neighbour. Both ends wrap: down from "Chase 03" gives "Chase 01", and up from there
    // gives "Chase 03" again.
    const SCase cases[] = {{CDialogPlaybackAssignment::c_key_down, {"178"}, "Chase 02"},
                           {CDialogPlaybackAssignment::c_key_down, {"178"}, "Chase 03"},
                           {CDialogPlaybackAssignment::c_key_down, {"178"}, "Chase 01"},
                           {CDialogPlaybackAssignment::c_key_up, {"177"}, "Chase 03"},
                           {'x', {}, "Chase 03"},
                           {' ', {}, "Chase 03"}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_TRUE(KeyDown(c.key));
        EXPECT_TRUE(KeyUp(c.key));
        EXPECT_EQ(SelectionSent(), c.sent);
        Pump(3);
        EXPECT_EQ(Selected(), std::vector<std::string>{c.selected});
        EXPECT_EQ(dialog->GetModalResult(), mrOpen);
    }
}

TEST_F(DialogPlaybackAssignmentTest, ColumnsShowGlyphsAndFollowDeletedCuelists) {
    // "Chase 02" gets an extra target that matches no fixture. Its TARGETS cell is still expected
    // to hold one icon, so such a target adds none. The change comes after SetUp, hence the new
    // Mirror() before opening.
    CCuelist* ghost = m_engine->GetCueManager()->GetItem(1);
    ghost->AddTarget("Ghost", true);
    Reports();
    Mirror();
    CDialogPlaybackAssignment* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    Pump(3);
    const char* captions[] = {"CUELISTS", "ATTRIBUTES", "TARGETS"};
    for (unsigned i = 0; i < 3; ++i) {
        EXPECT_EQ(dialog->GetGrid()->GetCaption(i), captions[i]);
    }
    // A column past the last one gives an empty caption, just as row 3 below gives empty cells.
    EXPECT_EQ(dialog->GetGrid()->GetCaption(3), "");
    struct SCase {
        unsigned row;
        const char* label;
        size_t attributes;
        size_t targets;
    };
    // The wash is a fixture; "Ghost" names none.
    for (const SCase c : {SCase{0, "Chase 01", 1, 1}, SCase{1, "Chase 02", 1, 1}, SCase{3, "", 0, 0}}) {
        SCOPED_TRACE(c.row);
        EXPECT_EQ(Cell(dialog, 0, c.row).text, c.label);
        EXPECT_EQ(Cell(dialog, 1, c.row).icons.size(), c.attributes);
        EXPECT_EQ(Cell(dialog, 1, c.row).text, "");
        EXPECT_EQ(Cell(dialog, 2, c.row).icons.size(), c.targets);
    }
    EXPECT_EQ(dialog->GetGrid()->GetRows(), 3u);
    EXPECT_EQ(dialog->GetCuelistList().GetCount(), 3u);
    Repaint();
    // A cuelist deleted while open leaves the list and its rows.
    m_engine->GetCueManager()->Remove(m_engine->GetCueManager()->GetItem(2));
    Reports();
    Pump(3);
    // A full report makes the cue manager's mirror read its list anew. Row 2, which held "Chase
    // 03", then has to come back empty instead of showing the removed cuelist.
    m_root->GetCueManager()->Receive(KitReport(TCmdRecepient::CueManager, {}, ncAll));
    Settle();
    Pump(3);
    EXPECT_EQ(dialog->GetGrid()->GetRows(), 2u);
    EXPECT_EQ(dialog->GetCuelistList().GetCount(), 2u);
    EXPECT_EQ(Cell(dialog, 0, 2).text, "");
    Repaint();
}

} // namespace dialog_playback_assignment_test
