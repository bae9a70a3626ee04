// The status road: the status view's group, fixture and palette grids, and
// the palette and group editors.

#include "E2eRoads.h"
#include "E2eSteps.h"

#include "base/Tvar.h"
#include "engine/core/Engine.h"
#include "engine/dashboard/DashboardGroup.h"
#include "engine/fixture/Fixture.h"
#include "engine/fixture/FixtureManager.h"
#include "engine/programmer/Group.h"
#include "engine/programmer/GroupManager.h"
#include "engine/programmer/GroupMember.h"
#include "engine/programmer/Palette.h"
#include "engine/programmer/PaletteChange.h"
#include "engine/programmer/PaletteManager.h"
#include "engine/programmer/PaletteStream.h"
#include "engine/programmer/SelectionFixture.h"
#include "gui/screens/common/DialogSelectAttribute.h"
#include "gui/screens/common/DialogSelectFixture.h"
#include "gui/screens/console/AreaDisplay.h"
#include "gui/screens/cue/AreaGridAttribute.h"
#include "gui/screens/group/BlockGroup.h"
#include "gui/screens/group/WindowGroup.h"
#include "gui/screens/group/WindowGroupManager.h"
#include "gui/screens/palette/BlockPalette.h"
#include "gui/screens/palette/BlockPaletteAttribute.h"
#include "gui/screens/palette/WindowPalette.h"
#include "gui/screens/palette/WindowPaletteManager.h"
#include "gui/screens/patch/ViewPatch.h"
#include "gui/screens/programmer/AreaViewProgrammer.h"
#include "gui/screens/tiles/BlockFixture.h"
#include "gui/screens/tiles/ViewFixture.h"
#include "gui/screens/tiles/ViewOperator.h"
#include "gui/toolkit/AreaButtonSoft.h"
#include "gui/toolkit/AreaCaptionBar.h"
#include "gui/toolkit/AreaFaderSoft.h"
#include "gui/toolkit/dialogs/DialogFloat.h"
#include "proxy/ProxyLantara.h"
#include "proxy/dashboard/PrxDashboardDisplay.h"
#include "proxy/fixture/PrxFixtureManager.h"
#include "proxy/fixture/PrxSelectionFixture.h"
#include "proxy/programmer/PrxGroupManager.h"
#include "proxy/programmer/PrxPaletteManager.h"
#include "proxy/programmer/PrxSelectionGroupMember.h"
#include "shell/App2.h"
#include "shell/AreaMain.h"

// The checks pass this by address to E2eStatusTile, together with a tile index, so one tile lookup
// works for whichever grid is named.
CWindowGrid* E2eGroupGrid(CViewOperator* view) {
    return view->GetGroupGrid();
}

// The palette counterpart of E2eGroupGrid. It keeps the same signature, since both are passed as
// the grid argument of E2eStatusTile.
CWindowGrid* E2ePaletteGrid(CViewOperator* view) {
    return view->GetPaletteGrid();
}

