// The screenshot run's later screens: patch, universes, status, the wizard,
// palettes, groups, monitors and the operator's road.

#include "E2eRoads.h"
#include "Shots.h"

#include "base/Tvar.h"
#include "engine/core/Engine.h"
#include "engine/cue/CueManager.h"
#include "engine/fixture/Fixture.h"
#include "engine/fixture/FixtureManager.h"
#include "engine/programmer/Palette.h"
#include "engine/programmer/PaletteManager.h"
#include "engine/programmer/PaletteStream.h"
#include "gui/screens/console/AreaDisplay.h"
#include "gui/screens/console/AreaMidSection.h"
#include "gui/screens/console/AreaProgrammerButtons.h"
#include "gui/screens/cue/AreaGridAttribute.h"
#include "gui/screens/cue/DialogCueListGenerator.h"
#include "gui/screens/cue/WindowCuelistManager.h"
#include "gui/screens/group/BlockGroup.h"
#include "gui/screens/group/WindowGroup.h"
#include "gui/screens/group/WindowGroupManager.h"
#include "gui/screens/monitor/GroupMonitorChannels.h"
#include "gui/screens/monitor/GroupMonitorUniverses.h"
#include "gui/screens/monitor/ViewMonitorGpio.h"
#include "gui/screens/monitor/ViewMonitorGpioMain.h"
#include "gui/screens/monitor/ViewMonitorNetwork.h"
#include "gui/screens/monitor/ViewMonitorSerial.h"
#include "gui/screens/monitor/WindowMonitorOutput.h"
#include "gui/screens/palette/BlockPalette.h"
#include "gui/screens/palette/DialogSelectPalette.h"
#include "gui/screens/palette/WindowPalette.h"
#include "gui/screens/patch/DialogSAcn.h"
#include "gui/screens/patch/ViewPatch.h"
#include "gui/screens/patch/WindowUniverse.h"
#include "gui/screens/programmer/AreaViewProgrammer.h"
#include "gui/screens/tiles/AreaControlArgument.h"
#include "gui/screens/tiles/BlockFixture.h"
#include "gui/screens/tiles/ViewFixture.h"
#include "gui/screens/tiles/ViewOperator.h"
#include "gui/toolkit/AreaButtonLed.h"
#include "gui/toolkit/AreaButtonSoft.h"
#include "gui/toolkit/AreaFaderSoft.h"
#include "proxy/ProxyLantara.h"
#include "proxy/core/PrxOptions.h"
#include "proxy/dashboard/PrxDashboardDisplay.h"
#include "proxy/dashboard/PrxDashboardGrid.h"
#include "proxy/device/PrxCoreManager.h"
#include "proxy/fixture/PrxFixtureManager.h"
#include "proxy/fixture/PrxSelectionFixture.h"
#include "proxy/network/PrxOscManager.h"
#include "proxy/network/PrxUdpManager.h"
#include "proxy/network/PrxUniverseManager.h"
#include "proxy/programmer/PrxGroup.h"
#include "proxy/programmer/PrxPaletteManager.h"
#include "proxy/programmer/PrxSelectionGroupMember.h"
#include "shell/App2.h"
#include "shell/AreaMain.h"

