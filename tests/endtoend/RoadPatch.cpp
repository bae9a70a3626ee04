// The patch road: the patch view with the personality picker and its dialogs,
// and the universe window with its Art-Net, sACN and output dialogs.

#include "E2eRoads.h"
#include "E2eSteps.h"

#include "DeviceSimulator.h"
#include "engine/core/Engine.h"
#include "engine/dashboard/DashboardMaster.h"
#include "engine/fixture/Fixture.h"
#include "engine/fixture/FixtureManager.h"
#include "engine/universe/Universe.h"
#include "engine/universe/UniverseManager.h"
#include "gui/screens/patch/DialogArtNet.h"
#include "gui/screens/patch/DialogConnection.h"
#include "gui/screens/patch/DialogFixtureProperties.h"
#include "gui/screens/patch/DialogSAcn.h"
#include "gui/screens/patch/ViewPatch.h"
#include "gui/screens/patch/WindowUniverse.h"
#include "gui/toolkit/AreaButtonSoft.h"
#include "gui/toolkit/AreaCaptionBar.h"
#include "gui/toolkit/AreaEditField.h"
#include "gui/toolkit/AreaGridSmart.h"
#include "gui/toolkit/AreaUpDownTriple.h"
#include "proxy/ProxyLantara.h"
#include "proxy/dashboard/PrxDashboardMaster.h"
#include "proxy/dashboard/PrxDashboardProgrammer.h"
#include "proxy/device/PrxCoreManager.h"
#include "proxy/fixture/PrxFixture.h"
#include "proxy/fixture/PrxFixtureManager.h"
#include "proxy/fixture/PrxSelectionFixture.h"
#include "proxy/network/PrxUniverseManager.h"
#include "shell/App2.h"
#include "shell/AreaMain.h"