namespace {

// Every fixture removed through the patch view: F11, Ctrl+A (the `count`
// patched are selected), Delete.
void E2eUnpatchAll(CE2eMainThread& main, const std::string& window, unsigned count) {
    // The caller must pass the exact number of patched fixtures. The wait after Ctrl+A tests for
    // equality, so a wrong number never matches, even when everything is selected.
    E2eKey(window, "F11");
    main.WaitFor("F11 shows the patch view", [] { return E2ePatchView()->GetVisible(); });
    E2eKey(window, "ctrl+a");
    // Delete follows only after the selection mirror has counted all the fixtures. Pressed sooner,
    // it could act on a selection that is not yet complete.
    main.WaitFor("Ctrl+A selects all " + std::to_string(count),
                 [count] { return E2eMain()->GetRoot()->GetSelectionFixture()->GetCountFixture() == count; });
    E2eKey(window, "Delete");
    // The next group of checks tests for an empty patch as its first step and skips itself
    // otherwise, so the removal has to be seen through here.
    main.WaitFor("the patch is empty again", [] { return E2ePatchTypes().empty(); });
}

void E2eChecksStatus(CE2eMainThread& main, const std::string& window) {
    // Everything below addresses fixtures and tiles by fixed index and expects exact totals. A
    // fixture left in the patch would shift both, so the checks print a line and step aside.
    if (!E2ePatchTypes().empty()) {
        std::printf("status view checks skipped: the patch is not empty\n");
        return;
    }
    E2eKey(window, "F11");
    main.WaitFor("F11 shows the patch view", [] { return E2ePatchView() != nullptr && E2ePatchView()->GetVisible(); });
    // The last argument is one less than the number of fixtures that result: 3 here gives the four
    // waited for next, and 2 in the palette checks gives three.
    E2ePatchAdd(main, window, "gen", "led", "LED RGB", "5 channel", 3);
    if (!main.WaitFor("four factory LED fixtures are patched", [] { return E2ePatchTypes().size() == 4; })) {
        return;
    }
    E2eKey(window, "F5");
    // This wait is used to run one statement and succeeds on its first try. Whether the engine
    // really dropped its selection is tested at the end of the next wait, by E2eEngineSelected()
    // == 0.
    main.WaitFor("none selected", [] {
        E2eMain()->GetRoot()->GetSelectionFixture()->Clear();
        return true;
    });
    // Holds what the latest try looked at. Each step writes its text before it can return false,
    // so after a failure the printed line names the tile or condition that held the wait back.
    std::string seen;
    const bool shown = main.WaitFor("F5 shows the status view with four labelled fixture tiles", [&seen] {
        CViewOperator* view = E2eStatusView();
        seen = "view";
        if (view == nullptr || !view->GetVisible() || !view->GetFixtureGrid()->GetVisible()) {
            return false;
        }
        for (unsigned i = 0; i < 4; ++i) {
            // The tile shows a fixture of the mirror while the label compared with it comes from
            // the engine, both taken at the same index. A tile in the wrong place therefore fails,
            // as does one whose label has not yet arrived.
            CBlockFixture* tile = E2eFixtureTile(i);
            // The tile paints the label of the fixture it shows.
            const std::string label = CApp2::GetEngine()->GetFixtureManager()->GetItem(i)->GetLabel();
            seen = "tile " + std::to_string(i) +
                   (tile == nullptr ? std::string(" none")
                                    : " of " + (tile->GetFixture() == nullptr ? "-" : tile->GetFixture()->GetLabel()) +
                                          (tile->GetVisible() ? "" : " hidden"));
            if (tile == nullptr || tile->GetFixture() == nullptr || !tile->GetVisible() ||
                tile->GetFixture()->GetLabel() != label) {
                return false;
            }
        }
        // Reached once all four tiles are right. From here on only a selection that is not yet
        // empty can keep the wait going.
        seen = std::to_string(E2eEngineSelected()) + " selected";
        return E2eEngineSelected() == 0;
    });
    if (!shown) {
        std::printf("seen %s\n", seen.c_str());
        return;
    }
    // Messages count tiles and fixtures from 1 and the code counts from 0, so tile 1 is index 0
    // throughout these checks.
    E2eClickArea(main, window, [] { return static_cast<CArea2*>(E2eFixtureTile(0)); });
    main.WaitFor("a click on tile 1 selects fixture 1 and its tile shows the full fixture colour", [] {
        CBlockFixture* tile = E2eFixtureTile(0);
        return E2eEngineSelected() == 1 &&
               CApp2::GetEngine()->GetSelectionFixture()->IsSelected(
                   CApp2::GetEngine()->GetFixtureManager()->GetItem(0)) &&
               tile->GetOn() && tile->GetColourPen() == CColour8(112, 112, 255, 255);
    });
    // From tile 4 back to tile 1: a drag from the selected tile 1 would
    // deselect.
    E2eDragFixtureTiles(main, window, 3, 0);
    main.WaitFor("a drag across tiles 1 to 4 selects all four", [] { return E2eEngineSelected() == 4; });
    // Only indexes 0 to 3 carry a fixture, so position 40 is a tile without one. Clicking it has
    // to clear the selection.
    E2eClickArea(main, window, [] { return static_cast<CArea2*>(E2eStatusTile(&E2eFixtureGrid, 40)); });
    main.WaitFor("a click on an empty position selects none", [] { return E2eEngineSelected() == 0; });
    // Tile 1 is no longer selected, so this drag can start on it and run forwards.
    E2eDragFixtureTiles(main, window, 0, 3);
    main.WaitFor("the four selected again", [] { return E2eEngineSelected() == 4; });

    // A lambda rather than a stored pointer, so the tile is looked up anew for each click that
    // uses it.
    const auto group_tile = [] { return static_cast<CArea2*>(E2eStatusTile(&E2eGroupGrid, 0)); };
    // Record has to be clicked before the tile, because it decides what the tile click does. What
    // gets stored is the current selection, which is why the four were selected again just before.
    E2eClickProgrammerButton(main, window, dpbRecord);
    E2eClickArea(main, window, group_tile);
    // Checks both ends of the path: the engine's group has four members, and the tile on the
    // screen has become active and built four member tiles.
    main.WaitFor("Record then group tile 1: group 1 holds the four, its tile is active with four member tiles", [] {
        auto* tile = static_cast<CBlockGroup*>(E2eStatusTile(&E2eGroupGrid, 0));
        return CApp2::GetEngine()->GetGroupManager()->GetItem(0)->GetCount() == 4 && tile->GetActive() &&
               tile->GetMemberTiles().size() == 4;
    });
    E2eClickProgrammerButton(main, window, dpbRename);
    E2eClickArea(main, window, group_tile);
    main.WaitFor("Rename then group tile 1 opens the rename dialog",
                 [] { return E2eStatusView()->GetRenameDialog() != nullptr; });
    // The blank before Front only separates the arguments of the command line and is not typed.
    // The timeout command ends xdotool after 60 seconds, so a hanging call cannot block the run.
    E2eRun("timeout 60 xdotool type --window " + window + " Front");
    E2eKey(window, "Return");
    // The label is read from the engine and from the tile, so the name must have gone to the
    // engine and come back to the screen. The dialog must also be gone before the next click.
    main.WaitFor("the group is labelled Front on its tile", [] {
        return CApp2::GetEngine()->GetGroupManager()->GetItem(0)->GetLabel() == "Front" &&
               E2eStatusTile(&E2eGroupGrid, 0)->GetLabel() == "Front" && E2eStatusView()->GetRenameDialog() == nullptr;
    });
    // The same two clicks as before, but group 1 now has members, so the engine asks what to do
    // instead of recording at once.
    E2eClickProgrammerButton(main, window, dpbRecord);
    E2eClickArea(main, window, group_tile);
    main.WaitFor("Record then group tile 1 again opens the record question over the group grid, three buttons", [] {
        CWindowGrid* grid = E2eStatusView()->GetGroupGrid();
        CDialogQuery* question = grid->GetRecordQuestion();
        // The question must be the popup of the group grid itself and the first tile must be
        // hidden, which shows that it took the place of the tiles.
        if (question == nullptr || grid->GetPopup() != question || grid->GetTiles()[0]->GetVisible()) {
            return false;
        }
        // A button the question does not offer is a null pointer, so counting the others gives the
        // number on offer. Which three they are is not tested.
        unsigned buttons = 0;
        for (CAreaButtonSoft* button :
             {question->GetInsertButton(), question->GetAppendButton(), question->GetReplaceButton(),
              question->GetMergeButton(), question->GetCancelButton()}) {
            buttons += button != nullptr ? 1u : 0u;
        }
        return buttons == 3;
    });
    E2eKey(window, "Return");
    // The group had four members before and has four after, so the count alone proves little. The
    // closed question and the engine's cleared query flag show that the answer was taken.
    main.WaitFor("Enter: the engine replaced the members and the tiles show again", [] {
        CWindowGrid* grid = E2eStatusView()->GetGroupGrid();
        return grid->GetRecordQuestion() == nullptr && grid->GetTiles()[0]->GetVisible() &&
               !CApp2::GetEngine()->GetDashboardGroup()->GetQueryRecord() &&
               CApp2::GetEngine()->GetGroupManager()->GetItem(0)->GetCount() == 4;
    });

    // A level in the programmer for the palette.
    main.WaitFor("the panel's DIMM fader is enabled", [] {
        // The fader is looked at only once the programmer panel exists. Waiting for it to be
        // visible and enabled makes sure the drag that follows meets a fader that can move.
        CAreaViewProgrammer* panel = E2eProgrammerPanel();
        return panel != nullptr && panel->GetFader(atDimmer)->GetVisible() && panel->GetFader(atDimmer)->GetEnabled();
    });
    const CRect fader = E2eRectOf(main, [] { return static_cast<CArea2*>(E2eProgrammerPanel()->GetFader(atDimmer)); });
    const int x = fader.GetLeft() + fader.GetWidth() / 2;
    const int h = fader.GetHeight();
    // Screen y grows downwards, so going from three quarters of the height to one quarter raises
    // the level. With the top at 100 and a height of 200, the button goes down at 250, passes 200
    // and is let go at 150. The stop on the way gives the fader a move in between while it is
    // held.
    E2eRun("timeout 60 xdotool mousemove --window " + window + " " + std::to_string(x) + " " +
           std::to_string(fader.GetTop() + h * 3 / 4) + " mousedown 1 mousemove --window " + window + " " +
           std::to_string(x) + " " + std::to_string(fader.GetTop() + h / 2) + " mousemove --window " + window + " " +
           std::to_string(x) + " " + std::to_string(fader.GetTop() + h / 4) + " mouseup 1");
    main.WaitFor("DIMM raised programs the four", [] {
        // One value is expected for each of the four fixtures, but only the first one's level is
        // examined. Size and type are tested before the cast, so an empty list or an argument of
        // another type just means another try. The limit of 0.3 is loose because the drag does not
        // aim at an exact level.
        const std::vector<CArg> values = E2eEngineProgrammed(atDimmer);
        return values.size() == 4 && values[0].GetType() == arFloat && static_cast<float>(values[0]) > 0.3f;
    });
    E2eClickProgrammerButton(main, window, dpbRecord);
    E2eClickArea(main, window, [] { return static_cast<CArea2*>(E2eStatusTile(&E2ePaletteGrid, 0)); });
    main.WaitFor("Record then palette tile 1: palette 1 is active, green at half brightness, with a Dimmer tile", [] {
        auto* tile = static_cast<CBlockPalette*>(E2eStatusTile(&E2ePaletteGrid, 0));
        // Half of a full green of 255 is about 128, so the range from 100 to 160 accepts the half
        // with some room and rejects both black and full green. Red must be exactly 0.
        if (!tile->GetActive() || tile->GetOn() || tile->GetColourPen().GetGreen() < 100 ||
            tile->GetColourPen().GetGreen() > 160 || tile->GetColourPen().GetRed() != 0) {
            return false;
        }
        // The palette may hold other attributes besides the Dimmer, so the tile's attributes are
        // searched instead of expecting one at a fixed place.
        for (const CBlockPaletteAttribute* attribute : tile->GetAttributeTiles()) {
            if (attribute->GetAttribute() == atDimmer) {
                return true;
            }
        }
        return false;
    });

    E2eKey(window, "F2");
    main.WaitFor("F2 hides the fixture grid", [] { return !E2eStatusView()->GetFixtureGrid()->GetVisible(); });
    // F2 toggles the grid, so it is pressed a second time to bring the fixture tiles back. The
    // palette checks need them visible.
    E2eKey(window, "F2");
    main.WaitFor("F2 again shows it", [] { return E2eStatusView()->GetFixtureGrid()->GetVisible(); });

    // Left as found: nothing patched, so nothing programmed.
    E2eUnpatchAll(main, window, 4);
}

} // namespace