// The patch view: three dimmers, one overlapping another and one in a
// universe the show lacks; the add picker with a typed search, the change
// form, the properties dialog and the remove-all question.
void E2eShotsPatch(CE2eMainThread& main, const std::string& window, const std::filesystem::path& folder,
                   const std::string& tag, const std::function<void()>& settle) {
    E2eKey(window, "F11");
    main.WaitFor("patch view", [] { return E2ePatchView() != nullptr && E2ePatchView()->GetVisible(); });
    E2ePatchDimmers(main, 3);
    // The mirrors of the second and third dimmer may not be there on the first polls, so the step
    // returns false until both are. It then sets the addresses on each poll and passes once both
    // read back as set.
    main.WaitFor("red cells", [] {
        CPrxFixtureManager* fixtures = E2eMain()->GetRoot()->GetFixtureManager();
        CPrxFixture* second = fixtures->GetItem(1u, false);
        CPrxFixture* third = fixtures->GetItem(2u, false);
        if (second == nullptr || third == nullptr) {
            return false;
        }
        CDmxAddress overlap;
        overlap.universe = 0;
        overlap.address = 1;
        CDmxAddress missing;
        missing.universe = 5;
        missing.address = 1;
        second->SetAddress(overlap);
        third->SetAddress(missing);
        return second->GetAddress() == overlap && third->GetAddress() == missing;
    });
    settle();
    E2eShot(window, folder / (tag + "-patch.png"));
    main.WaitFor("add picker with a search", [] {
        CViewPatch* view = E2ePatchView();
        // The dialog outlives a poll, so Add is pressed only while none is open. The letter is
        // typed on each poll until the search field holds something, which ends the step at the
        // first one that arrives.
        if (view->GetDialogAdd() == nullptr) {
            view->OnChange(view->GetAdd());
        }
        bool handled = false;
        view->GetDialogAdd()->OnTextInput("g", handled);
        return !view->GetDialogAdd()->GetSearch().empty();
    });
    settle();
    E2eShot(window, folder / (tag + "-patch-add.png"));
    main.WaitFor("change form", [] {
        CViewPatch* view = E2ePatchView();
        // The add picker from the last shot is still open and has to go first. The whole filtered
        // list is then selected, so that the change form has fixtures to work on.
        view->ClosePopup();
        E2eMain()->GetRoot()->GetSelectionFixture()->Set(E2eMain()->GetRoot()->GetFixtureManager()->GetListFiltered());
        view->OnChange(view->GetReplace());
        return view->GetDialogReplace() != nullptr;
    });
    settle();
    E2eShot(window, folder / (tag + "-patch-change.png"));
    // Two Par RGB, one with its virtual dimmer: that box shows mixed.
    int frames = 0;
    TE2eAsked asked;
    // Three dimmers are patched already, so the engine has to reach five. The request is built
    // from the engine's own count: at 3 it asks for two fixtures, at 4 for one more, so a repeated
    // request doesn't overshoot what is already there.
    main.WaitFor("two Par RGB, one with its virtual dimmer on in the engine", [&frames, &asked] {
        CPrxFixtureManager* fixtures = E2eMain()->GetRoot()->GetFixtureManager();
        const unsigned engine = CApp2::GetEngine()->GetFixtureManager()->GetCount();
        ++frames;
        if (engine < 5 && E2eAskAgain(asked)) {
            CCmdItem add(TCmdRecepient::FixtureManager, TCmdCommand::Add);
            add.SetIndex(-1);
            add.SetIndexSub(0);
            add.SetArgument1(CArg(tvar::PersonalityText("Corvane", "Par RGB", nullptr, "-1")));
            CCmdMacro macro;
            for (unsigned i = engine; i < 5; ++i) {
                macro.Add(add);
            }
            fixtures->Send(macro);
        }
        CPrxFixture* lit = fixtures->GetItem(3u, false);
        // Both counts are checked before index 3 is used, because the engine's fixture is
        // dereferenced below without a null check. The mirror can lag behind the engine, so one
        // count doesn't stand for the other.
        if (engine < 5 || fixtures->GetCount(false) < 5 || lit == nullptr) {
            return false;
        }
        const CFixture* engine_lit = CApp2::GetEngine()->GetFixtureManager()->GetItem(3u);
        // The request goes out on polls 1, 26, 51 and so on, and only while the engine still has
        // the virtual dimmer off. If the fixtures turn up on poll 10, it is first sent on poll 26.
        if (!engine_lit->GetVirtualDimmer() && frames % 25 == 1) {
            lit->SetVirtualDimmer(true);
        }
        return engine_lit->GetVirtualDimmer() && lit->GetVirtualDimmer();
    });
    // Indexes 3 and 4 are the two Par RGB behind the three dimmers. This step only sets the
    // selection. The next one waits for a count of 2, which tells it from the wider selection made
    // for the change form.
    main.WaitFor("the two Par RGB chosen", [] {
        CViewPatch* view = E2ePatchView();
        view->ClosePopup();
        CPrxFixtureManager* fixtures = E2eMain()->GetRoot()->GetFixtureManager();
        E2eMain()->GetRoot()->GetSelectionFixture()->Set(
            std::vector<CPrxFixture*>{fixtures->GetItem(3u, false), fixtures->GetItem(4u, false)});
        return true;
    });
    main.WaitFor("the two Par RGB selected",
                 [] { return E2eMain()->GetRoot()->GetSelectionFixture()->GetCountFixture() == 2; });
    // The properties dialog is opened for the current selection, so the step that waits for two
    // selected fixtures must come before it.
    main.WaitFor("properties dialog", [] {
        CViewPatch* view = E2ePatchView();
        view->OnChange(view->GetProperties());
        return view->GetDialogProperties() != nullptr;
    });
    settle();
    E2eShot(window, folder / (tag + "-patch-properties.png"));
    main.WaitFor("remove-all question", [] {
        CViewPatch* view = E2ePatchView();
        view->ClosePopup();
        // The remove-all question comes from a long click on the Remove button, so this calls
        // OnLongClick and not OnChange as the other buttons do.
        view->OnLongClick(view->GetRemove());
        return view->GetDialogRemoveAll() != nullptr;
    });
    settle();
    E2eShot(window, folder / (tag + "-patch-remove-all.png"));
    // Passes without waiting for the fixtures to be gone. E2eShotsStatus makes up for it by
    // waiting for an empty patch before it adds its own.
    main.WaitFor("patch cleared", [] {
        CViewPatch* view = E2ePatchView();
        view->ClosePopup();
        E2eMain()->GetRoot()->GetFixtureManager()->Clear();
        return true;
    });
}

// The universe window with a connection of every colour, the sACN dialog
// with its counter off and on, the Art-Net dialog and the output picker.
void E2eShotsUniverse(CE2eMainThread& main, const std::string& window, const std::filesystem::path& folder,
                      const std::string& tag, const std::function<void()>& settle) {
    E2eKey(window, "F11");
    E2eKey(window, "F1");
    main.WaitFor("universe window", [] { return E2eUniverseWindow() != nullptr && E2eUniverseWindow()->GetVisible(); });
    TE2eAsked asked;
    // Universes the show already has count towards the four, and each request adds a single one.
    // With two present it takes two requests, each on a poll that E2eAskAgain lets through.
    main.WaitFor("four universes", [&asked] {
        CPrxUniverseManager* universes = E2eMain()->GetRoot()->GetUniverseManager();
        if (universes->GetCount() < 4 && E2eAskAgain(asked)) {
            universes->Add();
        }
        return universes->GetCount() >= 4;
    });
    main.WaitFor("connections of every colour", [] {
        // This list is static and shared by the whole application. The last step of this function
        // empties it again, so an early return added in between would leave the address behind for
        // later screens.
        CApp::i_list_ip_address = {CIpAddress("127.0.0.1")};
        CPrxCoreManager& cores = *E2eMain()->GetRoot()->GetCoreManager();
        // The device mirrors are filled by handing them reports directly, as no devices answer
        // here. The count of 3 goes in first, since the reports that follow address the mirrors by
        // index 0 to 2.
        CCmdItem count(TCmdRecepient::CoreManager, TCmdCommand::GetCount);
        count.SetArgument1(CArg(3u));
        cores.Receive(count);
        const std::pair<CVersion, const char*> devices[] = {
            {CVersion(1, 80, 0), "127.0.0.1"}, {CVersion(1, 10, 0), "127.0.0.1"}, {CVersion(1, 80, 0), "10.9.9.9"}};
        for (int i = 0; i < 3; ++i) {
            const std::pair<TCmdCommand, CArg> reports[] = {
                {TCmdCommand::ccGetCoreType, CArg(static_cast<unsigned>(dtVennix1))},
                {TCmdCommand::ccGetIp, CArg(CIpAddress("127.0.0." + std::to_string(21 + i)))},
                {TCmdCommand::ccGetVersion, CArg(devices[i].first)},
                {TCmdCommand::ccGetMaster, CArg(CIpAddress(devices[i].second))},
            };
            for (const auto& [command, value] : reports) {
                CCmdItem report(TCmdRecepient::Core, command);
                report.SetIndex(i);
                report.SetArgument1(value);
                cores.Receive(report);
            }
        }
        CPrxUniverseManager* universes = E2eMain()->GetRoot()->GetUniverseManager();
        for (unsigned i = 0; i < 4; ++i) {
            universes->GetItem(i)->SetConnection(CConnection(CIpAddress("127.0.0." + std::to_string(21 + i))));
        }
        // The loop sets the fourth universe last, so its connection reading back stands for all
        // four.
        return universes->GetItem(3)->GetConnection().GetString() == "127.0.0.24:A";
    });
    settle();
    E2eShot(window, folder / (tag + "-universe.png"));
    // Closes the dialog of the shot before, selects the first two rows of one column and presses
    // Change. The selected column decides which dialog opens, so the callers differ only in the
    // column they pass.
    const auto open = [](unsigned column) {
        CWindowUniverse* shown = E2eUniverseWindow();
        shown->ClosePopup();
        CRect rect;
        rect.Init(static_cast<int>(column), 0, 1, 2);
        shown->GetGrid()->SetSelectionRect(rect);
        shown->OnChange(shown->GetChange());
    };
    main.WaitFor("sACN dialog, counter off", [&open] {
        open(CWindowUniverse::ccsAcn);
        // The dialog is used right after open(), so pressing Change has to create it within the
        // same call. Nothing here waits for it.
        E2eUniverseWindow()->GetDialogSAcn()->SetSAcnEnabled(false);
        return true;
    });
    settle();
    E2eShot(window, folder / (tag + "-universe-sacn-off.png"));
    // Works on the dialog that the previous step left open. The counter is switched on before the
    // universe number is set, and 12345 fills the field with five digits.
    main.WaitFor("sACN dialog, counter on", [] {
        E2eUniverseWindow()->GetDialogSAcn()->SetSAcnEnabled(true);
        E2eUniverseWindow()->GetDialogSAcn()->SetUniverse(12345);
        return true;
    });
    settle();
    E2eShot(window, folder / (tag + "-universe-sacn-on.png"));
    main.WaitFor("Art-Net dialog", [&open] {
        open(CWindowUniverse::ccArtNet);
        return E2eUniverseWindow()->GetDialogArtNet() != nullptr;
    });
    settle();
    E2eShot(window, folder / (tag + "-universe-artnet.png"));
    main.WaitFor("output picker", [&open] {
        open(CWindowUniverse::ccConnection);
        return E2eUniverseWindow()->GetDialogConnection() != nullptr;
    });
    settle();
    E2eShot(window, folder / (tag + "-universe-connection.png"));
    // Both the popup and the address list set for the connection colours are put back, so the next
    // screens start without them.
    main.WaitFor("universe dialogs closed", [] {
        E2eUniverseWindow()->ClosePopup();
        CApp::i_list_ip_address.clear();
        return true;
    });
}

