// The record road: the record and load questions, the banks, the cuelist
// window, a cue's tasks and action, the cue copy and the dump dialog.

#include "E2eRoads.h"

#include "engine/action/Action.h"
#include "engine/action/SelectionAction.h"
#include "engine/core/Engine.h"
#include "engine/cue/Cue.h"
#include "engine/cue/CueChange.h"
#include "engine/cue/CueManager.h"
#include "engine/cue/CueStream.h"
#include "engine/cue/Cuelist.h"
#include "engine/dashboard/DashboardFixture.h"
#include "engine/programmer/SelectionFixture.h"
#include "gui/screens/console/AreaClipboard.h"
#include "gui/screens/console/AreaDisplay.h"
#include "gui/screens/console/AreaMidSection.h"
#include "gui/screens/console/AreaProgrammerButtons.h"
#include "gui/screens/cue/WindowCuelist.h"
#include "gui/screens/patch/ViewPatch.h"
#include "gui/screens/playback/AreaBankFader.h"
#include "gui/screens/playback/AreaDisplayPlayback.h"
#include "gui/screens/playback/AreaPlaybackFader.h"
#include "gui/screens/playback/DialogDump.h"
#include "gui/screens/programmer/AreaViewProgrammer.h"
#include "gui/screens/tiles/DialogQueryLoad.h"
#include "gui/toolkit/AreaButtonLed.h"
#include "gui/toolkit/AreaButtonSoft.h"
#include "gui/toolkit/AreaFader.h"
#include "gui/toolkit/AreaFaderSoft.h"
#include "gui/toolkit/AreaGridSmart.h"
#include "gui/toolkit/AreaLabel.h"
#include "media/OrvelImageFiles.h"
#include "proxy/ProxyLantara.h"
#include "proxy/action/PrxSelectionAction.h"
#include "proxy/clipboard/PrxClipboard.h"
#include "proxy/cue/PrxCueManager.h"
#include "proxy/cue/PrxPlaybackManager.h"
#include "proxy/cue/PrxSelectionCue.h"
#include "proxy/cue/PrxSelectionCuelist.h"
#include "proxy/dashboard/PrxCommandLine.h"
#include "proxy/dashboard/PrxDashboardBank.h"
#include "proxy/dashboard/PrxDashboardDisplay.h"
#include "proxy/dashboard/PrxDashboardGrid.h"
#include "proxy/dashboard/PrxDashboardPlayback.h"
#include "proxy/dashboard/PrxDashboardProgrammer.h"
#include "proxy/device/PrxDumper.h"
#include "proxy/device/PrxFileManager.h"
#include "proxy/fixture/PrxSelectionFixture.h"
#include "shell/App2.h"
#include "shell/AreaMain.h"

#include <tinyxml.h>

#include <algorithm>
#include <cmath>

