// The playback road: the playback window, the playback tiles, the
// assignment and bundle dialogs, and the cuelist wizard.

#include "E2eRoads.h"
#include "E2eSteps.h"

#include "base/Tvar.h"
#include "engine/common/Options.h"
#include "engine/core/Engine.h"
#include "engine/cue/Cue.h"
#include "engine/cue/CueChange.h"
#include "engine/cue/CueManager.h"
#include "engine/cue/CueStream.h"
#include "engine/cue/Cuelist.h"
#include "engine/cue/Playback.h"
#include "engine/cue/PlaybackManager.h"
#include "engine/fixture/Fixture.h"
#include "engine/fixture/FixtureManager.h"
#include "gui/screens/console/AreaDisplay.h"
#include "gui/screens/console/AreaMidSection.h"
#include "gui/screens/console/AreaProgrammerButtons.h"
#include "gui/screens/cue/AreaGridAttribute.h"
#include "gui/screens/cue/DialogCueListGenerator.h"
#include "gui/screens/cue/PreviewCuelist.h"
#include "gui/screens/cue/WindowCue.h"
#include "gui/screens/cue/WindowCuelistManager.h"
#include "gui/screens/palette/DialogSelectPalette.h"
#include "gui/screens/playback/AreaBankFader.h"
#include "gui/screens/playback/AreaPlaybackFader.h"
#include "gui/screens/playback/BlockPlayback.h"
#include "gui/screens/playback/DialogPlaybackAssignment.h"
#include "gui/screens/playback/DialogPlaybackBundle.h"
#include "gui/screens/playback/WindowPlayback.h"
#include "gui/toolkit/AreaButtonLed.h"
#include "gui/toolkit/AreaButtonSoft.h"
#include "gui/toolkit/AreaFaderSoft.h"
#include "gui/toolkit/AreaLabel.h"
#include "proxy/ProxyLantara.h"
#include "proxy/cue/PrxCueManager.h"
#include "proxy/cue/PrxPlaybackManager.h"
#include "proxy/cue/PrxSelectionCue.h"
#include "proxy/cue/PrxSelectionCuelist.h"
#include "proxy/dashboard/PrxDashboardBank.h"
#include "proxy/dashboard/PrxDashboardDisplay.h"
#include "proxy/dashboard/PrxDashboardPlayback.h"
#include "proxy/dashboard/PrxDashboardProgrammer.h"
#include "proxy/device/PrxFileManager.h"
#include "proxy/fixture/PrxFixtureManager.h"
#include "proxy/fixture/PrxSelectionFixture.h"
#include "proxy/programmer/PrxPaletteManager.h"
#include "shell/App2.h"
#include "shell/AreaMain.h"

namespace {

// The playback window with the engine thread running: a fader playback
// selected and shown in display window 17 takes a new speed from a drag of
// its speed fader.
void E2eChecksPlayback(CE2eMainThread& main, const std::string& window) {
    // A new show, as the operator starts one: the program starts with no
    // playback banks in the engine.
    main.WaitFor("a new show", [] {
        // The wait ends on the first call that returns true, so New() runs once here. The checks
        // after it wait for what they need themselves, since this step looks at no result.
        E2eMain()->GetRoot()->GetFileManager()->New();
        return true;
    });
    // Kept outside the lambda because the condition is called again until it holds. Without the
    // flag, every call would set the selection and add the window once more.
    bool asked = false;
    main.WaitFor("the selected fader playback shows in the playback window", [&asked] {
        CPrxDashboardDisplay* display = E2eMain()->GetRoot()->GetDashboardDisplay();
        if (!asked) {
            display->SetPlaybackSelection(ptFader, 0);
            display->AddWindow(ddwPlayback);
            asked = true;
        }
        CWindowPlayback* shown = E2ePlaybackWindow();
        // The strip and the playback must both be there, not just the window: the steps below read
        // the speed from one and the level from the other.
        return display->GetWindow() == ddwPlayback && shown != nullptr && shown->GetVisible() &&
               shown->GetStrip() != nullptr && shown->GetPlayback() != nullptr;
    });
    float before = 0.0f;
    // The starting speed is read rather than assumed, and the later test is relative to it. The
    // pointers are tested again because each wait looks the window up afresh.
    main.WaitFor("the playback's speed as the engine reported it", [&before] {
        CWindowPlayback* shown = E2ePlaybackWindow();
        if (shown == nullptr || shown->GetPlayback() == nullptr) {
            return false;
        }
        before = shown->GetPlayback()->GetSpeed();
        return true;
    });
    // The lambda hands over a null area while there is no playback window. The cast gives it the
    // common area type instead of the fader's own.
    const CRect fader = E2eRectOf(main, [] {
        CWindowPlayback* shown = E2ePlaybackWindow();
        return shown == nullptr ? nullptr : static_cast<CArea2*>(shown->GetSpeed());
    });
    const int x = fader.GetLeft() + fader.GetWidth() / 2;
    const int middle = fader.GetTop() + fader.GetHeight() / 2;
    // The drag ends a tenth of the height below the top, so the button is released inside the
    // fader and not on its edge. With top 100 and height 200 the pointer goes from 200 through 180
    // to 120. The stop 20 pixels above the middle lies on that path as long as the fader is taller
    // than about 50 pixels.
    const int high = fader.GetTop() + fader.GetHeight() / 10;
    // Grabbed at the middle, where the speed of a new show sits, and pushed up.
    E2eRun("timeout 60 xdotool mousemove --window " + window + " " + std::to_string(x) + " " + std::to_string(middle) +
           " mousedown 1 mousemove --window " + window + " " + std::to_string(x) + " " + std::to_string(middle - 20) +
           " mousemove --window " + window + " " + std::to_string(x) + " " + std::to_string(high) + " mouseup 1");
    main.WaitFor("dragging the speed fader up raises the engine playback's speed", [before] {
        CWindowPlayback* shown = E2ePlaybackWindow();
        if (shown == nullptr || shown->GetPlayback() == nullptr || shown->GetStrip() == nullptr) {
            return false;
        }
        const float speed = shown->GetPlayback()->GetSpeed();
        // Three readings have to agree: the playback's speed, the strip's level and the level of
        // the fader on screen. The first two are measured against the starting value, so from 0.0
        // they must pass 0.2; the last is an absolute bound. A fader that moved on screen without
        // the playback following does not pass.
        return speed > before + 0.2f && shown->GetStrip()->GetLevel(dplSpeed) > before + 0.2f &&
               shown->GetSpeed()->GetLevel() > 0.4f;
    });
    // Closed so that the next check starts without this window; its own double click has to be
    // what opens it.
    main.WaitFor("the playback window closed", [] {
        E2eMain()->GetRoot()->GetDashboardDisplay()->Close();
        return true;
    });
}

} // namespace