// The status view: four LED fixtures and a Lumirow bar with its part tiles,
// the four selected, a group of them with member tiles, a palette with its
// attribute tiles, the record question over the group grid and the fixture
// grid hidden.
void E2eShotsStatus(CE2eMainThread& main, const std::string& window, const std::filesystem::path& folder,
                    const std::string& tag, const std::function<void()>& settle) {
    // The patch shots ask for the patch to be cleared without waiting. Counting engine fixtures
    // before that is done would take the old ones for new, and too few would be added.
    main.WaitFor("the patch empty", [] { return E2ePatchTypes().empty(); });
    E2eKey(window, "F5");
    TE2eAsked asked;
    main.WaitFor("four LED fixtures and a bar patched through the patch mirror", [&asked] {
        CPrxFixtureManager* fixtures = E2eMain()->GetRoot()->GetFixtureManager();
        const unsigned engine = CApp2::GetEngine()->GetFixtureManager()->GetCount();
        if (engine < 5 && E2eAskAgain(asked)) {
            CCmdItem add(TCmdRecepient::FixtureManager, TCmdCommand::Add);
            add.SetIndex(-1);
            add.SetIndexSub(0);
            CCmdMacro macro;
            // The bar has to land on index 4, behind the four LED fixtures, so the macro is
            // completed from the engine's count. At 2 it sends two LED fixtures and the bar, at 4
            // the loop adds none and only the bar goes out.
            for (unsigned i = engine; i < 4; ++i) {
                add.SetArgument1(CArg(tvar::PersonalityText("Generic", "LED RGB", "5 channel", "-1")));
                macro.Add(add);
            }
            add.SetArgument1(CArg(tvar::PersonalityText("Lumirow", "Bar 8 RGB", nullptr, "-1")));
            macro.Add(add);
            fixtures->Send(macro);
        }
        // The engine, the mirror and the drawn tiles follow each other, so all three are awaited.
        // Tile 4 with eight areas shows that the bar has arrived with its part tiles and not just
        // as a plain tile.
        return engine >= 5 && fixtures->GetCount(false) >= 5 && E2eFixtureTile(4) != nullptr &&
               E2eFixtureTile(4)->GetCountArea() == 8;
    });
    // The drag runs from tile 0 to tile 3 and leaves out the bar on tile 4. The check after it
    // reads the engine's count as well as the last tile, so the shot isn't taken before the tile
    // is drawn as on.
    E2eDragFixtureTiles(main, window, 0, 3);
    main.WaitFor("the four selected", [] { return E2eEngineSelected() == 4 && E2eFixtureTile(3)->GetOn(); });
    settle();
    E2eShot(window, folder / (tag + "-status-selected.png"));
    // The tile is looked up anew at each use. It serves twice: the first Record puts the group on
    // it, and a second one further down meets a tile that is already filled and so brings up the
    // question.
    const auto group_tile = [] { return static_cast<CArea2*>(E2eStatusTile(&E2eGroupGrid, 0)); };
    E2eClickProgrammerButton(main, window, dpbRecord);
    E2eClickArea(main, window, group_tile);
    main.WaitFor("a group of the four", [] {
        return static_cast<CBlockGroup*>(E2eStatusTile(&E2eGroupGrid, 0))->GetMemberTiles().size() == 4;
    });
    // The fader is only measured once it is visible and enabled, because the drag below goes to
    // fixed coordinates and would otherwise miss it or have no effect.
    main.WaitFor("the panel's DIMM fader is enabled", [] {
        CAreaViewProgrammer* panel = E2eProgrammerPanel();
        return panel != nullptr && panel->GetFader(atDimmer)->GetVisible() && panel->GetFader(atDimmer)->GetEnabled();
    });
    const CRect fader = E2eRectOf(main, [] { return static_cast<CArea2*>(E2eProgrammerPanel()->GetFader(atDimmer)); });
    // The pointer goes to the middle of the fader's width, presses three quarters down and lets go
    // a third down, which drags upwards. With a top of 100 and a height of 300 it presses at 325
    // and releases at 200.
    const int x = fader.GetLeft() + fader.GetWidth() / 2;
    // Press, move and release are one xdotool call, so no other step can come between them and
    // leave the button held down.
    E2eRun("timeout 60 xdotool mousemove --window " + window + " " + std::to_string(x) + " " +
           std::to_string(fader.GetTop() + fader.GetHeight() * 3 / 4) + " mousedown 1 mousemove --window " + window +
           " " + std::to_string(x) + " " + std::to_string(fader.GetTop() + fader.GetHeight() / 3) + " mouseup 1");
    // Recording the palette before the level is in the engine's programmer would give it nothing
    // to store, and the wait for its attribute tiles would not end.
    main.WaitFor("a level programmed", [] { return !E2eEngineProgrammed(atDimmer).empty(); });
    E2eClickProgrammerButton(main, window, dpbRecord);
    E2eClickArea(main, window, [] { return static_cast<CArea2*>(E2eStatusTile(&E2ePaletteGrid, 0)); });
    main.WaitFor("a palette with attribute tiles", [] {
        return !static_cast<CBlockPalette*>(E2eStatusTile(&E2ePaletteGrid, 0))->GetAttributeTiles().empty();
    });
    settle();
    E2eShot(window, folder / (tag + "-status-group-palette.png"));
    E2eClickProgrammerButton(main, window, dpbRecord);
    E2eClickArea(main, window, group_tile);
    main.WaitFor("the record question over the group grid",
                 [] { return E2eStatusView()->GetGroupGrid()->GetRecordQuestion() != nullptr; });
    settle();
    E2eShot(window, folder / (tag + "-status-group-question.png"));
    E2eKey(window, "Escape");
    // Escape has to take away the question and also end the pending record query. If the query
    // stayed up, later clicks on tiles could still be taken as a place to record to.
    main.WaitFor("the question answered", [] {
        return E2eStatusView()->GetGroupGrid()->GetRecordQuestion() == nullptr &&
               !E2eMain()->GetRoot()->GetDashboardGroup()->GetQueryRecord();
    });
    // F2 toggles the fixture grid. It is pressed a second time after the shot, and the function
    // waits for the grid to be back, so that later screens find the status view whole.
    E2eKey(window, "F2");
    main.WaitFor("the fixture grid hidden", [] { return !E2eStatusView()->GetFixtureGrid()->GetVisible(); });
    settle();
    E2eShot(window, folder / (tag + "-status-fixtures-hidden.png"));
    E2eKey(window, "F2");
    main.WaitFor("the fixture grid shown", [] { return E2eStatusView()->GetFixtureGrid()->GetVisible(); });
}

