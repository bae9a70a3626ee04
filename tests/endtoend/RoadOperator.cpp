// The operator's road: a first show made only through the window, from a
// new show to its cue played on the wire, and the show saved on the way out.

#include "E2eRoads.h"

#include "engine/core/Engine.h"
#include "engine/cue/Cue.h"
#include "engine/cue/CueStream.h"
#include "engine/cue/Cuelist.h"
#include "engine/cue/PlaybackManager.h"
#include "engine/dashboard/DashboardMaster.h"
#include "engine/fixture/Fixture.h"
#include "engine/fixture/FixtureManager.h"
#include "engine/network/TestCapture.h"
#include "engine/programmer/Programmer.h"
#include "engine/universe/Universe.h"
#include "engine/universe/UniverseManager.h"
#include "gui/screens/console/AreaCommandLine.h"
#include "gui/screens/console/AreaMaster.h"
#include "gui/screens/console/AreaMidSection.h"
#include "gui/screens/options/WindowOptionsFile.h"
#include "gui/screens/patch/DialogArtNet.h"
#include "gui/screens/patch/ViewPatch.h"
#include "gui/screens/patch/WindowUniverse.h"
#include "gui/screens/playback/AreaBankFader.h"
#include "gui/screens/playback/AreaPlaybackFader.h"
#include "gui/screens/playback/BlockPlayback.h"
#include "gui/screens/programmer/AreaViewProgrammer.h"
#include "gui/screens/programmer/DialogProgrammerColour.h"
#include "gui/screens/tiles/BlockAttribute.h"
#include "gui/screens/tiles/BlockFixture.h"
#include "gui/screens/tiles/ViewFixture.h"
#include "gui/screens/tiles/ViewOperator.h"
#include "gui/toolkit/AreaButtonSoft.h"
#include "gui/toolkit/AreaEditField.h"
#include "gui/toolkit/AreaFader.h"
#include "gui/toolkit/AreaFaderSoft.h"
#include "gui/toolkit/AreaGridSmart.h"
#include "gui/toolkit/AreaLabel.h"
#include "gui/toolkit/AreaSwatch.h"
#include "gui/toolkit/AreaUpDownTriple.h"
#include "gui/toolkit/dialogs/DialogNotification.h"
#include "proxy/ProxyLantara.h"
#include "proxy/dashboard/PrxDashboardBank.h"
#include "proxy/dashboard/PrxDashboardPlayback.h"
#include "proxy/dashboard/PrxDashboardProgrammer.h"
#include "proxy/fixture/PrxFixtureManager.h"
#include "proxy/fixture/PrxSelectionFixture.h"
#include "shell/App2.h"
#include "shell/AreaMain.h"

#include <tinyxml.h>

// The operator's first show, driven only through the window: a new show,
// two LED fixtures patched and readdressed, Art-Net on universe 1, the two
// selected on the status screen, programmed, recorded into fader playback 1,
// played and faded out; tshark watches the Art-Net the whole way.