// The checks of a person's use, then power held until the program ends.
// The playback window's dialogs with the engine thread running, two
// cuelists and fader playback 1 running the first: Edit and strip 1's arrow
// open the window; "Assign", a click on the second cuelist and Enter make
// the engine's playback run it; "Set Bundle", a click on 5 and Enter give it
// bundle 5, which the dialog shows on and red when opened again; Escape
// there changes nothing.
CDialogPlaybackAssignment* E2eAssignmentDialog() {
    // Null means either no playback window or no dialog in it. A caller waiting for the dialog to
    // close therefore also tests that the window is still there, or a vanished window would look
    // like a closed dialog.
    CWindowPlayback* shown = E2ePlaybackWindow();
    return shown == nullptr ? nullptr : shown->GetAssignmentDialog();
}

// Null has the same two meanings as for the assignment dialog, so the waits below pair it with a
// test of the window.
CDialogPlaybackBundle* E2eBundleDialog() {
    CWindowPlayback* shown = E2ePlaybackWindow();
    return shown == nullptr ? nullptr : shown->GetBundleDialog();
}

namespace {

// Both cuelist windows count, because Edit acts on the cuelist while either is up. The setup below
// uses this to decide whether to close the display, and does not finish until it returns false.
bool E2eCuelistShown() {
    const TDashDisplayWindow shown = E2eMain()->GetRoot()->GetDashboardDisplay()->GetWindow();
    return shown == ddwCuelist || shown == ddwCuelistManager;
}

// The setup goes through the proxies, then the assignment and the bundle are changed by clicks and
// keys alone, and the results are read from the engine itself. The tile check has run before and
// left its own cuelist on fader playback 1, so the setup has to assign the first cuelist anew.
void E2eChecksPlaybackDialogs(CE2eMainThread& main, const std::string& window) {
    TE2eAsked asked;
    main.WaitFor("two cuelists, fader playback 1 running the first", [&asked] {
        CProxyLantara* root = E2eMain()->GetRoot();
        CPrxCueManager* cuelists = root->GetCueManager();
        CPrxPlayback* playback = root->GetPlaybackManager()->GetItemPlayback(ptFader, 0);
        // Taken once per call, before the chain, so that at most one request goes out each time.
        // The test at the end runs on every call, whether or not anything was asked.
        const bool ask = E2eAskAgain(asked);
        CPrxCuelist* first = cuelists->GetItem(std::string("Assign A"));
        // Each pass asks only for the first thing still missing: cuelist A, then B, then the
        // assignment, then an empty display. This order matters, since the assignment uses the
        // first cuelist, which is known to exist once this branch has been passed.
        if (ask && first == nullptr) {
            cuelists->Add(-1, "Assign A");
        } else if (ask && cuelists->GetItem(std::string("Assign B")) == nullptr) {
            cuelists->Add(-1, "Assign B");
        } else if (ask && playback != nullptr && playback->GetLabel() != "Assign A") {
            playback->Assign(first);
        } else if (ask && E2eCuelistShown()) {
            // Edit over a cuelist window edits the cuelist.
            root->GetDashboardDisplay()->Close();
        }
        // Bundle 0 is part of the starting state, so that a 5 read later can only have come from
        // the dialog. The label is compared for the same reason: the assignment has to be seen
        // changing from A to B.
        return cuelists->GetItem(std::string("Assign B")) != nullptr && playback != nullptr &&
               playback->GetLabel() == "Assign A" && playback->GetBundle() == 0 && !E2eCuelistShown();
    });
    E2eClickArea(main, window, [] {
        return static_cast<CArea2*>(E2eMain()->GetMidSection()->GetProgrammerButtons()->GetButton(dpbEdit));
    });
    // The arrow must not be clicked before Edit is on. Without Edit the same arrow gives a Go,
    // which is how the tile check uses it, and the window would not open.
    main.WaitFor("Edit is lit", [] { return E2eMain()->GetRoot()->GetDashboardProgrammer()->GetOn(dpbEdit); });
    E2eClickArea(main, window, [] { return static_cast<CArea2*>(E2eMain()->GetBankFader()->GetFader(0)->GetArrow()); });
    main.WaitFor("strip 1's arrow opens the playback window on fader playback 1", [] {
        CWindowPlayback* shown = E2ePlaybackWindow();
        CPrxPlayback* playback = E2eMain()->GetRoot()->GetPlaybackManager()->GetItemPlayback(ptFader, 0);
        // The pointer is compared with the manager's own item, so a window showing some other
        // playback does not pass. Assign must be enabled as well because it is clicked next.
        return shown != nullptr && shown->GetVisible() && shown->GetPlayback() == playback &&
               shown->GetAssign()->GetEnabled();
    });

    E2eClickArea(main, window, [] {
        CWindowPlayback* shown = E2ePlaybackWindow();
        return shown == nullptr ? nullptr : static_cast<CArea2*>(shown->GetAssign());
    });
    // Seeing the running cuelist marked first shows that the dialog read the playback, and makes
    // the change of the mark after the click visible.
    main.WaitFor("Assign opens the dialog with the running cuelist marked", [] {
        CDialogPlaybackAssignment* dialog = E2eAssignmentDialog();
        return dialog != nullptr && dialog->Get() != nullptr && dialog->Get()->GetLabel() == "Assign A";
    });
    // The lambda gives the grid and the row to click, with null or -1 while either is unknown. The
    // cuelist's index is used as the row number, so this holds only while the dialog lists the
    // cuelists in index order.
    E2eClickGridRow(main, window, "of the second cuelist", [] {
        CDialogPlaybackAssignment* dialog = E2eAssignmentDialog();
        CPrxCuelist* second = E2eMain()->GetRoot()->GetCueManager()->GetItem(std::string("Assign B"));
        return std::pair<CAreaGrid*, int>(dialog == nullptr ? nullptr : dialog->GetGrid(),
                                          second == nullptr ? -1 : second->GetIndex());
    });
    // Enter confirms whatever is selected, so the selection has to have moved before the key is
    // sent. Otherwise the first cuelist could be assigned again.
    main.WaitFor("the click selects the second cuelist", [] {
        CDialogPlaybackAssignment* dialog = E2eAssignmentDialog();
        return dialog != nullptr && dialog->Get() != nullptr && dialog->Get()->GetLabel() == "Assign B";
    });
    E2eKey(window, "Return");
    main.WaitFor("Enter: the engine's playback 1 runs the second cuelist, shown in the window", [] {
        CWindowPlayback* shown = E2ePlaybackWindow();
        // This asks the engine's own playback and not its proxy, so a change that stayed in the
        // user interface would not count. The strip's label then shows that the change also came
        // back to the window.
        CCuelist* running = CApp2::GetEngine()->GetPlaybackManager()->GetItemPlayback(ptFader, 0)->GetCuelist();
        return shown != nullptr && E2eAssignmentDialog() == nullptr && running != nullptr &&
               running->GetLabel() == "Assign B" && shown->GetStrip() != nullptr &&
               shown->GetStrip()->GetLabel() == "Assign B";
    });

    // Used twice, once to set the bundle and once to look at it again. It returns only when the
    // dialog exists, so the caller can go on to its buttons or keys.
    const auto open_bundle = [&main, &window] {
        E2eClickArea(main, window, [] {
            CWindowPlayback* shown = E2ePlaybackWindow();
            return shown == nullptr ? nullptr : static_cast<CArea2*>(shown->GetBundle());
        });
        main.WaitFor("Set Bundle opens the bundle dialog", [] { return E2eBundleDialog() != nullptr; });
    };
    open_bundle();
    E2eClickArea(main, window, [] {
        CDialogPlaybackBundle* dialog = E2eBundleDialog();
        return dialog == nullptr ? nullptr : static_cast<CArea2*>(dialog->GetBundleButton(5));
    });
    // At this point 5 is only the dialog's choice. The wait makes sure it is taken before Enter
    // hands it to the playback.
    main.WaitFor("a click on 5 chooses bundle 5", [] {
        CDialogPlaybackBundle* dialog = E2eBundleDialog();
        return dialog != nullptr && dialog->GetBundle() == 5 && dialog->GetBundleButton(5)->GetOn();
    });
    E2eKey(window, "Return");
    main.WaitFor("Enter: the engine's playback 1 has bundle 5", [] {
        CWindowPlayback* shown = E2ePlaybackWindow();
        return E2eBundleDialog() == nullptr && shown != nullptr && shown->GetPlayback() != nullptr &&
               shown->GetPlayback()->GetBundle() == 5 &&
               CApp2::GetEngine()->GetPlaybackManager()->GetItemPlayback(ptFader, 0)->GetBundle() == 5;
    });
    // The dialog is opened a second time to see that it starts from the playback's bundle and not
    // from a choice left over from the first opening.
    open_bundle();
    main.WaitFor("the dialog shows bundle 5 on and red", [] {
        CDialogPlaybackBundle* dialog = E2eBundleDialog();
        // A non-null button implies a non-null dialog, so the last term of the test may use the
        // dialog without asking again. That term also rules out a dialog that lights None along
        // with 5.
        const CAreaButtonSoft* five = dialog == nullptr ? nullptr : dialog->GetBundleButton(5);
        return five != nullptr && five->GetOn() && five->GetColourPen() == CDialogPlaybackBundle::c_colour_in_use &&
               !dialog->GetNoneButton()->GetOn();
    });
    E2eKey(window, "Escape");
    // The bundle is already 5 before Escape is pressed, so one good reading would prove little.
    // The condition has to stay true over repeated calls, and the count lives outside the lambda
    // to survive between them.
    int held = 0;
    main.WaitFor("Escape closes it and the bundle stays 5", [&held] {
        CWindowPlayback* shown = E2ePlaybackWindow();
        return E2eStaysFor(held, 10,
                           E2eBundleDialog() == nullptr && shown != nullptr && shown->GetPlayback() != nullptr &&
                               shown->GetPlayback()->GetBundle() == 5 &&
                               CApp2::GetEngine()->GetPlaybackManager()->GetItemPlayback(ptFader, 0)->GetBundle() == 5);
    });
    main.WaitFor("the playback window closed", [] {
        E2eMain()->GetRoot()->GetDashboardDisplay()->Close();
        return true;
    });
}

// True when, of the two rows, the given one and not the other has a '>' in column 0. Rows count
// from 0, so cue 2 is row 1. The text is taken from the preview's own cell callback, so no pixels
// are compared. A missing window, preview or cuelist gives false, which lets a wait simply try
// again.
bool E2ePreviewMarks(unsigned row) {
    CWindowPlayback* shown = E2ePlaybackWindow();
    CPreviewCuelist* preview = shown == nullptr ? nullptr : shown->GetPreview();
    if (preview == nullptr || preview->GetCuelist() == nullptr || preview->GetRows() != 2) {
        return false;
    }
    for (unsigned r = 0; r < 2; ++r) {
        // Declared inside the loop so that nothing from the first row can be left in the second.
        // Only the text is used; the other values are there because the callback fills them.
        std::string text;
        CColour8 colour;
        bool selected = false;
        float progress = 0.0f;
        preview->OnGetCell(preview->GetGrid(), 0, r, text, colour, selected, progress);
        // Two truth values are compared: has a mark, and should have one. For row 1, a mark in row
        // 0 fails, and so does a missing mark in row 1.
        if ((text.find('>') != std::string::npos) != (r == row)) {
            return false;
        }
    }
    return true;
}

// The playback tile and the cue table of the playback window with the
// engine thread running: fader playback 1 runs a cuelist of two cues, its
// tile follows the Go, a wheel notch moves the engine strip's speed, a
// double click opens the playback window and one on cue 2 jumps there.
void E2eChecksPlaybackTile(CE2eMainThread& main, const std::string& window) {
    TE2eAsked asked;
    main.WaitFor("a cuelist of two cues run by the playback of fader strip 1", [&asked] {
        CProxyLantara* root = E2eMain()->GetRoot();
        CPrxCueManager* cuelists = root->GetCueManager();
        CPrxDashboardPlayback* strip = root->GetDashboardBankFader()->GetItem(0);
        // The strip says which playback it drives, so the cuelist is assigned through that index.
        // A null strip gives a null playback, which is why the final test can use the strip once
        // the playback is known to exist.
        CPrxPlayback* playback = strip == nullptr
                                     ? nullptr
                                     : root->GetPlaybackManager()->GetItemPlayback(ptFader, strip->GetIndexPlayback());
        const bool ask = E2eAskAgain(asked);
        CPrxCuelist* cuelist = cuelists->GetItem(std::string("Tile"));
        if (ask && cuelist == nullptr) {
            cuelists->Add(-1, "Tile");
        } else if (ask && cuelist->GetCountCue() < 2) {
            // Adds one cue per request, so an empty cuelist goes from 0 to 1 to 2 over two
            // requests. The test below wants exactly two, so a request must not be repeated before
            // the last one shows. The branches after this one can rely on cue 0 being there.
            cuelist->AddCue(false);
        } else if (ask && cuelist->GetItemCue(0)->GetFadeIn() != CTime(60.0)) {
            // A long fade keeps cue 1 playing: a finished cue halts paused.
            cuelist->GetItemCue(0)->SetFadeIn(CTime(60.0));
        } else if (ask && playback != nullptr && playback->GetLabel() != "Tile") {
            playback->Assign(cuelist);
        } else if (ask && root->GetDashboardDisplay()->GetWindow() == ddwPlayback) {
            // A playback window that is already open would make the later double click on the tile
            // prove nothing.
            root->GetDashboardDisplay()->Close();
        }
        return cuelist != nullptr && cuelist->GetCountCue() == 2 &&
               cuelist->GetItemCue(0)->GetFadeIn() == CTime(60.0) && playback != nullptr &&
               playback->GetLabel() == "Tile" && strip->GetLabel() == "Tile" && E2eTile()->GetVisible();
    });
    main.WaitFor("fader 1 raised", [] {
        CPrxDashboardPlayback* strip = E2eMain()->GetRoot()->GetDashboardBankFader()->GetItem(0);
        // The level is set again only while it reads below full, and the wait ends when the full
        // value is read back, not when it has been sent.
        if (strip->GetLevel(dplIntensity) < 1.0f) {
            strip->SetLevel(dplIntensity, 1.0f);
        }
        return strip->GetLevel(dplIntensity) == 1.0f;
    });
    E2eClickArea(main, window, [] { return static_cast<CArea2*>(E2eMain()->GetBankFader()->GetFader(0)->GetArrow()); });
    main.WaitFor("the arrow's Go: tile 1 turns green and reads \"1 (2)\"", [] {
        // The label gives the current cue and then the number of cues, so "1 (2)" is cue 1 of the
        // two. Green has to be seen together with it, and the long fade set above keeps the cue
        // playing long enough for that.
        CBlockPlayback* tile = E2eTile();

        return tile->GetColourPen() == CColour8(0, 255, 0, 255) && tile->GetBottomLabel()->GetLabel() == "1 (2)" &&
               tile->GetMode() == bpmLevels;
    });

    float before = 0.0f;
    main.WaitFor("the strip's speed", [&before] {
        before = E2eMain()->GetRoot()->GetDashboardBankFader()->GetItem(0)->GetLevel(dplSpeed);
        return true;
    });
    const CRect tile = E2eRectOf(main, [] { return static_cast<CArea2*>(E2eTile()); });
    // One point serves both the wheel notch and the later double click. For a tile at left 10 with
    // width 80, x is 50.
    const CPoint centre(tile.GetLeft() + tile.GetWidth() / 2, tile.GetTop() + tile.GetHeight() / 2);
    // X numbers the wheel as buttons, and button 4 is one notch up, so a single click of it is a
    // single step.
    E2eRun("timeout 60 xdotool mousemove --window " + window + " " + std::to_string(centre.GetX()) + " " +
           std::to_string(centre.GetY()) + " click 4");
    main.WaitFor("a wheel notch up raises the engine strip's speed by 0.025, shown as a percentage", [before] {
        const float speed = E2eMain()->GetRoot()->GetDashboardBankFader()->GetItem(0)->GetLevel(dplSpeed);
        const std::string text = E2eTile()->GetBottomLabel()->GetLabel();
        // The expected value is capped at full: 0.5 becomes 0.525, but 0.99 becomes 1.0 and not
        // 1.015. The tolerance allows for float rounding. The percentage has to be caught while it
        // is on the tile, because the label goes back to the cue text afterwards.
        return std::fabs(speed - std::min(before + 0.025f, 1.0f)) < 1e-4f && text.find('%') != std::string::npos;
    });
    main.WaitFor("then the cue text again", [] { return E2eTile()->GetBottomLabel()->GetLabel() == "1 (2)"; });

    E2eDoubleClickAt(window, centre);
    main.WaitFor("a double click on tile 1 shows the playback window, its cue table marking cue 1", [] {
        CWindowPlayback* shown = E2ePlaybackWindow();
        return E2eMain()->GetRoot()->GetDashboardDisplay()->GetWindow() == ddwPlayback && shown != nullptr &&
               shown->GetVisible() && E2ePreviewMarks(0);
    });
    CPoint cue;
    main.WaitFor("find cue 2 in the cue table", [&cue] {
        CWindowPlayback* shown = E2ePlaybackWindow();
        CAreaGrid* grid = shown == nullptr ? nullptr : shown->GetPreview()->GetGrid();
        if (grid == nullptr || grid->GetRows() < 2) {
            return false;
        }
        // This is the middle of the second row, measured from the grid's top left corner. With a
        // caption of 20, rows of 24 and no scroll, the first row spans 22 to 46 and the second 46
        // to 70, and the result is 20 + 2 + 36 = 58. The multiplication comes before the division,
        // so an odd height loses only half a pixel.
        const CPoint local(grid->GetCellRect(0, 1).GetWidth() / 2, static_cast<int>(grid->GetCaptionHeight()) + 2 +
                                                                       grid->GetRowHeight() * 3 / 2 -
                                                                       grid->GetScroll());
        const CRect rect = grid->GetRectAbsolute();
        cue = CPoint(rect.GetLeft() + local.GetX(), rect.GetTop() + local.GetY());
        return true;
    });
    E2eDoubleClickAt(window, cue);
    main.WaitFor("a double click on cue 2 jumps the engine's cuelist there, and the mark follows", [] {
        CCuelist* running = CApp2::GetEngine()->GetPlaybackManager()->GetItemPlayback(ptFader, 0)->GetCuelist();
        // Cue indices start at 0, so index 1 is cue 2. The engine and the table are tested in one
        // call, so both must agree at the same moment.
        return running != nullptr && running->GetCueIndex() == 1 && E2ePreviewMarks(1);
    });
    main.WaitFor("the playback window closed", [] {
        E2eMain()->GetRoot()->GetDashboardDisplay()->Close();
        return true;
    });
}

} // namespace