// The cuelist wizard's member page and its attribute page with colour values
// over four LED fixtures, and the palette picker with its glyph columns.
void E2eShotsGenerator(CE2eMainThread& main, const std::string& window, const std::filesystem::path& folder,
                       const std::string& tag, const std::function<void()>& settle) {
    int frames = 0;
    // Index of the first fixture added here, taken as the engine's count before the request. With
    // five patched already it is 5, the four added become 5 to 8, and the cleanup at the end
    // removes from 5 on.
    unsigned first = 0;
    main.WaitFor("four LED fixtures selected", [&frames, &first] {
        CProxyLantara* root = E2eMain()->GetRoot();
        const unsigned engine = CApp2::GetEngine()->GetFixtureManager()->GetCount();
        // The request is sent on the first poll alone and isn't repeated. That is also the only
        // moment when the engine's count is still the old one and can be kept as `first`.
        if (frames++ == 0) {
            first = engine;
            CCmdItem add(TCmdRecepient::FixtureManager, TCmdCommand::Add);
            add.SetIndex(-1);
            add.SetIndexSub(0);
            add.SetArgument1(CArg(tvar::PersonalityText("Generic", "LED RGB", "5 channel", "-1")));
            CCmdMacro macro;
            for (int i = 0; i < 4; ++i) {
                macro.Add(add);
            }
            root->GetFixtureManager()->Send(macro);
        }
        // The list is rebuilt on each poll, as GetItem gives null until the mirror has caught up.
        // The null check below looks at the last of the four, which is added last.
        std::vector<CPrxFixtureSub*> subs;
        for (unsigned i = first; i < first + 4; ++i) {
            subs.push_back(root->GetFixtureManager()->GetItem(i, false));
        }
        // The counter has already been raised, so this runs on polls 25, 50 and so on, and only
        // once the fixtures are there. The pause gives selection, options and window time to
        // arrive before they are sent again.
        if (engine == first + 4 && subs.back() != nullptr && frames % 25 == 0) {
            root->GetSelectionFixture()->Set(subs);
            root->GetOptions()->SetGeneratorAttribute(atColourRgb);
            root->GetOptions()->SetGeneratorOrder(cgoZigzag);
            root->GetDashboardDisplay()->AddWindow(ddwCuelistManager);
        }
        // The selection is compared as a list, so the order of the fixtures counts too. The colour
        // type of the first generator argument shows that the attribute option has taken effect,
        // which the wizard's attribute page relies on.
        return engine == first + 4 && root->GetSelectionFixture()->GetList() == subs &&
               E2eCuelistManager() != nullptr && E2eCuelistManager()->GetVisible() &&
               root->GetOptions()->GetGeneratorArgument(0).GetType() == arColour;
    });
    main.WaitFor("wizard on its member page", [] {
        CWindowCuelistManager* manager = E2eCuelistManager();
        // The wizard is opened once and then kept. The chase button is pressed only while the
        // member list isn't at four, so a poll that finds the list complete changes nothing.
        if (manager->GetDialogWizard() == nullptr) {
            manager->OnChange(manager->GetWizard());
        }
        CDialogCueListGenerator* wizard = manager->GetDialogWizard();
        if (wizard != nullptr && wizard->GetMembers().size() != 4) {
            wizard->OnChange(wizard->GetChaseButton());
        }
        return wizard != nullptr && wizard->GetMembers().size() == 4;
    });
    settle();
    E2eShot(window, folder / (tag + "-wizard-members.png"));
    main.WaitFor("wizard on its attribute page", [] {
        CDialogCueListGenerator* wizard = E2eWizard();
        // Forward is pressed only on the member page. Without this test a further poll, still
        // waiting for the colour value, would push the wizard past the attribute page.
        if (wizard->GetPage() == CDialogCueListGenerator::gpMembers) {
            wizard->OnChange(wizard->GetForwardButton());
        }
        return wizard->GetPage() == CDialogCueListGenerator::gpAttributes &&
               wizard->GetHighControl()->GetValue().GetType() == arColour;
    });
    settle();
    E2eShot(window, folder / (tag + "-wizard-attributes.png"));
    bool asked = false;
    // Runs over many polls in stages: label the palettes and add the fixtures, give the streams
    // their values, open the picker, wait for its rows. A stage that has changed something returns
    // false, so that the next poll starts from what arrived.
    main.WaitFor("palette picker over palettes with attributes", [&asked, first] {
        CProxyLantara* root = E2eMain()->GetRoot();
        CPrxPaletteManager* palettes = root->GetPaletteManager();
        if (!asked) {
            // The wizard is still open from the last shot and would otherwise be the popup that
            // the picker check further down finds.
            E2eCuelistManager()->ClosePopup();
            std::vector<CPrxFixtureSub*> subs;
            for (unsigned i = first; i < first + 4; ++i) {
                subs.push_back(root->GetFixtureManager()->GetItem(i, false));
            }
            for (unsigned p = 0; p < 3; ++p) {
                palettes->GetItem(p)->SetLabel(p == 0 ? "Red wash" : p == 1 ? "Half level" : "Front pair");
                // Palette p gets the first 2 + p of the four fixtures, so the three palettes hold
                // two, three and four, and the picker's rows differ.
                palettes->GetItem(p)->Add(std::vector<CPrxFixtureSub*>(subs.begin(), subs.begin() + 2 + p));
            }
            asked = true;
            return false;
        }
        bool streams = true;
        for (unsigned p = 0; p < 3; ++p) {
            CPrxPalette* palette = palettes->GetItem(p);
            streams = streams && palette->GetCount() == 2 + p;
            // `streams` is also the loop condition, so filling one empty stream ends the work for
            // this poll. The 2 + 3 + 4 = 9 streams thus take at least nine polls, and one that
            // already has values is passed over.
            for (unsigned s = 0; streams && s < palette->GetCount(); ++s) {
                CPrxPaletteStream* stream = palette->GetItem(s);
                if (stream->GetCount() == 0) {
                    // The first palette gets red only, the second a level of one half only, and
                    // the third red together with full level. The picker therefore has rows with
                    // different sets of attribute glyphs.
                    stream->Add(p == 1 ? atDimmer : atColourRgb, p == 1 ? CArg(0.5f) : CArg(CColour8(255, 0, 0, 255)));
                    if (p == 2) {
                        stream->Add(atDimmer, CArg(1.0f));
                    }
                    streams = false;
                }
            }
        }
        if (!streams) {
            return false;
        }
        CAreaDisplay* display = E2eMain()->GetDisplay();
        // The popup on display is asked for its type, so the picker is created once and found
        // again on later polls. A popup of another kind would count as no picker.
        auto* picker = dynamic_cast<CDialogSelectPalette*>(display->GetPopup());
        if (picker == nullptr) {
            picker = new CDialogSelectPalette(display, root);
            picker->Set(palettes->GetItem(1));
            display->AddPopup(picker, false);
        }
        return picker->GetGrid()->GetRows() > 0;
    });
    settle();
    E2eShot(window, folder / (tag + "-palette-picker.png"));
    // The later shots start on an empty patch and their own palettes.
    frames = 0;
    main.WaitFor("palette picker closed, the four and the palettes gone", [&frames, first] {
        CProxyLantara* root = E2eMain()->GetRoot();
        E2eMain()->GetDisplay()->ClosePopup();
        // Runs on the first poll and on each 25th after it. The list is rebuilt from the mirror
        // each time, from `first` to the end, so a repeat names only the fixtures that are still
        // there.
        if (frames++ % 25 == 0) {
            std::vector<CPrxFixture*> added;
            for (unsigned i = first; i < root->GetFixtureManager()->GetCount(false); ++i) {
                added.push_back(root->GetFixtureManager()->GetItem(i, false));
            }
            root->GetFixtureManager()->Remove(added);
            // The palettes lose their entries and get a plain label back. Palette 1 is among them,
            // so whatever the status shots recorded there is gone as well.
            for (unsigned p = 0; p < 3; ++p) {
                root->GetPaletteManager()->GetItem(p)->Clear();
                root->GetPaletteManager()->GetItem(p)->SetLabel("Palette");
            }
            root->GetDashboardDisplay()->AddWindow(ddwOperatorView);
        }
        // Index 2 is the last palette cleared and stands for all three. The engine's count is
        // compared with `first`, so fixtures that were patched before this function are expected
        // to remain.
        return E2eMain()->GetDisplay()->GetPopup() == nullptr &&
               CApp2::GetEngine()->GetFixtureManager()->GetCount() == first &&
               root->GetPaletteManager()->GetItem(2)->GetCount() == 0 &&
               root->GetDashboardDisplay()->GetWindow() == ddwOperatorView;
    });
}