namespace {

// The callback is optional: a road without one takes the same steps and makes no pictures.
void E2eRoadShot(const SE2eRoad& road, const std::string& name) {
    if (road.shot) {
        road.shot(name);
    }
}

// Set once the road has run: the show saved at shutdown is then checked.
bool g_e2e_road_done = false;

// Channels 101 to 110 of the engine's universe 1.
std::vector<unsigned char> E2eRoadBytes() {
    // The index counts from 0, so 100 is channel 101. Bytes 0 to 4 belong to the first fixture and
    // 5 to 9 to the second, each with its dimmer first, then red, green and blue, then a fifth
    // channel. Without a universe the result is empty, which is why callers test for a size of 10
    // before indexing.
    std::vector<unsigned char> bytes;
    const CUniverse* universe = E2eEngineUniverse(0);
    for (unsigned c = 100; universe != nullptr && c < 110; ++c) {
        bytes.push_back(universe->GetChannel(c));
    }
    return bytes;
}

// Passed by address to the drag helper, which thus gets a way to look the fader up rather than a
// pointer that might be out of date. Item 0 is strip 1.
CArea2* E2eStripFader() {
    return E2eMain()->GetBankFader()->GetFader(0)->GetFader();
}

// The same arrow serves two steps: with Record on, a click chooses this playback as the target,
// and with Record off it starts the playback.
CArea2* E2eStripArrow() {
    return E2eMain()->GetBankFader()->GetFader(0)->GetArrow();
}

// A patch view cell's text, and whether it has the normal colour of a row,
// selected or not.
std::pair<std::string, bool> E2ePatchCell(unsigned column, unsigned row) {
    // The view's paint callback supplies the text, the colour and whether the row is selected. The
    // colour can be judged only after that call, because a selected row is expected in the brush
    // colour and others in the pen colour. The view must exist, as it is used without a test.
    CViewPatch* view = E2ePatchView();
    std::string text;
    CColour8 colour;
    bool selected = false;
    std::vector<COrvelImage> icons;
    view->OnGetCell(view->GetGrid(), column, row, text, colour, selected, icons);
    return {text, colour == (selected ? view->GetColourBrush() : view->GetColourPen())};
}

// Step 1: F12, F3, New and OK on its question; the grand master to the top.
void E2eRoadNewShow(CE2eMainThread& main, SE2eRoad& road) {
    E2eKey(road.window, "F12");
    E2eKey(road.window, "F3");
    main.WaitFor("road 1: F12, F3 show the options' file page", [] {
        CWindowOptionsFile* page = E2eFilePage();
        return page != nullptr && page->GetVisible();
    });
    // The cast makes the lambda return a CArea2 pointer instead of a pointer to the button's own
    // class.
    E2eClickArea(main, road.window, [] { return static_cast<CArea2*>(E2eFilePage()->GetNewButton()); });
    main.WaitFor("road 1: New asks the \"New Show File\" question", [] {
        CDialogNotification* question = E2eFilePage()->GetNewDialog();
        return question != nullptr && question->GetVisible() && question->GetOkButton() != nullptr;
    });
    E2eRoadShot(road, "road-new-question");
    // The button is reached through a lambda because the question and its button exist only once
    // New has been clicked.
    E2eClickArea(main, road.window, [] { return static_cast<CArea2*>(E2eFilePage()->GetNewDialog()->GetOkButton()); });
    // The question has to be gone and the engine empty, but the mirror is tested too, since the
    // later steps select and count fixtures through it and could otherwise start on those of the
    // previous show.
    main.WaitFor("road 1: OK: a new show of no fixtures, two universes and one fader bank; the field shows its path",
                 [] {
                     CEngine* engine = CApp2::GetEngine();
                     const std::string fresh = E2eLastSaved();
                     return E2eFilePage()->GetNewDialog() == nullptr && engine->GetFixtureManager()->GetCount() == 0 &&
                            engine->GetUniverseManager()->GetCount() == 2 &&
                            engine->GetPlaybackManager()->GetCount(ptFader) == 1 &&
                            E2eMain()->GetRoot()->GetFixtureManager()->GetCount(false) == 0 && !fresh.empty() &&
                            E2eFieldShows(fresh);
                 });
    // The grand master scales the dimmers, so it has to be at its top for channels 101 and 106 to
    // reach 255 in step 9.
    E2eDragFader(
        main, road.window, [] { return static_cast<CArea2*>(E2eMain()->GetMaster()->GetFader()); }, true);
    main.WaitFor("road 1: the grand master dragged to its top: the engine's master at 1.0, blackout off", [] {
        const CDashboardMaster* master = CApp2::GetEngine()->GetDashboardMaster();
        return master->GetLevel(dmlIntensity) == 1.0f && !master->GetOn(dmbBlackout);
    });
    // F2: the Patch section shows the tab it showed last.
    E2eKey(road.window, "F11");
    E2eKey(road.window, "F2");
    // An empty grid is the baseline for the next step, which expects exactly two rows.
    main.WaitFor("road 1: F11, F2 show the patch view with no rows", [] {
        CViewPatch* view = E2ePatchView();
        return view != nullptr && view->GetVisible() && view->GetGrid()->GetRows() == 0;
    });
}

// Steps 2 and 3: two LED RGB fixtures from the picker, then readdressed.
void E2eRoadPatch(CE2eMainThread& main, SE2eRoad& road) {
    E2ePatchAdd(main, road.window, "gen", "led", "LED RGB", "5 channel", 1,
                [&road] { E2eRoadShot(road, "road-picker"); });
    main.WaitFor("road 2: the engine patches two Generic LED RGB 5-channel fixtures at 1 and 6, labelled, both shown",
                 [] {
                     // The number before the colon is the universe counted from 0, the one after
                     // it the channel counted from 1. Each fixture takes five channels, so the
                     // second starts at 1 + 5 = 6.
                     const CFixtureManager* fixtures = CApp2::GetEngine()->GetFixtureManager();
                     return E2ePatchTypes() == std::vector<std::string>{"Generic/LED RGB/5 channel@0:1",
                                                                        "Generic/LED RGB/5 channel@0:6"} &&
                            !fixtures->GetItem(0)->GetLabel().empty() && !fixtures->GetItem(1)->GetLabel().empty() &&
                            E2ePatchView()->GetDialogAdd() == nullptr && E2ePatchView()->GetGrid()->GetRows() == 2;
                 });
    // Address acts on the selection. With both fixtures selected, the one number typed below
    // readdresses the pair, and the second follows the first.
    E2eKey(road.window, "ctrl+a");
    main.WaitFor("road 3: Ctrl+A selects both",
                 [] { return E2eMain()->GetRoot()->GetSelectionFixture()->GetCountFixture() == 2; });
    E2eClickArea(main, road.window, [] { return static_cast<CArea2*>(E2ePatchView()->GetAddress()); });
    main.WaitFor("road 3: Address opens the address dialog",
                 [] { return E2ePatchView()->GetDialogAddress() != nullptr; });
    // The keys go to the program's window, so the dialog has to be open before this line; the wait
    // above sees to that. Return then confirms the number.
    E2eRun("timeout 60 xdotool type --window " + road.window + " 101");
    E2eKey(road.window, "Return");
    // The typed 101 goes to the first fixture and 101 + 5 = 106 to the second. The dialog must
    // also be closed, as later keys are meant for the main window. The true in each pair demands
    // the normal row colour besides the right text.
    main.WaitFor("road 3: the engine gives them 101 and 106, read in the normal colour in the address cells", [] {
        return E2ePatchTypes() ==
                   std::vector<std::string>{"Generic/LED RGB/5 channel@0:101", "Generic/LED RGB/5 channel@0:106"} &&
               E2ePatchView()->GetDialogAddress() == nullptr &&
               E2ePatchCell(CViewPatch::ccAddress, 0) == std::make_pair(std::string("101"), true) &&
               E2ePatchCell(CViewPatch::ccAddress, 1) == std::make_pair(std::string("106"), true);
    });
    E2eRoadShot(road, "road-patch");
}

// Where step 4 sends universe 1's Art-Net: 127.0.0.1, or the address
// LANTARA_E2E_ROAD_IP names (scripts/interop's broadcast, which olad and the
// program, both on port 6454, receive).
std::string E2eRoadIp() {
    // A variable that is set but empty counts as not set, so the address is then 127.0.0.1. The
    // same function is used for typing the address, filtering the capture and reading the saved
    // show, which keeps the three in agreement.
    const char* ip = std::getenv("LANTARA_E2E_ROAD_IP");
    return ip != nullptr && *ip != '\0' ? std::string(ip) : std::string("127.0.0.1");
}

// Step 4: Art-Net on universe 1 to the road's address, sub-net/universe 0.
void E2eRoadArtNet(CE2eMainThread& main, SE2eRoad& road) {
    // F1 depends on the section: the road is still in the one that F11 opened in step 1. Without
    // that, the key would show another page.
    E2eKey(road.window, "F1");
    // The steps below reach into the dialog: without it the road stops here.
    if (!main.WaitFor("road 4: F1 shows the universe window",
                      [] { return E2eUniverseWindow() != nullptr && E2eUniverseWindow()->GetVisible(); })) {
        return;
    }
    E2eDoubleClickUniverseCell(main, road.window, CWindowUniverse::ccArtNet, 0);
    if (!main.WaitFor("road 4: a double click on universe 1's Art-Net cell opens the Art-Net dialog",
                      [] { return E2eUniverseWindow()->GetDialogArtNet() != nullptr; })) {
        return;
    }
    // The dialog is asked for anew at each use and may be null once it has closed. The click
    // helpers below get that null passed on instead of a stale pointer.
    const auto dialog = [] { return E2eUniverseWindow()->GetDialogArtNet(); };
    // Starting as true means that the box is not clicked if its state could not be read.
    bool enabled = true;
    // The condition returns true at once, so this is no real wait: WaitFor serves to read the
    // dialog's state from within a condition.
    main.WaitFor("road 4: the dialog's state", [&enabled, &dialog] {
        enabled = dialog()->GetArtNetEnabled();
        return true;
    });
    // A click toggles the box, so it is made only when Art-Net is off; clicking an enabled box
    // would switch it off.
    if (!enabled) {
        E2eClickCheck(main, road.window,
                      [&dialog] { return dialog() == nullptr ? nullptr : dialog()->GetEnabledBox(); });
    }
    E2eClickArea(main, road.window,
                 [&dialog] { return dialog() == nullptr ? nullptr : static_cast<CArea2*>(dialog()->GetField()); });
    E2eKey(road.window, "End");
    E2eRun("timeout 60 xdotool key --window " + road.window + " --repeat 20 BackSpace");
    const std::string ip = E2eRoadIp();
    E2eRun("timeout 60 xdotool type --window " + road.window + " " + ip);
    unsigned sub_uni = 0;
    // The counter's value is read on the same passes that test the field, so sub_uni holds the
    // number last seen when the loops below start.
    main.WaitFor("road 4: Enabled and " + ip + " in the field", [&sub_uni, &dialog, &ip] {
        sub_uni = dialog() == nullptr ? 0 : dialog()->GetSubUni();
        return dialog() != nullptr && dialog()->GetArtNetEnabled() && dialog()->GetIp().GetV4() == ip;
    });
    // A new show's universe 1 starts at 0; anything else is stepped down.
    for (; sub_uni >= 10; sub_uni -= 10) {
        // The local number is stepped along with the clicks rather than read back after each. From
        // 23, two clicks here lead to 3 and three clicks in the next loop lead to 0.
        E2eClickArea(main, road.window, [&dialog] {
            return dialog() == nullptr ? nullptr : static_cast<CArea2*>(dialog()->GetCounter()->GetDownTenButton());
        });
    }
    for (; sub_uni > 0; --sub_uni) {
        E2eClickArea(main, road.window, [&dialog] {
            return dialog() == nullptr ? nullptr : static_cast<CArea2*>(dialog()->GetCounter()->GetDownButton());
        });
    }
    // The loops only assume that each click was taken. This wait reads the real counter before
    // Enter hands the values over.
    main.WaitFor("road 4: the counter reads sub-net/universe 0",
                 [&dialog] { return dialog() != nullptr && dialog()->GetSubUni() == 0; });
    E2eKey(road.window, "Return");
    // The values are compared in the engine and not in the dialog, since what counts for the
    // capture is what the engine sends. The closed dialog shows that Enter was taken.
    main.WaitFor("road 4: Enter: the engine's universe 1 sends Art-Net to " + ip + " on universe 0", [&ip] {
        const CUniverse* universe = E2eEngineUniverse(0);
        return E2eUniverseWindow()->GetDialogArtNet() == nullptr && universe->GetArtNetEnabled() &&
               universe->GetArtNetIp().GetV4() == ip && universe->GetArtNetSubUni() == 0;
    });
    E2eRoadShot(road, "road-universe");
}

// Both fixture tiles labelled by the engine, with the class glyph's class,
// one Dimmer tile each and no Colour RGB tile, in the selected colour or
// dimmed with grey labels.
bool E2eRoadTiles(bool selected) {
    // The fill colour that a selected fixture's tile is expected to have. For an unselected tile,
    // a pen colour other than this one is all that is asked.
    const CColour8 full(112, 112, 255, 255);
    for (unsigned i = 0; i < 2; ++i) {
        CBlockFixture* tile = E2eFixtureTile(i);
        const CFixture* fixture = CApp2::GetEngine()->GetFixtureManager()->GetItem(i);
        // An unknown class is refused even if the engine has the same, because two unknowns would
        // agree without showing that the class came across.
        if (tile == nullptr || !tile->GetVisible() || tile->GetFixture() == nullptr || fixture == nullptr ||
            tile->GetFixture()->GetLabel() != fixture->GetLabel() ||
            tile->GetFixture()->GetPersonality().GetClass() == fcUnknown ||
            tile->GetFixture()->GetPersonality().GetClass() != fixture->GetPersonality().GetClass()) {
            return false;
        }
        const std::vector<CBlockAttribute*>& attributes = tile->GetAttributeTiles();
        const auto count = [&attributes](TAttribute attribute) {
            return std::count_if(attributes.begin(), attributes.end(),
                                 [attribute](const CBlockAttribute* a) { return a->GetAttribute() == attribute; });
        };
        // Exactly one Dimmer tile is wanted: none would mean that it is missing and two that it is
        // shown twice. The colour has no tile of its own, as it appears in the Dimmer tile's bar.
        if (count(atDimmer) != 1 || count(atColourRgb) != 0) {
            return false;
        }
        // Both comparisons work for either state. With selected false, the tile must be off and
        // its pen must differ from the full colour.
        if (tile->GetOn() != selected || (tile->GetColourPen() == full) != selected) {
            return false;
        }
    }
    return true;
}

// Step 5: the status view; a click on an empty position and a drag.
void E2eRoadSelect(CE2eMainThread& main, SE2eRoad& road) {
    E2eKey(road.window, "F5");
    // The selection of two is still the one made by Ctrl+A in step 3. Anything in between that
    // changed the selection would make this wait fail.
    main.WaitFor("road 5: F5 shows two fixture tiles with the engine's labels, the class glyph and one Dimmer tile "
                 "each, in the full fixture colour",
                 [] {
                     CViewOperator* view = E2eStatusView();
                     return view != nullptr && view->GetVisible() && view->GetFixtureGrid()->GetVisible() &&
                            E2eEngineSelected() == 2 && E2eRoadTiles(true);
                 });
    // The show has two fixtures, at positions 0 and 1, so position 40 has no fixture and a click
    // there deselects.
    E2eClickArea(main, road.window, [] { return static_cast<CArea2*>(E2eStatusTile(&E2eFixtureGrid, 40)); });
    main.WaitFor("road 5: a click on an empty position empties the engine's selection; both tiles dim",
                 [] { return E2eEngineSelected() == 0 && E2eRoadTiles(false); });
    // The drag starts from an empty selection, which the wait above has confirmed, so the two
    // fixtures counted afterwards come from the drag alone.
    E2eDragFixtureTiles(main, road.window, 0, 1);
    main.WaitFor("road 5: a drag from tile 1 across tile 2 selects both; both in the full fixture colour",
                 [] { return E2eEngineSelected() == 2 && E2eRoadTiles(true); });
    E2eRoadShot(road, "road-status");
}

// The engine's Colour RGB of both selected fixtures, when they agree.
bool E2eRoadColour(CColour8& colour) {
    // Two values of colour type that are equal are required. The output parameter is written only
    // then, so a failed pass leaves the caller's colour as it was.
    const std::vector<CArg> values = E2eEngineProgrammed(atColourRgb);
    if (values.size() != 2 || values[0].GetType() != arColour || !(values[0] == values[1])) {
        return false;
    }
    colour = CColour8(values[0].GetColour(0));
    return true;
}

// Step 6: DIMM to full, then a swatch through Pick on the Colour Mix page.
void E2eRoadProgram(CE2eMainThread& main, SE2eRoad& road) {
    E2eClickArea(main, road.window, [] { return static_cast<CArea2*>(E2eProgrammerPanel()->GetPageButton(ppBeam)); });
    // The fader is enabled before it is dragged, since a drag on a disabled one would change
    // nothing.
    main.WaitFor("road 6: the Beam page shows the panel's DIMM fader enabled", [] {
        CAreaViewProgrammer* panel = E2eProgrammerPanel();
        return panel != nullptr && panel->GetFader(atDimmer)->GetVisible() && panel->GetFader(atDimmer)->GetEnabled();
    });
    E2eDragFader(
        main, road.window, [] { return static_cast<CArea2*>(E2eProgrammerPanel()->GetFader(atDimmer)); }, true);
    main.WaitFor("road 6: DIMM dragged to full programs Dimmer 1.0 for both", [] { return E2eDimmerLevel() == 1.0f; });
    const auto panel = [] { return E2eProgrammerPanel(); };
    E2eClickArea(main, road.window, [panel]() -> CArea2* { return panel()->GetPageButton(ppColourmix); });
    main.WaitFor("road 6: Colour Mix shows Pick enabled", [panel] {
        return panel()->GetPage() == ppColourmix && panel()->GetPickButton()->GetVisible() &&
               panel()->GetPickButton()->GetEnabled();
    });
    E2eClickArea(main, road.window, [panel]() -> CArea2* { return panel()->GetPickButton(); });
    // Index 3 is used below, so there must be at least four swatches. Asking for a width above 0
    // makes sure that the swatch has been laid out and offers something to click.
    main.WaitFor("road 6: Pick opens the colour picker with its swatches", [panel] {
        const CDialogProgrammerColour* dialog = panel()->GetDialogColour();
        return dialog != nullptr && dialog->GetVisible() && dialog->GetSwatches().size() > 3 &&
               dialog->GetSwatches()[3]->GetVisible() && dialog->GetSwatches()[3]->GetWidth() > 0;
    });
    E2eClickArea(main, road.window, [panel]() -> CArea2* { return panel()->GetDialogColour()->GetSwatches()[3]; });
    // The dialog's label is what shows that a colour was taken, so OK is not clicked before it has
    // a text.
    main.WaitFor("road 6: a click on a swatch takes its colour", [panel] {
        const CDialogProgrammerColour* dialog = panel()->GetDialogColour();
        return dialog != nullptr && !dialog->GetLabel().empty();
    });
    E2eClickArea(main, road.window, [panel]() -> CArea2* { return panel()->GetDialogColour()->GetOkButton(); });
    std::string seen;
    const bool shown = main.WaitFor(
        "road 6: Ok: the engine's programmer holds Dimmer 1.0 and the colour for both; their Dimmer tiles show a full "
        "bar in it, mixed x 0.8 + 51",
        [panel, &road, &seen] {
            // The order matters: E2eRoadColour writes to road.picked as a side effect, and the
            // test for black reads it afterwards. Black is refused because its channels would be 0
            // in step 9, as they are when nothing plays. Steps 9 and 10 compare the output with
            // this same colour.
            if (panel()->GetDialogColour() != nullptr || E2eDimmerLevel() != 1.0f || !E2eRoadColour(road.picked) ||
                road.picked == CColour8(0, 0, 0, 255)) {
                return false;
            }
            // Mixed with a fifth of white, then in its on-screen form.
            CColour16 mixed(road.picked);
            // Each component becomes 0.8 of itself plus 51: 255 gives 204 + 51 = 255, 100 gives
            // 131 and 0 gives 51.
            mixed *= 0.8f;
            mixed += CColour16(CColour8(51, 51, 51, 255));
            const CColour8 want = mixed.GetRenderRGBCWAU();
            for (unsigned i = 0; i < 2; ++i) {
                CBlockFixture* tile = E2eFixtureTile(i);
                // The Dimmer tile is expected to come first. The list is tested for being empty
                // because calling front on an empty vector is undefined.
                CBlockAttribute* dimmer =
                    tile == nullptr || tile->GetAttributeTiles().empty() ? nullptr : tile->GetAttributeTiles().front();
                if (dimmer == nullptr || dimmer->GetAttribute() != atDimmer) {
                    return false;
                }
                const COrvelImage& picture = dimmer->GetValuePicture();
                // A picture this small has no usable content yet, and the pixel read below at 1, 1
                // must lie inside it. Returning false leaves it to a later pass.
                if (picture.GetWidth() < 4 || picture.GetHeight() < 4) {
                    return false;
                }
                // The top row is lit only by a full bar.
                const CColour8 top = picture.GetPixel(1u, 1u);
                // Overwritten for each tile and pass, so that after a failed wait the text shows
                // the last pixel that was compared.
                seen = "tile " + std::to_string(i) + " top " + std::to_string(top.GetRed()) + "," +
                       std::to_string(top.GetGreen()) + "," + std::to_string(top.GetBlue()) + " want " +
                       std::to_string(want.GetRed()) + "," + std::to_string(want.GetGreen()) + "," +
                       std::to_string(want.GetBlue());
                // A difference of up to 2 in each component is accepted, which leaves room for
                // rounding in the mixing and painting.
                if (std::abs(top.GetRed() - want.GetRed()) > 2 || std::abs(top.GetGreen() - want.GetGreen()) > 2 ||
                    std::abs(top.GetBlue() - want.GetBlue()) > 2) {
                    return false;
                }
            }
            return true;
        });
    if (!shown) {
        std::printf("seen %s\n", seen.c_str());
    }
    E2eRoadShot(road, "road-programmer");
}

// Step 7: Record, then strip 1's arrow.
void E2eRoadRecord(CE2eMainThread& main, SE2eRoad& road) {
    bool down = true;
    // As in step 4, a condition that returns true at once is used for reading a value and not for
    // waiting.
    main.WaitFor("road 7: fader 1's level", [&down] {
        down = E2eMain()->GetRoot()->GetDashboardBankFader()->GetItem(0)->GetLevel(dplIntensity) == 0.0f;
        return true;
    });
    // Whatever the checks before left it at, fader 1 starts at 0.
    if (!down) {
        // Step 8 expects a dark output although the playback then holds a cue, which requires its
        // fader to be at 0.
        E2eDragFader(main, road.window, &E2eStripFader, false);
        main.WaitFor("road 7: fader 1 dragged to 0", [] {
            return E2eMain()->GetRoot()->GetDashboardBankFader()->GetItem(0)->GetLevel(dplIntensity) == 0.0f;
        });
    }
    // Record comes first, because it is what turns the click on the arrow into a choice of target.
    // The wait below checks that Record has gone out again, so that the same click in step 9 plays
    // instead of recording.
    E2eClickProgrammerButton(main, road.window, dpbRecord);
    E2eClickArea(main, road.window, &E2eStripArrow);
    int held = 0;
    main.WaitFor(
        "road 7: fader playback 1 takes a cuelist of one cue holding both fixtures' Dimmer and Colour RGB; "
        "Record goes out; tile 1 shows the cuelist's label",
        [&held] {
            // The cue is taken only from a cuelist with exactly one, and is null otherwise. The
            // loop and the final test both check it, so a missing cuelist makes the pass fail
            // quietly.
            CCuelist* cuelist = E2eStripCuelist();
            const CCue* cue = cuelist == nullptr || cuelist->GetCountCue() != 1 ? nullptr : cuelist->GetItemCue(0);
            std::vector<const CFixtureSub*> subs;
            for (unsigned i = 0; cue != nullptr && i < cue->GetCount(); ++i) {
                const CCueStream* stream = cue->GetItem(i);
                // A stream counts only if it holds both attributes. Since two streams could belong
                // to the same fixture, the final test also requires the two collected pointers to
                // differ.
                if (stream->GetItemAttribute(atDimmer) != nullptr && stream->GetItemAttribute(atColourRgb) != nullptr) {
                    subs.push_back(stream->GetFixtureSub());
                }
            }
            const bool recorded =
                cue != nullptr && subs.size() == 2 && subs[0] != subs[1] && !cuelist->GetLabel().empty() &&
                !E2eMain()->GetRoot()->GetDashboardProgrammer()->GetOn(dpbRecord) && E2eRecordQuestion() == nullptr &&
                E2eTile()->GetTopLabel()->GetLabel() == cuelist->GetLabel();
            // The counter lives outside the condition so that E2eStaysFor can carry it from pass
            // to pass. The recorded state has to last, and is not accepted for being right a
            // single time.
            return E2eStaysFor(held, 5, recorded);
        });
}

// Step 8: "clear" on the command line.
void E2eRoadClear(CE2eMainThread& main, SE2eRoad& road) {
    E2eRun("timeout 60 xdotool type --window " + road.window + " clear");
    // Nothing typed before (the address dialog's digits) shares its line.
    main.WaitFor("road 8: clear, and only clear, shows on the command line's bottom row", [] {
        // The bottom row is the line being typed. A digit in it would be left over from earlier
        // input and would make Return run something other than a plain clear.
        CAreaCommandLine* line = E2eMain()->GetMidSection()->GetCommandLine();
        const unsigned rows = line->GetCountRow();
        return rows > 0 && E2eLabelHas(line->GetRow(rows - 1), "clear") &&
               line->GetRow(rows - 1)->GetLabel().find_first_of("0123456789") == std::string::npos;
    });
    E2eKey(road.window, "Return");
    std::string seen;
    if (!main.WaitFor(
            "road 8: Return empties the engine's programmer; fader 1 at 0 and not started: 101 to 104 and 106 to "
            "109 are 0",
            [&road, &seen] {
                // The bytes are stored on each pass, so those kept for the comparison with the
                // capture are from the pass that succeeded, or from the last one tried.
                road.bytes[0] = E2eRoadBytes();
                seen = E2eBytesText(road.bytes[0]);
                const std::vector<unsigned char>& b = road.bytes[0];
                // The size is tested before the iterators are moved, as an empty vector has no
                // such positions. The fifth channel of each fixture, at index 4 and 9, need not be
                // 0; the two only have to be equal.
                return CApp2::GetEngine()->GetProgrammer()->GetCount() == 0 && b.size() == 10 &&
                       std::all_of(b.begin(), b.begin() + 4, [](unsigned char v) { return v == 0; }) &&
                       std::all_of(b.begin() + 5, b.begin() + 9, [](unsigned char v) { return v == 0; }) &&
                       b[4] == b[9];
            })) {
        std::printf("seen %s\n", seen.c_str());
    }
    // Taken after the dark output was seen, so that packets from this time on can be expected to
    // show it. The capture's times are seconds since the epoch, which is why the wall clock is
    // used here and not a steady one.
    road.seen[0] = E2eWallClock();
    std::printf("road 8: channels 101 to 110: %s\n", seen.c_str());
}

// A peer's look at the output once step 9's fade has run: the command
// LANTARA_E2E_ROAD_PLAYED names (scripts/interop's olad fetch) gets the ten
// bytes as its last argument, comma separated; its failure fails the step.
void E2eRoadPlayed(CE2eMainThread& main, const std::vector<unsigned char>& bytes) {
    // Without the variable there is no peer to ask, and the step is passed over without a failure.
    const char* command = std::getenv("LANTARA_E2E_ROAD_PLAYED");
    if (command == nullptr || *command == '\0') {
        return;
    }
    std::string text = E2eBytesText(bytes);
    // Commas keep the ten bytes together as one argument for the shell: "255 10 20" becomes
    // "255,10,20".
    std::replace(text.begin(), text.end(), ' ', ',');
    if (std::system((std::string(command) + " " + text).c_str()) != 0) {
        main.Fail("road 9: the peer sees channels 101 to 110 at " + text);
    } else {
        std::printf("ok     road 9: the peer sees channels 101 to 110 at %s\n", text.c_str());
    }
}

// Steps 9 and 10: fader 1 up and Go, then the fader down.
void E2eRoadPlay(CE2eMainThread& main, SE2eRoad& road) {
    // The fader goes up before the playback starts, so that the cue's own fade leads straight to
    // the full level.
    E2eDragFader(main, road.window, &E2eStripFader, true);
    main.WaitFor("road 9: fader 1 dragged to full", [] {
        return E2eMain()->GetRoot()->GetDashboardBankFader()->GetItem(0)->GetLevel(dplIntensity) == 1.0f;
    });
    E2eClickArea(main, road.window, &E2eStripArrow);
    main.WaitFor("road 9: the arrow plays the playback: tile 1 green, \"1 (1)\"", [] {
        CBlockPlayback* tile = E2eTile();
        return tile->GetColourPen() == CColour8(0, 255, 0, 255) && tile->GetBottomLabel()->GetLabel() == "1 (1)";
    });
    std::string seen;
    // The dimmer bytes are compared with the given level and the colour bytes with the picked
    // colour, whatever that level is. This lets step 9 ask for 255 and step 10 for 0 with the same
    // helper. Bytes 4 and 9, the fifth channels, are left out.
    const auto played = [&road](const std::vector<unsigned char>& b, unsigned char dimmer) {
        const CColour8& c = road.picked;
        return b.size() == 10 && b[0] == dimmer && b[5] == dimmer && b[1] == c.GetRed() && b[2] == c.GetGreen() &&
               b[3] == c.GetBlue() && b[6] == c.GetRed() && b[7] == c.GetGreen() && b[8] == c.GetBlue();
    };
    // The fade may still be running on the first passes. They give lower values and return false
    // until the end values are reached.
    if (!main.WaitFor("road 9: after the fade 101 and 106 are 255, 102 to 104 and 107 to 109 the picked colour", [&] {
            road.bytes[1] = E2eRoadBytes();
            seen = E2eBytesText(road.bytes[1]);
            return played(road.bytes[1], 255);
        })) {
        std::printf("seen %s\n", seen.c_str());
    }
    // This time and the peer's look below must both come before the fader is dragged down, because
    // they concern the output at full.
    road.seen[1] = E2eWallClock();
    E2eRoadShot(road, "road-playing");
    std::printf("road 9: channels 101 to 110: %s\n", seen.c_str());
    E2eRoadPlayed(main, road.bytes[1]);
    E2eDragFader(main, road.window, &E2eStripFader, false);
    // Fader 1 acts on the dimmers alone: the colour bytes have to stay at the picked colour while
    // 101 and 106 fall. That is how a lowered fader is told from a stopped cue.
    if (!main.WaitFor("road 10: fader 1 dragged to 0: 101 and 106 fall to 0 while the cue keeps playing", [&] {
            road.bytes[2] = E2eRoadBytes();
            seen = E2eBytesText(road.bytes[2]);
            CCuelist* cuelist = E2eStripCuelist();
            // The state and cue index are added to the text so that a failure shows whether the
            // bytes or the cuelist were wrong.
            seen += cuelist == nullptr ? std::string(" no cuelist")
                                       : " state " + std::to_string(cuelist->GetState()) + " cue " +
                                             std::to_string(cuelist->GetCueIndex());
            // Its fade over, the cue halts (paused) and stays the one shown.
            return played(road.bytes[2], 0) && cuelist != nullptr && cuelist->GetCueIndex() == 0 &&
                   (cuelist->GetState() == psPlaying || cuelist->GetState() == psPaused);
        })) {
        std::printf("seen %s\n", seen.c_str());
    }
    // Packets from this time on are expected to have both dimmers at 0. The capture is kept
    // running until it holds one of them.
    road.seen[2] = E2eWallClock();
    std::printf("road 10: channels 101 to 110: %s\n", seen.c_str());
}

// The captured ArtDmx of universe 0 to the road's address, port 6454: each
// packet's time and its channels.
std::vector<std::pair<double, std::vector<unsigned char>>> E2eCapturedArtDmx(const std::string& file) {
    std::vector<std::pair<double, std::vector<unsigned char>>> packets;
    // The arguments are passed as a list, so the filter needs no shell quoting. Besides the
    // universe it asks for the road's address and port, which leaves out Art-Net sent elsewhere.
    // With this output format tshark puts a tab between the two fields.
    const std::string text =
        TestChildRun({"tshark", "-r", file, "-Y",
                      "artnet.output.universe == 0 && ip.dst == " + E2eRoadIp() + " && udp.dstport == 6454", "-T",
                      "fields", "-e", "frame.time_epoch", "-e", "dmx_chan.data_filter"});
    for (const std::string& line : TestChildLines(text)) {
        // A line without a tab has no channel field and is passed over.
        const std::size_t tab = line.find('\t');
        if (tab == std::string::npos) {
            continue;
        }
        std::vector<unsigned char> channels;
        std::string hex;
        // Characters that are not hex digits are skipped, so "ff80" and "ff:80" both give 255 and
        // 128. The cast to unsigned char is required because isxdigit is undefined for negative
        // values.
        for (const char c : line.substr(tab + 1)) {
            if (std::isxdigit(static_cast<unsigned char>(c)) != 0) {
                hex += c;
            }
            if (hex.size() == 2) {
                channels.push_back(static_cast<unsigned char>(std::stoul(hex, nullptr, 16)));
                hex.clear();
            }
        }
        packets.emplace_back(std::atof(line.substr(0, tab).c_str()), std::move(channels));
    }
    return packets;
}

// What tshark decoded after each of steps 8, 9 and 10.
void E2eRoadWire(CE2eMainThread& main, const SE2eRoad& road, const std::string& file) {
    // With this filter tshark prints a line for each malformed packet, so no lines at all is the
    // wanted result.
    if (!TestChildLines(TestChildRun({"tshark", "-r", file, "-Y", "_ws.malformed"})).empty()) {
        main.Fail("road: tshark finds no malformed packet");
    }
    const auto packets = E2eCapturedArtDmx(file);
    using TTen = std::vector<unsigned char>;
    // The three tests share one signature so that they fit into the table below; this one and the
    // last ignore the wanted bytes. As in step 8, the fifth channel of each fixture is left out.
    const auto dark = [](const TTen& ten, const TTen&) {
        return std::all_of(ten.begin(), ten.begin() + 4, [](unsigned char v) { return v == 0; }) &&
               std::all_of(ten.begin() + 5, ten.begin() + 9, [](unsigned char v) { return v == 0; });
    };
    // All ten bytes have to match here, including the fifth channels that the step itself did not
    // compare.
    const auto same = [](const TTen& ten, const TTen& want) { return ten == want; };
    const auto faded = [](const TTen& ten, const TTen&) { return ten[0] == 0 && ten[5] == 0; };
    const struct {
        const char* name;
        std::function<bool(const TTen&, const TTen&)> holds;
    } steps[] = {{"road 8: an ArtDmx after it has 101 to 104 and 106 to 109 at 0", dark},
                 {"road 9: an ArtDmx after it has the engine universe's bytes at 101 to 110", same},
                 {"road 10: an ArtDmx after it has 101 and 106 at 0", faded}};
    for (unsigned step = 0; step < 3; ++step) {
        // The bytes and times were stored by step: index 0 for step 8, 1 for step 9 and 2 for step
        // 10. The table above is in the same order and has to stay so.
        const TTen& want = road.bytes[step];
        TTen found;
        for (const auto& [time, channels] : packets) {
            // Older packets are passed over because they show the state before the step. A packet
            // needs at least 110 channels for the slice below, and a wanted set of another size
            // means that the engine's bytes could not be read.
            if (time >= road.seen[step] && channels.size() >= 110 && want.size() == 10) {
                const TTen ten(channels.begin() + 100, channels.begin() + 110);
                // One fitting packet is enough, and the search stops at the first. Packets before
                // it that do not fit are no failure, since the output may still have been on its
                // way.
                if (steps[step].holds(ten, want)) {
                    found = ten;
                    break;
                }
            }
        }
        if (found.empty()) {
            // The number of captured packets tells an empty capture from one whose packets hold
            // other values.
            main.Fail(std::string(steps[step].name) + " (" + std::to_string(packets.size()) + " ArtDmx captured)");
        } else {
            std::printf("ok     %s: %s\n", steps[step].name, E2eBytesText(found).c_str());
        }
    }
}

} // namespace