namespace {

// The cuelist window with the engine thread running: a new cuelist shown
// in display window 7 gets a cue from a click on Add.
void E2eChecksCuelist(CE2eMainThread& main, const std::string& window) {
    // The condition runs many times, and without this flag each pass would add another cuelist
    // with the same label.
    bool asked = false;
    main.WaitFor("a cuelist made through its mirror reaches the engine and back", [&asked] {
        CPrxCueManager* cuelists = E2eMain()->GetRoot()->GetCueManager();
        if (!asked) {
            cuelists->Add(-1, "E2E");
            asked = true;
        }
        // Found by its label, which the later checks of this road use too: the Tasks check and the
        // action check both work on this cuelist.
        return cuelists->GetItem(std::string("E2E")) != nullptr;
    });
    // The flag is used again for the next request, which must likewise go out just once.
    asked = false;
    main.WaitFor("the selected cuelist shows in the cuelist window", [&asked] {
        CProxyLantara* root = E2eMain()->GetRoot();
        CPrxCuelist* cuelist = root->GetCueManager()->GetItem(std::string("E2E"));
        if (!asked) {
            root->GetSelectionCuelist()->Set(cuelist);
            root->GetDashboardDisplay()->AddWindow(ddwCuelist);
            asked = true;
        }
        // The cast gives null when there is no such screen or it is of another type, so the wait
        // goes on until the cuelist window is really there.
        auto* shown =
            dynamic_cast<CWindowCuelist*>(E2eMain()->GetDisplay()->GetScreenOfWindow(CWindowCuelist::c_window));
        // The window must show this very cuelist: one still showing another would take the click
        // on Add for that other cuelist.
        return shown != nullptr && shown->GetVisible() && shown->GetCuelist() == cuelist &&
               shown->GetAdd()->GetEnabled();
    });
    const CRect add = E2eRectOf(main, [] {
        auto* shown =
            dynamic_cast<CWindowCuelist*>(E2eMain()->GetDisplay()->GetScreenOfWindow(CWindowCuelist::c_window));
        return shown == nullptr ? nullptr : static_cast<CArea2*>(shown->GetAdd());
    });
    E2eRun("timeout 60 xdotool mousemove --window " + window + " " +
           std::to_string(add.GetLeft() + add.GetWidth() / 2) + " " +
           std::to_string(add.GetTop() + add.GetHeight() / 2) + " click 1");
    main.WaitFor("Add in the cuelist window gives the engine's cuelist a cue, shown as a row", [] {
        CPrxCuelist* cuelist = E2eMain()->GetRoot()->GetCueManager()->GetItem(std::string("E2E"));
        auto* shown =
            dynamic_cast<CWindowCuelist*>(E2eMain()->GetDisplay()->GetScreenOfWindow(CWindowCuelist::c_window));
        // A count of exactly 1 works because the cuelist was made new above and starts without
        // cues. The grid's row count shows that the window has followed.
        return cuelist != nullptr && cuelist->GetCountCue() == 1 && shown != nullptr &&
               shown->GetGridCues()->GetRows() == 1;
    });
}

// The fader bank with the engine thread running: a second fader bank
// labelled "B", fader 1 dragged to about 0.6 and Page Up pressed; the
// engine's strip and page come back through the mirrors to the bank.
void E2eChecksBanks(CE2eMainThread& main, const std::string& window) {
    // Asked again every 3 s until the engine's answer shows.
    TE2eAsked asked;
    main.WaitFor("a second fader bank labelled B reaches the engine and back", [&asked] {
        CPrxPlaybackManager* banks = E2eMain()->GetRoot()->GetPlaybackManager();
        const bool ask = E2eAskAgain(asked);
        // Bank 1 is asked for only when the mirror counts more than one fader bank, so the index
        // is never out of range.
        CPrxPlaybackBank* second = banks->GetCount(ptFader) > 1 ? banks->GetItem(ptFader, 1) : nullptr;
        // The two steps need two requests: the bank is added first, and the label is set on a
        // later ask, once the new bank has a mirror to set it on.
        if (ask && second == nullptr) {
            banks->Add(ptFader);
        } else if (ask && second->GetLabel() != "B") {
            second->SetLabel("B");
        }
        // Page 0 is required as the starting point, because Page Up is later expected to lead to
        // page 1.
        return second != nullptr && second->GetLabel() == "B" &&
               E2eMain()->GetRoot()->GetDashboardBankFader()->GetPage() == 0;
    });
    // Grabbed on its cap at the bottom, let go 0.6 of the travel higher.
    CRect rect;
    int cap = 0;
    int travel = 0;
    CPrxDashboardPlayback* strip = nullptr;
    // All the geometry comes from one pass, so rectangle, cap and travel belong together. The
    // strip's pointer is kept to show later that the page change leaves the same mirror object in
    // place.
    main.WaitFor("find fader 1 of the fader bank", [&] {
        CAreaPlaybackFader* fader = E2eMain()->GetBankFader()->GetFader(0);
        if (fader == nullptr || fader->GetPlayback() == nullptr) {
            return false;
        }
        strip = fader->GetPlayback();
        rect = fader->GetFader()->GetRectAbsolute();
        // The cap is located from the fader's present level, so the grab follows the cap wherever
        // it stands.
        cap = fader->GetFader()->CapTop(fader->GetFader()->GetLevel());
        travel = fader->GetFader()->GetTravelBottom() - fader->GetFader()->GetTravelTop();
        return travel > 0;
    });
    const int x = rect.GetLeft() + rect.GetWidth() / 2;
    // Five pixels below the cap's top edge, so that the press falls on the cap and not on its
    // border.
    const int from = rect.GetTop() + cap + 5;
    // Adding 0.5 before the cut rounds to the nearest pixel: a travel of 151 gives 90.6 + 0.5, cut
    // to 91. It is subtracted because y grows downwards.
    const int to = from - static_cast<int>(0.6 * travel + 0.5);
    // The drag has a short first move, a stop half-way and the end point, so the fader sees a path
    // and not one jump.
    E2eRun("timeout 60 xdotool mousemove --window " + window + " " + std::to_string(x) + " " + std::to_string(from) +
           " mousedown 1 mousemove --window " + window + " " + std::to_string(x) + " " + std::to_string(from - 10) +
           " mousemove --window " + window + " " + std::to_string(x) + " " + std::to_string((from + to) / 2) +
           " mousemove --window " + window + " " + std::to_string(x) + " " + std::to_string(to) + " mouseup 1");
    main.WaitFor("dragging fader 1 sets the engine's strip 1, shown back on the fader", [strip] {
        CAreaFader* fader = E2eMain()->GetBankFader()->GetFader(0)->GetFader();
        const float level = E2eMain()->GetRoot()->GetDashboardBankFader()->GetItem(0)->GetLevel(dplIntensity);
        // The band around 0.6 leaves room for pixel rounding and still shuts out the half-way
        // point, which is about 0.3 for a cap that starts at the bottom. The painted level must
        // equal the mirror's exactly.
        return level > 0.5f && level < 0.7f && fader->GetLevelPaint() == level &&
               E2eMain()->GetBankFader()->GetFader(0)->GetPlayback() == strip;
    });

    // Prior is the X keysym name of Page Up.
    E2eRun("timeout 60 xdotool key --window " + window + " Prior");
    main.WaitFor("Page Up shows the engine's page 2 \"2:B\" on the same eight strips", [strip] {
        CAreaBankFader* faders = E2eMain()->GetBankFader();
        CPrxDashboardBank* bank = E2eMain()->GetRoot()->GetDashboardBankFader();
        // Pages are counted from 0, so page 1 is shown as "2". The button must be up again, which
        // shows that the key's release has arrived too.
        return bank->GetPage() == 1 && faders->GetDisplay()->GetLabel()->GetLabel() == "2:B" &&
               faders->GetFader(0)->GetPlayback() == strip && bank->GetItem(0) == strip &&
               !faders->GetBankUp()->GetDown();
    });
    main.WaitFor("the page's strip 1 shows its own level", [] {
        const float level = E2eMain()->GetRoot()->GetDashboardBankFader()->GetItem(0)->GetLevel(dplIntensity);
        // A strip whose level is negative is expected to be painted at 0: a mirror level of -1 has
        // to read 0 on the fader, and 0.6 has to read 0.6.
        return E2eMain()->GetBankFader()->GetFader(0)->GetFader()->GetLevelPaint() == (level < 0.0f ? 0.0f : level);
    });
}

// The dump dialog with the engine thread running: the command line arms the
// dumper and the display opens the dialog; Next starts the recording and
// Cancel ends it, which removes the dialog.
CDialogDump* E2eDumpDialog() {
    // Null when no dump dialog is open, which the checks below use both to wait for it and to see
    // it gone.
    return dynamic_cast<CDialogDump*>(E2eMain()->GetDisplay()->GetDumpDialog());
}

// This check takes no window id because it moves no mouse: the line goes in through the command
// line's mirror and the buttons are pressed by calls.
void E2eChecksDump(CE2eMainThread& main) {
    bool asked = false;
    main.WaitFor("\"dump 3 PB1.2\" arms the dumper for track 3 and opens the dump dialog", [&asked] {
        CProxyLantara* root = E2eMain()->GetRoot();
        // Bank, text and Enter go out together on the first pass only. A second Enter would ask
        // for the dump again.
        if (!asked) {
            // A fresh start holds no bank until a show is made; the operator
            // adds one, which the engine takes before the line.
            root->GetPlaybackManager()->Add(ptButton);
            root->GetCommandLine()->Feed("dump 3 PB1.2");
            root->GetCommandLine()->Enter();
            asked = true;
        }
        const CPrxDumper* dumper = root->GetDumper();
        // Tracks are counted from 1 in the command line and from 0 in the dumper, so "dump 3"
        // gives index 2. Next must be enabled because the following step presses it.
        return dumper->GetState() == dmpArmed && dumper->GetRecordingIndex() == 2 && E2eDumpDialog() != nullptr &&
               E2eDumpDialog()->GetNext()->GetEnabled();
    });
    asked = false;
    main.WaitFor("Next in the dump dialog starts the recording", [&asked] {
        // The flag is set only when the dialog was there to be pressed, so a pass without a dialog
        // does not use up the one click.
        if (!asked && E2eDumpDialog() != nullptr) {
            E2eDumpDialog()->GetNext()->ClickDown();
            // Press and release together make the click; a press alone would leave the button held
            // down.
            E2eDumpDialog()->GetNext()->ClickUp();
            asked = true;
        }
        return E2eMain()->GetRoot()->GetDumper()->GetState() == dmpCreating;
    });
    asked = false;
    main.WaitFor("Cancel in the dump dialog ends the dump and removes the dialog", [&asked] {
        if (!asked && E2eDumpDialog() != nullptr) {
            E2eDumpDialog()->GetCancel()->ClickDown();
            E2eDumpDialog()->GetCancel()->ClickUp();
            asked = true;
        }
        const CPrxDumper* dumper = E2eMain()->GetRoot()->GetDumper();
        // The state, the active flag and the dialog are tested together, so a dialog that closes
        // while the dump still runs does not pass.
        return dumper->GetState() == dmpIdle && !dumper->GetActive() && E2eDumpDialog() == nullptr;
    });
}

} // namespace