// The palette editor on palette 1 with level, colour and gobo values and
// its Dimmer column selected, then both pickers over it.
void E2eShotsPalette(CE2eMainThread& main, const std::string& window, const std::filesystem::path& folder,
                     const std::string& tag, const std::function<void()>& settle) {
    int frames = 0;
    main.WaitFor("palette 1 holds levels, colours and gobos of the patched fixtures", [&frames] {
        CProxyLantara* root = E2eMain()->GetRoot();
        CPrxPalette* palette = root->GetPaletteManager()->GetItem(0u);
        const CPalette* engine = CApp2::GetEngine()->GetPaletteManager()->GetItem(0u);
        // Only polls 1, 26, 51 and so on do any work. The ones in between look at the engine and
        // end the step once the last entry has all three attributes, the last because the loop
        // below fills the entries in order.
        if (palette == nullptr || frames++ % 25 != 0) {
            const CPaletteStream* last = engine->GetCount() == 0 ? nullptr : engine->GetItem(engine->GetCount() - 1);
            return last != nullptr && last->GetItemByAttribute(atGobo1) != nullptr &&
                   last->GetItemByAttribute(atColourRgb) != nullptr && last->GetItemByAttribute(atDimmer) != nullptr;
        }
        // An empty palette, as E2eShotsGenerator leaves it, first gets an entry for each patched
        // fixture. Their values have to wait for a later working poll, when the mirror shows the
        // entries. A palette that has entries keeps them.
        if (palette->GetCount() == 0) {
            std::vector<CPrxFixtureSub*> fixtures;
            for (unsigned i = 0; i < root->GetFixtureManager()->GetCount(false); ++i) {
                fixtures.push_back(root->GetFixtureManager()->GetItem(i, false));
            }
            palette->Add(fixtures);
            return false;
        }
        // Each entry gets its own values, so that the editor's cells differ. Entry 1 has level
        // 0.4, colour 255, 50, 205 and the gobo STD_STAR. The steps are made for up to five
        // entries: entry 4 reaches level 1.0 and a share of 200.
        for (unsigned i = 0; i < palette->GetCount(); ++i) {
            const auto share = static_cast<unsigned char>(50 * i);
            CPrxPaletteStream* stream = palette->GetItem(i);
            stream->Add(atDimmer, CArg(0.2f * static_cast<float>(i + 1)));
            stream->Add(atColourRgb, CArg(CColour16(255, share, static_cast<unsigned char>(255 - share), 255)));
            stream->Add(atGobo1, CArg(std::string(i % 2 == 0 ? "STD_OPEN" : "STD_STAR")));
        }
        return false;
    });
    E2eClickProgrammerButton(main, window, dpbEdit);
    E2eClickArea(main, window, [] { return static_cast<CArea2*>(E2eStatusTile(&E2ePaletteGrid, 0)); });
    main.WaitFor("the palette editor with three attribute columns, the Dimmer column selected", [] {
        CWindowPalette* editor = E2ePaletteWindow();
        // The three attributes make at least four columns together with the one before them. Fewer
        // means that the values haven't all reached the grid, and selecting column 1 would be too
        // early.
        if (editor == nullptr || !editor->GetVisible() || editor->GetGrid()->GetColumns() < 4) {
            return false;
        }
        CAreaGridAttribute* grid = editor->GetGrid();
        CRect column;
        // The rectangle starts in column 1, one column wide and as high as the grid, so the
        // selection covers the attribute in all rows. It is measured on each poll, as the number
        // of rows may still grow.
        column.Init(1, 0, 1, static_cast<int>(grid->GetRows()));
        grid->SetSelectionRect(column);
        // The selection is set from code, so the editor is told about it by hand. It then enables
        // its Change button, which the step takes as the sign that the selection has been noticed.
        editor->OnChange(grid);
        return editor->GetChange()->GetEnabled();
    });
    settle();
    E2eShot(window, folder / (tag + "-palette-editor.png"));
    E2eKey(window, "Insert");
    main.WaitFor("the attribute picker", [] { return E2ePaletteWindow()->GetDialogAdd() != nullptr; });
    settle();
    E2eShot(window, folder / (tag + "-palette-attribute-picker.png"));
    E2eKey(window, "Escape");
    // Waiting here keeps the click that follows from landing while the picker is still over the
    // editor.
    main.WaitFor("the attribute picker closed", [] { return E2ePaletteWindow()->GetDialogAdd() == nullptr; });
    E2eClickArea(main, window, [] { return static_cast<CArea2*>(E2ePaletteWindow()->GetAddFixture()); });
    main.WaitFor("the fixture picker", [] { return E2ePaletteWindow()->GetDialogFixture() != nullptr; });
    settle();
    E2eShot(window, folder / (tag + "-palette-fixture-picker.png"));
    E2eKey(window, "Escape");
    main.WaitFor("the fixture picker closed", [] { return E2ePaletteWindow()->GetDialogFixture() == nullptr; });
    // The same key closes a picker or leaves the editor, depending on what is in front. The wait
    // above makes sure that the picker has gone before this second Escape is sent.
    E2eKey(window, "Escape");
    main.WaitFor("the status view again", [] { return E2eStatusView()->GetVisible(); });
}

