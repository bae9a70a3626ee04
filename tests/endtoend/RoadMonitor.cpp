// The monitor road: the DMX output monitor, the Art-Net monitor of a show
// and the message monitors' pages.

#include "E2eRoads.h"
#include "E2eSteps.h"

#include "DeviceSimulator.h"
#include "SimDeviceTypes.h"
#include "engine/core/Engine.h"
#include "engine/dashboard/DashboardMaster.h"
#include "engine/device/CoreCommand.h"
#include "engine/network/ArtNetManager.h"
#include "engine/network/OscManager.h"
#include "engine/network/TestCapture.h"
#include "engine/network/UdpManager.h"
#include "engine/universe/Universe.h"
#include "gui/screens/console/AreaDisplay.h"
#include "gui/screens/monitor/GroupMonitorArtNetChannels.h"
#include "gui/screens/monitor/GroupMonitorArtNetUniverses.h"
#include "gui/screens/monitor/GroupMonitorChannels.h"
#include "gui/screens/monitor/GroupMonitorUniverseItem.h"
#include "gui/screens/monitor/GroupMonitorUniverses.h"
#include "gui/screens/monitor/ViewMonitorArtNet.h"
#include "gui/screens/monitor/ViewMonitorGpio.h"
#include "gui/screens/monitor/ViewMonitorGpioMain.h"
#include "gui/screens/monitor/ViewMonitorMidi.h"
#include "gui/screens/monitor/ViewMonitorNetwork.h"
#include "gui/screens/monitor/ViewMonitorOsc.h"
#include "gui/screens/monitor/ViewMonitorRs232.h"
#include "gui/screens/monitor/ViewMonitorSerial.h"
#include "gui/screens/monitor/ViewMonitorUdp.h"
#include "gui/screens/monitor/WindowMonitorOutput.h"
#include "gui/screens/options/WindowOptionsFile.h"
#include "gui/screens/tiles/ControlMonitor.h"
#include "gui/toolkit/AreaButtonSoft.h"
#include "gui/toolkit/AreaGrid.h"
#include "proxy/ProxyLantara.h"
#include "proxy/dashboard/PrxDashboardDisplay.h"
#include "proxy/dashboard/PrxDashboardMaster.h"
#include "proxy/dashboard/PrxDashboardProgrammer.h"
#include "proxy/fixture/PrxFixtureManager.h"
#include "proxy/fixture/PrxSelectionFixture.h"
#include "proxy/network/PrxArtNetManager.h"
#include "proxy/network/PrxUdpManager.h"
#include "proxy/network/PrxUniverseManager.h"
#include "shell/App2.h"
#include "shell/AreaMain.h"