// The cuelist wizard and the palette picker with the engine thread running:
// four factory LED fixtures patched and selected, F8, the Cuelist tab,
// "Wizard", "Chase", "Next", Dimmer and Forward clicked, "Finish": the engine
// holds a new chase of four cues, cue k giving fixture k the high value and
// the others the low one. Then the chase's first cue in the cue window with
// its first Dimmer change selected: "Set Palette" and a double click on a
// labelled palette's row make the engine's change refer to that palette.
CWindowCuelistManager* E2eCuelistManager() {
    // The cast gives null when the display has no such screen as well as when the screen is of
    // another type, so callers need only one test.
    return dynamic_cast<CWindowCuelistManager*>(
        E2eMain()->GetDisplay()->GetScreenOfWindow(CWindowCuelistManager::c_window));
}

// Null is also the sign that the wizard has closed, which the Finish step below waits for.
CDialogCueListGenerator* E2eWizard() {
    CWindowCuelistManager* manager = E2eCuelistManager();
    return manager == nullptr ? nullptr : manager->GetDialogWizard();
}

namespace {

CWindowCue* E2eCueWindow() {
    return dynamic_cast<CWindowCue*>(E2eMain()->GetDisplay()->GetScreenOfWindow(CWindowCue::c_window));
}

// Values found early carry the later steps: the index of the first new fixture, the four labels
// that identify the fixtures in the wizard and in the engine, and the cuelist count before the
// wizard, which becomes the index of the new chase.
void E2eChecksGenerator(CE2eMainThread& main, const std::string& window) {
    int frames = 0;
    unsigned first = 0;
    main.WaitFor("four factory LED fixtures more patched through the patch mirror", [&frames, &first] {
        CPrxFixtureManager* fixtures = E2eMain()->GetRoot()->GetFixtureManager();
        const unsigned engine = CApp2::GetEngine()->GetFixtureManager()->GetCount();
        if (frames++ == 0) {
            // Taken on the first call only, before anything is sent. With 12 fixtures patched, the
            // new ones are looked for at 12 to 15 and the wait ends at 16. Read on a later call,
            // it could already include some of the new ones.
            first = engine;
            CCmdItem add(TCmdRecepient::FixtureManager, TCmdCommand::Add);
            add.SetIndex(-1);
            add.SetIndexSub(0);
            add.SetArgument1(CArg(tvar::PersonalityText("Generic", "LED RGB", "5 channel", "-1")));
            CCmdMacro macro;
            for (int i = 0; i < 4; ++i) {
                macro.Add(add);
            }
            fixtures->Send(macro);
        }
        // The engine and its mirror must both have the four. The next step fetches them through
        // the mirror, which may follow the engine with a delay.
        return engine == first + 4 && fixtures->GetCount(false) == first + 4;
    });
    std::vector<std::string> labels;
    frames = 0;
    main.WaitFor("the four are the fixture selection", [&frames, &labels, first] {
        CProxyLantara* root = E2eMain()->GetRoot();
        std::vector<CPrxFixtureSub*> subs;
        // The list is rebuilt on every call; without this it would grow by four labels each time
        // and never match the wizard's members.
        labels.clear();
        for (unsigned i = first; i < first + 4; ++i) {
            subs.push_back(root->GetFixtureManager()->GetItem(i, false));
            labels.push_back(subs.back() == nullptr ? std::string() : subs.back()->GetLabel());
        }
        // The selection is sent on calls 0, 25, 50 and so on, so a request is repeated if it had
        // no effect, but not on every call. This needs the counter to be back at 0, as set above.
        if (frames++ % 25 == 0) {
            root->GetSelectionFixture()->Set(subs);
        }
        // The order counts as well as the contents, because cue k is later expected to light the
        // fixture at position k.
        return root->GetSelectionFixture()->GetList() == subs;
    });
    const unsigned before = CApp2::GetEngine()->GetCueManager()->GetCount();
    E2eKey(window, "F8");
    E2eClickArea(main, window, [] { return static_cast<CArea2*>(E2eMain()->GetDisplay()->GetButton(ddbTab0)); });
    main.WaitFor("F8 and the Cuelist tab show the cuelist manager", [] {
        CWindowCuelistManager* manager = E2eCuelistManager();
        return manager != nullptr && manager->GetVisible() && manager->GetWizard()->GetEnabled();
    });
    E2eClickArea(main, window, [] { return static_cast<CArea2*>(E2eCuelistManager()->GetWizard()); });
    main.WaitFor("Wizard opens the wizard on its start page", [] {
        return E2eWizard() != nullptr && E2eWizard()->GetPage() == CDialogCueListGenerator::gpStart &&
               E2eWizard()->GetChaseButton()->GetVisible();
    });
    E2eClickArea(main, window, [] { return static_cast<CArea2*>(E2eWizard()->GetChaseButton()); });
    main.WaitFor("Chase takes the four as members", [&labels] {
        CDialogCueListGenerator* wizard = E2eWizard();
        if (wizard == nullptr || wizard->GetPage() != CDialogCueListGenerator::gpMembers) {
            return false;
        }
        std::vector<std::string> members;
        for (const CPrxFixtureSub* sub : wizard->GetMembers()) {
            members.push_back(sub->GetLabel());
        }
        // Members are compared with the selection by label and in order. The forward button must
        // be enabled since it is clicked next.
        return members == labels && wizard->GetForwardButton()->GetEnabled();
    });
    E2eClickArea(main, window, [] { return static_cast<CArea2*>(E2eWizard()->GetForwardButton()); });
    main.WaitFor("Next shows the attribute page with Dimmer offered", [] {
        CDialogCueListGenerator* wizard = E2eWizard();
        return wizard != nullptr && wizard->GetPage() == CDialogCueListGenerator::gpAttributes &&
               wizard->GetAttributeGrid()->GetVisible() &&
               std::count(wizard->GetAttributes().begin(), wizard->GetAttributes().end(), atDimmer) == 1;
    });
    // The row is the attribute's position in the offered list, so Dimmer as the third entry gives
    // row 2. The search cannot come up empty, since the wait above has seen Dimmer in the list
    // exactly once.
    E2eClickGridRow(main, window, "Dimmer", [] {
        CDialogCueListGenerator* wizard = E2eWizard();
        const auto& offered = wizard->GetAttributes();
        const auto found = std::find(offered.begin(), offered.end(), atDimmer);
        return std::pair<CAreaGrid*, int>(wizard->GetAttributeGrid(), static_cast<int>(found - offered.begin()));
    });
    // The numeric value of the order is used as the row, which ties this click to the grid listing
    // the orders in the sequence of the enumeration.
    E2eClickGridRow(main, window, "Forward", [] {
        return std::pair<CAreaGrid*, int>(E2eWizard()->GetOrderGrid(), static_cast<int>(cgoForward));
    });
    main.WaitFor("the clicks set the engine's generator attribute and order; Finish is enabled", [] {
        COptions* options = CApp2::GetEngine()->GetOptions();
        return options->GetGeneratorAttribute() == atDimmer && options->GetGeneratorOrder() == cgoForward &&
               E2eWizard() != nullptr && E2eWizard()->GetForwardButton()->GetEnabled();
    });
    // The button that led to the next page also finishes the wizard, so the wait above, which saw
    // both choices arrive, has to come before this click.
    E2eClickArea(main, window, [] { return static_cast<CArea2*>(E2eWizard()->GetForwardButton()); });
    std::string seen;
    main.WaitFor("Finish leaves a chase of four cues in the engine, cue k lighting fixture k, and the wizard is gone",
                 [before, &labels, &seen] {
                     CCueManager* cues = CApp2::GetEngine()->GetCueManager();
                     // The count must have grown by exactly one before the new cuelist is fetched:
                     // with 3 cuelists before, the chase is the one at index 3.
                     if (E2eWizard() != nullptr || cues->GetCount() != before + 1) {
                         return false;
                     }
                     const CCuelist* chase = cues->GetItem(before);
                     COptions* options = CApp2::GetEngine()->GetOptions();
                     // Noted before the shape is judged, so the text holds the counts seen last
                     // even when this call does not pass.
                     seen = std::to_string(chase->GetCountCue()) + " cues, " + std::to_string(chase->GetCountTarget()) +
                            " targets";
                     if (!chase->GetChase() || chase->GetCountCue() != 4 || chase->GetCountTarget() != 4) {
                         return false;
                     }
                     // All sixteen pairs of cue and target are looked at. For k = 1 the second
                     // target must hold the generator's first argument and the other three its
                     // second. The label ties target t to the fixture chosen at that position, so
                     // a chase in another order fails.
                     for (unsigned k = 0; k < 4; ++k) {
                         const CCue* cue = chase->GetItemCue(k);
                         for (unsigned t = 0; t < 4; ++t) {
                             const CCueStream* stream = cue->GetItem(t);
                             const CCueChange* change =
                                 stream == nullptr ? nullptr : stream->GetItemAttribute(atDimmer);
                             if (change == nullptr || stream->GetFixtureSub() == nullptr ||
                                 stream->GetFixtureSub()->GetLabel() != labels[t] ||
                                 !(change->GetArgument() ==
                                   (k == t ? options->GetGeneratorArgument1() : options->GetGeneratorArgument2()))) {
                                 return false;
                             }
                         }
                     }
                     return true;
                 });
    if (!seen.empty()) {
        std::printf("seen %s\n", seen.c_str());
    }

    // A const integer with a constant initializer can be read inside the lambdas below without
    // being captured.
    const unsigned slot = 3;
    bool asked = false;
    main.WaitFor("a palette labelled and the chase's first cue in the cue window", [before, &asked] {
        CProxyLantara* root = E2eMain()->GetRoot();
        CPrxPalette* palette = root->GetPaletteManager()->GetItem(slot);
        CPrxCuelist* chase = root->GetCueManager()->GetItem(before);
        // The Finish step looked only at the engine, so the proxy of the chase may still be absent
        // or have fewer than four cues.
        if (palette == nullptr || chase == nullptr || chase->GetCountCue() != 4) {
            return false;
        }
        // Sent once, and in this order: the cuelist and its first cue are selected before the
        // window is added, so the window comes up on them. The four rows tested below match the
        // chase's four targets.
        if (!asked) {
            palette->SetLabel("E2E look");
            root->GetSelectionCuelist()->Set(chase);
            root->GetSelectionCue()->Set(chase->GetItemCue(0));
            root->GetDashboardDisplay()->AddWindow(ddwCue);
            asked = true;
        }
        CWindowCue* shown = E2eCueWindow();
        return palette->GetLabel() == "E2E look" && shown != nullptr && shown->GetVisible() &&
               shown->GetGrid()->GetRows() == 4;
    });
    main.WaitFor("the first target's Dimmer change is selected: Set Palette is enabled", [] {
        CWindowCue* shown = E2eCueWindow();
        CAreaGridAttribute* grid = shown->GetGrid();
        CPrxCuelist* cuelist = E2eMain()->GetRoot()->GetSelectionCuelist()->GetItem(0);
        for (unsigned i = 0; cuelist != nullptr && i < cuelist->GetCountAttribute(); ++i) {
            if (cuelist->GetItemAttribute(i) == atDimmer) {
                CRect rect;
                // The rectangle counts cells, not pixels. Attribute i is in column i + 1, so
                // Dimmer as attribute 2 is selected in column 3, and row 0 is the first target.
                rect.Init(static_cast<int>(i + 1), 0, 1, 1);
                grid->SetSelectionRect(rect);
                // The selection was made from code, so the window is told of it by a direct call;
                // its Set Palette button is what the wait then looks at.
                shown->OnChange(grid);
            }
        }
        return shown->GetSetPalette()->GetEnabled();
    });
    E2eClickArea(main, window, [] { return static_cast<CArea2*>(E2eCueWindow()->GetSetPalette()); });
    main.WaitFor("Set Palette opens the palette picker", [] {
        return E2eCueWindow()->GetDialogPalette() != nullptr && E2eCueWindow()->GetDialogPalette()->GetVisible();
    });
    CPoint row;
    main.WaitFor("find the palette's row", [&row] {
        CDialogSelectPalette* picker = E2eCueWindow()->GetDialogPalette();
        CPrxPaletteManager* palettes = E2eMain()->GetRoot()->GetPaletteManager();
        CAreaGrid* grid = picker->GetGrid();
        // The picker's rows cover only the palettes with content, so the row is the position in
        // that shorter list and not the slot. If slot 3 were the only one with content, its row
        // would be 0.
        for (unsigned n = 0; n < palettes->GetCountWithContent(); ++n) {
            if (palettes->GetItemWithContent(n) == palettes->GetItem(slot)) {
                grid->Goto(n, true);
                // The row is brought into view before its position is worked out. If it is not
                // visible yet, the next call tries again, because a click computed from the old
                // scroll would land elsewhere.
                if (!grid->IsVisible(n)) {
                    return false;
                }
                const int top = static_cast<int>(grid->GetCaptionHeight()) + 2;
                const CRect rect = grid->GetRectAbsolute();
                // The middle of row n, less the scroll. With a caption of 20, rows of 24, n = 2
                // and no scroll, this is 22 + 48 + 12 = 82 below the grid's top.
                row = CPoint(rect.GetLeft() + 20, rect.GetTop() + top + static_cast<int>(n) * grid->GetRowHeight() +
                                                      grid->GetRowHeight() / 2 - grid->GetScroll());
                return true;
            }
        }
        // Also reached while the list does not contain the labelled palette yet, so the search is
        // simply repeated.
        return false;
    });
    E2eDoubleClickAt(window, row);
    main.WaitFor("a double click on its row makes the engine's Dimmer change refer to the palette", [before] {
        const CCuelist* chase = CApp2::GetEngine()->GetCueManager()->GetItem(before);
        const CCueStream* stream = chase == nullptr ? nullptr : chase->GetItemCue(0)->GetItem(0u);
        const CCueChange* change = stream == nullptr ? nullptr : stream->GetItemAttribute(atDimmer);
        // The closed picker is part of the result: the double click has to choose the palette and
        // confirm it in one go.
        return change != nullptr && change->GetPaletteIndex() == static_cast<int>(slot) &&
               E2eCueWindow()->GetDialogPalette() == nullptr;
    });
}

} // namespace

// The order matters. The first check starts the new show that the others build on. The tile check
// needs the arrow to give a Go, so it comes before the dialogs check, which turns Edit on and puts
// other cuelists on the same playback. The generator check counts from whatever fixtures and
// cuelists it finds, so it can come last.
void E2eRunPlayback(CE2eMainThread& main, std::string& window) {
    E2eChecksPlayback(main, window);
    E2eChecksPlaybackTile(main, window);
    E2eChecksPlaybackDialogs(main, window);
    E2eChecksGenerator(main, window);
}