// The order is fixed, as each step starts from what the earlier ones left: the section opened in
// step 1, the fixtures and their selection, the picked colour, and the playback recorded in step
// 7. The times and bytes that the wire check needs are gathered in road along the way.
void E2eRoadSteps(CE2eMainThread& main, SE2eRoad& road) {
    E2eRoadNewShow(main, road);
    E2eRoadPatch(main, road);
    E2eRoadArtNet(main, road);
    E2eRoadSelect(main, road);
    E2eRoadProgram(main, road);
    E2eRoadRecord(main, road);
    E2eRoadClear(main, road);
    E2eRoadPlay(main, road);
}

namespace {

void E2eChecksOperatorRoad(CE2eMainThread& main, const std::string& window) {
    SE2eRoad road;
    road.window = window;
    const std::string file = (std::filesystem::path(std::getenv("HOME")) / "road-artnet.pcapng").string();
    // Null means that nothing is checked on the wire, while the steps themselves run in either
    // case.
    std::unique_ptr<CTestCapture> capture;
    // The shell's command -v returns 0 only if tshark is found. A machine without it gets a
    // printed note and no failure, but a tshark that is there and does not capture is a failure.
    if (std::system("command -v tshark > /dev/null 2>&1") == 0) {
        capture = std::make_unique<CTestCapture>(file, uint16_t{6454});
        if (!capture->Started() || !capture->WaitCapturing()) {
            main.Fail("road: tshark captures on lo");
            // Dropping the capture skips the wire check further down, so this one failure is not
            // followed by more for the same cause.
            capture.reset();
        }
    } else {
        std::printf("tshark is not installed: the road's Art-Net is not checked on the wire\n");
    }
    E2eRoadSteps(main, road);
    if (capture != nullptr) {
        // tshark lags behind on a busy machine, and what it has not taken
        // when it stops misses the file: it runs until the file holds an
        // ArtDmx from after step 10, for at most about a minute.
        for (int attempt = 0; attempt < 60; ++attempt) {
            // The file is decoded again on each attempt while the capture is still writing to it,
            // so the packets seen can grow from one attempt to the next.
            const auto packets = E2eCapturedArtDmx(file);
            // Index 100 is channel 101 and index 105 is channel 106, the two dimmers. The size is
            // tested first because a shorter packet has no such entries.
            if (std::any_of(packets.begin(), packets.end(), [&road](const auto& packet) {
                    return packet.first >= road.seen[2] && packet.second.size() >= 110 && packet.second[100] == 0 &&
                           packet.second[105] == 0;
                })) {
                break;
            }
            int frames = 0;
            // This wait is a pause: the condition comes true on its 21st call, a little under a
            // second at 25 frames a second. Sixty rounds of it make up the limit of about a
            // minute.
            main.WaitFor("road: tshark takes the output after step 10", [&frames] { return ++frames > 20; });
        }
        capture->StopAfter(1);
        E2eRoadWire(main, road, file);
    }
    // Set after the steps and the wire check, whether or not they passed, so that E2eRoadShowSaved
    // looks at the file only when the road was gone through to its end.
    g_e2e_road_done = true;
}

// A null parent gives null, so calls can be nested through several levels and a missing one shows
// up as null at the end.
const TiXmlElement* E2eXmlChild(const TiXmlElement* parent, const char* name) {
    return parent == nullptr ? nullptr : parent->FirstChildElement(name);
}

std::string E2eXmlAttribute(const TiXmlElement* element, const char* name) {
    // A missing element or attribute becomes an empty string, which then differs from the expected
    // text. Building a string from a null pointer would be undefined.
    const char* value = element == nullptr ? nullptr : element->Attribute(name);
    return value == nullptr ? std::string() : std::string(value);
}

} // namespace