namespace {

// F9 and F1 show the DMX output monitor on universe 1: item "01" chosen and
// the 512 cells holding the levels the universe's mirror holds.
void E2eChecksMonitorOutput(CE2eMainThread& main, const std::string& window) {
    // Being static, the pointer can be shared by the two conditions below without a capture. It is
    // cleared on entry because a second call would otherwise begin with the window found by the
    // first.
    static CWindowMonitorOutput* monitor = nullptr;
    monitor = nullptr;
    E2eKey(window, "F9");
    E2eKey(window, "F1");
    // WaitFor calls its condition again and again until it returns true or the wait gives up, so
    // the window is looked up afresh on each pass. The visibility test is needed as well as the
    // null test, since a window can exist without being shown. GetItem counts from 0, so item 0 is
    // the one for universe 1.
    main.WaitFor("F9 and F1 show the output monitor on universe 1", [] {
        monitor = dynamic_cast<CWindowMonitorOutput*>(
            E2eMain()->GetDisplay()->GetScreenOfWindow(CWindowMonitorOutput::c_window));
        return monitor != nullptr && monitor->GetVisible() && monitor->GetChannels()->GetLabel() == "Universe 1" &&
               monitor->GetUniverses()->GetItem(0)->GetSelected();
    });
    // Comparing the pointer first shows that the cells are bound to this very mirror object. Equal
    // numbers alone would not prove it, since two dark universes hold the same zeros.
    main.WaitFor("its cells show the levels of universe 1's mirror", [] {
        CPrxUniverse* universe = E2eMain()->GetRoot()->GetUniverseManager()->GetItem(0);
        if (universe == nullptr || monitor->GetChannels()->GetUniverse() != universe) {
            return false;
        }
        // The first cell that differs ends this pass with false, and the next pass compares from
        // channel 0 again. The wait therefore ends only when the whole set agrees within one pass,
        // not when each cell has matched at some time.
        for (unsigned c = 0; c < CGroupMonitorChannels::c_channels; ++c) {
            if (monitor->GetChannels()->GetRecord(c).value != universe->GetChannel(c)) {
                return false;
            }
        }
        return true;
    });
}

// The channel values of the last ArtDmx for sub-uni 0 that tshark decodes
// from the capture; empty without one.
std::vector<int> E2eLastArtDmxOfSubUniZero(const std::filesystem::path& capture) {
    const std::filesystem::path fields = capture.string() + ".txt";
    // The display filter keeps the packets of universe 0, and the fields output prints one line of
    // hex text for each. Messages on stderr are dropped so that they cannot mix with the data. A
    // non-zero exit status gives an empty result, which the caller's size test turns into a failed
    // check.
    if (E2eRun("tshark -r '" + capture.string() +
               "' -Y 'artnet.output.universe == 0' -T fields -e dmx_chan.data_filter 2> /dev/null > '" +
               fields.string() + "'") != 0) {
        return {};
    }
    std::ifstream in(fields);
    std::string line;
    std::string last;
    // A packet for which the field has no value prints an empty line. Skipping those keeps the
    // last real value from being replaced by nothing.
    while (std::getline(in, line)) {
        if (!line.empty()) {
            last = line;
        }
    }
    std::vector<int> values;
    // Two hex digits make one channel, with no separator expected between them: "ff8033" gives
    // 255, 128 and 51. The test on i + 1 leaves out a single digit at the end and also makes an
    // empty string give no values.
    for (size_t i = 0; i + 1 < last.size(); i += 2) {
        values.push_back(std::stoi(last.substr(i, 2), nullptr, 16));
    }
    return values;
}

// A show of three dimmers on universe 1, which sends Art-Net to 127.0.0.1
// at sub-uni 0, loaded from the file page; tshark captures on lo while the
// programmer mirror gives the dimmers three levels with F9 and F1 showing
// the output monitor: its channels 1 to 3 light and are plain again within
// 85 frames, and its 512 cells hold the values of the last ArtDmx decoded. The
// grand master is put back and a new show left behind.
void E2eChecksMonitorShow(CE2eMainThread& main, const std::string& window) {
    // Both places are needed before anything is changed: the environment variable leads to the
    // test show, and the last saved show tells which folder the program uses for its shows.
    const char* data = std::getenv("LANTARA_TEST_DATA");
    const std::filesystem::path saved = E2eLastSaved();
    if (data == nullptr || saved.empty()) {
        main.Fail("the test show and the show folder are known");
        return;
    }
    const std::filesystem::path show = saved.parent_path() / "monitor_dimmers.xml";
    std::error_code error;
    // Overwriting lets the check run again in a folder that still holds the copy of an earlier
    // run. The overload with an error code reports a failure through the variable instead of
    // throwing, so it can be turned into a failed check here.
    std::filesystem::copy_file(std::filesystem::path(data) / "shows" / "monitor_dimmers.xml", show,
                               std::filesystem::copy_options::overwrite_existing, error);
    if (error) {
        main.Fail("the test show copied into the show folder");
        return;
    }
    // Used twice, to load the test show and at the end to start a new one. F3 has to wait until
    // Options is lit, because its page depends on the section: after F9 the same key shows the
    // serial monitor. The result of the second wait is returned so that the caller can stop when
    // the page is not there.
    const auto file_page = [&main, &window] {
        E2eKey(window, "F12");
        main.WaitFor("F12 lights Options",
                     [] { return E2eMain()->GetRoot()->GetDashboardDisplay()->GetOn(ddbOptions); });
        E2eKey(window, "F3");
        return main.WaitFor("F3 shows the file page",
                            [] { return E2eFilePage() != nullptr && E2eFilePage()->GetVisible(); });
    };
    if (!file_page()) {
        return;
    }
    E2eOpenShow(main, window, show, 3);
    // Both sides are waited for because the later steps use both: levels are set through the
    // mirror's fixtures and read back from the engine's universe. If the show is not in place, the
    // capture would have nothing to compare, so the check ends here.
    if (!main.WaitFor("universe 1 of the show sends Art-Net to 127.0.0.1 at sub-uni 0", [] {
            const CUniverse* universe = CApp2::GetEngine()->GetUniverseManager()->GetItem(0);
            return universe != nullptr && universe->GetArtNetEnabled() &&
                   universe->GetArtNetIp().GetV4() == "127.0.0.1" && universe->GetArtNetSubUni() == 0 &&
                   E2eMain()->GetRoot()->GetFixtureManager()->GetCount(false) == 3;
        })) {
        return;
    }

    // Static for the conditions below and for the cell helper, which read it without a capture. It
    // must be found before that helper is first called.
    static CWindowMonitorOutput* monitor = nullptr;
    monitor = nullptr;
    E2eKey(window, "F9");
    E2eKey(window, "F1");
    if (!main.WaitFor("F9 and F1 show the output monitor on \"Universe 1\", item 01 selected", [] {
            monitor = dynamic_cast<CWindowMonitorOutput*>(
                E2eMain()->GetDisplay()->GetScreenOfWindow(CWindowMonitorOutput::c_window));
            return monitor != nullptr && monitor->GetVisible() && monitor->GetChannels()->GetLabel() == "Universe 1" &&
                   monitor->GetUniverses()->GetItem(0)->GetSelected() &&
                   monitor->GetChannels()->GetUniverse() == E2eMain()->GetRoot()->GetUniverseManager()->GetItem(0);
        })) {
        return;
    }

    const std::filesystem::path capture = std::filesystem::path(std::getenv("HOME")) / "monitor-artnet.pcapng";
    // The capture is running before the first level is set, so the packets that carry the change
    // are in the file. Started and WaitCapturing are two separate tests: a process that has been
    // launched may not be taking packets yet.
    CTestCapture tshark(capture.string(), CBaseArtNetManager::c_default_port);
    if (!tshark.Started() || !tshark.WaitCapturing()) {
        main.Fail("tshark captures UDP port 6454 on lo");
        return;
    }

    // The returned level is kept and put back at the end. With the grand master below full, a
    // dimmer at 1.0 would not reach 255 and the comparison below could not succeed.
    const float master = E2eGrandMasterFull(main);
    int frames = 0;
    // Three different levels, so that swapped channels or one value copied to all three would be
    // noticed. In channel values they are 255, 127.5 and 51.
    static constexpr float c_levels[] = {1.0f, 0.5f, 0.2f};
    // This condition acts as well as tests: while the channels are not at their levels it sends
    // the commands itself, then looks at the result on a later pass.
    main.WaitFor("each dimmer at its level through the programmer mirror: channels 1 to 3 of universe 1 follow",
                 [&frames] {
                     const CUniverse* universe = CApp2::GetEngine()->GetUniverseManager()->GetItem(0);
                     bool reached = universe != nullptr;
                     for (unsigned c = 0; reached && c < 3; ++c) {
                         // One step of tolerance is needed because 0.5 of 255 is 127.5, which no
                         // whole channel value can equal; 127 and 128 both pass.
                         reached = std::abs(universe->GetChannel(c) - c_levels[c] * 255.0f) <= 1.0f;
                     }
                     // The counter advances only on passes where the levels are not reached, as
                     // the first operand ends the test otherwise. The commands go out on passes 0,
                     // 25, 50 and so on, which repeats them if they had no effect without sending
                     // them on every pass.
                     if (!reached && frames++ % 25 == 0) {
                         CProxyLantara* root = E2eMain()->GetRoot();
                         for (unsigned f = 0; f < 3; ++f) {
                             CPrxFixture* fixture = root->GetFixtureManager()->GetItem(f, false);
                             if (fixture != nullptr) {
                                 // SetAttribute takes no fixture, so the level goes to whatever is
                                 // selected. The selection is therefore replaced by this one
                                 // fixture before its own level is sent.
                                 root->GetSelectionFixture()->Set(std::vector<CPrxFixture*>{fixture});
                                 root->GetDashboardProgrammer()->SetAttribute(atDimmer, CArg(c_levels[f]));
                             }
                         }
                     }
                     return reached;
                 });
    // Channels count from 0 here, so cell(0) is the monitor's channel 1. The value and its
    // highlight are read at the moment of the call.
    const auto cell = [](unsigned channel) { return monitor->GetChannels()->GetCell(channel)->GetValue(); };
    main.WaitFor("the monitor's cells 1 to 3 lit with the levels", [&cell] {
        const CPrxUniverse* universe = E2eMain()->GetRoot()->GetUniverseManager()->GetItem(0);
        bool lit = universe != nullptr;
        for (unsigned c = 0; lit && c < 3; ++c) {
            // A cell has to be highlighted, agree with the mirror and be above 0. The last test
            // rules out a cell that is lit for some other change while its channel is still dark.
            lit = cell(c).highlight != 0 && cell(c).value == universe->GetChannel(c) && cell(c).value != 0;
        }
        return lit;
    });
    // 85 ticks of the GUI frame, 3.4 s at its 25 frames a second: the
    // sanitized build on a loaded machine runs at half that, so the bound is
    // counted in frames and the time only shown.
    frames = 0;
    const auto lit = std::chrono::steady_clock::now();
    main.WaitFor("cells 1 to 3 back to their plain colour", [&cell, &frames] {
        // Counted before the test, so the pass that finds the cells plain is included. Cells that
        // are already plain on the first pass give a count of 1.
        ++frames;
        return cell(0).highlight == 0 && cell(1).highlight == 0 && cell(2).highlight == 0;
    });
    const auto faded = std::chrono::duration<double>(std::chrono::steady_clock::now() - lit).count();
    std::printf("plain again after %d frames, %.1f s\n", frames, faded);
    // The limit is 86 and not 85 because the first pass is counted too: 85 further passes after it
    // make 86, which still passes, and 87 fails.
    if (frames > 86) {
        main.Fail("the light fades out within 85 frames of the last level report");
    }

    // A second of frames after the levels settled.
    tshark.StopAfter(40);
    // Read only after the capture has stopped, so that the last packet in the file is the final
    // one and is completely written.
    const std::vector<int> sent = E2eLastArtDmxOfSubUniZero(capture);
    // The exclamation mark inverts the status of the pipeline, which is that of grep. If grep
    // finds a line of output, a malformed packet was listed and the command as a whole returns
    // non-zero.
    if (E2eRun("! tshark -r '" + capture.string() + "' -Y _ws.malformed 2> /dev/null | grep -q .") != 0) {
        main.Fail("tshark decodes no malformed packet");
    }
    main.WaitFor("the 512 cells show exactly the channel values of the last ArtDmx for sub-uni 0", [&sent, &cell] {
        // Fewer than three values would make the comparison at the end read past the vector, and
        // more than the grid has cells could not be shown completely.
        if (sent.size() < 3 || sent.size() > CGroupMonitorChannels::c_channels) {
            return false;
        }
        for (unsigned c = 0; c < CGroupMonitorChannels::c_channels; ++c) {
            // An ArtDmx may carry fewer than 512 channels. Cells beyond its length must then show
            // 0: with a packet of 4 channels, cells 5 to 512 are compared with 0.
            if (cell(c).value != (c < sent.size() ? sent[c] : 0)) {
                return false;
            }
        }
        // The three dimmers were set to different levels, so equal values here would mean that the
        // packet does not show them. It keeps a packet of zeros beside a dark monitor from
        // passing.
        return sent[0] != sent[1] && sent[1] != sent[2] && sent[0] != sent[2];
    });
    // The size is tested again for each number because the wait above may have failed on a short
    // or empty vector without ending the function; -1 then stands for a missing channel.
    std::printf("last ArtDmx for sub-uni 0: %zu channels, 1 to 3 at %d %d %d\n", sent.size(),
                sent.size() >= 3 ? sent[0] : -1, sent.size() >= 3 ? sent[1] : -1, sent.size() >= 3 ? sent[2] : -1);

    frames = 0;
    // The level is sent through the mirror but read from the engine, so the wait ends only when
    // the command has arrived there. As with the dimmers, it is sent on the first pass and on
    // every 25th after it.
    main.WaitFor("the grand master back", [&master, &frames] {
        if (frames++ % 25 == 0) {
            E2eMain()->GetRoot()->GetDashboardMaster()->SetLevel(dmlIntensity, master);
        }
        return std::abs(CApp2::GetEngine()->GetDashboardMaster()->GetLevel(dmlIntensity) - master) < 0.001f;
    });
    if (file_page()) {
        E2eNewShow(main, window);
    }
}

} // namespace