// The group editor on the status shots' group of four, with a member that
// names nothing, then a selected member, then the rename dialog.
void E2eShotsGroup(CE2eMainThread& main, const std::string& window, const std::filesystem::path& folder,
                   const std::string& tag, const std::function<void()>& settle) {
    // Looks the window up at each call and gives null while there is none of this type, which is
    // why the first step tests the result. The later steps use it without a test and rely on that
    // one.
    const auto editor = [] {
        return dynamic_cast<CWindowGroup*>(E2eMain()->GetDisplay()->GetScreenOfWindow(CWindowGroup::c_window));
    };
    E2eClickProgrammerButton(main, window, dpbEdit);
    E2eClickArea(main, window, [] { return static_cast<CArea2*>(E2eStatusTile(&E2eGroupGrid, 0)); });
    main.WaitFor("the group editor shows the group", [&editor] {
        CWindowGroup* shown = editor();
        return shown != nullptr && shown->GetVisible() && shown->GetGroup() != nullptr;
    });
    // Makes the request go out once, although the step is polled until the new member shows up.
    // Without it each poll in between would add another "Gone 1".
    bool sent = false;
    main.WaitFor("members, the last naming nothing", [&editor, &sent] {
        CPrxGroup* group = editor()->GetGroup();
        const unsigned count = group->GetCount();
        // The label is checked at the end of the group, so a "Gone 1" that is already last ends
        // the step without adding another. The later steps take the last row for this member as
        // well.
        if (count > 0 && group->GetItem(count - 1)->GetLabel() == "Gone 1") {
            return true;
        }
        if (sent) {
            return false;
        }
        sent = true;
        // The status shots' group, or the patch when that group is empty.
        std::vector<std::string> labels;
        CPrxFixtureManager* fixtures = E2eMain()->GetRoot()->GetFixtureManager();
        for (unsigned i = 0; count == 0 && i < fixtures->GetCount(false); ++i) {
            labels.push_back(fixtures->GetItem(i, false)->GetLabel());
        }
        labels.push_back("Gone 1");
        group->Add(labels);
        return false;
    });
    // The member that names nothing in view.
    main.WaitFor("the last member in view", [&editor] {
        editor()->GetMemberGrid()->Goto(editor()->GetGroup()->GetCount() - 1, true);
        return true;
    });
    settle();
    E2eShot(window, folder / (tag + "-group-editor.png"));
    E2eClickGridRow(main, window, "the last member", [&editor] {
        // The row is worked out from the group's count when it is asked for, so a group of five
        // gives row 4, the last one.
        return std::pair<CAreaGrid*, int>(editor()->GetMemberGrid(),
                                          static_cast<int>(editor()->GetGroup()->GetCount()) - 1);
    });
    // Exactly one member has to be selected. The count comes from the selection and not from the
    // grid, so the shot waits for the click to have taken effect.
    main.WaitFor("the last member selected",
                 [] { return E2eMain()->GetRoot()->GetSelectionMember()->GetCount() == 1; });
    settle();
    E2eShot(window, folder / (tag + "-group-selected.png"));
    // Over the group editor Rename names the shown group at once and is
    // never lit.
    E2eClickArea(main, window, [] {
        return static_cast<CArea2*>(E2eMain()->GetMidSection()->GetProgrammerButtons()->GetButton(dpbRename));
    });
    main.WaitFor("the rename dialog over the editor", [&editor] { return editor()->GetDialogRename() != nullptr; });
    settle();
    E2eShot(window, folder / (tag + "-group-rename.png"));
    E2eKey(window, "Escape");
    main.WaitFor("the rename dialog closed", [&editor] { return editor()->GetDialogRename() == nullptr; });
    // The flag is used again, this time for taking the member away. The group goes back to what it
    // was for whoever opens it next.
    sent = false;
    main.WaitFor("the member that names nothing removed", [&editor, &sent] {
        CPrxGroup* group = editor()->GetGroup();
        const unsigned count = group->GetCount();
        // Finished when the group is empty or ends with another member. Only the last one is
        // removed, and only under this label, so the members that name fixtures stay.
        if (count == 0 || group->GetItem(count - 1)->GetLabel() != "Gone 1") {
            return true;
        }
        if (!sent) {
            sent = true;
            group->Remove(std::vector<CPrxGroupMember*>{group->GetItem(count - 1)});
        }
        return false;
    });
    E2eKey(window, "Escape");
    main.WaitFor("the status view again", [] { return E2eStatusView()->GetVisible(); });
}