namespace {

// The patch view with the engine thread running: fixtures added through the
// personality picker, readdressed, given a virtual dimmer, replaced and
// removed, each checked in the engine's patch. The show is left as found.
void E2eChecksPatchView(CE2eMainThread& main, const std::string& window) {
    // Every step below follows one pattern: send the input, then let WaitFor poll a predicate
    // until it holds or time runs out. A key or click is not taken as done before its effect is
    // seen.
    E2eKey(window, "F11");
    main.WaitFor("F11 shows the patch view on the Patch section's Fixture tab", [] {
        CViewPatch* view = E2ePatchView();
        return view != nullptr && view->GetVisible();
    });
    // Whether the patch began empty decides how much can be checked: exact addresses, and
    // everything that selects or deletes the whole patch, depend on it.
    const bool fresh = E2ePatchTypes().empty();
    const std::size_t before = E2ePatchTypes().size();
    std::string line;
    // The inner predicate returns true at once. WaitFor serves here just to run the read, and the
    // text is compared further down by E2eCommandLineKept.
    E2ePatchAdd(main, window, "gen", "led", "LED RGB", "5 channel", 1, [&main, &line] {
        main.WaitFor("the command line read", [&line] {
            line = E2eCommandLineText();
            return true;
        });
    });
    // Rebuilt on each poll, so after a timeout it holds the last state looked at, which is then
    // printed.
    std::string seen;
    // On a new show they take the first two free runs of five channels.
    const bool added =
        main.WaitFor(fresh ? "two Generic LED RGB 5-channel fixtures are patched on 1.1 and 1.6 and shown"
                           : "two Generic LED RGB 5-channel fixtures are patched in universe 1 and shown",
                     [before, fresh, &seen] {
                         // Entries read manufacturer/model/mode@universe:channel. The universe
                         // counts from 0 and the channel from 1, so 1.6 on the desk is "@0:6"
                         // here.
                         const std::vector<std::string> types = E2ePatchTypes();
                         seen = std::to_string(E2ePatchView()->GetGrid()->GetRows()) + " rows:";
                         for (const std::string& type : types) {
                             seen += " " + type;
                         }
                         // The patch list and the grid are compared with each other as well as
                         // with the expected size, so a view that lags behind the patch keeps the
                         // wait going.
                         if (types.size() != before + 2 || E2ePatchView()->GetGrid()->GetRows() != types.size()) {
                             return false;
                         }
                         if (fresh) {
                             return types == std::vector<std::string>{"Generic/LED RGB/5 channel@0:1",
                                                                      "Generic/LED RGB/5 channel@0:6"};
                         }
                         // On a show with fixtures the free channels are unknown, so just the
                         // entries from index before on are tested, and just up to "@0:". With
                         // rfind(prefix, 0) a match can start at position 0 alone, which makes it
                         // a starts-with test.
                         for (std::size_t i = before; i < types.size(); ++i) {
                             if (types[i].rfind("Generic/LED RGB/5 channel@0:", 0) != 0) {
                                 return false;
                             }
                         }
                         return true;
                     });
    if (!added) {
        std::printf("seen %s\n", seen.c_str());
    }
    E2eCommandLineKept(main, "personality picker", line);
    // Everything below works on the whole patch with Ctrl+A, Delete and exact lists. On a show
    // that already had fixtures it would change and delete those too.
    if (!fresh) {
        return;
    }

    E2eKey(window, "ctrl+a");
    // The address dialog works on the selection, so both fixtures must be selected before its
    // button is clicked.
    main.WaitFor("Ctrl+A selects both fixtures",
                 [] { return E2eMain()->GetRoot()->GetSelectionFixture()->GetCountFixture() == 2; });
    E2eClickArea(main, window, [] { return static_cast<CArea2*>(E2ePatchView()->GetAddress()); });
    // The command line is read again on each poll, so line holds its text as of the dialog's
    // opening. That is before any letter is typed, which makes it the baseline for the check after
    // Return.
    main.WaitFor("Address opens the address dialog", [&line] {
        line = E2eCommandLineText();
        return E2ePatchView()->GetDialogAddress() != nullptr;
    });
    // Letters and Backspace, which the address dialog does not take, stay in it.
    E2eRun("timeout 60 xdotool type --window " + window + " ab");
    E2eKey(window, "BackSpace");
    E2eRun("timeout 60 xdotool type --window " + window + " 101");
    E2eKey(window, "Return");
    // One typed address serves both fixtures. The first takes 101 to 105 with its five channels,
    // so the second starts at 101 + 5 = 106.
    main.WaitFor("the engine gives them channels 101 and 106", [] {
        return E2ePatchTypes() ==
               std::vector<std::string>{"Generic/LED RGB/5 channel@0:101", "Generic/LED RGB/5 channel@0:106"};
    });
    E2eCommandLineKept(main, "address dialog", line);

    // The mode is empty for this model, and the last argument is 0 where the call above passed 1:
    // one fixture is expected here, two there.
    E2ePatchAdd(main, window, "cor", "par", "Par RGB", "", 0);
    const bool par = main.WaitFor("a Corvane Par RGB is patched", [&seen] {
        const std::vector<std::string> types = E2ePatchTypes();
        seen = std::to_string(E2ePatchView()->GetGrid()->GetRows()) + " rows:";
        for (const std::string& type : types) {
            seen += " " + type;
        }
        // With no mode, nothing stands between the last slash and the @. The Par RGB is expected
        // at index 1, between the two LED fixtures, and the steps below rely on that index for the
        // grid row, the selection and the engine's GetItem(1).
        return types.size() == 3 && types[1].rfind("Corvane/Par RGB/@", 0) == 0 &&
               E2ePatchView()->GetGrid()->GetRows() == 3;
    });
    if (!par) {
        std::printf("seen %s\n", seen.c_str());
    }
    E2eClickGridRow(main, window, "of the Par RGB",
                    [] { return std::pair<CAreaGrid*, int>(E2ePatchView()->GetGrid(), 1); });
    // The earlier Ctrl+A had selected two fixtures. Properties, Replace and Delete below are meant
    // for the Par RGB, so the click has to leave it as the sole selection, with the zero-based
    // index 1.
    main.WaitFor("the click selects the Par RGB alone", [] {
        CPrxSelectionFixture* selection = E2eMain()->GetRoot()->GetSelectionFixture();
        return selection->GetCountFixture() == 1 && selection->GetItemFixture(0)->GetIndex() == 1;
    });
    E2eClickArea(main, window, [] { return static_cast<CArea2*>(E2ePatchView()->GetProperties()); });
    main.WaitFor("Properties opens the properties dialog",
                 [] { return E2ePatchView()->GetDialogProperties() != nullptr; });
    // The dialog is looked up inside the lambda, and null is returned while there is none, so no
    // pointer to a dialog is kept from one step to the next.
    E2eClickCheck(main, window, [] {
        CDialogFixtureProperties* dialog = E2ePatchView()->GetDialogProperties();
        return dialog == nullptr ? nullptr : dialog->GetVirtualDimmer();
    });
    E2eKey(window, "Return");
    const bool dimmer =
        main.WaitFor("the engine's Par RGB has its virtual dimmer on and its properties cell reads D", [&seen] {
            const CFixture* par = CApp2::GetEngine()->GetFixtureManager()->GetItem(1);
            CViewPatch* view = E2ePatchView();
            std::string text;
            CColour8 colour;
            bool selected = false;
            std::vector<COrvelImage> icons;
            view->OnGetCell(view->GetGrid(), CViewPatch::ccProperties, 1, text, colour, selected, icons);
            seen = std::string(par != nullptr && par->GetVirtualDimmer() ? "dimmer on" : "dimmer off") +
                   (view->GetDialogProperties() == nullptr ? " closed" : " open") + " cell " + text;
            return par != nullptr && par->GetVirtualDimmer() && view->GetDialogProperties() == nullptr && text == "D";
        });
    if (!dimmer) {
        std::printf("seen %s\n", seen.c_str());
    }

    // Label and address are taken before the replacement, as the values it must keep. The cut
    // starts at the '@' and includes it: "Corvane/Par RGB/@0:1" would give "@0:1", which is
    // appended to the new type's name below.
    const std::string label = CApp2::GetEngine()->GetFixtureManager()->GetItem(1)->GetLabel();
    const std::string address = E2ePatchTypes()[1].substr(E2ePatchTypes()[1].find('@'));
    E2eClickArea(main, window, [] { return static_cast<CArea2*>(E2ePatchView()->GetReplace()); });
    // Replacing uses the same dialog class as adding, so the caption is checked to tell that it
    // opened as the change form.
    main.WaitFor("Replace opens the change form", [] {
        CDialogPersonality* picker = E2ePatchView()->GetDialogReplace();
        return picker != nullptr && picker->GetCaptionBar() != nullptr &&
               picker->GetCaptionBar()->GetLabel() == "CHANGE FIXTURE";
    });
    // Just the model is clicked. The check below expects the manufacturer to have stayed Corvane.
    E2eClickGridRow(main, window, "Par RGBW", [] { return E2ePickerRow(CDialogPersonality::plModel, "Par RGBW"); });
    E2eKey(window, "Return");
    main.WaitFor("the engine's fixture is a Corvane Par RGBW with its label and address kept", [&label, &address] {
        const std::vector<std::string> types = E2ePatchTypes();
        const CFixture* par = CApp2::GetEngine()->GetFixtureManager()->GetItem(1);
        return types.size() == 3 && types[1] == "Corvane/Par RGBW/" + address && par->GetLabel() == label;
    });
    // No click comes between the replacement and this key, so it also checks that the replaced
    // fixture is still the selected one. If the selection had moved to an LED fixture, the list
    // below would differ.
    E2eKey(window, "Delete");
    main.WaitFor("Delete leaves the two LED fixtures", [] {
        return E2ePatchTypes() ==
               std::vector<std::string>{"Generic/LED RGB/5 channel@0:101", "Generic/LED RGB/5 channel@0:106"};
    });
    // The later checks patch fixtures of their own on an empty patch.
    E2eKey(window, "ctrl+a");
    main.WaitFor("Ctrl+A selects the two",
                 [] { return E2eMain()->GetRoot()->GetSelectionFixture()->GetCountFixture() == 2; });
    E2eKey(window, "Delete");
    main.WaitFor("the patch is empty again",
                 [] { return E2ePatchTypes().empty() && E2ePatchView()->GetGrid()->GetRows() == 0; });

    // Typed into the manufacturer list, "dim" begins no manufacturer: it
    // leads to Generic and chooses its one model that it begins.
    E2eKey(window, "Insert");
    // Typed letters go to the list with the focus, so the manufacturer list must have it before
    // "dim" is sent.
    main.WaitFor("Insert opens the add picker on the manufacturer list", [] {
        CDialogPersonality* picker = E2ePatchView()->GetDialogAdd();
        return picker != nullptr && picker->GetFocusList() == CDialogPersonality::plManufacturer;
    });
    E2eRun("timeout 60 xdotool type --window " + window + " dim");
    main.WaitFor("the typed dim chooses and highlights the Generic Dimmer", [] {
        bool maker = false;
        bool model = false;
        // E2ePickerRow fills the flag passed as its third argument, so each flag has to stand
        // after its own call in the && chain. Tested earlier, it would still be the false it was
        // set to.
        return E2ePickerRow(CDialogPersonality::plManufacturer, "Generic", &maker).first != nullptr && maker &&
               E2ePickerRow(CDialogPersonality::plModel, "Dimmer", &model).first != nullptr && model;
    });
    E2eKey(window, "Return");
    main.WaitFor("Return patches one Generic Dimmer", [] {
        const std::vector<std::string> types = E2ePatchTypes();
        // The closed picker and the count of one show that Return patched a single fixture. The
        // prefix test leaves its mode and address open.
        return E2ePatchView()->GetDialogAdd() == nullptr && types.size() == 1 &&
               types[0].rfind("Generic/Dimmer/", 0) == 0;
    });
    E2eKey(window, "ctrl+a");
    main.WaitFor("Ctrl+A selects the dimmer",
                 [] { return E2eMain()->GetRoot()->GetSelectionFixture()->GetCountFixture() == 1; });
    E2eKey(window, "Delete");
    main.WaitFor("the patch is empty once more",
                 [] { return E2ePatchTypes().empty() && E2ePatchView()->GetGrid()->GetRows() == 0; });
}

// A double click in the middle of a row of the output picker's grid, at a
// point the grid itself maps to that row.
void E2eDoubleClickConnectionRow(CE2eMainThread& main, const std::string& window, int row) {
    CPoint point;
    // Dialog, grid and rows may each appear later than the first poll, so every one of them is
    // tested before a point is asked for. The rows count from 0.
    main.WaitFor("find the picker row " + std::to_string(row), [&] {
        CDialogConnection* dialog = E2eUniverseWindow()->GetDialogConnection();
        CAreaGrid* grid = dialog == nullptr ? nullptr : dialog->GetGrid();
        if (grid == nullptr || row >= static_cast<int>(grid->GetRows())) {
            return false;
        }
        return E2eGridRowPoint(grid, row, point);
    });
    E2eDoubleClickAt(window, point);
}

// tshark on lo for a while, on one UDP port: what it decodes with the read
// options holds a packet the filter takes, and nothing is malformed.
void E2eCheckCapture(CE2eMainThread& main, const std::string& name, unsigned port, const std::string& options,
                     const std::string& filter, const std::string& what) {
    // A machine without tshark gets a printed note in place of a failure, so the rest of the road
    // still runs there.
    if (std::system("command -v tshark > /dev/null 2>&1") != 0) {
        std::printf("tshark is not installed: not checked that %s\n", what.c_str());
        return;
    }
    const std::filesystem::path home = std::getenv("HOME");
    const std::string capture = (home / (name + ".pcapng")).string();
    const std::string done = (home / (name + ".done")).string();
    // The capture runs in the background so that this thread can go on polling. The .done file is
    // touched after a semicolon, so it appears even when tshark fails or is cut off. Each call
    // needs a name of its own, as a .done file already there would end the wait at once.
    E2eRun("(timeout 50 tshark -i lo -a duration:25 -q -w '" + capture + "' -f 'udp port " + std::to_string(port) +
           "' > /dev/null 2>&1; touch '" + done + "') &");
    // The limits are nested: tshark stops by itself after 25 s, timeout ends it after 50 s if it
    // hangs, and the wait allows 70 s. The marker therefore has time to appear in either case.
    main.WaitFor(
        "tshark captures on lo for 25 s",
        [&done] {
            std::error_code error;
            return std::filesystem::exists(done, error);
        },
        std::chrono::seconds(70));
    // The options belong to this second pass, which decodes the stored packets; the capture itself
    // filters by UDP port alone.
    const std::string read = "tshark -r '" + capture + "' " + options;
    // The shell reports grep's status for the pipe, so 0 means at least one packet was printed.
    // The filter stands in single quotes and so must not contain one.
    const bool found = E2eRun(read + " -Y '" + filter + "' | grep -q .") == 0;
    // The leading ! turns the status round: 0 means no malformed packet was printed. An empty
    // capture would pass this test too, which is why found is required as well.
    const bool clean = E2eRun("! " + read + " -Y _ws.malformed | grep -q .") == 0;
    if (found && clean) {
        std::printf("ok     %s\n", what.c_str());
    } else {
        main.Fail(what);
    }
}

// F11, F1: the universe window; the Art-Net cell of universe 1 edited, a
// universe inserted, its sACN cell edited, and deleted again.
void E2eChecksUniverse(CE2eMainThread& main, const std::string& window) {
    E2eKey(window, "F11");
    E2eKey(window, "F1");
    // The predicates below use E2eUniverseWindow() without testing it for null, so the checks
    // cannot go on without the window.
    if (!main.WaitFor("F11, F1 show the universe window",
                      [] { return E2eUniverseWindow() != nullptr && E2eUniverseWindow()->GetVisible(); })) {
        return;
    }
    // A show without universes gets its first from Insert.
    if (CApp2::GetEngine()->GetUniverseManager()->GetCount() == 0) {
        E2eKey(window, "Insert");
    }
    // Row 0 of the grid shows the text "1": universes are numbered from 1 for the user, while rows
    // and the engine's GetItem count from 0.
    main.WaitFor("the universe window lists universe 1", [] {
        CWindowUniverse* shown = E2eUniverseWindow();
        if (shown->GetGrid()->GetRows() == 0 || CApp2::GetEngine()->GetUniverseManager()->GetCount() == 0) {
            return false;
        }
        std::string text;
        CColour8 colour;
        bool highlighted = false;
        std::vector<COrvelImage> icons;
        shown->OnGetCell(shown->GetGrid(), CWindowUniverse::ccNumber, 0, text, colour, highlighted, icons);
        return text == "1";
    });
    E2eDoubleClickUniverseCell(main, window, CWindowUniverse::ccArtNet, 0);
    main.WaitFor("a double click on the Art-Net cell opens the Art-Net dialog",
                 [] { return E2eUniverseWindow()->GetDialogArtNet() != nullptr; });
    const CUniverse* first = CApp2::GetEngine()->GetUniverseManager()->GetItem(0);
    if (first == nullptr) {
        main.Fail("universe 1 exists");
        return;
    }
    // A click toggles the box, so it is made just when the engine has Art-Net off for this
    // universe. On a show that already had it on, the click would turn it off.
    if (!first->GetArtNetEnabled()) {
        E2eClickCheck(main, window, [] {
            CDialogArtNet* dialog = E2eUniverseWindow()->GetDialogArtNet();
            return dialog == nullptr ? nullptr : dialog->GetEnabledBox();
        });
    }
    // The field's old text goes first.
    E2eClickArea(main, window, [] {
        CDialogArtNet* dialog = E2eUniverseWindow()->GetDialogArtNet();
        return dialog == nullptr ? nullptr : static_cast<CArea2*>(dialog->GetField());
    });
    // End puts the caret behind the text so that Backspace can reach all of it. Twenty strokes are
    // enough for any dotted IPv4 address, whose longest form has 15 characters.
    E2eKey(window, "End");
    E2eRun("timeout 60 xdotool key --window " + window + " --repeat 20 BackSpace");
    E2eRun("timeout 60 xdotool type --window " + window + " 127.0.0.1");
    std::string seen;
    if (!main.WaitFor("Enabled on and 127.0.0.1 in the field", [&seen] {
            CDialogArtNet* dialog = E2eUniverseWindow()->GetDialogArtNet();
            seen = dialog == nullptr ? "no dialog"
                                     : std::string(dialog->GetArtNetEnabled() ? "on" : "off") + " field \"" +
                                           dialog->GetField()->GetText() + "\"";
            return dialog != nullptr && dialog->GetArtNetEnabled() && dialog->GetIp().GetV4() == "127.0.0.1";
        })) {
        std::printf("seen %s\n", seen.c_str());
    }
    // 0x12: one step of ten and eight of one.
    E2eClickArea(main, window, [] {
        CDialogArtNet* dialog = E2eUniverseWindow()->GetDialogArtNet();
        return dialog == nullptr ? nullptr : static_cast<CArea2*>(dialog->GetCounter()->GetUpTenButton());
    });
    for (int i = 0; i < 8; ++i) {
        E2eClickArea(main, window, [] {
            CDialogArtNet* dialog = E2eUniverseWindow()->GetDialogArtNet();
            return dialog == nullptr ? nullptr : static_cast<CArea2*>(dialog->GetCounter()->GetUpButton());
        });
    }
    main.WaitFor("the counter reads sub-net 1, universe 2", [] {
        CDialogArtNet* dialog = E2eUniverseWindow()->GetDialogArtNet();
        return dialog != nullptr && dialog->GetSubUni() == 0x12;
    });
    E2eKey(window, "Return");
    // Until Return, the values were checked in the dialog alone. Now the dialog must be closed and
    // the engine's universe must hold all three of them.
    main.WaitFor("Enter: the engine universe 1 sends Art-Net to 127.0.0.1 at sub-net/universe 0x12", [] {
        const CUniverse* universe = CApp2::GetEngine()->GetUniverseManager()->GetItem(0);
        return E2eUniverseWindow()->GetDialogArtNet() == nullptr && universe->GetArtNetEnabled() &&
               universe->GetArtNetIp().GetV4() == "127.0.0.1" && universe->GetArtNetSubUni() == 0x12;
    });

    // The grand master at full and a dimmer at universe 1 channel 1 raised to
    // full: that channel leaves at 255.
    const float master = E2eGrandMasterFull(main);
    int frames = 0;
    E2ePatchDimmers(main, 1);
    frames = 0;
    main.WaitFor("the dimmer selected and raised to full: the engine's universe 1 holds 255 at channel 1", [&frames] {
        CProxyLantara* root = E2eMain()->GetRoot();
        // True on polls 0, 25, 50 and so on, so a request is sent at once and then repeated with
        // polls between for it to take effect. If poll 0 finds nothing selected, it selects the
        // fixtures; poll 25 then finds one selected and raises its dimmer to 1.0.
        if (frames++ % 25 == 0) {
            if (root->GetSelectionFixture()->GetCountFixture() != 1) {
                root->GetSelectionFixture()->AllFixtures();
            } else {
                root->GetDashboardProgrammer()->SetAttribute(atDimmer, CArg(1.0f));
            }
        }
        // GetChannel counts from 0, so GetChannel(0) is channel 1, and a dimmer at 1.0 gives it
        // 255.
        const CUniverse* universe = CApp2::GetEngine()->GetUniverseManager()->GetItem(0);
        return universe != nullptr && universe->GetChannel(0) == 255;
    });

    // A second dimmer readdressed onto that channel and off it again: the
    // first one's level is back on the wire, which the capture below reads.
    E2ePatchDimmers(main, 2);
    // The order matters. On channel 1 the second dimmer, which was not raised, overrides the first
    // one's 255 with its 0. Moved to channel 2, it must release channel 1, which returns to 255
    // for the capture to find.
    for (const unsigned channel : {1u, 2u}) {
        frames = 0;
        main.WaitFor("the second dimmer readdressed to channel " + std::to_string(channel) +
                         (channel == 1 ? ": universe 1 holds its 0 there" : ": channel 1 is back at 255"),
                     [channel, &frames] {
                         CPrxFixture* second = E2eMain()->GetRoot()->GetFixtureManager()->GetItem(1, false);
                         CDmxAddress address;
                         address.address = static_cast<uint16_t>(channel);
                         if (second != nullptr && frames++ % 25 == 0) {
                             second->SetAddress(address);
                         }
                         const CFixture* engine = CApp2::GetEngine()->GetFixtureManager()->GetItem(1);
                         const CUniverse* universe = CApp2::GetEngine()->GetUniverseManager()->GetItem(0);
                         return engine != nullptr && engine->GetAddress() == address && universe != nullptr &&
                                universe->GetChannel(0) == (channel == 1 ? 0 : 255);
                     });
    }
    E2eCheckCapture(main, "universe-artnet", 6454, "",
                    "artnet.output.universe == 0x12 && ip.dst == 127.0.0.1 && udp.dstport == 6454 && "
                    "dmx_chan.data_filter[0] == 0xff",
                    "tshark decodes an ArtDmx to 127.0.0.1:6454 for universe 0x12 with channel 1 at 255 and no "
                    "malformed packet");
    // The dimmer goes and the grand master is back where it was.
    frames = 0;
    main.WaitFor("the dimmer removed and the grand master back", [&master, &frames] {
        CProxyLantara* root = E2eMain()->GetRoot();
        CPrxFixtureManager* fixtures = root->GetFixtureManager();
        // One fixture is removed per round, item 0 each time, so two dimmers take two rounds, at
        // polls 0 and 25. The loop ends when both the engine and the proxy side count none.
        if (frames++ % 25 == 0) {
            if (fixtures->GetCount(false) > 0) {
                fixtures->Remove(fixtures->GetItem(0, false));
            }
            root->GetDashboardMaster()->SetLevel(dmlIntensity, master);
        }
        return CApp2::GetEngine()->GetFixtureManager()->GetCount() == 0 && fixtures->GetCount(false) == 0 &&
               std::abs(CApp2::GetEngine()->GetDashboardMaster()->GetLevel(dmlIntensity) - master) < 0.001f;
    });

    // The old count is also the index of the universe about to be added, in the grid and in the
    // engine. With one universe before, the new one is row 1 and GetItem(1).
    const unsigned before = CApp2::GetEngine()->GetUniverseManager()->GetCount();
    E2eKey(window, "Insert");
    main.WaitFor("Insert: the engine holds one universe more and the window lists it", [before] {
        return CApp2::GetEngine()->GetUniverseManager()->GetCount() == before + 1 &&
               E2eUniverseWindow()->GetGrid()->GetRows() == before + 1;
    });
    E2eDoubleClickUniverseCell(main, window, CWindowUniverse::ccsAcn, static_cast<int>(before));
    main.WaitFor("a double click on the new row's sACN cell opens the sACN dialog",
                 [] { return E2eUniverseWindow()->GetDialogSAcn() != nullptr; });
    E2eClickCheck(main, window, [] {
        CDialogSAcn* dialog = E2eUniverseWindow()->GetDialogSAcn();
        return dialog == nullptr ? nullptr : dialog->GetEnabledBox();
    });
    // The digit typed next is meant for the counter, so it must wait until the box has enabled it.
    main.WaitFor("Enabled enables the counter", [] {
        CDialogSAcn* dialog = E2eUniverseWindow()->GetDialogSAcn();
        return dialog != nullptr && dialog->GetSAcnEnabled() && dialog->GetCounter()->GetEnabled();
    });
    E2eKey(window, "5");
    E2eKey(window, "Return");
    main.WaitFor("Enter: the new engine universe sends sACN universe 5", [before] {
        const CUniverse* universe = CApp2::GetEngine()->GetUniverseManager()->GetItem(before);
        return E2eUniverseWindow()->GetDialogSAcn() == nullptr && universe != nullptr && universe->GetsAcnEnabled() &&
               universe->GetsAcnUniverse() == 5;
    });
    // Multicast on lo needs its flag, as the sACN capture tests set it.
    if (E2eRun("ip link set lo multicast on") == 0) {
        // The field acn.dmx.universe comes from tshark's ACN decoding, which these read options
        // switch on. The value 5 is the digit typed into the dialog.
        E2eCheckCapture(main, "universe-sacn", 5568, "--enable-heuristic acn -o acn.dmx_enable:TRUE",
                        "acn.dmx.universe == 5", "tshark decodes E1.31 universe 5 and no malformed packet");
    } else {
        std::printf("lo's multicast flag cannot be set: the sACN capture is not checked\n");
    }
    // Delete takes the selected row, which is still the new one from the double click on its sACN
    // cell. A click on another row in between would delete a different universe.
    E2eKey(window, "Delete");
    main.WaitFor("Delete with that row selected: the engine's universe count is back", [before] {
        return CApp2::GetEngine()->GetUniverseManager()->GetCount() == before &&
               E2eUniverseWindow()->GetGrid()->GetRows() == before;
    });

    // A device on 127.0.0.21: the picker lists its outputs and the chosen one
    // becomes universe 1's connection, coloured by the device's state.
    const CIpAddress address("127.0.0.21");
    // Without a simulated device there is nothing for the picker to list, so the remaining
    // connection checks are left out after the failure.
    if (g_e2e_simulator == nullptr || g_e2e_simulator->AddDevice(dtVennix2, address.GetV4()) == nullptr) {
        main.Fail("the device simulator answers on 127.0.0.21");
        return;
    }
    // The colour starts as the grid's own font colour, so a cell for which OnGetCell sets none
    // compares equal to that default. The comparison with the device's state below relies on this.
    const auto cell_colour = [] {
        CWindowUniverse* shown = E2eUniverseWindow();
        std::string text;
        CColour8 colour = shown->GetGrid()->GetColourFont();
        bool highlighted = false;
        std::vector<COrvelImage> icons;
        shown->OnGetCell(shown->GetGrid(), CWindowUniverse::ccConnection, 0, text, colour, highlighted, icons);
        return std::make_pair(text, colour);
    };
    main.WaitFor("universe 1 without connection shows \"-\" in red", [&cell_colour] {
        return cell_colour() == std::make_pair(std::string("-"), CWindowUniverse::c_colour_absent);
    });
    // The picker is opened after the device is known with both its outputs, since the check that
    // follows expects exactly two entries.
    main.WaitFor("the device mirrors list the simulated device with its two outputs", [&address] {
        const CPrxCore* core = E2eMain()->GetRoot()->GetCoreManager()->GetItem(address);
        return core != nullptr && core->GetNumberDmxOut() == 2;
    });
    E2eDoubleClickUniverseCell(main, window, CWindowUniverse::ccConnection, 0);
    std::vector<std::string> listed;
    // The list is cleared and refilled on each poll, so it ends up holding one reading, not a sum
    // of several. Order counts too: A must be row 0 and B row 1 for the double click that follows.
    if (!main.WaitFor("a double click on the connection cell: the picker lists the device's outputs", [&listed] {
            CDialogConnection* dialog = E2eUniverseWindow()->GetDialogConnection();
            listed.clear();
            for (const CConnection& output : dialog == nullptr ? std::vector<CConnection>() : dialog->GetOutputs()) {
                listed.push_back(output.GetString());
            }
            return listed == std::vector<std::string>{"127.0.0.21:A", "127.0.0.21:B"};
        })) {
        for (const std::string& output : listed) {
            std::printf("listed %s\n", output.c_str());
        }
        return;
    }
    E2eDoubleClickConnectionRow(main, window, 1);
    main.WaitFor("the output chosen is the engine universe's connection, coloured by the device's state",
                 [&address, &cell_colour] {
                     const CUniverse* universe = CApp2::GetEngine()->GetUniverseManager()->GetItem(0);
                     const CPrxCore* core = E2eMain()->GetRoot()->GetCoreManager()->GetItem(address);
                     if (E2eUniverseWindow()->GetDialogConnection() != nullptr || universe == nullptr ||
                         universe->GetConnection().GetString() != "127.0.0.21:B" || core == nullptr) {
                         return false;
                     }
                     // The expected colour is worked out from the device's state at this poll. Old
                     // firmware comes first, then another master, and otherwise the grid's font
                     // colour, so a device with old firmware and another master is expected in the
                     // old-firmware colour.
                     const CColour8 state = !core->IsMininumSupportedVersionForLantara()
                                                ? CWindowUniverse::c_colour_old_firmware
                                            : !core->MyMaster() ? CWindowUniverse::c_colour_other_master
                                                                : E2eUniverseWindow()->GetGrid()->GetColourFont();
                     // The last test makes sure that the colour expected for a connected universe
                     // differs from the red of one without a connection.
                     return cell_colour() == std::make_pair(std::string("127.0.0.21:B"), state) &&
                            !(state == CWindowUniverse::c_colour_absent);
                 });
    // Left without connection, as found.
    frames = 0;
    // A default-made CConnection stands for no connection. It is set through the proxy and
    // repeated every 25 polls until the engine's own universe reports it.
    main.WaitFor("universe 1 without connection again", [&frames] {
        if (frames++ % 25 == 0) {
            E2eMain()->GetRoot()->GetUniverseManager()->GetItem(0)->SetConnection(CConnection());
        }
        return CApp2::GetEngine()->GetUniverseManager()->GetItem(0)->GetConnection() == CConnection();
    });
}

} // namespace

// The patch view goes first. On a show that began empty it leaves the patch empty, and the
// universe checks build on that: they address their dimmers as items 0 and 1 and wait for a
// fixture count of 0 at the end.
void E2eRunPatch(CE2eMainThread& main, std::string& window) {
    E2eChecksPatchView(main, window);
    E2eChecksUniverse(main, window);
}