namespace {

// The text of a monitor's cell as its grid would paint it.
std::string E2eMonitorCell(CViewMonitorItem* monitor, CAreaGrid* grid, unsigned column, unsigned row,
                           CColour8* colour = nullptr) {
    // The view's own paint callback fills in the text and colour, so the checks read what the grid
    // would draw. The colour starts as the grid's font colour and stays so if the callback leaves
    // it alone. A null monitor or grid gives an empty text instead of a crash.
    std::string text;
    CColour8 shown = grid != nullptr ? grid->GetColourFont() : CColour8();
    bool selected = false;
    std::vector<COrvelImage> images;
    if (monitor != nullptr && grid != nullptr) {
        monitor->OnGetCell(grid, column, row, text, shown, selected, images);
    }
    // The colour is optional, as most callers compare the text alone.
    if (colour != nullptr) {
        *colour = shown;
    }
    return text;
}

// F9 and F4, F2, F3: the monitor pages against real peers. oscsend and
// bash's /dev/udp send to the default OSC and UDP ports, the python3 sender
// Art-Net to sub-uni 0x12; the device simulator adds a Trellis and a
// Bramble2 beside the universe check's Vennix2 and sets the Bramble2's
// input 3 and pushes a serial line.
void E2eChecksMonitorPages(CE2eMainThread& main, const std::string& window) {
    E2eKey(window, "F9");
    E2eKey(window, "F4");
    // The conditions that follow use the OSC monitor and both of its grids without testing them
    // for null, so their existence is established here.
    main.WaitFor("F9 and F4 show the network page with the OSC monitor", [] {
        CViewMonitorNetwork* page = E2eMonitorPage<CViewMonitorNetwork>();
        return page != nullptr && page->GetVisible() && page->GetOsc() != nullptr &&
               page->GetOsc()->GetSideGrid(true) != nullptr && page->GetOsc()->GetSideGrid(false) != nullptr;
    });
    // Earlier checks left rows and may have moved the servers off their
    // default ports.
    E2eClickArea(main, window,
                 [] { return E2eMonitorPage<CViewMonitorNetwork>()->GetButton(CViewMonitor::c_index_clear); });
    // The ports are asked from the engine rather than assumed, because the external senders below
    // receive them on their command lines.
    unsigned osc_port = 0;
    unsigned udp_port = 0;
    main.WaitFor("Clear empties the OSC monitor's lists", [&osc_port, &udp_port] {
        CViewMonitorOsc* osc = E2eMonitorPage<CViewMonitorNetwork>()->GetOsc();
        osc_port = CApp2::GetEngine()->GetOscManager()->GetPort();
        udp_port = CApp2::GetEngine()->GetUdpManager()->GetPort();
        return osc->GetSideGrid(true)->GetRows() == 0 && osc->GetSideGrid(false)->GetRows() == 0;
    });
    // The timeout ends a sender that hangs. Its exit status is not looked at: if nothing was sent,
    // the wait for the row fails.
    E2eRun("timeout 30 oscsend 127.0.0.1 " + std::to_string(osc_port) + " /lantara/fader/1 f 0.75");
    main.WaitFor("oscsend gives one OSC In row: its sender, address, type Float and 0.75", [] {
        CViewMonitorOsc* osc = E2eMonitorPage<CViewMonitorNetwork>()->GetOsc();
        CAreaGrid* in = osc->GetSideGrid(true);
        // Calling rfind with position 0 tests whether the text starts with the address. The
        // sender's own port differs from run to run, so it is not compared, except that it must
        // not be 0. The expected value is formatted by CArg itself, which keeps this check
        // independent of how many decimals that prints.
        return in->GetRows() == 1 && E2eMonitorCell(osc, in, 1, 0).rfind("127.0.0.1:", 0) == 0 &&
               E2eMonitorCell(osc, in, 1, 0) != "127.0.0.1:0" && E2eMonitorCell(osc, in, 2, 0) == "/lantara/fader/1" &&
               E2eMonitorCell(osc, in, 3, 0) == "Float" && E2eMonitorCell(osc, in, 4, 0) == CArg(0.75f).SaveToString();
    });

    E2eClickArea(main, window,
                 [] { return E2eMonitorPage<CViewMonitorNetwork>()->GetButton(CViewMonitorNetwork::c_index_udp); });
    main.WaitFor("UDP shows the UDP monitor", [] {
        CViewMonitorUdp* udp = E2eMonitorPage<CViewMonitorNetwork>()->GetUdp();
        return udp != nullptr && udp->GetInputGrid() != nullptr && udp->GetVisible();
    });
    E2eClickArea(main, window,
                 [] { return E2eMonitorPage<CViewMonitorNetwork>()->GetButton(CViewMonitor::c_index_clear); });
    // An empty list is the starting point for the check below, which expects exactly one row. The
    // engine's count and the grid are both tested, since the grid may lag behind the engine.
    main.WaitFor("Clear empties the UDP monitor left by earlier checks", [] {
        return CApp2::GetEngine()->GetUdpManager()->GetCountMonitorIn() == 0 &&
               E2eMonitorPage<CViewMonitorNetwork>()->GetUdp()->GetInputGrid()->GetRows() == 0;
    });
    // The /dev/udp path is a feature of bash and not a real device, so bash is named explicitly.
    // The doubled backslash leaves \n for printf to turn into the line end, which the monitor's
    // row does not show: it reads "GO 1".
    E2eRun("bash -c 'printf \"GO 1\\n\" > /dev/udp/127.0.0.1/" + std::to_string(udp_port) + "'");
    main.WaitFor("bash's /dev/udp gives one UDP In row from 127.0.0.1 with GO 1", [] {
        CViewMonitorUdp* udp = E2eMonitorPage<CViewMonitorNetwork>()->GetUdp();
        CAreaGrid* in = udp->GetInputGrid();
        return in->GetRows() == 1 && E2eMonitorCell(udp, in, 1, 0).rfind("127.0.0.1:", 0) == 0 &&
               E2eMonitorCell(udp, in, 2, 0) == "GO 1";
    });
    E2eClickArea(main, window,
                 [] { return E2eMonitorPage<CViewMonitorNetwork>()->GetButton(CViewMonitor::c_index_clear); });
    // Three places hold the rows: the engine, its mirror and the grid. Clear has to reach all of
    // them, so an empty grid alone is not enough.
    main.WaitFor("Clear empties the engine's UDP monitor and the grid", [] {
        CViewMonitorUdp* udp = E2eMonitorPage<CViewMonitorNetwork>()->GetUdp();
        return CApp2::GetEngine()->GetUdpManager()->GetCountMonitorIn() == 0 &&
               E2eMain()->GetRoot()->GetUdpManager()->GetCountMonitorIn() == 0 && udp->GetInputGrid()->GetRows() == 0;
    });

    E2eClickArea(main, window,
                 [] { return E2eMonitorPage<CViewMonitorNetwork>()->GetButton(CViewMonitorNetwork::c_index_artnet); });
    main.WaitFor("Art-Net shows the Art-Net monitor", [] {
        CViewMonitorArtNet* artnet = E2eMonitorPage<CViewMonitorNetwork>()->GetArtNet();
        return artnet != nullptr && artnet->GetVisible();
    });
    // The two choices are the halves of the sub-uni: sub-net 1 times 16 plus universe 2 makes 18,
    // which is 0x12.
    E2eClickArea(main, window,
                 [] { return E2eMonitorPage<CViewMonitorNetwork>()->GetArtNet()->GetSubnets()->GetItem(1); });
    E2eClickArea(main, window,
                 [] { return E2eMonitorPage<CViewMonitorNetwork>()->GetArtNet()->GetUniverses()->GetItem(2); });
    main.WaitFor("sub-net 1 and universe 2 monitor sub-uni 0x12",
                 [] { return E2eMain()->GetRoot()->GetArtNetManager()->GetMonitorUniverse() == 0x12; });
    // The script is found relative to the test data folder: with LANTARA_TEST_DATA at tests/data
    // it is tests/scripts/artdmx_send.py. The variable has to be set without a slash at its end,
    // because parent_path would then remove just that slash.
    const std::filesystem::path sender =
        std::filesystem::path(std::getenv("LANTARA_TEST_DATA")).parent_path() / "scripts" / "artdmx_send.py";
    if (E2eRun("timeout 30 python3 '" + sender.string() + "' 0x12 3 127.0.0.1") != 0) {
        main.Fail("the python3 Art-Net sender runs");
    }
    main.WaitFor("the Art-Net cells show the levels the engine holds for 0x12, the sender's, lit where changed", [] {
        CGroupMonitorArtNetChannels* channels = E2eMonitorPage<CViewMonitorNetwork>()->GetArtNet()->GetChannels();
        const CArtNetManager* engine = CApp2::GetEngine()->GetArtNetManager();
        for (unsigned c = 0; c < CGroupMonitorArtNetChannels::c_channels; ++c) {
            const CMonitorItem& shown = channels->GetCell(c)->GetValue();
            // The expected pattern is the channel number modulo 256: channel 255 holds 255,
            // channel 256 holds 0 and channel 300 holds 44. The engine and the cell are each
            // compared with it, so two equal but wrong values do not pass.
            if (engine->GetChannel(0x12, static_cast<unsigned short>(c)) != c % 256 || shown.value != c % 256) {
                return false;
            }
        }
        // One changed cell is enough to show the highlight. It is tested after the levels, in the
        // same pass.
        return channels->GetCell(5)->GetValue().highlight != 0;
    });
    // Going to another page and back makes the network page show itself again while Art-Net is
    // still the chosen monitor, which is the case this check is about.
    E2eKey(window, "F2");
    E2eKey(window, "F4");
    main.WaitFor("shown again with Art-Net: Inputs, Outputs and Clear are gone from the column", [] {
        CViewMonitorNetwork* page = E2eMonitorPage<CViewMonitorNetwork>();
        return page->GetVisible() && page->GetButton(CViewMonitorNetwork::c_index_artnet)->GetVisible() &&
               !page->GetButton(CViewMonitor::c_index_inputs)->GetVisible() &&
               !page->GetButton(CViewMonitor::c_index_outputs)->GetVisible() &&
               !page->GetButton(CViewMonitor::c_index_clear)->GetVisible();
    });

    E2eKey(window, "F2");
    main.WaitFor("F2 shows the GPIO page", [] {
        CViewMonitorGpioMain* page = E2eMonitorPage<CViewMonitorGpioMain>();
        return page != nullptr && page->GetVisible() && page->GetGpio() != nullptr;
    });
    // Kept because the input states and the serial line below are sent through this device. It is
    // set inside the condition that follows, and the function returns if that fails, so it is not
    // null afterwards.
    CSimDevice* bramble = nullptr;
    // The Vennix2 is the device the universe window's road connects too.
    if (g_e2e_simulator == nullptr || g_e2e_simulator->AddDevice(dtVennix2, "127.0.0.21") == nullptr ||
        g_e2e_simulator->AddDevice(dtTrellis, "127.0.0.22") == nullptr ||
        (bramble = g_e2e_simulator->AddDevice(dtBramble2, "127.0.0.23")) == nullptr) {
        main.Fail("the device simulator answers on 127.0.0.21 to 127.0.0.23");
        return;
    }
    // The row is looked up by address on each pass, so nothing depends on the order in which the
    // devices were listed. A result of -1 means that the device is not listed.
    const auto bramble_row = [] {
        const std::vector<CPrxCore*>& rows = E2eMonitorPage<CViewMonitorGpioMain>()->GetGpio()->GetRowsOf(true);
        for (unsigned r = 0; r < rows.size(); ++r) {
            if (rows[r]->GetIp().GetV4() == "127.0.0.23") {
                return static_cast<int>(r);
            }
        }
        return -1;
    };
    main.WaitFor("the GPIO monitor lists the Bramble2 and the Vennix2 with their inputs", [&bramble_row] {
        CViewMonitorGpio* gpio = E2eMonitorPage<CViewMonitorGpioMain>()->GetGpio();
        return bramble_row() >= 0 && gpio->GetInputGrid()->GetRows() == gpio->GetRowsOf(true).size() &&
               gpio->GetRowsOf(true).size() >= 2;
    });
    // The third of the eight values is on, which is input 3. Column n of the grid shows input n,
    // so the On is expected in column 3 and an Off beside it in column 2.
    const CSimPayload inputs = CSimPayload::Gpi({0, 0, 1, 0, 0, 0, 0, 0});
    // The simulator's stored property and the pushed datagram carry the same payload, so the two
    // cannot contradict each other about the inputs.
    bramble->SetProperty(dcGpiGetAll, 0, inputs);
    bramble->Push(CSimDatagram::Plain(dcGpiGetAll, 0, 0, 0, inputs.bytes));
    main.WaitFor("the simulator sets the Bramble2's input 3: On in green in column 3 of its row", [&bramble_row] {
        CViewMonitorGpio* gpio = E2eMonitorPage<CViewMonitorGpioMain>()->GetGpio();
        const int row = bramble_row();
        if (row < 0) {
            return false;
        }
        CColour8 colour;
        const bool on = E2eMonitorCell(gpio, gpio->GetInputGrid(), 3, static_cast<unsigned>(row), &colour) == "On" &&
                        colour == CColour8(0, 255, 0, 255);
        // The neighbouring input has to stay Off, which shows that a single input was switched and
        // not the whole row.
        return on && E2eMonitorCell(gpio, gpio->GetInputGrid(), 2, static_cast<unsigned>(row)) == "Off";
    });

    E2eKey(window, "F3");
    main.WaitFor("F3 shows the serial page: the MIDI monitor's captions and no rows", [] {
        CViewMonitorSerial* page = E2eMonitorPage<CViewMonitorSerial>();
        if (page == nullptr || !page->GetVisible() || page->GetMidi() == nullptr) {
            return false;
        }
        CAreaGrid* in = page->GetMidi()->GetInputGrid();
        return in != nullptr && in->GetRows() == 0 && in->GetCaption(0) == "TIME";
    });
    E2eClickArea(main, window,
                 [] { return E2eMonitorPage<CViewMonitorSerial>()->GetButton(CViewMonitorSerial::c_index_rs232); });
    main.WaitFor("RS-232 shows the RS-232 monitor",
                 [] { return E2eMonitorPage<CViewMonitorSerial>()->GetRs232() != nullptr; });
    CSimDeviceTypes::PushSerial(*bramble, {'L', 'I', 'N', 'E', ' ', '1', 13, 10});
    main.WaitFor("a serial line the Bramble2 pushes is an RS-232 In row with its address", [] {
        CViewMonitorRs232* rs232 = E2eMonitorPage<CViewMonitorSerial>()->GetRs232();
        CAreaGrid* in = rs232->GetInputGrid();
        return in->GetRows() >= 1 && E2eMonitorCell(rs232, in, 0, 0) == "127.0.0.23" &&
               E2eMonitorCell(rs232, in, 1, 0) == "LINE 1";
    });
}

} // namespace

// The order matters for what each part leaves behind. The first check reads whatever levels are
// there, the second loads its own show and ends by asking for a new one, and the third clears the
// lists it counts and adds devices to the simulator.
void E2eRunMonitor(CE2eMainThread& main, std::string& window) {
    E2eChecksMonitorOutput(main, window);
    E2eChecksMonitorShow(main, window);
    E2eChecksMonitorPages(main, window);
}