CWindowPalette* E2ePaletteWindow() {
    // The cast gives null when the screen for this window is missing or of another type. The wait
    // that opens the editor tests for that, and the steps after it use the result directly.
    return dynamic_cast<CWindowPalette*>(E2eMain()->GetDisplay()->GetScreenOfWindow(CWindowPalette::c_window));
}

namespace {

// The engine's Dimmer of every stream of palette 2; empty unless all have one.
std::vector<float> E2ePaletteDimmers() {
    // Index 1 is palette 2. The loop condition tests the pointer first, so a null palette gives an
    // empty list.
    const CPalette* palette = CApp2::GetEngine()->GetPaletteManager()->GetItem(1);
    std::vector<float> levels;
    for (unsigned i = 0; palette != nullptr && i < palette->GetCount(); ++i) {
        const CPaletteChange* change = palette->GetItem(i)->GetItemByAttribute(atDimmer);
        // A single stream without a float Dimmer empties the whole result. A size of 2 therefore
        // means exactly two streams, each with a Dimmer, and never two out of three.
        if (change == nullptr || change->GetArgument().GetType() != arFloat) {
            return {};
        }
        levels.push_back(static_cast<float>(change->GetArgument()));
    }
    return levels;
}

void E2eChecksPalette(CE2eMainThread& main, const std::string& window) {
    // These checks record into palette 2 because the status checks leave palette 1 filled, and
    // recording onto a filled palette could bring up a question instead.
    if (!E2ePatchTypes().empty()) {
        std::printf("palette editor checks skipped: the patch is not empty\n");
        return;
    }
    E2eKey(window, "F11");
    main.WaitFor("F11 shows the patch view", [] { return E2ePatchView() != nullptr && E2ePatchView()->GetVisible(); });
    // Three fixtures, of which only two go into the palette. The third is kept back for the Add
    // Fixture step near the end.
    E2ePatchAdd(main, window, "gen", "led", "LED RGB", "5 channel", 2);
    if (!main.WaitFor("three factory LED fixtures are patched", [] { return E2ePatchTypes().size() == 3; })) {
        return;
    }
    E2eKey(window, "F5");
    main.WaitFor("F5 shows the status view with its fixture tiles", [] {
        CViewOperator* view = E2eStatusView();
        return view != nullptr && view->GetVisible() && E2eFixtureTile(2) != nullptr && E2eFixtureTile(2)->GetVisible();
    });
    E2eDragFixtureTiles(main, window, 1, 0);
    main.WaitFor("a drag across tiles 2 and 1 selects the first two", [] { return E2eEngineSelected() == 2; });
    const CRect fader = E2eRectOf(main, [] { return static_cast<CArea2*>(E2eProgrammerPanel()->GetFader(atDimmer)); });
    const int x = fader.GetLeft() + fader.GetWidth() / 2;
    const int h = fader.GetHeight();
    // The same upward drag as in the status checks, from three quarters of the fader's height to
    // one quarter with a stop at the middle.
    E2eRun("timeout 60 xdotool mousemove --window " + window + " " + std::to_string(x) + " " +
           std::to_string(fader.GetTop() + h * 3 / 4) + " mousedown 1 mousemove --window " + window + " " +
           std::to_string(x) + " " + std::to_string(fader.GetTop() + h / 2) + " mousemove --window " + window + " " +
           std::to_string(x) + " " + std::to_string(fader.GetTop() + h / 4) + " mouseup 1");
    main.WaitFor("DIMM raised programs the two", [] {
        const std::vector<CArg> values = E2eEngineProgrammed(atDimmer);
        return values.size() == 2 && values[0].GetType() == arFloat && static_cast<float>(values[0]) > 0.3f;
    });
    const auto tile = [] { return static_cast<CArea2*>(E2eStatusTile(&E2ePaletteGrid, 1)); };
    E2eClickProgrammerButton(main, window, dpbRecord);
    E2eClickArea(main, window, tile);
    // The first time E2ePaletteDimmers returns two levels, the engine has stored a stream for each
    // selected fixture.
    main.WaitFor("Record then palette tile 2: palette 2 holds the two Dimmers",
                 [] { return E2ePaletteDimmers().size() == 2; });
    E2eClickProgrammerButton(main, window, dpbEdit);
    E2eClickArea(main, window, tile);
    // Two grid columns stand for one attribute: column 0 is not an attribute, so the palette's
    // attribute 0 sits in grid column 1. The cell and selection tests below count the same way.
    // Every later step uses the editor without testing it, so the checks end here if it does not
    // open.
    if (!main.WaitFor("Edit then palette tile 2: window 4 shows two rows and a Dimmer column", [] {
            CWindowPalette* editor = E2ePaletteWindow();
            CPrxPalette* palette = editor == nullptr ? nullptr : editor->GetPalette();
            return editor != nullptr && editor->GetVisible() && palette != nullptr && palette->GetIndex() == 1 &&
                   editor->GetGrid()->GetRows() == 2 && editor->GetGrid()->GetColumns() == 2 &&
                   palette->GetItemAttribute(0) == atDimmer;
        })) {
        return;
    }

    // A double click on the Dimmer icon selects the column.
    CPoint icon;
    main.WaitFor("the Dimmer icon's place", [&icon] {
        // The icon lies in the caption, above the rows. Its x comes from the middle of cell (1,
        // 0), moved by the frame's gutter, and its y from half the caption's height, so a caption
        // of 30 gives 15 below the grid's top edge. The point is worked out anew on each try until
        // the cell has a width.
        CAreaGridAttribute* grid = E2ePaletteWindow()->GetGrid();
        const CRect rect = grid->GetRectAbsolute();
        const CRect cell = grid->GetCellRect(1, 0);
        icon = CPoint(rect.GetLeft() + CAreaGrid::c_frame_gutter + cell.GetLeft() + cell.GetWidth() / 2,
                      rect.GetTop() + static_cast<int>(grid->GetCaptionHeight()) / 2);
        return cell.GetWidth() > 0;
    });
    E2eDoubleClickAt(window, icon);
    main.WaitFor("the whole Dimmer column is selected and Change enabled", [] {
        // This rectangle counts cells, not pixels: column 1, from row 0, one column wide and two
        // rows high, which is the Dimmer of both fixtures.
        const CRect& rect = E2ePaletteWindow()->GetGrid()->GetSelectionRect();
        return rect.GetLeft() == 1 && rect.GetTop() == 0 && rect.GetWidth() == 1 && rect.GetHeight() == 2 &&
               E2ePaletteWindow()->GetChange()->GetEnabled();
    });
    E2eClickArea(main, window, [] { return static_cast<CArea2*>(E2ePaletteWindow()->GetChange()); });
    std::string line;
    main.WaitFor("Change opens the level dialog", [&line] {
        // Read again on each try, so the text kept is the one from the moment the dialog was found
        // open, before any of the keys below are sent.
        line = E2eCommandLineText();
        return E2ePaletteWindow()->GetDialogFloat() != nullptr;
    });
    // Letters and Backspace, which the level dialog does not take, stay in it.
    E2eRun("timeout 60 xdotool type --window " + window + " ab");
    E2eKey(window, "BackSpace");
    // The dialog takes percent and returns a fraction, so 15 becomes 0.15. The tolerance of 0.005
    // absorbs float rounding and still tells 15 from 14 or 16.
    E2eRun("timeout 60 xdotool type --window " + window + " 15");
    main.WaitFor("15 typed", [] {
        CDialogFloat* dialog = E2ePaletteWindow()->GetDialogFloat();
        return dialog != nullptr && std::abs(dialog->GetValue() - 0.15f) < 0.005f;
    });
    E2eKey(window, "Return");
    // Both streams must change because the whole column was selected. If the dialog had changed
    // one cell only, the other level would still be the one set by the drag.
    main.WaitFor("Enter: both engine streams hold the new level", [] {
        const std::vector<float> levels = E2ePaletteDimmers();
        return levels.size() == 2 && std::abs(levels[0] - 0.15f) < 0.005f && std::abs(levels[1] - 0.15f) < 0.005f &&
               E2ePaletteWindow()->GetDialogFloat() == nullptr;
    });
    // Compares the command line with the text stored when the dialog opened. If ab, the Backspace
    // or 15 had also reached the command line, the two would differ.
    E2eCommandLineKept(main, "value dialog", line);

    E2eKey(window, "Insert");
    main.WaitFor("Insert opens the attribute picker", [] { return E2ePaletteWindow()->GetDialogAdd() != nullptr; });
    // The lambda returns the grid and the row to click. While the picker does not exist it returns
    // a null grid and row -1, which name no row.
    E2eClickGridRow(main, window, "Colour RGB", [] {
        CDialogSelectAttribute* picker = E2ePaletteWindow()->GetDialogAdd();
        if (picker == nullptr) {
            return std::pair<CAreaGrid*, int>(nullptr, -1);
        }
        // Below the rows the picker shows at first.
        picker->GetGrid()->Goto(static_cast<unsigned>(atColourRgb), true);
        // The row number is the attribute's own enum value, so the picker's rows must stay in enum
        // order for this click to hit Colour RGB. The next wait would show a mismatch.
        return std::pair<CAreaGrid*, int>(picker->GetGrid(), static_cast<int>(atColourRgb));
    });
    main.WaitFor("the click chooses Colour RGB", [] {
        CDialogSelectAttribute* picker = E2ePaletteWindow()->GetDialogAdd();
        return picker != nullptr && picker->GetAttribute() == atColourRgb && picker->GetOkButton()->GetEnabled();
    });
    E2eKey(window, "Return");
    // Adding an attribute widens the palette without adding streams: the count stays at 2 while
    // the grid goes from two columns to three.
    main.WaitFor("Enter: the engine palette holds Colour RGB and the grid shows its column", [] {
        const CPalette* palette = CApp2::GetEngine()->GetPaletteManager()->GetItem(1);
        return palette->GetCount() == 2 && palette->GetItem(0u)->GetItemByAttribute(atColourRgb) != nullptr &&
               E2ePaletteWindow()->GetGrid()->GetColumns() == 3 && E2ePaletteWindow()->GetDialogAdd() == nullptr;
    });

    E2eClickArea(main, window, [] { return static_cast<CArea2*>(E2ePaletteWindow()->GetAddFixture()); });
    main.WaitFor("Add Fixture opens the fixture picker",
                 [] { return E2ePaletteWindow()->GetDialogFixture() != nullptr; });
    E2eClickGridRow(main, window, "the third fixture", [] {
        CDialogSelectFixture* picker = E2ePaletteWindow()->GetDialogFixture();
        CPrxFixtureManager* fixtures = E2eMain()->GetRoot()->GetFixtureManager();
        // The third fixture is found in the mirror by index 2, and IndexOf then gives the row to
        // click. Until both the picker and the fixture exist, the grid returned is null.
        CPrxFixture* third = fixtures->GetItem(2, false);
        return std::pair<CAreaGrid*, int>(picker == nullptr || third == nullptr ? nullptr : picker->GetGrid(),
                                          third == nullptr ? -1 : fixtures->IndexOf(third));
    });
    main.WaitFor("the click makes the third fixture the selection", [] {
        // A click in this picker changes the engine's own selection. The two fixtures selected
        // earlier must be gone and the third must be the only one, since Ok adds what is selected.
        CFixture* third = CApp2::GetEngine()->GetFixtureManager()->GetItem(2u);
        CDialogSelectFixture* picker = E2ePaletteWindow()->GetDialogFixture();
        return E2eEngineSelected() == 1 && CApp2::GetEngine()->GetSelectionFixture()->IsSelected(third) &&
               picker != nullptr && picker->GetOkButton()->GetEnabled();
    });
    E2eClickArea(main, window,
                 [] { return static_cast<CArea2*>(E2ePaletteWindow()->GetDialogFixture()->GetOkButton()); });
    // The palette had two streams and gains one for the third fixture, and the editor shows one
    // row per stream.
    main.WaitFor("Ok: three streams, three rows", [] {
        return CApp2::GetEngine()->GetPaletteManager()->GetItem(1)->GetCount() == 3 &&
               E2ePaletteWindow()->GetGrid()->GetRows() == 3 && E2ePaletteWindow()->GetDialogFixture() == nullptr;
    });
    E2eKey(window, "Escape");
    main.WaitFor("Escape closes the editor and the status view shows again", [] {
        return !E2ePaletteWindow()->GetVisible() && E2eStatusView() != nullptr && E2eStatusView()->GetVisible();
    });

    // Left as found: palette 2 empty, nothing patched.
    int frames = 0;
    // The counter lives outside the lambda so that it survives from one try to the next. Clear is
    // sent on tries 0, 25, 50 and so on, while the engine's count is read on every try, which
    // repeats the request without flooding the engine.
    main.WaitFor("palette 2 is empty again", [&frames] {
        if (frames++ % 25 == 0) {
            E2eMain()->GetRoot()->GetPaletteManager()->GetItem(1)->Clear();
        }
        return CApp2::GetEngine()->GetPaletteManager()->GetItem(1)->GetCount() == 0;
    });
    E2eUnpatchAll(main, window, 3);
}

// The group editor, reached by Edit and a group tile of the status view:
// five factory fixtures (the fourth a Lumirow bar of eight parts) and group
// 3 empty. Leaves the patch and group 3 empty again.
void E2eChecksGroup(CE2eMainThread& main, const std::string& window) {
    if (!E2ePatchTypes().empty()) {
        std::printf("group editor checks skipped: the patch is not empty\n");
        return;
    }
    // Group 3 and the fourth fixture, by index.
    const unsigned edited = 2;
    // Both constants are const integers with literal values, which lets the lambdas below read
    // them without a capture. If they were computed at run time, each of those lambdas would have
    // to capture them.
    const unsigned bar = 3;
    E2eKey(window, "F5");
    // Carries the state of E2eAskAgain from one try to the next, so that it can tell whether
    // another request is due.
    TE2eAsked asked;
    std::string seen;
    const bool patched = main.WaitFor("five fixtures patched, the fourth a bar of eight parts", [&asked, &seen] {
        CPrxFixtureManager* fixtures = E2eMain()->GetRoot()->GetFixtureManager();
        // The engine's count decides what is added next: at 0, 1 and 2 a dimmer, at 3 the bar, at
        // 4 another dimmer, and at 5 nothing more. Counting in the mirror instead could lag behind
        // and ask for one too many.
        const unsigned engine = CApp2::GetEngine()->GetFixtureManager()->GetCount();
        // One at a time, so that the bar lands fourth.
        if (engine < 5 && E2eAskAgain(asked)) {
            // The command is built by hand and sent through the mirror as a macro with a single
            // entry, so this path does not go through the patch view as the other checks do.
            CCmdItem add(TCmdRecepient::FixtureManager, TCmdCommand::Add);
            add.SetIndex(-1);
            add.SetIndexSub(0);
            add.SetArgument1(CArg(engine == bar ? tvar::PersonalityText("Lumirow", "Bar 8 RGB", nullptr, "-1")
                                                : tvar::PersonalityText("Generic", "Dimmer", nullptr, "-1")));
            CCmdMacro macro;
            macro.Add(add);
            fixtures->Send(macro);
        }
        const CPrxFixture* mirror = fixtures->GetItem(bar, false);
        seen = std::to_string(engine) + " in the engine, " + std::to_string(fixtures->GetCount(false)) +
               " mirrored, the bar's parts " +
               (mirror == nullptr ? std::string("-") : std::to_string(mirror->GetCount()));
        // The mirror has to catch up with the engine as well. The label of the last part, index 7,
        // is tested too, because the parts can be counted before their labels are there.
        return engine == 5 && fixtures->GetCount(false) == 5 && mirror != nullptr && mirror->GetCount() == 8 &&
               mirror->GetItem(7) != nullptr && !mirror->GetItem(7)->GetLabel().empty();
    });
    if (!patched) {
        std::printf("seen %s\n", seen.c_str());
        return;
    }
    main.WaitFor("group 3 empty and nothing selected", [] {
        // Both requests are repeated on every try until the engine itself reports an empty group
        // and an empty selection. A leftover member would upset the counts of three and two below.
        E2eMain()->GetRoot()->GetGroupManager()->GetItem(edited)->Clear();
        E2eMain()->GetRoot()->GetSelectionFixture()->Clear();
        return CApp2::GetEngine()->GetGroupManager()->GetItem(edited)->GetCount() == 0 && E2eEngineSelected() == 0;
    });
    // Finds the editor anew at each use. It returns null if the display has no such window, which
    // the wait for the opened editor tests before the later steps rely on it.
    const auto editor = [] {
        return dynamic_cast<CWindowGroup*>(E2eMain()->GetDisplay()->GetScreenOfWindow(CWindowGroup::c_window));
    };
    E2eClickProgrammerButton(main, window, dpbEdit);
    E2eClickArea(main, window, [] { return static_cast<CArea2*>(E2eStatusTile(&E2eGroupGrid, edited)); });
    const bool shown = main.WaitFor("Edit then group tile 3 shows window 2 with group 3's label", [&editor] {
        CWindowGroup* shown = editor();
        // The editor must show the mirror's group 3, compared by pointer, under the label the
        // engine has for it. Five rows also mean that the bar takes a single row in this grid, not
        // one for each of its eight parts.
        const CGroup* engine = CApp2::GetEngine()->GetGroupManager()->GetItem(edited);
        return shown != nullptr && shown->GetVisible() && !E2eStatusView()->GetVisible() &&
               shown->GetGroup() == E2eMain()->GetRoot()->GetGroupManager()->GetItem(edited) &&
               shown->GetCaptionBar()->GetLabel() == engine->GetLabel() && shown->GetFixtureGrid()->GetRows() == 5;
    });
    if (!shown) {
        return;
    }
    E2eClickArea(main, window, [&editor] { return static_cast<CArea2*>(editor()->GetOdd()); });
    main.WaitFor("Odd >>: group 3 holds fixtures 1, 3 and 5 and the member grid three rows", [&editor] {
        const CGroup* engine = CApp2::GetEngine()->GetGroupManager()->GetItem(edited);
        const CFixtureManager* fixtures = CApp2::GetEngine()->GetFixtureManager();
        if (engine->GetCount() != 3 || editor()->GetMemberGrid()->GetRows() != 3) {
            return false;
        }
        // Member i must be fixture 2 * i, so members 0, 1 and 2 are fixtures 0, 2 and 4, which are
        // 1, 3 and 5 on the screen. The bar at index 3 is not among them.
        for (unsigned i = 0; i < 3; ++i) {
            if (engine->GetItem(i)->GetLabel() != fixtures->GetItem(2 * i)->GetLabel()) {
                return false;
            }
        }
        return true;
    });
    E2eClickGridRow(main, window, "member 2",
                    [&editor] { return std::pair<CAreaGrid*, int>(editor()->GetMemberGrid(), 1); });
    // Remove works on the selected members, so its button is clicked only after the mirror shows
    // exactly one selected.
    main.WaitFor("the click selects member 2",
                 [] { return E2eMain()->GetRoot()->GetSelectionMember()->GetCount() == 1; });
    E2eClickArea(main, window, [&editor] { return static_cast<CArea2*>(editor()->GetRemove()); });
    main.WaitFor("Remove: group 3 holds two",
                 [] { return CApp2::GetEngine()->GetGroupManager()->GetItem(edited)->GetCount() == 2; });
    CPoint point;
    main.WaitFor("the bar's row in the fixture grid", [&editor, &point] {
        CAreaGrid* grid = editor()->GetFixtureGrid();
        CPrxFixtureManager* fixtures = E2eMain()->GetRoot()->GetFixtureManager();
        const int row = fixtures->IndexOf(fixtures->GetItem(bar, false));
        const CRect rect = grid->GetRectAbsolute();
        // The y adds the caption, the full rows above, half a row and 2 more, less the scroll
        // offset. With a caption of 20, rows of 24, row 3 and no scroll, that is 20 + 2 + 72 + 12
        // = 106 below the grid's top.
        point = CPoint(rect.GetLeft() + grid->GetCellRect(0, row).GetWidth() / 2,
                       rect.GetTop() + static_cast<int>(grid->GetCaptionHeight()) + 2 + row * grid->GetRowHeight() +
                           grid->GetRowHeight() / 2 - grid->GetScroll());
        // A row of -1 means the mirror does not list the bar yet. A point at or below the bottom
        // edge would send the click outside the grid, so that also counts as not ready.
        return row >= 0 && point.GetY() < rect.GetBottom();
    });
    E2eDoubleClickAt(window, point);
    main.WaitFor("a double click on the bar selects its eight parts", [] {
        const CFixture* fixture = CApp2::GetEngine()->GetFixtureManager()->GetItem(bar);
        // The list holds parts, not whole fixtures. It must contain the bar's own eight in their
        // order, and the size is tested first so that the loop stays within the list.
        const std::vector<CFixtureSub*> selected = CApp2::GetEngine()->GetSelectionFixture()->GetList();
        if (selected.size() != 8) {
            return false;
        }
        for (unsigned i = 0; i < 8; ++i) {
            if (selected[i] != fixture->GetItem(i)) {
                return false;
            }
        }
        return true;
    });
    E2eKey(window, "Escape");
    main.WaitFor("Escape shows the status view again, group tile 3 with two member tiles", [&editor] {
        // Two member tiles are the three that Odd >> added less the one removed, so the tile has
        // followed the edits made in the other window.
        auto* tile = static_cast<CBlockGroup*>(E2eStatusTile(&E2eGroupGrid, edited));
        return !editor()->GetVisible() && E2eStatusView()->GetVisible() && tile != nullptr &&
               tile->GetMemberTiles().size() == 2;
    });

    // Left as found.
    main.WaitFor("group 3 emptied", [] {
        E2eMain()->GetRoot()->GetGroupManager()->GetItem(edited)->Clear();
        return CApp2::GetEngine()->GetGroupManager()->GetItem(edited)->GetCount() == 0;
    });
    // The count is in fixtures, so the bar adds one to the five and not eight.
    E2eUnpatchAll(main, window, 5);
}

// The display's buttons drawn pressed, or held in the engine's mirror.
std::vector<unsigned> E2eDisplayButtonsDown() {
    std::vector<unsigned> down;
    for (unsigned button = 0; button < CAreaDisplay::c_buttons; ++button) {
        const auto number = static_cast<TDashDisplayButton>(button);
        // A button is listed once if either its drawn state or the mirror's state is down. An
        // empty result therefore needs both to be released, which catches a button that looks
        // released but is still held in the mirror.
        if (E2eMain()->GetDisplay()->GetButton(button)->GetDown() ||
            E2eMain()->GetRoot()->GetDashboardDisplay()->GetDown(number)) {
            down.push_back(button);
        }
    }
    return down;
}

// A click on a tab button without a tab leaves nothing pressed, and the
// next click on that button in a view where it is a tab opens its page at
// once.
void E2eChecksTabs(CE2eMainThread& main, const std::string& window) {
    // Status's fourth tab and Memories' second have no tab.
    const struct {
        const char* key;
        TDashDisplayButton view;
        // A tab button that has no tab in this view. It must be disabled there, which the first
        // wait checks.
        TDashDisplayButton unused;
    } steps[] = {{"F5", ddbStatus, ddbTab3}, {"F8", ddbMemories, ddbTab1}};
    for (const auto& step : steps) {
        E2eKey(window, step.key);
        // Waits for the section and for the disabled button together. A click sent while the
        // buttons still belong to the previous view could land on a real tab.
        main.WaitFor(std::string(step.key) + " shows its section", [&step] {
            return E2eMain()->GetRoot()->GetDashboardDisplay()->GetOn(step.view) &&
                   !E2eMain()->GetDisplay()->GetButton(step.unused)->GetEnabled();
        });
        E2eClickArea(main, window,
                     [&step] { return static_cast<CArea2*>(E2eMain()->GetDisplay()->GetButton(step.unused)); });
        // Starts at 0 for each step and is kept between tries by E2eStaysFor, which wants the
        // condition to last for 25 of them. A single look could come before the click has had any
        // effect.
        int held = 0;
        main.WaitFor(std::string("a click on the unused tab of ") + step.key + " leaves no button pressed",
                     [&held] { return E2eStaysFor(held, 25, E2eDisplayButtonsDown().empty()); });
    }
    // Options' second tab is Communication: one click opens it.
    E2eKey(window, "F12");
    main.WaitFor("F12 shows the options",
                 [] { return E2eMain()->GetRoot()->GetDashboardDisplay()->GetOn(ddbOptions); });
    // This is the button that was clicked without a tab under F8. Here it is a tab, so a press
    // left over from that click would show up as a page that does not open at once.
    E2eClickArea(main, window, [] { return static_cast<CArea2*>(E2eMain()->GetDisplay()->GetButton(ddbTab1)); });
    main.WaitFor("one click on Communication opens its page with nothing left pressed", [] {
        const CArea2* page = E2eMain()->GetDisplay()->GetScreenOfWindow(ddwCommunicationOptions);
        return page != nullptr && page->GetVisible() && E2eDisplayButtonsDown().empty();
    });
    E2eKey(window, "F5");
    main.WaitFor("F5 shows the status view again", [] { return E2eStatusView()->GetVisible(); });
}

} // namespace

void E2eRunStatus(CE2eMainThread& main, std::string& window) {
    // The tab checks come first as they only change views. Each of the other three starts from an
    // empty patch and empties it again at its end, and they record into different places: group 1
    // and palette 1, then palette 2, then group 3.
    E2eChecksTabs(main, window);
    E2eChecksStatus(main, window);
    E2eChecksPalette(main, window);
    E2eChecksGroup(main, window);
}