CDialogQueryLoad* E2eLoadQuestion() {
    // Placed between the two unnamed namespaces, so the function has external linkage and other
    // source files can call it.
    return dynamic_cast<CDialogQueryLoad*>(E2eMain()->GetDisplay()->GetLoadQuestion());
}

namespace {

// The record and load questions with the engine thread running: two
// factory dimmers patched through the patch view and selected, DIMM raised,
// Record and the arrow of fader strip 1 record a first cue without a
// question; again with DIMM changed the record question opens over the
// display and Enter appends a second cue; Load and the same arrow open the
// load question, and a double click on cue 2 loads its level. The patch and
// the playback are left as found.
void E2eChecksRecordLoad(CE2eMainThread& main, const std::string& window) {
    // The check ends by clearing fader playback 1 and deleting each fixture in the patch. It
    // therefore runs only where both start empty, and leaves a show that is already loaded alone.
    if (!E2ePatchTypes().empty() || E2eStripCuelist() != nullptr) {
        std::printf("record and load questions skipped: the patch or fader playback 1 is not empty\n");
        return;
    }
    E2eKey(window, "F11");
    main.WaitFor("F11 shows the patch view", [] { return E2ePatchView() != nullptr && E2ePatchView()->GetVisible(); });
    E2eKey(window, "Insert");
    // Without the picker the text and keys that follow would go to whatever has the focus, so the
    // check stops here.
    if (!main.WaitFor("Insert opens the add picker", [] {
            CViewPatch* view = E2ePatchView();
            return view != nullptr && view->GetDialogAdd() != nullptr;
        })) {
        return;
    }
    E2eRun("timeout 60 xdotool type --window " + window + " gen");
    E2eClickGridRow(main, window, "Dimmer", [] { return E2ePickerRow(CDialogPersonality::plModel, "Dimmer"); });
    main.WaitFor("the click chooses Dimmer", [] {
        bool chosen = false;
        // The flag is set by the helper through the pointer, so it is made new on each pass and
        // read only after the row has been found.
        return E2ePickerRow(CDialogPersonality::plModel, "Dimmer", &chosen).first != nullptr && chosen;
    });
    E2eRun("timeout 60 xdotool type --window " + window + " +");
    E2eKey(window, "Return");
    const bool patched = main.WaitFor("two Generic Dimmers are patched through the patch view", [] {
        const std::vector<std::string> types = E2ePatchTypes();
        // Searching backwards from position 0 makes rfind a prefix test: whatever follows
        // "Generic/Dimmer/" is accepted, and both entries have to match.
        return types.size() == 2 && types[0].rfind("Generic/Dimmer/", 0) == 0 &&
               types[1].rfind("Generic/Dimmer/", 0) == 0;
    });
    // Everything after this needs the two dimmers, so a failed patch ends the check at once.
    if (!patched) {
        return;
    }
    E2eKey(window, "ctrl+a");
    main.WaitFor("Ctrl+A selects both dimmers", [] {
        // The engine's selection is read besides the mirror's, as the engine is what programs and
        // records the selected fixtures.
        return E2eMain()->GetRoot()->GetSelectionFixture()->GetCountFixture() == 2 &&
               CApp2::GetEngine()->GetSelectionFixture()->GetList().size() == 2;
    });
    main.WaitFor("the panel's DIMM fader is enabled", [] {
        CAreaViewProgrammer* panel = E2eProgrammerPanel();
        return panel != nullptr && panel->GetPage() == ppBeam && panel->GetFader(atDimmer)->GetVisible() &&
               panel->GetFader(atDimmer)->GetEnabled();
    });
    const CRect fader = E2eRectOf(main, [] { return static_cast<CArea2*>(E2eProgrammerPanel()->GetFader(atDimmer)); });
    const int x = fader.GetLeft() + fader.GetWidth() / 2;
    // Both arguments are pixels below the fader's top. With a height of 200, drag(150, 40) presses
    // at 150, passes 95 and lets go at 40.
    const auto drag = [&](int from, int to) {
        E2eRun("timeout 60 xdotool mousemove --window " + window + " " + std::to_string(x) + " " +
               std::to_string(fader.GetTop() + from) + " mousedown 1 mousemove --window " + window + " " +
               std::to_string(x) + " " + std::to_string(fader.GetTop() + (from + to) / 2) + " mousemove --window " +
               window + " " + std::to_string(x) + " " + std::to_string(fader.GetTop() + to) + " mouseup 1");
    };
    const int h = static_cast<int>(fader.GetHeight());
    // The level a drag ending `to` pixels below the fader's top leaves, as
    // the fader maps its travel. A drag passes a level half-way, which a
    // busy engine may hold for a while: a wait for any new level could take
    // that one instead of the one the cue then records.
    const auto ends_at = [](float level, int to) {
        const CAreaViewProgrammer* panel = E2eProgrammerPanel();
        const CAreaFaderSoft* dimmer = panel != nullptr ? panel->GetFader(atDimmer) : nullptr;
        if (dimmer == nullptr) {
            return false;
        }
        // The travel is a part of the fader's height, and its ends are taken from the fader itself
        // because they do not have to match the area's edges.
        const auto [start, end] = dimmer->GetActiveArea();
        // Subtracted from 1 because y grows downwards. With a travel from 10 to 210 and `to` at 50
        // the share is 1 - 40 / 200 = 0.8. A drag that ends above the travel, at 5, gives 1.025,
        // which the clamp brings back to 1.
        const float share = 1.0f - static_cast<float>(to - start) / static_cast<float>(end - start);
        const float wanted = std::clamp(share, 0.0f, 1.0f) * (dimmer->GetMax() - dimmer->GetMin()) + dimmer->GetMin();
        return std::abs(level - wanted) < 0.005f;
    };
    float first = -1.0f;
    drag(h * 3 / 4, h / 5);
    if (!main.WaitFor("DIMM raised programs both dimmers in the engine", [&first, &ends_at, h] {
            // Written on each pass, so it ends up as the level the wait accepted, the one the
            // first cue then records.
            first = E2eDimmerLevel();
            return first > 0.3f && ends_at(first, h / 5);
        })) {
        return;
    }
    // The wait between the two clicks matters: the arrow means "record here" only while Record is
    // lit, and the light comes back from the engine.
    const auto record = [&main, &window] {
        E2eClickArea(main, window, [] {
            return static_cast<CArea2*>(E2eMain()->GetMidSection()->GetProgrammerButtons()->GetButton(dpbRecord));
        });
        main.WaitFor("Record is lit", [] { return E2eMain()->GetRoot()->GetDashboardProgrammer()->GetOn(dpbRecord); });
        E2eClickArea(main, window,
                     [] { return static_cast<CArea2*>(E2eMain()->GetBankFader()->GetFader(0)->GetArrow()); });
    };
    record();
    int held = 0;
    const bool recorded =
        main.WaitFor("the arrow of strip 1 gives its playback a cuelist of one cue, no question, Record out", [&held] {
            CCuelist* cuelist = E2eStripCuelist();
            // That no question opens has to hold for a while, since it could still appear after
            // the cue has arrived. The counter `held` carries that from pass to pass.
            return E2eStaysFor(held, 10,
                               cuelist != nullptr && cuelist->GetCountCue() == 1 && E2eRecordQuestion() == nullptr &&
                                   !E2eMain()->GetRoot()->GetDashboardFixture()->GetQueryRecord() &&
                                   !E2eMain()->GetRoot()->GetDashboardProgrammer()->GetOn(dpbRecord));
        });
    // The steps after this append to and load from this cuelist, so they make no sense without it.
    if (!recorded) {
        return;
    }

    float second = -1.0f;
    drag(h / 5, h / 2);
    main.WaitFor("DIMM changed", [&first, &second, &ends_at, h] {
        second = E2eDimmerLevel();
        // The second level has to differ from the first by more than 0.05, so that the later load
        // can tell cue 2 from cue 1. A negative level is not taken as one.
        return second >= 0.0f && std::abs(second - first) > 0.05f && ends_at(second, h / 2);
    });
    record();
    main.WaitFor("the record question opens over the display with Append marked", [] {
        CDialogQuery* question = E2eRecordQuestion();
        // The question must be the display's popup, with Append as its default button and drawn
        // with a white pen. Its grid holds one row, the cue recorded before.
        return question != nullptr && E2eMain()->GetDisplay()->GetPopup() == question &&
               question->GetDefaultButton() == question->GetAppendButton() &&
               question->GetAppendButton()->GetColourPen() == CColour8(255, 255, 255, 255) &&
               question->GetCueGrid()->GetRows() == 1;
    });
    // Return presses the default button, so the wait above has to settle first that this is
    // Append.
    E2eKey(window, "Return");
    main.WaitFor("Enter: the engine's cuelist holds two cues and the question is gone", [] {
        CCuelist* cuelist = E2eStripCuelist();
        // The query flag is checked in the mirror and in the engine, as the dialog could close
        // while the engine still waits for an answer.
        return cuelist != nullptr && cuelist->GetCountCue() == 2 && E2eRecordQuestion() == nullptr &&
               !E2eMain()->GetRoot()->GetDashboardFixture()->GetQueryRecord() &&
               !CApp2::GetEngine()->GetDashboardFixture()->GetQueryRecord();
    });

    // Another level first, so that the load is seen.
    drag(h / 2, h * 4 / 5);
    main.WaitFor("DIMM changed again", [&second, &ends_at, h] {
        const float level = E2eDimmerLevel();
        // This level lies more than 0.05 from cue 2's. The test after the load allows 0.01, so it
        // cannot pass unless the load really changed the level.
        return level >= 0.0f && std::abs(level - second) > 0.05f && ends_at(level, h * 4 / 5);
    });
    E2eClickArea(main, window, [] {
        return static_cast<CArea2*>(E2eMain()->GetMidSection()->GetProgrammerButtons()->GetButton(dpbLoad));
    });
    main.WaitFor("Load is lit", [] { return E2eMain()->GetRoot()->GetDashboardProgrammer()->GetOn(dpbLoad); });
    E2eClickArea(main, window, [] { return static_cast<CArea2*>(E2eMain()->GetBankFader()->GetFader(0)->GetArrow()); });
    CPoint cue;
    main.WaitFor("the load question lists both cues", [&cue] {
        CDialogQueryLoad* question = E2eLoadQuestion();
        CAreaGrid* grid = question == nullptr ? nullptr : question->GetCueGrid();
        if (grid == nullptr || grid->GetRows() != 2 || E2eMain()->GetDisplay()->GetPopup() != question) {
            return false;
        }
        // A framed grid has its rows below the caption and 2 pixels more. With a caption of 20,
        // rows of 18 and no scrolling, the middle of the second row lies at 22 + 18 + 9 = 49.
        const int top = grid->GetFramed() ? static_cast<int>(grid->GetCaptionHeight()) + 2 : 0;
        const CPoint local(grid->GetCellRect(0, 1).GetWidth() / 2,
                           top + grid->GetRowHeight() + grid->GetRowHeight() / 2 - grid->GetScroll());
        unsigned column = 0;
        int hit = -1;
        // The grid's own mapping has the last word: the point is accepted only when it falls into
        // row 1, which is cue 2.
        grid->PointToCell(local, column, hit);
        const CRect rect = grid->GetRectAbsolute();
        // The point is turned from the grid's coordinates into the window's, and the value of the
        // last pass is what the double click uses.
        cue = CPoint(rect.GetLeft() + local.GetX(), rect.GetTop() + local.GetY());
        return hit == 1;
    });
    E2eDoubleClickAt(window, cue);
    main.WaitFor("a double click on cue 2: the engine's programmer holds cue 2's level, the question is gone",
                 [&second] {
                     return std::abs(E2eDimmerLevel() - second) < 0.01f && E2eLoadQuestion() == nullptr &&
                            !CApp2::GetEngine()->GetDashboardFixture()->GetQueryLoad();
                 });

    // Left as found: fader playback 1 runs nothing, the patch is empty.
    int frames = 0;
    main.WaitFor("fader playback 1 cleared", [&frames] {
        CProxyLantara* root = E2eMain()->GetRoot();
        CPrxDashboardPlayback* strip = root->GetDashboardBankFader()->GetItem(0);
        // The strip is only a view of a playback, so the playback to clear is found through the
        // index the strip carries.
        CPrxPlayback* playback = strip == nullptr
                                     ? nullptr
                                     : root->GetPlaybackManager()->GetItemPlayback(ptFader, strip->GetIndexPlayback());
        // Asked on passes 0, 25, 50 and so on, which leaves the engine time to answer. The counter
        // stands first in the condition, so it moves on even when there is no playback to clear.
        if (frames++ % 25 == 0 && playback != nullptr && E2eStripCuelist() != nullptr) {
            playback->Clear();
        }
        return E2eStripCuelist() == nullptr;
    });
    E2eKey(window, "ctrl+a");
    // Delete removes the selection, so both dimmers must be in it before the key is sent.
    main.WaitFor("Ctrl+A selects the two",
                 [] { return E2eMain()->GetRoot()->GetSelectionFixture()->GetCountFixture() == 2; });
    E2eKey(window, "Delete");
    // The patch and the grid are both checked, so the view has to drop its rows as well.
    main.WaitFor("the patch is empty again",
                 [] { return E2ePatchTypes().empty() && E2ePatchView()->GetGrid()->GetRows() == 0; });
}

// The cuelist window's Tasks column with the engine thread running: the
// E2E cuelist's cue, whose action has no task, reads "-"; two tasks added to
// that action by items through the root make it read "2", and the cell on
// the screen changes with it.
void E2eChecksCueTasks(CE2eMainThread& main, const std::string& window) {
    // Asks the window for the cell's text by the same call that serves its grid. An empty text
    // means that the window or the row is not there, which differs from "-" for an action without
    // tasks.
    const auto tasks_text = [] {
        auto* shown =
            dynamic_cast<CWindowCuelist*>(E2eMain()->GetDisplay()->GetScreenOfWindow(CWindowCuelist::c_window));
        std::string text;
        if (shown == nullptr || !shown->GetVisible() || shown->GetGridCues()->GetRows() < 1) {
            return text;
        }
        CColour8 colour;
        bool highlighted = false;
        std::vector<COrvelImage> icons;
        float progress = 0.0f;
        shown->OnGetCell(shown->GetGridCues(), CWindowCuelist::ccTasks, 0, text, colour, highlighted, icons, progress);
        return text;
    };
    CRect cell;
    main.WaitFor("the cue's Tasks column reads - while its action has no task", [&] {
        if (tasks_text() != "-") {
            return false;
        }
        // The cast needs no null test here, since "-" can only have come from this same window in
        // the line above.
        CAreaGrid* grid =
            dynamic_cast<CWindowCuelist*>(E2eMain()->GetDisplay()->GetScreenOfWindow(CWindowCuelist::c_window))
                ->GetGridCues();
        const CRect area = grid->GetRectAbsolute();
        const CRect column = grid->GetCellRect(CWindowCuelist::ccTasks, 0);
        // The rectangle is that of row 0 in window coordinates: below the caption and its 2
        // pixels, and right of the frame's gutter. With the grid at top 50 and a caption of 20,
        // the row starts at 72.
        cell.Init(area.GetLeft() + CAreaGrid::c_frame_gutter + column.GetLeft(),
                  area.GetTop() + static_cast<int>(grid->GetCaptionHeight()) + 2, static_cast<int>(column.GetWidth()),
                  grid->GetRowHeight());
        return true;
    });
    // The cell as the screen shows it: what a test of the cell's text alone
    // misses is a row never painted again.
    const std::filesystem::path shot = std::filesystem::path(std::getenv("HOME")) / "cue-tasks.png";
    // Each call takes a new screenshot into the same file and keeps only the cell, so changes
    // elsewhere in the window do not count.
    const auto painted = [&] {
        E2eShot(window, shot);
        COrvelImage image;
        COrvelImageFiles::Load(image, shot);
        return image.Crop(cell);
    };
    // Taken before the tasks are sent; a later picture could already show the new count.
    const COrvelImage before = painted();
    bool sent = false;
    main.WaitFor("two tasks added to the cue's action through the root make its Tasks column read 2", [&] {
        // The flag is set after the macro has gone out, so a pass that does not find the cuelist
        // tries again.
        if (!sent) {
            CProxyLantara* root = E2eMain()->GetRoot();
            const CPrxCuelist* cuelist = root->GetCueManager()->GetItem(std::string("E2E"));
            if (cuelist == nullptr) {
                return false;
            }
            CCmdMacro macro;
            for (const TActionTaskType type : {attPlaybackFader, attPlaybackButton}) {
                CCmdItem item(TCmdRecepient::CueAction, TCmdCommand::Add);
                // The action is addressed through its cue: the cuelist's index first, then cue 0
                // below it.
                item.SetIndex(cuelist->GetIndex());
                item.SetIndexSub(0);
                item.SetArgument1(CArg(static_cast<unsigned>(type)));
                macro.Add(item);
            }
            root->SendToEngine(macro);
            sent = true;
        }
        return tasks_text() == "2";
    });
    // Answered after a frame: the change's own frame has been painted.
    int frames = 0;
    // True on the third pass, as the counter is raised before it is compared.
    main.WaitFor("two frames more", [&frames] { return ++frames > 2; });
    // An empty first picture counts as a failure, because there would be nothing to compare with.
    // Equal pictures mean that the text changed but the row was not painted again.
    if (before.GetSize() == 0 || painted() == before) {
        main.Fail("the cue's Tasks cell on the screen shows its new task count");
    } else {
        // This result is printed by hand because the pictures are compared just once, not in a
        // wait.
        std::printf("ok     the cue's Tasks cell on the screen shows its new task count\n");
    }
}

// The cuelist window's Change on a cue's Tasks cell with the engine thread
// running: the E2E cuelist's first cue picked in its Tasks cell, Change
// pressed; the engine's action selection then holds that cue's action, and
// its mirror shows it.
void E2eChecksCueActionSelected(CE2eMainThread& main, const std::string& window) {
    // Looked up again on each use, so no pointer to the window is held between the waits.
    const auto shown = [] {
        return dynamic_cast<CWindowCuelist*>(E2eMain()->GetDisplay()->GetScreenOfWindow(CWindowCuelist::c_window));
    };
    CRect cell;
    main.WaitFor("find the first cue's Tasks cell", [&] {
        CWindowCuelist* window_cuelist = shown();
        if (window_cuelist == nullptr || window_cuelist->GetGridCues()->GetRows() < 1) {
            return false;
        }
        CAreaGrid* grid = window_cuelist->GetGridCues();
        const CRect area = grid->GetRectAbsolute();
        const CRect column = grid->GetCellRect(CWindowCuelist::ccTasks, 0);
        cell.Init(area.GetLeft() + CAreaGrid::c_frame_gutter + column.GetLeft(),
                  area.GetTop() + static_cast<int>(grid->GetCaptionHeight()) + 2, static_cast<int>(column.GetWidth()),
                  grid->GetRowHeight());
        return true;
    });
    // The click has to fall into the Tasks column and not just into the row, as Change is to act
    // on the picked column.
    E2eClickAt(window, cell.GetLeft() + cell.GetWidth() / 2, cell.GetTop() + cell.GetHeight() / 2);
    main.WaitFor("the picked Tasks cell of the selected cue enables Change", [&] {
        CWindowCuelist* window_cuelist = shown();
        return window_cuelist != nullptr &&
               window_cuelist->GetGridCues()->GetSelectionRect().GetLeft() == CWindowCuelist::ccTasks &&
               E2eMain()->GetRoot()->GetSelectionCue()->GetCount() == 1 && window_cuelist->GetChange()->GetEnabled();
    });
    E2eClickArea(main, window, [shown] {
        CWindowCuelist* window_cuelist = shown();
        return window_cuelist == nullptr ? nullptr : static_cast<CArea2*>(window_cuelist->GetChange());
    });
    main.WaitFor("Change on the Tasks cell selects the cue's action in the engine and its mirror", [] {
        CProxyLantara* root = E2eMain()->GetRoot();
        const CPrxCuelist* cuelist = root->GetCueManager()->GetItem(std::string("E2E"));
        CEngine* engine = CApp2::GetEngine();
        // The engine is read directly further down, so each pointer on the way is tested first.
        if (cuelist == nullptr || cuelist->GetCountCue() < 1 || engine == nullptr ||
            engine->GetSelectionAction() == nullptr) {
            return false;
        }
        const std::vector<CAction*>& selected = engine->GetSelectionAction()->GetList();
        // Comparing with a list of one pointer asks two things at once: exactly one action is
        // selected, and it is the same mirror object the cue holds. On the engine's side the
        // action is followed back to its cue, as its label and index identify it there.
        return root->GetSelectionAction()->GetList() == std::vector<CPrxAction*>{cuelist->GetItemCue(0)->GetAction()} &&
               selected.size() == 1 && selected.front()->GetCue() != nullptr &&
               selected.front()->GetCue()->GetCuelist()->GetLabel() == "E2E" &&
               selected.front()->GetCue()->GetIndex() == 0;
    });
    // Left as found: the action window would otherwise stay on the stack it
    // opened on, over what later checks expect there.
    bool closed = false;
    main.WaitFor("the action window closed", [&closed] {
        // Closed just once: another Close on a later pass could take away the window that lies
        // beneath.
        if (!closed) {
            E2eMain()->GetRoot()->GetDashboardDisplay()->Close();
            closed = true;
        }
        return E2eMain()->GetRoot()->GetDashboardDisplay()->GetWindow() != ddwAction;
    });
}

// Copying a cue in the cuelist window with the engine thread running: a
// cuelist whose cue 1 has change times of its own, a palette reference and
// a cue-action task, shown in display window 7; cue 1 selected, Copy on the
// clipboard panel lights Paste, Paste gives the engine's cuelist a cue 2
// whose saved element is cue 1's but for its number; Cut of cue 2 removes
// it and Paste brings it back. `shot`, when given, is called with the
// window after the first paste.
CWindowCuelist* E2eCueCopyWindow() {
    return dynamic_cast<CWindowCuelist*>(E2eMain()->GetDisplay()->GetScreenOfWindow(CWindowCuelist::c_window));
}

// The mirror of cue `index` of "Cue Copy" once it holds what the engine's
// does: two changes, the first with its own fade out, and one task.
bool E2eCueCopyMirrored(unsigned index) {
    // Called with index 0 before the copy and with index 1 after the paste, so the pasted cue is
    // held to the same content as the first.
    const CPrxCuelist* mirror = E2eMain()->GetRoot()->GetCueManager()->GetItem(std::string("Cue Copy"));
    const CPrxCue* cue = mirror != nullptr ? mirror->GetItemCue(index) : nullptr;
    // Exactly one stream is required, as the cuelist is given a single target.
    const CPrxCueStream* stream = cue != nullptr && cue->GetCount() == 1 ? cue->GetItem(0) : nullptr;
    return stream != nullptr && stream->GetCount() == 2 && stream->GetItem(0)->GetFadeOut() == CTime(2.5) &&
           stream->GetItem(1)->GetPaletteIndex() == 1 && cue->GetAction()->GetCount() == 1;
}

CCuelist* E2eCueCopyList() {
    // Reads the engine's own cuelist, not a mirror. Null stands for no engine or no such cuelist
    // yet.
    CEngine* engine = CApp2::GetEngine();
    return engine == nullptr ? nullptr : engine->GetCueManager()->GetItem(std::string("Cue Copy"));
}

// The cue elements of the cuelist "Cue Copy" in a saved show, numbers left
// out; empty when the file cannot be read yet.
std::vector<std::string> E2eCueCopySaved(const std::filesystem::path& file) {
    std::vector<std::string> cues;
    TiXmlDocument document;
    // A file that is not there or does not parse gives the empty list, and the caller's wait reads
    // it again.
    if (!document.LoadFile(file.string().c_str()) || document.RootElement() == nullptr) {
        return cues;
    }
    // Held in a std::function because the lambda calls itself. It searches depth first, so the
    // cuelist is found at any level of the show file.
    std::function<const TiXmlElement*(const TiXmlElement*)> find = [&find](const TiXmlElement* element) {
        for (const TiXmlElement* child = element->FirstChildElement(); child != nullptr;
             child = child->NextSiblingElement()) {
            // Attribute gives null for an element without a label, so it is tested before a string
            // is made from it.
            const char* label = child->Attribute("label");
            if (child->ValueStr() == "cuelist" && label != nullptr && std::string(label) == "Cue Copy") {
                return child;
            }
            if (const TiXmlElement* found = find(child)) {
                return found;
            }
        }
        // The cast gives this return the same type as the others; a plain nullptr would make the
        // lambda's deduced return type conflict.
        return static_cast<const TiXmlElement*>(nullptr);
    };
    const TiXmlElement* cuelist = find(document.RootElement());
    const TiXmlElement* list = cuelist != nullptr ? cuelist->FirstChildElement("cues") : nullptr;
    for (const TiXmlElement* cue = list != nullptr ? list->FirstChildElement("cue") : nullptr; cue != nullptr;
         cue = cue->NextSiblingElement("cue")) {
        // The number is taken out of a copy, because it differs between cue 1 and cue 2 and would
        // make each comparison of the two fail.
        TiXmlElement copy(*cue);
        copy.RemoveAttribute("number");
        // Printed to text, so that two cues can be compared with all their attributes and children
        // as plain strings.
        TiXmlPrinter printer;
        copy.Accept(&printer);
        cues.push_back(printer.CStr());
    }
    return cues;
}

} // namespace