// The output monitor on universe 1 with fading, freshly lit and plain cells,
// then on universe 5, which does not exist.
void E2eShotsMonitor(CE2eMainThread& main, const std::string& window, const std::filesystem::path& folder,
                     const std::string& tag, const std::function<void()>& settle) {
    // Static, so that the lambdas below can use it without a capture. The first step looks the
    // window up again on each call of this function and passes only with a visible monitor that
    // has a universe.
    static CWindowMonitorOutput* monitor = nullptr;
    E2eKey(window, "F9");
    E2eKey(window, "F1");
    main.WaitFor("the output monitor shown", [] {
        monitor = dynamic_cast<CWindowMonitorOutput*>(
            E2eMain()->GetDisplay()->GetScreenOfWindow(CWindowMonitorOutput::c_window));
        return monitor != nullptr && monitor->GetVisible() && monitor->GetChannels()->GetUniverse() != nullptr;
    });
    int frames = 0;
    main.WaitFor("some levels fading, others just lit", [&frames] {
        CPrxUniverse* universe = monitor->GetChannels()->GetUniverse();
        if (universe == nullptr) {
            return false;
        }
        // Polls serve as the clock. Channels 0 to 11 get 15 to 235 in steps of 20 on the first
        // poll and then have 40 polls to fade before the second batch comes.
        if (frames == 0) {
            for (unsigned c = 0; c < 12; ++c) {
                universe->SetChannel(c, static_cast<unsigned char>(20 * c + 15));
            }
        }
        if (frames == 40) {
            // Channels 40 to 51 get 200 to 255, which still fits a byte: 5 * 51 is 255. A higher
            // channel here would wrap round to a low level.
            for (unsigned c = 40; c < 52; ++c) {
                universe->SetChannel(c, static_cast<unsigned char>(5 * c));
            }
        }
        // The step ends one poll after the second batch was set. The shot then follows without
        // settle(), as waiting longer would let the freshly lit cells fade too.
        return ++frames > 41;
    });
    E2eShot(window, folder / (tag + "-monitor-output.png"));
    // The index counts from zero, so 4 stands for the universe labelled 5.
    monitor->GetUniverses()->SetSelected(4);
    main.WaitFor("universe 5, which does not exist", [] {
        // The label alone would change for an existing universe as well. The missing universe
        // behind it is what makes this the empty state.
        return monitor->GetChannels()->GetLabel() == "Universe 5" && monitor->GetChannels()->GetUniverse() == nullptr;
    });
    settle();
    E2eShot(window, folder / (tag + "-monitor-empty.png"));
    // Puts the monitor back on the first universe, because the first step of this function waits
    // for a universe that exists.
    monitor->GetUniverses()->SetSelected(0);
}