// After the program ended: the show the options name as last saved holds
// the road's patch, its cuelist of one cue on fader playback 1 and universe
// 1's Art-Net.
bool E2eRoadShowSaved(const std::filesystem::path& data) {
    // A road that stopped early has failed already, and the show is not its.
    if (!g_e2e_road_done) {
        return true;
    }
    // The document owns its elements, so it has to outlive the pointer found in it, which is read
    // after the search.
    TiXmlDocument options;
    const TiXmlElement* named = nullptr;
    if (options.LoadFile((data / "options.xml").string().c_str())) {
        // The search goes through the tree depth first and ends at the first show_file element, at
        // whatever level it stands. The function captures itself by reference in order to recurse,
        // and a null root gives null because the loop then has nothing to visit.
        std::function<const TiXmlElement*(const TiXmlElement*)> find = [&find](const TiXmlElement* element) {
            for (const TiXmlElement* child = element == nullptr ? nullptr : element->FirstChildElement();
                 child != nullptr; child = child->NextSiblingElement()) {
                const TiXmlElement* found = std::string(child->Value()) == "show_file" ? child : find(child);
                if (found != nullptr) {
                    return found;
                }
            }
            return static_cast<const TiXmlElement*>(nullptr);
        };
        named = find(options.RootElement());
    }
    // GetText is null for an element without text, so both cases, no element and no text, end in
    // an empty name.
    const std::string file = named != nullptr && named->GetText() != nullptr ? named->GetText() : "";
    TiXmlDocument document;
    // If the file cannot be loaded, show is null. The lookups below then give nulls and empty
    // strings, and the result is false without a separate error path.
    const TiXmlElement* show = !file.empty() && document.LoadFile(file.c_str()) ? document.RootElement() : nullptr;
    std::vector<std::string> addresses;
    for (const TiXmlElement* fixture = E2eXmlChild(E2eXmlChild(show, "fixtures"), "fixture"); fixture != nullptr;
         fixture = fixture->NextSiblingElement("fixture")) {
        // The saved address counts universes from 1, unlike the text compared in step 3: the same
        // fixture reads 0:101 there and 1:101 here.
        addresses.push_back(E2eXmlAttribute(fixture, "model") + "@" + E2eXmlAttribute(fixture, "address"));
    }
    const TiXmlElement* cuelist = E2eXmlChild(E2eXmlChild(show, "cuelists"), "cuelist");
    const TiXmlElement* cue = E2eXmlChild(E2eXmlChild(cuelist, "cues"), "cue");
    // The cue is expected to hold one stream for each of the two fixtures, hence the 2 in the test
    // below.
    unsigned streams = 0;
    for (const TiXmlElement* stream = E2eXmlChild(cue, "stream"); stream != nullptr;
         stream = stream->NextSiblingElement("stream")) {
        ++streams;
    }
    // The first playback of the first bank is taken. Saved indexes count from 0, so "0" stands for
    // fader playback 1.
    const TiXmlElement* playback =
        E2eXmlChild(E2eXmlChild(E2eXmlChild(E2eXmlChild(show, "playbacks"), "faders"), "bank"), "playback");
    const TiXmlElement* universe = E2eXmlChild(E2eXmlChild(show, "universes"), "universe");
    // The order of the tests protects the pointers. The cue is tested before its sibling is asked
    // for, and a null playback gives an empty index that differs from "0", so its text is not
    // read. The playback refers to its cuelist by label, which is why its text is compared with
    // the label.
    const bool held = addresses == std::vector<std::string>{"LED RGB@1:101", "LED RGB@1:106"} && cue != nullptr &&
                      cue->NextSiblingElement("cue") == nullptr && streams == 2 &&
                      E2eXmlAttribute(playback, "index") == "0" && playback->GetText() != nullptr &&
                      playback->GetText() == E2eXmlAttribute(cuelist, "label") &&
                      E2eXmlAttribute(universe, "artnet") == "true" && E2eXmlAttribute(universe, "ip") == E2eRoadIp() &&
                      E2eXmlAttribute(universe, "sub") == "0";
    std::printf("%s the show saved at shutdown (%s) holds the road's fixtures, cuelist, fader playback 1 and "
                "Art-Net\n",
                held ? "ok    " : "FAILED", file.c_str());
    return held;
}

void E2eRunOperator(CE2eMainThread& main, std::string& window) {
    E2eChecksOperatorRoad(main, window);
}