void E2eChecksCueCopy(CE2eMainThread& main, const std::string& window, const std::function<void()>& shot) {
    // Step 0 asks for the cuelist, step 1 fills it once its mirror is there, and step 2 only
    // waits. Each request goes out once, however often the condition runs.
    int step = 0;
    main.WaitFor("a cuelist whose cue 1 has change times, a palette and a cue-action task", [&step] {
        CProxyLantara* root = E2eMain()->GetRoot();
        CPrxCuelist* mirror = root->GetCueManager()->GetItem(std::string("Cue Copy"));
        if (step == 0) {
            root->GetCueManager()->Add(-1, "Cue Copy");
            step = 1;
        } else if (step == 1 && mirror != nullptr) {
            // The engine's items address the cuelist by index, and the index is known only once
            // the mirror exists.
            const int list = mirror->GetIndex();
            CCmdMacro macro;
            const auto add = [&macro](TCmdRecepient recipient, TCmdCommand command, std::initializer_list<int> path,
                                      const CArg& first, const CArg& second = CArg()) {
                CCmdItem item(recipient, command);
                unsigned level = 0;
                for (int index : path) {
                    // Each number of the path goes one level deeper: {list, 0, 0, 1} means the
                    // cuelist, its cue 0, that cue's stream 0 and change 1 in it.
                    item.SetIndex(level++, index);
                }
                item.SetArgument1(first);
                item.SetArgument2(second);
                macro.Add(item);
            };
            // The order of these items matters, because later ones address by index what earlier
            // ones create: first the target, then the cue, then its changes, then the settings of
            // each change.
            add(TCmdRecepient::CueList, TCmdCommand::AddTarget, {list}, CArg(std::string("Copy Spot")));
            add(TCmdRecepient::CueList, TCmdCommand::Add, {list, -1}, CArg(false));
            // The dimmer goes in first and becomes change 0, which the three times below belong
            // to. The zoom follows as change 1 and takes the palette reference.
            add(TCmdRecepient::CueStream, TCmdCommand::Add, {list, 0, 0}, CArg(static_cast<unsigned>(atDimmer)),
                CArg(0.5f));
            add(TCmdRecepient::CueChange, TCmdCommand::SetDelay, {list, 0, 0, 0}, CArg(CTime(0.5)));
            add(TCmdRecepient::CueChange, TCmdCommand::SetFadeIn, {list, 0, 0, 0}, CArg(CTime(1.5)));
            add(TCmdRecepient::CueChange, TCmdCommand::SetFadeOut, {list, 0, 0, 0}, CArg(CTime(2.5)));
            add(TCmdRecepient::CueStream, TCmdCommand::Add, {list, 0, 0}, CArg(static_cast<unsigned>(atZoom)),
                CArg(0.25f));
            add(TCmdRecepient::CueChange, TCmdCommand::ccSetPaletteIndex, {list, 0, 0, 1}, CArg(1.0f));
            add(TCmdRecepient::CueAction, TCmdCommand::Add, {list, 0}, CArg(static_cast<unsigned>(attTempo)));
            root->SendToEngine(macro);
            // Selecting the cuelist and opening the window come after the filling, so the window
            // is brought up for this cuelist and not for the one before it.
            root->GetSelectionCuelist()->Set(mirror);
            root->GetDashboardDisplay()->AddWindow(ddwCuelist);
            step = 2;
        }
        // Copied from the mirrors: they must hold what the engine holds. The
        // window may still show the targets of a cuelist before.
        CWindowCuelist* shown = E2eCueCopyWindow();
        if (step == 2 && shown != nullptr && shown->GetMode() != vclmCues) {
            bool handled = false;
            // Tab switches the window's mode. It is sent again on each pass until the cues are
            // shown, since the grid's rows are cues only in that mode.
            shown->OnKeyDown(CWindowCuelist::c_key_tab, handled);
        }
        return step == 2 && E2eCueCopyMirrored(0) && shown != nullptr && shown->GetVisible() &&
               shown->GetCuelist() == mirror && shown->GetGridCues()->GetRows() == 1;
    });
    // Gives back a lookup for E2eClickGridRow, with the row captured by value so that the lookup
    // can outlive this call. Rows count from 0, so cue 2 is row 1.
    const auto cue_row = [](int row) {
        return [row] {
            CWindowCuelist* shown = E2eCueCopyWindow();
            return std::pair<CAreaGrid*, int>(shown == nullptr ? nullptr : shown->GetGridCues(), row);
        };
    };
    // True only when this one cue is selected, because Copy and Cut are meant to take just that
    // cue.
    const auto selected = [](int row) {
        const CPrxSelectionCue* selection = E2eMain()->GetRoot()->GetSelectionCue();
        const std::vector<CPrxCue*> cues = selection->GetList();
        return cues.size() == 1 && cues.front() != nullptr && cues.front()->GetIndex() == row;
    };
    const auto key = [](CAreaClipboard::TClipboardKey which) {
        return [which] { return static_cast<CArea2*>(E2eMain()->GetClipboard()->GetKey(which)); };
    };
    // The panel lights Paste while the clipboard holds anything.
    const auto paste_lit = [] { return g_clipboard->GetCount() > 0; };
    // Emptied first, so that the lit Paste later on can only come from Copy and not from something
    // left by an earlier check.
    main.WaitFor("the clipboard emptied, Paste dark", [&paste_lit] {
        g_clipboard->Clear();
        return !paste_lit();
    });
    E2eClickGridRow(main, window, "cue 1 of Cue Copy", cue_row(0));
    main.WaitFor("a click on cue 1 selects it", [&selected] { return selected(0); });
    E2eClickArea(main, window, key(CAreaClipboard::ckCopy));
    // One entry of the cue type is required: a larger count would mean that more than the selected
    // cue was taken.
    main.WaitFor("Copy on the clipboard panel puts cue 1 on the clipboard and lights Paste",
                 [&paste_lit] { return paste_lit() && g_clipboard->GetCount() == 1 && g_clipboard->Contains(ctCue); });
    E2eClickArea(main, window, key(CAreaClipboard::ckPaste));
    main.WaitFor("Paste gives the engine's cuelist a cue 2, shown as a row", [] {
        const CCuelist* cuelist = E2eCueCopyList();
        // The engine's count, the window's rows and the mirror's content are all awaited, so the
        // copy is complete before it is shown or saved.
        CWindowCuelist* shown = E2eCueCopyWindow();
        return cuelist != nullptr && cuelist->GetCountCue() == 2 && shown != nullptr &&
               shown->GetGridCues()->GetRows() == 2 && E2eCueCopyMirrored(1);
    });
    // An empty std::function throws when it is called, so it is tested first.
    if (shot) {
        shot();
    }
    const std::filesystem::path home = std::getenv("HOME");
    // Called after each paste with a file name of its own, so the second comparison cannot read
    // the first save by mistake.
    const auto same_as_cue_1 = [&main, &home](const std::string& name, const std::string& what) {
        const std::filesystem::path file = home / name;
        // The condition is true at once: it only sends the request to save. Whether the file has
        // been written shows in the next wait, which reads it until it fits.
        main.WaitFor("the show saved as " + name, [&file] {
            E2eMain()->GetRoot()->GetFileManager()->SaveAs(file);
            return true;
        });
        std::vector<std::string> cues;
        main.WaitFor(what, [&] {
            cues = E2eCueCopySaved(file);
            // Equality alone would also pass if both cues had lost their content, so the palette
            // and the action are looked for as well. The size is tested before the indexing.
            return cues.size() == 2 && cues[0] == cues[1] && cues[0].find("palette=\"1\"") != std::string::npos &&
                   cues[0].find("<action") != std::string::npos;
        });
        // The own times are no part of the show file.
        main.WaitFor("cue 2's change has cue 1's own times", [] {
            const CCuelist* cuelist = E2eCueCopyList();
            const CCue* cue = cuelist != nullptr ? cuelist->GetItemCue(1) : nullptr;
            const CCueStream* stream = cue != nullptr ? cue->GetItem(0u) : nullptr;
            const CCueChange* change = stream != nullptr ? stream->GetItem(0u) : nullptr;
            // These times come from the engine's own cue 2 and must equal the 0.5, 1.5 and 2.5
            // given to cue 1's first change.
            return change != nullptr && change->GetOwnDelay() == CTime(0.5) && change->GetOwnFadeIn() == CTime(1.5) &&
                   change->GetOwnFadeOut() == CTime(2.5);
        });
    };
    same_as_cue_1("e2ecuecopy1.xml", "the saved cue 2 equals cue 1 but for its number");
    E2eClickGridRow(main, window, "cue 2 of Cue Copy", cue_row(1));
    main.WaitFor("a click on cue 2 selects it", [&selected] { return selected(1); });
    E2eClickArea(main, window, key(CAreaClipboard::ckCut));
    // The clipboard must still hold a cue after the cut, because the paste that follows has
    // nothing else to bring it back from.
    main.WaitFor("Cut of cue 2 removes it from the engine's cuelist", [] {
        const CCuelist* cuelist = E2eCueCopyList();
        CWindowCuelist* shown = E2eCueCopyWindow();
        return cuelist != nullptr && cuelist->GetCountCue() == 1 && shown != nullptr &&
               shown->GetGridCues()->GetRows() == 1 && g_clipboard->Contains(ctCue);
    });
    E2eClickArea(main, window, key(CAreaClipboard::ckPaste));
    // The count alone is awaited here; the content of the cue is compared by the call after it.
    main.WaitFor("Paste brings cue 2 back", [] {
        const CCuelist* cuelist = E2eCueCopyList();
        return cuelist != nullptr && cuelist->GetCountCue() == 2;
    });
    same_as_cue_1("e2ecuecopy2.xml", "the cue pasted back equals cue 1 but for its number");
    // True on the first pass, so Close is called once and just this window is taken off the
    // display.
    main.WaitFor("the cuelist window closed", [] {
        E2eMain()->GetRoot()->GetDashboardDisplay()->Close();
        return true;
    });
}

// The order matters. The record check needs an empty patch and an empty fader playback 1, so it
// comes first and clears up behind itself. The cuelist check makes "E2E", which the Tasks check
// must find without tasks, and the action check then uses the same cue.
void E2eRunRecord(CE2eMainThread& main, std::string& window) {
    E2eChecksRecordLoad(main, window);
    E2eChecksBanks(main, window);
    E2eChecksCuelist(main, window);
    E2eChecksCueTasks(main, window);
    E2eChecksCueActionSelected(main, window);
    E2eChecksCueCopy(main, window);
    E2eChecksDump(main);
}