// The monitor pages: OSC and UDP rows from oscsend and bash's /dev/udp,
// the serial page, the GPIO page with device mirrors reported by hand (no
// simulator here) and "On" cells, and the Art-Net monitor chosen.
void E2eShotsMonitorPages(CE2eMainThread& main, const std::string& window, const std::filesystem::path& folder,
                          const std::string& tag, const std::function<void()>& settle) {
    E2eKey(window, "F9");
    E2eKey(window, "F4");
    main.WaitFor("the network page", [] {
        CViewMonitorNetwork* page = E2eMonitorPage<CViewMonitorNetwork>();
        return page != nullptr && page->GetVisible() && page->GetOsc() != nullptr;
    });
    const std::string osc = std::to_string(CBaseOscManager::c_default_port);
    // The three messages carry a float, an integer and a string, so that the rows show different
    // argument types.
    E2eRun("timeout 30 oscsend 127.0.0.1 " + osc + " /lantara/fader/1 f 0.75");
    E2eRun("timeout 30 oscsend 127.0.0.1 " + osc + " /lantara/button/3 i 1");
    E2eRun("timeout 30 oscsend 127.0.0.1 " + osc + " /lantara/label s Hello");
    // At least three, since other messages on the same port would add rows of their own.
    main.WaitFor("three OSC rows", [] { return E2eMain()->GetRoot()->GetOscManager()->GetCountMonitorIn() >= 3; });
    settle();
    E2eShot(window, folder / (tag + "-monitor-osc.png"));
    E2eClickArea(main, window,
                 [] { return E2eMonitorPage<CViewMonitorNetwork>()->GetButton(CViewMonitorNetwork::c_index_udp); });
    main.WaitFor("the UDP monitor", [] { return E2eMonitorPage<CViewMonitorNetwork>()->GetUdp() != nullptr; });
    const std::string udp = std::to_string(CBaseUdpManager::c_default_port);
    for (const char* text : {"GO 1", "GO 2", "RELEASE"}) {
        // Redirecting to /dev/udp is a feature of bash itself, so the command names bash and
        // doesn't rely on the default shell. Each run opens the path anew and sends its text on
        // its own, which makes three rows.
        E2eRun("bash -c 'printf \"" + std::string(text) + "\\n\" > /dev/udp/127.0.0.1/" + udp + "'");
    }
    main.WaitFor("three UDP rows", [] { return E2eMain()->GetRoot()->GetUdpManager()->GetCountMonitorIn() >= 3; });
    settle();
    E2eShot(window, folder / (tag + "-monitor-udp.png"));
    E2eClickArea(main, window,
                 [] { return E2eMonitorPage<CViewMonitorNetwork>()->GetButton(CViewMonitorNetwork::c_index_artnet); });
    main.WaitFor("the Art-Net monitor", [] { return E2eMonitorPage<CViewMonitorNetwork>()->GetArtNet() != nullptr; });
    settle();
    E2eShot(window, folder / (tag + "-monitor-artnet.png"));
    // Leaves the network page on OSC, the monitor that the first step of this function expects
    // when it opens the page.
    E2eClickArea(main, window,
                 [] { return E2eMonitorPage<CViewMonitorNetwork>()->GetButton(CViewMonitorNetwork::c_index_osc); });

    E2eKey(window, "F3");
    main.WaitFor("the serial page", [] {
        CViewMonitorSerial* page = E2eMonitorPage<CViewMonitorSerial>();
        return page != nullptr && page->GetVisible() && page->GetMidi() != nullptr;
    });
    settle();
    E2eShot(window, folder / (tag + "-monitor-midi.png"));
    E2eClickArea(main, window,
                 [] { return E2eMonitorPage<CViewMonitorSerial>()->GetButton(CViewMonitorSerial::c_index_rs232); });
    main.WaitFor("the RS-232 monitor with two lines", [] {
        CPrxCoreManager* cores = E2eMain()->GetRoot()->GetCoreManager();
        // The rows are put straight into the mirror, so no serial device is needed. The test for
        // an empty input list keeps repeated polls from adding them again.
        if (cores->GetCountRS232MonitorIn() == 0) {
            cores->AddItemRS232MonitorIn(CIpAddress("127.0.0.23"), CArg(std::string("TEMP 21.5")));
            cores->AddItemRS232MonitorIn(CIpAddress("127.0.0.23"), CArg(std::string("DOOR OPEN")));
            cores->AddItemRS232MonitorOut(CIpAddress("127.0.0.23"), CArg(std::string("PING")));
        }
        return E2eMonitorPage<CViewMonitorSerial>()->GetRs232() != nullptr;
    });
    settle();
    E2eShot(window, folder / (tag + "-monitor-rs232.png"));
    // Back to MIDI for the same reason as above: the serial page is expected to open with that
    // monitor.
    E2eClickArea(main, window,
                 [] { return E2eMonitorPage<CViewMonitorSerial>()->GetButton(CViewMonitorSerial::c_index_midi); });

    E2eKey(window, "F2");
    main.WaitFor("the GPIO page with a Trellis, a Vennix2 and a Bramble2, inputs and outputs on", [] {
        CPrxCoreManager& cores = *E2eMain()->GetRoot()->GetCoreManager();
        // As on the universe screen, the count goes in before the reports for indexes 0 to 2. The
        // whole set is sent again on each poll until the page is ready, which changes nothing as
        // the values stay the same.
        CCmdItem count(TCmdRecepient::CoreManager, TCmdCommand::GetCount);
        count.SetArgument1(CArg(3u));
        cores.Receive(count);
        const TCoreType types[] = {dtTrellis, dtVennix2, dtBramble2};
        for (int i = 0; i < 3; ++i) {
            const std::pair<TCmdCommand, CArg> reports[] = {
                {TCmdCommand::ccGetCoreType, CArg(static_cast<unsigned>(types[i]))},
                {TCmdCommand::ccGetIp, CArg(CIpAddress("127.0.0." + std::to_string(21 + i)))},
                {TCmdCommand::ccGetGpo, CArg(0x29u)},
            };
            for (const auto& [command, value] : reports) {
                CCmdItem report(TCmdRecepient::Core, command);
                report.SetIndex(i);
                report.SetArgument1(value);
                cores.Receive(report);
            }
            // Inputs are reported one at a time, with the sub index naming the input. Inputs 2 and
            // 5 are on and the other six are reported as off, so none keeps an older state.
            for (int gpi = 0; gpi < 8; ++gpi) {
                CCmdItem report(TCmdRecepient::Core, TCmdCommand::ccGetGpi);
                report.SetIndex(i);
                report.SetIndexSub(gpi);
                report.SetArgument1(CArg(gpi == 2 || gpi == 5 ? 1u : 0u));
                cores.Receive(report);
            }
        }
        CViewMonitorGpioMain* page = E2eMonitorPage<CViewMonitorGpioMain>();
        return page != nullptr && page->GetVisible() && page->GetGpio()->GetInputGrid()->GetRows() == 2;
    });
    settle();
    E2eShot(window, folder / (tag + "-monitor-gpio.png"));
}

// The operator's road, a shot at each of its states.
void E2eShotsRoad(CE2eMainThread& main, const std::string& window, const std::filesystem::path& folder,
                  const std::string& tag, const std::function<void()>& settle) {
    SE2eRoad road;
    road.window = window;
    // The callback refers to this function's parameters, so `road` must not be used after it
    // returns. A state called "go" would be saved as `tag`-go.png, once settle() has let it paint.
    road.shot = [&](const std::string& name) {
        settle();
        E2eShot(window, folder / (tag + "-" + name + ".png"));
    };
    E2eRoadSteps(main, road);
}
