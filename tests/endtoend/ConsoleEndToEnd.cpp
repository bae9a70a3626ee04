// The console end to end under an X server (xvfb-run): the real shell runs
// its frames on the main thread with the engine's thread running, while a
// second thread drives the window with xdotool as a person would and waits,
// with bounded waits, for the mirrors and areas to show the result. The
// checks are made between frames on the main thread.
//   lantara_console_e2e                      the checks; exit code 0 when all hold
//   lantara_console_e2e --shots DIR [--size N] [--software_renderer]
//                                            screenshots of the console's states
// Holding power ends the check run, which then must end with exit code 0.

#include "base/Colour16.h"
#include "base/Connection.h"
#include "base/Tvar.h"
#include "engine/action/Action.h"
#include "engine/action/ActionManager.h"
#include "engine/action/ActionTask.h"
#include "engine/action/Actionlist.h"
#include "engine/core/AstronomicClock.h"
#include "engine/core/Engine.h"
#include "engine/core/FileManager.h"
#include "engine/core/Options.h"
#include "engine/cue/BaseCuelistManager.h"
#include "engine/cue/Cue.h"
#include "engine/cue/CueChange.h"
#include "engine/cue/CueManager.h"
#include "engine/cue/CueStream.h"
#include "engine/cue/Cuelist.h"
#include "engine/cue/Playback.h"
#include "engine/cue/PlaybackManager.h"
#include "engine/dashboard/DashboardBank.h"
#include "engine/dashboard/DashboardFixture.h"
#include "engine/dashboard/DashboardGroup.h"
#include "engine/dashboard/DashboardMaster.h"
#include "engine/dashboard/DashboardPlayback.h"
#include "engine/device/CoreCommand.h"
#include "engine/device/CoreNetSettings.h"
#include "engine/device/CoreTypes.h"
#include "engine/fixture/Fixture.h"
#include "engine/fixture/FixtureManager.h"
#include "engine/input/AudioInManager.h"
#include "engine/input/MidiDevice.h"
#include "engine/input/MidiManager.h"
#include "engine/input/TimecodeManager.h"
#include "engine/network/ArtNetManager.h"
#include "engine/network/BaseArtNetManager.h"
#include "engine/network/BaseOscManager.h"
#include "engine/network/OscManager.h"
#include "engine/network/TestCapture.h"
#include "engine/network/UdpManager.h"
#include "engine/network/Universe.h"
#include "engine/network/UniverseManager.h"
#include "engine/personality/PersManufacturer.h"
#include "engine/personality/PersMode.h"
#include "engine/personality/PersModel.h"
#include "engine/personality/Personality.h"
#include "engine/programmer/Group.h"
#include "engine/programmer/GroupManager.h"
#include "engine/programmer/GroupMember.h"
#include "engine/programmer/Palette.h"
#include "engine/programmer/PaletteChange.h"
#include "engine/programmer/PaletteManager.h"
#include "engine/programmer/PaletteStream.h"
#include "engine/programmer/Programmer.h"
#include "engine/programmer/ProgrammerChange.h"
#include "engine/programmer/ProgrammerStream.h"
#include "engine/programmer/SelectionAction.h"
#include "engine/programmer/SelectionFixture.h"
#include "gui/screens/console/AreaClipboard.h"
#include "gui/screens/console/AreaCommandLine.h"
#include "gui/screens/console/AreaDisplay.h"
#include "gui/screens/console/AreaMaster.h"
#include "gui/screens/console/AreaMidSection.h"
#include "gui/screens/console/AreaProgrammer.h"
#include "gui/screens/console/AreaProgrammerButtons.h"
#include "gui/screens/console/DialogRename.h"
#include "gui/screens/cue/AreaGridAttribute.h"
#include "gui/screens/cue/DialogCueListGenerator.h"
#include "gui/screens/cue/PreviewCuelist.h"
#include "gui/screens/cue/WindowCue.h"
#include "gui/screens/cue/WindowCuelist.h"
#include "gui/screens/cue/WindowCuelistManager.h"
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
#include "gui/screens/options/GroupTimecodeSource.h"
#include "gui/screens/options/ViewOptionsGeneral.h"
#include "gui/screens/options/ViewOptionsMidiDevice.h"
#include "gui/screens/options/WindowOptionsAbout.h"
#include "gui/screens/options/WindowOptionsComm.h"
#include "gui/screens/options/WindowOptionsCommAudio.h"
#include "gui/screens/options/WindowOptionsCommMidi.h"
#include "gui/screens/options/WindowOptionsCommOsc.h"
#include "gui/screens/options/WindowOptionsCommTimecode.h"
#include "gui/screens/options/WindowOptionsFile.h"
#include "gui/screens/patch/DialogArtNet.h"
#include "gui/screens/patch/DialogConnection.h"
#include "gui/screens/patch/DialogFixtureProperties.h"
#include "gui/screens/patch/DialogPersonality.h"
#include "gui/screens/patch/DialogSAcn.h"
#include "gui/screens/patch/ViewOperator.h"
#include "gui/screens/patch/ViewPatch.h"
#include "gui/screens/patch/WindowGroup.h"
#include "gui/screens/patch/WindowPalette.h"
#include "gui/screens/patch/WindowUniverse.h"
#include "gui/screens/playback/AreaBankFader.h"
#include "gui/screens/playback/AreaDisplayPlayback.h"
#include "gui/screens/playback/AreaPlaybackFader.h"
#include "gui/screens/playback/BlockPlayback.h"
#include "gui/screens/playback/DialogDump.h"
#include "gui/screens/playback/DialogPlaybackAssignment.h"
#include "gui/screens/playback/DialogPlaybackBundle.h"
#include "gui/screens/playback/WindowBank.h"
#include "gui/screens/playback/WindowPlayback.h"
#include "gui/screens/programmer/AreaBelt.h"
#include "gui/screens/programmer/AreaViewProgrammer.h"
#include "gui/screens/programmer/DialogFx.h"
#include "gui/screens/programmer/DialogProgrammerColour.h"
#include "gui/screens/programmer/DialogProgrammerFan.h"
#include "gui/screens/tiles/AreaControlArgument.h"
#include "gui/screens/tiles/BlockAttribute.h"
#include "gui/screens/tiles/BlockFixture.h"
#include "gui/screens/tiles/BlockGroup.h"
#include "gui/screens/tiles/BlockPalette.h"
#include "gui/screens/tiles/BlockPaletteAttribute.h"
#include "gui/screens/tiles/ControlMonitor.h"
#include "gui/screens/tiles/DialogQuery.h"
#include "gui/screens/tiles/DialogQueryLoad.h"
#include "gui/screens/tiles/DialogSelectAttribute.h"
#include "gui/screens/tiles/DialogSelectFixture.h"
#include "gui/screens/tiles/DialogSelectPalette.h"
#include "gui/screens/tiles/ViewFixture.h"
#include "gui/screens/tiles/WindowGroupManager.h"
#include "gui/screens/tiles/WindowPaletteManager.h"
#include "gui/toolkit/AreaButton.h"
#include "gui/toolkit/AreaButtonLed.h"
#include "gui/toolkit/AreaButtonSoft.h"
#include "gui/toolkit/AreaCaptionBar.h"
#include "gui/toolkit/AreaCheckbox.h"
#include "gui/toolkit/AreaEditField.h"
#include "gui/toolkit/AreaFader.h"
#include "gui/toolkit/AreaFaderSoft.h"
#include "gui/toolkit/AreaGrid.h"
#include "gui/toolkit/AreaGridSmart.h"
#include "gui/toolkit/AreaLabel.h"
#include "gui/toolkit/AreaSwatch.h"
#include "gui/toolkit/AreaUpDownTriple.h"
#include "gui/toolkit/GlyphManager.h"
#include "gui/toolkit/ToolkitPages.h"
#include "gui/toolkit/dialogs/DialogFile.h"
#include "gui/toolkit/dialogs/DialogFloat.h"
#include "gui/toolkit/dialogs/DialogIp.h"
#include "gui/toolkit/dialogs/DialogNotification.h"
#include "gui/toolkit/dialogs/DialogNumber.h"
#include "gui/toolkit/dialogs/DialogString.h"
#include "media/OrvelImageFiles.h"
#include "proxy/ProxyLantara.h"
#include "proxy/action/PrxSelectionAction.h"
#include "proxy/clipboard/PrxClip.h"
#include "proxy/clipboard/PrxClipboard.h"
#include "proxy/core/PrxOptions.h"
#include "proxy/cue/PrxCue.h"
#include "proxy/cue/PrxCueManager.h"
#include "proxy/cue/PrxCuelist.h"
#include "proxy/cue/PrxPlayback.h"
#include "proxy/cue/PrxPlaybackBank.h"
#include "proxy/cue/PrxPlaybackManager.h"
#include "proxy/cue/PrxSelectionCue.h"
#include "proxy/cue/PrxSelectionCuelist.h"
#include "proxy/cue/PrxSelectionPlayback.h"
#include "proxy/dashboard/PrxCommandLine.h"
#include "proxy/dashboard/PrxDashboardBank.h"
#include "proxy/dashboard/PrxDashboardDisplay.h"
#include "proxy/dashboard/PrxDashboardGrid.h"
#include "proxy/dashboard/PrxDashboardMaster.h"
#include "proxy/dashboard/PrxDashboardPlayback.h"
#include "proxy/dashboard/PrxDashboardProgWheel.h"
#include "proxy/dashboard/PrxDashboardProgrammer.h"
#include "proxy/device/PrxAudioInManager.h"
#include "proxy/device/PrxCore.h"
#include "proxy/device/PrxCoreManager.h"
#include "proxy/device/PrxDumper.h"
#include "proxy/device/PrxFileManager.h"
#include "proxy/device/PrxMidiManager.h"
#include "proxy/fixture/PrxFixture.h"
#include "proxy/fixture/PrxFixtureManager.h"
#include "proxy/fixture/PrxFixtureSub.h"
#include "proxy/fixture/PrxSelectionFixture.h"
#include "proxy/input/PrxTimecodeManager.h"
#include "proxy/network/PrxArtNetManager.h"
#include "proxy/network/PrxOscManager.h"
#include "proxy/network/PrxUdpManager.h"
#include "proxy/network/PrxUniverse.h"
#include "proxy/network/PrxUniverseManager.h"
#include "proxy/personality/PrxPersManufacturer.h"
#include "proxy/personality/PrxPersModel.h"
#include "proxy/personality/PrxPersSlot.h"
#include "proxy/personality/PrxPersWheel.h"
#include "proxy/programmer/PrxGroup.h"
#include "proxy/programmer/PrxGroupManager.h"
#include "proxy/programmer/PrxPalette.h"
#include "proxy/programmer/PrxPaletteManager.h"
#include "proxy/programmer/PrxPaletteStream.h"
#include "proxy/programmer/PrxProgrammer.h"
#include "proxy/programmer/PrxProgrammerStream.h"
#include "proxy/programmer/PrxSelectionGroupMember.h"
#include "shell/App2.h"
#include "shell/AreaMain.h"

#include "DeviceSimulator.h"
#include "SimDatagram.h"
#include "SimDevice.h"
#include "SimDeviceTypes.h"
#include "SimDiscovery.h"
#include "engine/network/TestCapture.h"

#include <SDL.h>
#include <tinyxml.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

// A question the driver asks the main thread, answered between frames.
class CE2eMainThread {
public:
    // Runs `probe` on the main thread every frame until it holds or the time
    // is up; false then.
    bool WaitFor(const std::string& what, std::function<bool()> probe, std::chrono::seconds limit = 60s) {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_probe = std::move(probe);
        m_held = false;
        const bool held = m_changed.wait_for(lock, limit, [this] { return m_held || m_stopped; }) && m_held;
        m_probe = nullptr;
        std::printf("%s %s\n", held ? "ok    " : "FAILED", what.c_str());
        std::fflush(stdout);
        if (!held) {
            ++m_failures;
        }
        return held;
    }
    // Called by the main thread after each frame.
    void Answer() {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_probe && !m_held && m_probe()) {
            m_held = true;
            m_changed.notify_all();
        }
    }
    void Stop() {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopped = true;
        m_changed.notify_all();
    }
    int GetFailures() const { return m_failures; }
    void Fail(const std::string& what) {
        std::printf("FAILED %s\n", what.c_str());
        ++m_failures;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::function<bool()> m_probe;
    bool m_held = false;
    bool m_stopped = false;
    int m_failures = 0;
};

CAreaMain* E2eMain() {
    return dynamic_cast<CAreaMain*>(CApp2::i_area);
}

// A rectangle of the window in window coordinates, read on the main thread.
CRect E2eRectOf(CE2eMainThread& main, std::function<CArea2*()> area) {
    CRect rect;
    main.WaitFor("find an area", [&] {
        CArea2* found = E2eMain() != nullptr ? area() : nullptr;
        if (found == nullptr) {
            return false;
        }
        rect = found->GetRectAbsolute();
        return true;
    });
    return rect;
}

int E2eRun(const std::string& command) {
    const int status = std::system(command.c_str());
    if (status != 0) {
        std::printf("command failed (%d): %s\n", status, command.c_str());
    }
    return status;
}

// The program's window, found by its title. Polled for up to 60 s rather
// than with --sync: a search that meets a window the renderer is just
// replacing fails with BadWindow.
std::string E2eFindWindow() {
    for (int attempt = 0; attempt < 120; ++attempt) {
        if (attempt > 0) {
            std::this_thread::sleep_for(500ms);
        }
        FILE* pipe =
            popen("timeout 10 xdotool search --onlyvisible --name '^LantaraPro$' 2> /dev/null | head -n 1", "r");
        char line[64] = {};
        const bool read = pipe != nullptr && std::fgets(line, sizeof line, pipe) != nullptr;
        if (pipe != nullptr) {
            pclose(pipe);
        }
        std::string id = read ? std::string(line) : std::string();
        while (!id.empty() && (id.back() == '\n' || id.back() == ' ')) {
            id.pop_back();
        }
        if (!id.empty()) {
            return id;
        }
    }
    return std::string();
}

// Holds when `probe` has held on `frames` frames in a row, so that a state
// that comes and goes is not taken for one that lasts.
bool E2eStaysFor(int& held, int frames, bool probe) {
    held = probe ? held + 1 : 0;
    return held >= frames;
}

bool E2eLabelHas(CAreaLabel* label, const std::string& text) {
    return label != nullptr && label->GetLabel().find(text) != std::string::npos;
}

// The cuelist window with the engine thread running: a new cuelist shown
// in display window 7 gets a cue from a click on Add.
void E2eChecksCuelist(CE2eMainThread& main, const std::string& window) {
    bool asked = false;
    main.WaitFor("a cuelist made through its mirror reaches the engine and back", [&asked] {
        CPrxCueManager* cuelists = E2eMain()->GetRoot()->GetCueManager();
        if (!asked) {
            cuelists->Add(-1, "E2E");
            asked = true;
        }
        return cuelists->GetItem(std::string("E2E")) != nullptr;
    });
    asked = false;
    main.WaitFor("the selected cuelist shows in the cuelist window", [&asked] {
        CProxyLantara* root = E2eMain()->GetRoot();
        CPrxCuelist* cuelist = root->GetCueManager()->GetItem(std::string("E2E"));
        if (!asked) {
            root->GetSelectionCuelist()->Set(cuelist);
            root->GetDashboardDisplay()->AddWindow(ddwCuelist);
            asked = true;
        }
        auto* shown =
            dynamic_cast<CWindowCuelist*>(E2eMain()->GetDisplay()->GetScreenOfWindow(CWindowCuelist::c_window));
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
        return cuelist != nullptr && cuelist->GetCountCue() == 1 && shown != nullptr &&
               shown->GetGridCues()->GetRows() == 1;
    });
}

// The fader bank with the engine thread running: a second fader bank
// labelled "B", fader 1 dragged to about 0.6 and Page Up pressed; the
// engine's strip and page come back through the mirrors to the bank.
void E2eChecksBanks(CE2eMainThread& main, const std::string& window) {
    // Asked again about once a second until the engine's answer shows.
    int frames = 0;
    main.WaitFor("a second fader bank labelled B reaches the engine and back", [&frames] {
        CPrxPlaybackManager* banks = E2eMain()->GetRoot()->GetPlaybackManager();
        const bool ask = frames++ % 25 == 0;
        CPrxPlaybackBank* second = banks->GetCount(ptFader) > 1 ? banks->GetItem(ptFader, 1) : nullptr;
        if (ask && second == nullptr) {
            banks->Add(ptFader);
        } else if (ask && second->GetLabel() != "B") {
            second->SetLabel("B");
        }
        return second != nullptr && second->GetLabel() == "B" &&
               E2eMain()->GetRoot()->GetDashboardBankFader()->GetPage() == 0;
    });
    // Grabbed on its cap at the bottom, let go 0.6 of the travel higher.
    CRect rect;
    int cap = 0;
    int travel = 0;
    CPrxDashboardPlayback* strip = nullptr;
    main.WaitFor("find fader 1 of the fader bank", [&] {
        CAreaPlaybackFader* fader = E2eMain()->GetBankFader()->GetFader(0);
        if (fader == nullptr || fader->GetPlayback() == nullptr) {
            return false;
        }
        strip = fader->GetPlayback();
        rect = fader->GetFader()->GetRectAbsolute();
        cap = fader->GetFader()->CapTop(fader->GetFader()->GetLevel());
        travel = fader->GetFader()->GetTravelBottom() - fader->GetFader()->GetTravelTop();
        return travel > 0;
    });
    const int x = rect.GetLeft() + rect.GetWidth() / 2;
    const int from = rect.GetTop() + cap + 5;
    const int to = from - static_cast<int>(0.6 * travel + 0.5);
    E2eRun("timeout 60 xdotool mousemove --window " + window + " " + std::to_string(x) + " " + std::to_string(from) +
           " mousedown 1 mousemove --window " + window + " " + std::to_string(x) + " " + std::to_string(from - 10) +
           " mousemove --window " + window + " " + std::to_string(x) + " " + std::to_string((from + to) / 2) +
           " mousemove --window " + window + " " + std::to_string(x) + " " + std::to_string(to) + " mouseup 1");
    main.WaitFor("dragging fader 1 sets the engine's strip 1, shown back on the fader", [strip] {
        CAreaFader* fader = E2eMain()->GetBankFader()->GetFader(0)->GetFader();
        const float level = E2eMain()->GetRoot()->GetDashboardBankFader()->GetItem(0)->GetLevel(dplIntensity);
        return level > 0.5f && level < 0.7f && fader->GetLevelPaint() == level &&
               E2eMain()->GetBankFader()->GetFader(0)->GetPlayback() == strip;
    });

    E2eRun("timeout 60 xdotool key --window " + window + " Prior");
    main.WaitFor("Page Up shows the engine's page 2 \"2:B\" on the same eight strips", [strip] {
        CAreaBankFader* faders = E2eMain()->GetBankFader();
        CPrxDashboardBank* bank = E2eMain()->GetRoot()->GetDashboardBankFader();
        return bank->GetPage() == 1 && faders->GetDisplay()->GetLabel()->GetLabel() == "2:B" &&
               faders->GetFader(0)->GetPlayback() == strip && bank->GetItem(0) == strip &&
               !faders->GetBankUp()->GetDown();
    });
    main.WaitFor("the page's strip 1 shows its own level", [] {
        const float level = E2eMain()->GetRoot()->GetDashboardBankFader()->GetItem(0)->GetLevel(dplIntensity);
        return E2eMain()->GetBankFader()->GetFader(0)->GetFader()->GetLevelPaint() == (level < 0.0f ? 0.0f : level);
    });
}

// The dump dialog with the engine thread running: the command line arms the
// dumper and the display opens the dialog; Next starts the recording and
// Cancel ends it, which removes the dialog.
CDialogDump* E2eDumpDialog() {
    return dynamic_cast<CDialogDump*>(E2eMain()->GetDisplay()->GetDumpDialog());
}

void E2eChecksDump(CE2eMainThread& main) {
    bool asked = false;
    main.WaitFor("\"dump 3 PB1.2\" arms the dumper for track 3 and opens the dump dialog", [&asked] {
        CProxyLantara* root = E2eMain()->GetRoot();
        if (!asked) {
            // A fresh start holds no bank until a show is made; the operator
            // adds one, which the engine takes before the line.
            root->GetPlaybackManager()->Add(ptButton);
            root->GetCommandLine()->Feed("dump 3 PB1.2");
            root->GetCommandLine()->Enter();
            asked = true;
        }
        const CPrxDumper* dumper = root->GetDumper();
        return dumper->GetState() == dmpArmed && dumper->GetRecordingIndex() == 2 && E2eDumpDialog() != nullptr &&
               E2eDumpDialog()->GetNext()->GetEnabled();
    });
    asked = false;
    main.WaitFor("Next in the dump dialog starts the recording", [&asked] {
        if (!asked && E2eDumpDialog() != nullptr) {
            E2eDumpDialog()->GetNext()->ClickDown();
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
        return dumper->GetState() == dmpIdle && !dumper->GetActive() && E2eDumpDialog() == nullptr;
    });
}

// The playback window with the engine thread running: a fader playback
// selected and shown in display window 17 takes a new speed from a drag of
// its speed fader.
CWindowPlayback* E2ePlaybackWindow() {
    return dynamic_cast<CWindowPlayback*>(E2eMain()->GetDisplay()->GetScreenOfWindow(CWindowPlayback::c_window));
}

void E2eClickArea(CE2eMainThread& main, const std::string& window, std::function<CArea2*()> area);
void E2eClickGridRow(CE2eMainThread& main, const std::string& window, const std::string& what,
                     std::function<std::pair<CAreaGrid*, int>()> find);

void E2eChecksPlayback(CE2eMainThread& main, const std::string& window) {
    // A new show, as the operator starts one: the program starts with no
    // playback banks in the engine.
    main.WaitFor("a new show", [] {
        E2eMain()->GetRoot()->GetFileManager()->New();
        return true;
    });
    bool asked = false;
    main.WaitFor("the selected fader playback shows in the playback window", [&asked] {
        CPrxDashboardDisplay* display = E2eMain()->GetRoot()->GetDashboardDisplay();
        if (!asked) {
            display->SetPlaybackSelection(ptFader, 0);
            display->AddWindow(ddwPlayback);
            asked = true;
        }
        CWindowPlayback* shown = E2ePlaybackWindow();
        return display->GetWindow() == ddwPlayback && shown != nullptr && shown->GetVisible() &&
               shown->GetStrip() != nullptr && shown->GetPlayback() != nullptr;
    });
    float before = 0.0f;
    main.WaitFor("the playback's speed as the engine reported it", [&before] {
        CWindowPlayback* shown = E2ePlaybackWindow();
        if (shown == nullptr || shown->GetPlayback() == nullptr) {
            return false;
        }
        before = shown->GetPlayback()->GetSpeed();
        return true;
    });
    const CRect fader = E2eRectOf(main, [] {
        CWindowPlayback* shown = E2ePlaybackWindow();
        return shown == nullptr ? nullptr : static_cast<CArea2*>(shown->GetSpeed());
    });
    const int x = fader.GetLeft() + fader.GetWidth() / 2;
    const int middle = fader.GetTop() + fader.GetHeight() / 2;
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
        return speed > before + 0.2f && shown->GetStrip()->GetLevel(dplSpeed) > before + 0.2f &&
               shown->GetSpeed()->GetLevel() > 0.4f;
    });
    main.WaitFor("the playback window closed", [] {
        E2eMain()->GetRoot()->GetDashboardDisplay()->Close();
        return true;
    });
}

// The programmer panel with the engine thread running: a click on a page
// button reaches the engine's dashboard, and the panel shows the page only
// once the dashboard's answer has come back.
CAreaViewProgrammer* E2eProgrammerPanel() {
    CAreaProgrammer* programmer = E2eMain()->GetProgrammer();
    return programmer != nullptr ? programmer->GetView() : nullptr;
}

void E2eChecksProgrammerPages(CE2eMainThread& main, const std::string& window) {
    const auto click_page = [&main, &window](TProgrammerPage page) {
        const CRect button = E2eRectOf(main, [page]() -> CArea2* {
            CAreaViewProgrammer* panel = E2eProgrammerPanel();
            return panel != nullptr && panel->GetVisible() ? panel->GetPageButton(page) : nullptr;
        });
        E2eRun("timeout 60 xdotool mousemove --window " + window + " " +
               std::to_string(button.GetLeft() + button.GetWidth() / 2) + " " +
               std::to_string(button.GetTop() + button.GetHeight() / 2) + " click 1");
    };
    const auto shows = [](TProgrammerPage page) {
        CAreaViewProgrammer* panel = E2eProgrammerPanel();
        return panel != nullptr && E2eMain()->GetRoot()->GetDashboardProgrammer()->GetPage() == page &&
               panel->GetPage() == page && panel->GetPageButton(page)->GetOn();
    };
    click_page(ppPosition);
    main.WaitFor("a click on Position turns the engine's programmer page, and the panel shows it with Home",
                 [&shows] { return shows(ppPosition) && E2eProgrammerPanel()->GetHomeButton()->GetVisible(); });
    click_page(ppBeam);
    main.WaitFor("a click on Beam turns the page back, and the panel shows the shutter again",
                 [&shows] { return shows(ppBeam) && E2eProgrammerPanel()->GetShutterButton()->GetVisible(); });
}

// The Beam page's DIMM fader with the engine thread running: two factory
// dimmers patched and selected, DIMM dragged up; the engine's programmer
// takes the level for both, and the fader shows the wheel value it sends back.
void E2eChecksProgrammerDimmer(CE2eMainThread& main, const std::string& window) {
    int frames = 0;
    // The wheel holds no values until something is programmed.
    main.WaitFor("two factory dimmers patched and selected enable the panel's DIMM fader", [&frames] {
        CProxyLantara* root = E2eMain()->GetRoot();
        CPrxFixtureManager* fixtures = root->GetFixtureManager();
        const bool ask = frames++ % 25 == 0;
        if (ask && fixtures->GetCount(false) < 2) {
            CCmdItem add(TCmdRecepient::FixtureManager, TCmdCommand::Add);
            add.SetIndex(-1);
            add.SetIndexSub(0);
            add.SetArgument1(CArg(tvar::PersonalityText("Generic", "Dimmer", nullptr, "-1")));
            CCmdMacro macro;
            macro.Add(add);
            macro.Add(add);
            fixtures->Send(macro);
        } else if (ask && root->GetSelectionFixture()->GetCount() != 2) {
            root->GetSelectionFixture()->AllFixtures();
        }
        const CPrxDashboardProgWheel* dimmer = root->GetDashboardProgrammer()->GetItem(atDimmer);
        CAreaViewProgrammer* panel = E2eProgrammerPanel();
        return dimmer != nullptr && dimmer->GetEnabled() && panel != nullptr && panel->GetPage() == ppBeam &&
               panel->GetFader(atDimmer)->GetVisible() && panel->GetFader(atDimmer)->GetEnabled();
    });
    const CRect fader = E2eRectOf(main, [] { return static_cast<CArea2*>(E2eProgrammerPanel()->GetFader(atDimmer)); });
    const int x = fader.GetLeft() + fader.GetWidth() / 2;
    const int low = fader.GetTop() + fader.GetHeight() * 3 / 4;
    const int high = fader.GetTop() + fader.GetHeight() / 5;
    E2eRun("timeout 60 xdotool mousemove --window " + window + " " + std::to_string(x) + " " + std::to_string(low) +
           " mousedown 1 mousemove --window " + window + " " + std::to_string(x) + " " + std::to_string(low - 10) +
           " mousemove --window " + window + " " + std::to_string(x) + " " + std::to_string(high) + " mouseup 1");
    main.WaitFor("dragging DIMM programs both dimmers in the engine, and the fader shows the wheel's value", [] {
        const CPrxDashboardProgWheel* dimmer = E2eMain()->GetRoot()->GetDashboardProgrammer()->GetItem(atDimmer);
        if (dimmer == nullptr || dimmer->GetCount() != 2 || !dimmer->GetActive()) {
            return false;
        }
        const CArg first = dimmer->GetItem(0);
        const CArg second = dimmer->GetItem(1);
        if (first.GetType() != arFloat || second.GetType() != arFloat) {
            return false;
        }
        const float level = static_cast<float>(first);
        return level > 0.3f && static_cast<float>(second) == level &&
               std::abs(E2eProgrammerPanel()->GetFader(atDimmer)->GetLevel() - level) < 0.01f;
    });
}

// The colour pages with the engine thread running. Two factory colour-wheel
// spots selected: a click on slot 2 of the Colour 1 belt programs that slot
// for both, and the belt marks it once the wheel's value has come back. An
// RGB par and a CMY cyc selected: a swatch taken in the picker that "Pick"
// opens reaches the engine's programmer as Colour RGB (14) and Colour CMY (16).
void E2eClickAt(const std::string& window, int x, int y) {
    E2eRun("timeout 60 xdotool mousemove --window " + window + " " + std::to_string(x) + " " + std::to_string(y) +
           " click 1");
}

void E2eClickArea(CE2eMainThread& main, const std::string& window, std::function<CArea2*()> area) {
    const CRect rect = E2eRectOf(main, std::move(area));
    E2eClickAt(window, rect.GetLeft() + rect.GetWidth() / 2, rect.GetTop() + rect.GetHeight() / 2);
}

// Patches two fixtures of each type the patch lacks, then selects exactly
// the fixtures of the types; true once the selection mirror holds them.
bool E2eSelectTypes(int& frames, const std::vector<std::pair<std::string, std::string>>& types) {
    CProxyLantara* root = E2eMain()->GetRoot();
    CPrxFixtureManager* fixtures = root->GetFixtureManager();
    CPrxSelectionFixture* selection = root->GetSelectionFixture();
    const bool ask = frames++ % 25 == 0;
    std::vector<CPrxFixture*> wanted;
    CCmdMacro macro;
    for (const auto& [maker, model] : types) {
        unsigned count = 0;
        for (unsigned i = 0; i < fixtures->GetCount(false); ++i) {
            CPrxFixture* fixture = fixtures->GetItem(i, false);
            const CPrxPersonality type = fixture->GetPersonality();
            if (type.GetManufacturer() != nullptr && type.GetModel() != nullptr &&
                type.GetManufacturer()->GetLabel() == maker && type.GetModel()->GetLabel() == model) {
                wanted.push_back(fixture);
                ++count;
            }
        }
        CCmdItem add(TCmdRecepient::FixtureManager, TCmdCommand::Add);
        add.SetIndex(-1);
        add.SetIndexSub(0);
        add.SetArgument1(CArg(tvar::PersonalityText(maker.c_str(), model.c_str(), nullptr, "-1")));
        for (; count < 2; ++count) {
            macro.Add(add);
        }
    }
    if (macro.GetCount() > 0) {
        if (ask) {
            fixtures->Send(macro);
        }
        return false;
    }
    if (selection->GetListFixture() != wanted) {
        if (ask) {
            selection->Clear();
            selection->Add(wanted);
        }
        return false;
    }
    return true;
}

void E2eChecksProgrammerColour(CE2eMainThread& main, const std::string& window) {
    const auto panel = [] { return E2eProgrammerPanel(); };
    const auto belt = [] { return static_cast<CAreaBelt*>(E2eProgrammerPanel()->GetControl(ppColourfix, atColour1)); };
    int frames = 0;
    main.WaitFor("two factory colour-wheel spots patched and selected", [&frames] {
        return E2eSelectTypes(frames, {{"Halvard Optics", "Spot 600"}});
    });
    E2eClickArea(main, window, [panel]() -> CArea2* { return panel()->GetPageButton(ppColourfix); });
    main.WaitFor("Colour Fix shows the Colour 1 belt with the spots' wheel", [panel, belt] {
        return panel()->GetPage() == ppColourfix && belt()->GetVisible() && belt()->GetEnabled() &&
               belt()->GetNumberOfSlots() > 3 && belt()->GetPitch() > 0;
    });
    // Slot 2 counted from 0 at the bottom, in the middle of its pitch.
    int x = 0;
    int y = 0;
    main.WaitFor("the belt shows slot 2", [belt, &x, &y] {
        const CAreaBelt* strip = belt();
        const CRect rect = strip->GetRectAbsolute();
        const int bottom = CAreaBelt::c_top_margin + strip->GetGraphWindow().GetHeight();
        const int local = bottom + strip->GetScrollOffset() - 2 * strip->GetPitch() - strip->GetPitch() / 2;
        x = rect.GetLeft() + rect.GetWidth() / 2;
        y = rect.GetTop() + local;
        return strip->GetScrollOffset() == strip->GetScrollTarget() && local >= CAreaBelt::c_top_margin;
    });
    E2eClickAt(window, x, y);
    main.WaitFor(
        "a click on slot 2 programs it for both spots, and the belt marks it after the wheel's value returns", [belt] {
            CProxyLantara* root = E2eMain()->GetRoot();
            const CAreaBelt* strip = belt();
            const CPrxPersWheel* wheel = strip->GetPersonality().GetItemWheelAttribute(atColour1);
            const CPrxPersSlot* slot = wheel != nullptr ? wheel->GetItemSlot(2) : nullptr;
            const CPrxDashboardProgWheel* values = root->GetDashboardProgrammer()->GetItem(atColour1);
            CPrxSelectionFixture* selection = root->GetSelectionFixture();
            if (slot == nullptr || values == nullptr || selection->GetCount() != 2 || values->GetCount() != 2) {
                return false;
            }
            const CArg chosen = slot->GetArgument();
            for (unsigned i = 0; i < selection->GetCount(); ++i) {
                const CPrxProgrammerStream* stream = root->GetProgrammer()->GetItem(selection->GetItem(i));
                const CPrxProgrammerChange* change =
                    stream != nullptr ? stream->GetItemByAttribute(atColour1) : nullptr;
                if (change == nullptr || !(change->GetArgument() == chosen) || !(values->GetItem(i) == chosen)) {
                    return false;
                }
            }
            return strip->GetIndex() == 2 && strip->GetActive();
        });

    frames = 0;
    main.WaitFor("an RGB par and a CMY cyc patched and selected", [&frames] {
        return E2eSelectTypes(frames, {{"Corvane", "Par RGBW"}, {"Halvard Optics", "Cyc CMY"}});
    });
    E2eClickArea(main, window, [panel]() -> CArea2* { return panel()->GetPageButton(ppColourmix); });
    main.WaitFor("Colour Mix shows Pick enabled", [panel] {
        return panel()->GetPage() == ppColourmix && panel()->GetPickButton()->GetVisible() &&
               panel()->GetPickButton()->GetEnabled();
    });
    E2eClickArea(main, window, [panel]() -> CArea2* { return panel()->GetPickButton(); });
    main.WaitFor("Pick opens the colour picker with its swatches", [panel] {
        const CDialogProgrammerColour* dialog = panel()->GetDialogColour();
        return dialog != nullptr && dialog->GetVisible() && dialog->GetSwatches().size() > 3 &&
               dialog->GetSwatches()[3]->GetVisible() && dialog->GetSwatches()[3]->GetWidth() > 0;
    });
    E2eClickArea(main, window, [panel]() -> CArea2* { return panel()->GetDialogColour()->GetSwatches()[3]; });
    main.WaitFor("a click on a swatch takes its colour", [panel] {
        const CDialogProgrammerColour* dialog = panel()->GetDialogColour();
        return dialog != nullptr && !dialog->GetLabel().empty();
    });
    E2eClickArea(main, window, [panel]() -> CArea2* { return panel()->GetDialogColour()->GetOkButton(); });
    main.WaitFor("the picked colour reaches the engine's programmer as Colour RGB and Colour CMY", [panel] {
        CProxyLantara* root = E2eMain()->GetRoot();
        CPrxSelectionFixture* selection = root->GetSelectionFixture();
        bool rgb = false;
        bool cmy = false;
        for (unsigned i = 0; i < selection->GetCount(); ++i) {
            const CPrxProgrammerStream* stream = root->GetProgrammer()->GetItem(selection->GetItem(i));
            rgb = rgb || (stream != nullptr && stream->GetItemByAttribute(atColourRgb) != nullptr);
            cmy = cmy || (stream != nullptr && stream->GetItemByAttribute(atColourCmy) != nullptr);
        }
        return rgb && cmy && panel()->GetDialogColour() == nullptr;
    });
}

// The programmer panel's FX and fan dialogs with the engine thread running:
// two factory washes patched and selected; the Beam page's intensity FX
// button, the Position page's FX and Fanning buttons clicked, and a change
// made in each dialog. The check reads the engine's programmer itself once
// the mirror shows the change: no command is queued then, so the engine
// thread no longer writes the values read.
CDialogFx* E2eProgrammerFxDialog() {
    CAreaViewProgrammer* panel = E2eProgrammerPanel();
    return panel != nullptr ? dynamic_cast<CDialogFx*>(panel->GetPopup()) : nullptr;
}

CDialogProgrammerFan* E2eProgrammerFanDialog() {
    CAreaViewProgrammer* panel = E2eProgrammerPanel();
    return panel != nullptr ? dynamic_cast<CDialogProgrammerFan*>(panel->GetPopup()) : nullptr;
}

void E2eClickCentre(const std::string& window, const CRect& rect) {
    E2eClickAt(window, rect.GetLeft() + rect.GetWidth() / 2, rect.GetTop() + rect.GetHeight() / 2);
}

// The engine's programmed values of the attribute for the selected fixtures,
// in selection order; an empty argument where none is programmed.
std::vector<CArg> E2eEngineProgrammed(TAttribute attribute) {
    std::vector<CArg> values;
    CEngine* engine = CApp2::GetEngine();
    if (engine == nullptr || engine->GetSelectionFixture() == nullptr || engine->GetProgrammer() == nullptr) {
        return values;
    }
    for (const CFixtureSub* sub : engine->GetSelectionFixture()->GetList()) {
        const CProgrammerStream* stream = sub != nullptr ? engine->GetProgrammer()->GetItem(sub) : nullptr;
        const CProgrammerChange* change = stream != nullptr ? stream->GetItem(attribute) : nullptr;
        values.push_back(change != nullptr ? change->GetArgument() : CArg());
    }
    return values;
}

// True when every selected fixture's mirror and engine stream hold an FX
// of the shape for the attribute.
bool E2eFxProgrammed(TAttribute attribute, TShape shape) {
    const CPrxDashboardProgWheel* wheel = E2eMain()->GetRoot()->GetDashboardProgrammer()->GetItem(attribute);
    if (wheel == nullptr || wheel->GetCount() != 2 || !wheel->GetActive()) {
        return false;
    }
    for (unsigned i = 0; i < wheel->GetCount(); ++i) {
        if (wheel->GetItem(i).GetType() != arShape || static_cast<CFx>(wheel->GetItem(i)).GetShape() != shape) {
            return false;
        }
    }
    const std::vector<CArg> engine = E2eEngineProgrammed(attribute);
    return engine.size() == 2 && std::all_of(engine.begin(), engine.end(), [shape](const CArg& value) {
               return value.GetType() == arShape && static_cast<CFx>(value).GetShape() == shape;
           });
}

// A click on the row of a grid at a point the grid itself maps to that row;
// `find` gives the grid and the row, -1 while there is none.
void E2eClickGridRow(CE2eMainThread& main, const std::string& window, const std::string& what,
                     std::function<std::pair<CAreaGrid*, int>()> find) {
    CPoint point;
    main.WaitFor("find the row " + what, [&point, &find] {
        const auto [grid, row] = E2eMain() != nullptr ? find() : std::pair<CAreaGrid*, int>(nullptr, -1);
        if (grid == nullptr || row < 0) {
            return false;
        }
        const int top = grid->GetFramed() ? static_cast<int>(grid->GetCaptionHeight()) + 2 : 0;
        const CPoint local(grid->GetCellRect(0, row).GetWidth() / 2,
                           top + row * grid->GetRowHeight() + grid->GetRowHeight() / 2 - grid->GetScroll());
        unsigned column = 0;
        int hit = -1;
        grid->PointToCell(local, column, hit);
        const CRect rect = grid->GetRectAbsolute();
        point = CPoint(rect.GetLeft() + local.GetX(), rect.GetTop() + local.GetY());
        if (hit == row && local.GetY() < static_cast<int>(rect.GetHeight())) {
            return true;
        }
        // Scrolled into view, as the operator would, and looked at again
        // after the next frame.
        grid->Goto(static_cast<unsigned>(row), true);
        return false;
    });
    E2eClickAt(window, point.GetX(), point.GetY());
}

// A click on the FX dialog's row of the shape, at a point the grid itself
// maps to that row.
void E2eClickShape(CE2eMainThread& main, const std::string& window, TShape shape) {
    E2eClickGridRow(main, window, std::string("FX dialog's ") + CFx::ShapeToString(shape), [shape] {
        CDialogFx* dialog = E2eProgrammerFxDialog();
        if (dialog == nullptr || !dialog->GetVisible()) {
            return std::pair<CAreaGrid*, int>(nullptr, -1);
        }
        const std::vector<TShape>& shapes = dialog->GetShapes();
        const auto found = std::find(shapes.begin(), shapes.end(), shape);
        return found == shapes.end()
                   ? std::pair<CAreaGrid*, int>(nullptr, -1)
                   : std::pair<CAreaGrid*, int>(dialog->GetGrid(), static_cast<int>(found - shapes.begin()));
    });
}

// Closes the FX dialog through its own close button.
void E2eCloseFxDialog(CE2eMainThread& main, const std::string& window, TAttribute attribute, TShape shape) {
    const CRect close = E2eRectOf(main, [] {
        CDialogFx* dialog = E2eProgrammerFxDialog();
        return dialog != nullptr ? static_cast<CArea2*>(dialog->GetCloseButton()) : nullptr;
    });
    E2eClickCentre(window, close);
    main.WaitFor("its close button closes the FX dialog, the FX stays programmed", [attribute, shape] {
        return E2eProgrammerFxDialog() == nullptr && E2eFxProgrammed(attribute, shape);
    });
}

void E2eChecksProgrammerDialogs(CE2eMainThread& main, const std::string& window) {
    int frames = 0;
    main.WaitFor("two factory washes patched and selected", [&frames] {
        return E2eSelectTypes(frames, {{"Halvard Optics", "Wash 400"}});
    });
    // The blocks before may have left another page shown.
    E2eClickArea(main, window, []() -> CArea2* { return E2eProgrammerPanel()->GetPageButton(ppBeam); });
    main.WaitFor("the washes enable the Beam page's intensity FX button", [] {
        const CPrxDashboardProgWheel* fx = E2eMain()->GetRoot()->GetDashboardProgrammer()->GetItem(atIntensityFx);
        CAreaViewProgrammer* panel = E2eProgrammerPanel();
        return fx != nullptr && fx->GetEnabled() && panel != nullptr && panel->GetPage() == ppBeam &&
               panel->GetIntensityFxButton()->GetVisible() && panel->GetIntensityFxButton()->GetEnabled();
    });

    // Beam: the intensity FX dialog opened and closed untouched programs nothing.
    E2eClickCentre(window,
                   E2eRectOf(main, [] { return static_cast<CArea2*>(E2eProgrammerPanel()->GetIntensityFxButton()); }));
    main.WaitFor("the intensity FX button opens the FX dialog", [] { return E2eProgrammerFxDialog() != nullptr; });
    E2eClickCentre(window, E2eRectOf(main, [] {
                       CDialogFx* dialog = E2eProgrammerFxDialog();
                       return dialog != nullptr ? static_cast<CArea2*>(dialog->GetCloseButton()) : nullptr;
                   }));
    int held = 0;
    main.WaitFor("the FX dialog closed untouched leaves the engine's programmer without intensity FX", [&held] {
        const std::vector<CArg> engine = E2eEngineProgrammed(atIntensityFx);
        const bool untouched = engine.size() == 2 && std::none_of(engine.begin(), engine.end(), [](const CArg& value) {
                                   return value.GetType() == arShape;
                               });
        return E2eStaysFor(held, 50, E2eProgrammerFxDialog() == nullptr && untouched);
    });

    // Beam: the intensity FX dialog, Ramp picked.
    E2eClickCentre(window,
                   E2eRectOf(main, [] { return static_cast<CArea2*>(E2eProgrammerPanel()->GetIntensityFxButton()); }));
    main.WaitFor("a click on the Beam page's intensity FX button opens the FX dialog on intensity FX", [] {
        CDialogFx* dialog = E2eProgrammerFxDialog();
        return dialog != nullptr && dialog->GetVisible() && dialog->GetAttribute() == atIntensityFx &&
               E2eProgrammerPanel()->GetDialogBeamFx() == dialog && dialog->GetList().size() == 2;
    });
    E2eClickShape(main, window, shRamp);
    main.WaitFor("Ramp picked in the dialog programs both washes' intensity FX in the engine",
                 [] { return E2eFxProgrammed(atIntensityFx, shRamp); });
    E2eCloseFxDialog(main, window, atIntensityFx, shRamp);
    main.WaitFor("the intensity FX button shows the Ramp icon in place of its caption", [] {
        CAreaButtonSoft* button = E2eProgrammerPanel()->GetIntensityFxButton();
        return button->GetLabel().empty() &&
               button->GetIcon() == CToolkitPages::i_glyph_man.Get("shape", CFx::ShapeToString(shRamp), 32);
    });

    // Position: the position FX dialog, Circle picked.
    E2eClickCentre(window, E2eRectOf(main, [] {
                       CAreaViewProgrammer* panel = E2eProgrammerPanel();
                       return panel != nullptr && panel->GetVisible()
                                  ? static_cast<CArea2*>(panel->GetPageButton(ppPosition))
                                  : nullptr;
                   }));
    main.WaitFor("the panel shows the Position page with its FX and Fanning buttons enabled", [] {
        CAreaViewProgrammer* panel = E2eProgrammerPanel();
        return panel->GetPage() == ppPosition && panel->GetPositionFxButton()->GetVisible() &&
               panel->GetPositionFxButton()->GetEnabled() && panel->GetFanningButton()->GetEnabled();
    });
    E2eClickCentre(window,
                   E2eRectOf(main, [] { return static_cast<CArea2*>(E2eProgrammerPanel()->GetPositionFxButton()); }));
    main.WaitFor("a click on the Position page's FX button opens the FX dialog on the position shape", [] {
        CDialogFx* dialog = E2eProgrammerFxDialog();
        return dialog != nullptr && dialog->GetVisible() && dialog->GetAttribute() == atShape &&
               E2eProgrammerPanel()->GetDialogPositionFx() == dialog && dialog->GetList().size() == 2;
    });
    E2eClickShape(main, window, shCircle);
    main.WaitFor("Circle picked in the dialog programs both washes' position FX in the engine",
                 [] { return E2eFxProgrammed(atShape, shCircle); });
    E2eCloseFxDialog(main, window, atShape, shCircle);

    // Position: the fan dialog, its horizontal size dragged up.
    E2eClickCentre(window,
                   E2eRectOf(main, [] { return static_cast<CArea2*>(E2eProgrammerPanel()->GetFanningButton()); }));
    float opened = 0.0f;
    main.WaitFor("a click on Fanning opens the fan dialog on the selection", [&opened] {
        CDialogProgrammerFan* fan = E2eProgrammerFanDialog();
        if (fan == nullptr || fan->GetStoredList().size() != 2) {
            return false;
        }
        opened = fan->GetSizeX()->GetLevel();
        return true;
    });
    const CRect size = E2eRectOf(main, [] {
        CDialogProgrammerFan* fan = E2eProgrammerFanDialog();
        return fan != nullptr ? static_cast<CArea2*>(fan->GetSizeX()) : nullptr;
    });
    const int x = size.GetLeft() + size.GetWidth() / 2;
    const int low = size.GetTop() + size.GetHeight() * 3 / 4;
    const int high = size.GetTop() + size.GetHeight() / 5;
    E2eRun("timeout 60 xdotool mousemove --window " + window + " " + std::to_string(x) + " " + std::to_string(low) +
           " mousedown 1 mousemove --window " + window + " " + std::to_string(x) + " " + std::to_string(low - 10) +
           " mousemove --window " + window + " " + std::to_string(x) + " " + std::to_string(high) + " mouseup 1");
    main.WaitFor("the fan's size spreads the two washes' pan apart in the engine's programmer", [opened] {
        CDialogProgrammerFan* fan = E2eProgrammerFanDialog();
        const CPrxDashboardProgWheel* wheel = E2eMain()->GetRoot()->GetDashboardProgrammer()->GetItem(atPosition);
        if (fan == nullptr || fan->GetSizeX()->GetLevel() < opened + 0.2f || wheel == nullptr || !wheel->GetActive()) {
            return false;
        }
        const std::vector<CArg> engine = E2eEngineProgrammed(atPosition);
        if (engine.size() != 2 || engine[0].GetType() != arCoordinate || engine[1].GetType() != arCoordinate) {
            return false;
        }
        const CCoordinate first = static_cast<CCoordinate>(engine[0]);
        const CCoordinate second = static_cast<CCoordinate>(engine[1]);
        return second.GetX() - first.GetX() > 0.1f;
    });
    E2eClickCentre(window, E2eRectOf(main, [] {
                       CDialogProgrammerFan* fan = E2eProgrammerFanDialog();
                       return fan != nullptr ? static_cast<CArea2*>(fan->GetOkButton()) : nullptr;
                   }));
    main.WaitFor("Ok closes the fan dialog and keeps the fan", [] {
        const std::vector<CArg> engine = E2eEngineProgrammed(atPosition);
        return E2eProgrammerFanDialog() == nullptr && engine.size() == 2 && engine[1].GetType() == arCoordinate &&
               static_cast<CCoordinate>(engine[1]).GetX() - static_cast<CCoordinate>(engine[0]).GetX() > 0.1f;
    });
}

// A first start on an empty data folder: the engine holds no bank, and
// neither do the mirrors the screens show; a fader bank added at once,
// before the engine's first report, is kept by the engine and the mirror.
void E2eChecksFirstStartBanks(CE2eMainThread& main) {
    bool empty = false;
    main.WaitFor("a first start's console is up", [&empty] {
        CAreaMain* root = E2eMain();
        CEngine* engine = CApp2::GetEngine();
        if (root == nullptr || engine == nullptr || root->GetBankFader() == nullptr) {
            return false;
        }
        CPrxPlaybackManager* banks = root->GetRoot()->GetPlaybackManager();
        empty = banks->GetCount(ptFader) == 0 && banks->GetCount(ptButton) == 0 &&
                engine->GetPlaybackManager()->GetCount(ptFader) == 0 &&
                engine->GetPlaybackManager()->GetCount(ptButton) == 0;
        banks->Add(ptFader);
        return true;
    });
    if (!empty) {
        main.Fail("a first start shows no bank, as the engine has none");
    }
    int held = 0;
    main.WaitFor("a fader bank added at once is kept by the engine and its mirror", [&held] {
        CAreaMain* root = E2eMain();
        CAreaPlaybackFader* fader = root->GetBankFader()->GetFader(0);
        return E2eStaysFor(held, 50,
                           CApp2::GetEngine()->GetPlaybackManager()->GetCount(ptFader) == 1 &&
                               root->GetRoot()->GetPlaybackManager()->GetCount(ptFader) == 1 && fader != nullptr &&
                               fader->GetPlayback() != nullptr);
    });
}

// --- the options: general view, file page and about page ---

CViewOptionsGeneral* E2eGeneralView() {
    CAreaMain* root = E2eMain();
    return root != nullptr ? dynamic_cast<CViewOptionsGeneral*>(
                                 root->GetDisplay()->GetScreenOfWindow(CViewOptionsGeneral::c_window))
                           : nullptr;
}

CWindowOptionsFile* E2eFilePage() {
    CAreaMain* root = E2eMain();
    return root != nullptr
               ? dynamic_cast<CWindowOptionsFile*>(root->GetDisplay()->GetScreenOfWindow(CWindowOptionsFile::c_window))
               : nullptr;
}

// Focus given to the window and taken in by the program before the next
// click: SDL drops a button press that it reads within 10 ms of the window's
// focus event, and under load both can come in one batch of events.
void E2eFocus(CE2eMainThread& main, const std::string& window) {
    E2eRun("timeout 60 xdotool windowfocus --sync " + window);
    int frames = 0;
    main.WaitFor("the window has the keyboard focus", [&frames] {
        if (CApp2::i_window == nullptr || SDL_GetKeyboardFocus() != CApp2::i_window) {
            frames = 0;
            return false;
        }
        return ++frames > 2;
    });
}

// The window's size as xdotool reports it; 0 x 0 when it cannot tell.
CPoint E2eWindowSize(const std::string& window) {
    const std::string command = "timeout 10 xdotool getwindowgeometry " + window + " 2> /dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    int width = 0;
    int height = 0;
    char line[256] = {};
    while (pipe != nullptr && std::fgets(line, sizeof line, pipe) != nullptr) {
        std::sscanf(line, " Geometry: %dx%d", &width, &height);
    }
    if (pipe != nullptr) {
        pclose(pipe);
    }
    return CPoint(width, height);
}

// The file dialog the page has open in that mode's slot, and its row of
// the file name; -1 while the browser has not listed it.
int E2eDialogRow(CDialogFile* dialog, const std::string& name) {
    if (dialog == nullptr) {
        return -1;
    }
    for (unsigned row = 0; row < dialog->GetList()->GetRows(); ++row) {
        std::string text;
        CColour8 colour;
        bool highlighted = false;
        dialog->OnGetCell(0, row, text, colour, highlighted);
        // The name stands behind the icon's room.
        const size_t start = text.find_first_not_of(' ');
        if (start != std::string::npos && text.substr(start) == name) {
            return static_cast<int>(row);
        }
    }
    return -1;
}

void E2eKey(const std::string& window, const std::string& key) {
    E2eRun("timeout 60 xdotool key --window " + window + " " + key);
}

// Patches factory dimmers through the patch mirror until the engine has
// `count` fixtures.
void E2ePatchDimmers(CE2eMainThread& main, unsigned count) {
    int frames = 0;
    main.WaitFor(std::to_string(count) + " factory dimmers patched through the patch mirror", [&frames, count] {
        CPrxFixtureManager* fixtures = E2eMain()->GetRoot()->GetFixtureManager();
        const unsigned engine = CApp2::GetEngine()->GetFixtureManager()->GetCount();
        if (frames++ % 25 == 0 && engine < count) {
            CCmdItem add(TCmdRecepient::FixtureManager, TCmdCommand::Add);
            add.SetIndex(-1);
            add.SetIndexSub(0);
            add.SetArgument1(CArg(tvar::PersonalityText("Generic", "Dimmer", nullptr, "-1")));
            CCmdMacro macro;
            for (unsigned i = engine; i < count; ++i) {
                macro.Add(add);
            }
            fixtures->Send(macro);
        }
        return engine == count && fixtures->GetCount(false) == count;
    });
}

std::string E2eLastSaved() {
    return CApp2::GetEngine()->GetOptions()->GetLastSaved().string();
}

bool E2eFieldShows(const std::string& text) {
    CWindowOptionsFile* page = E2eFilePage();
    return page != nullptr && page->GetVisible() && page->GetField()->GetText() == text;
}

// A click in the middle of a check box's square, once it takes clicks: a
// dialog may enable its boxes only when the mirrors it reads have arrived.
void E2eClickCheck(CE2eMainThread& main, const std::string& window, std::function<CAreaCheckbox*()> box) {
    CPoint point;
    main.WaitFor("find an enabled check box", [&point, &box] {
        CAreaCheckbox* found = E2eMain() != nullptr ? box() : nullptr;
        if (found == nullptr || !found->GetEnabled()) {
            return false;
        }
        const CRect rect = found->GetRectAbsolute();
        const CRect check = found->GetCheckRect();
        point = CPoint(rect.GetLeft() + check.GetLeft() + static_cast<int>(check.GetWidth()) / 2,
                       rect.GetTop() + check.GetTop() + static_cast<int>(check.GetHeight()) / 2);
        return true;
    });
    E2eClickAt(window, point.GetX(), point.GetY());
}

// The general view: auto save, the latitude through its dialog, and the
// window rebuilt at another size and back.
void E2eChecksGeneral(CE2eMainThread& main, std::string& window) {
    E2eKey(window, "F12");
    main.WaitFor("F12 lights Options", [] { return E2eMain()->GetRoot()->GetDashboardDisplay()->GetOn(ddbOptions); });
    E2eKey(window, "F1");
    main.WaitFor("F1 shows the general options", [] {
        CViewOptionsGeneral* view = E2eGeneralView();
        return view != nullptr && view->GetVisible() && view->GetSizeList()->GetRows() == 9;
    });
    bool before = false;
    main.WaitFor("the auto-save switch read", [&before] {
        before = CApp2::GetEngine()->GetOptions()->GetAutoSave();
        return E2eGeneralView()->GetAutoSave()->GetOn() == before;
    });
    E2eClickCheck(main, window, [] { return E2eGeneralView()->GetAutoSave(); });
    main.WaitFor("a click on Auto save flips the engine's auto-save option", [before] {
        return CApp2::GetEngine()->GetOptions()->GetAutoSave() != before &&
               E2eGeneralView()->GetAutoSave()->GetOn() != before;
    });

    E2eClickArea(main, window,
                 [] { return static_cast<CArea2*>(E2eGeneralView()->GetChange(CLocationText::loLatitude)); });
    main.WaitFor("Change beside latitude opens the string dialog", [] {
        return E2eGeneralView()->GetDialog() != nullptr && E2eGeneralView()->GetDialog()->GetVisible();
    });
    E2eRun("timeout 60 xdotool type --window " + window + " 52.3");
    E2eKey(window, "Return");
    main.WaitFor("52.3 and Return: the engine's clock holds 52.3 and the sunrise field shows its sunrise", [] {
        const CAstronomicClock* clock = CApp2::GetEngine()->GetAstronomicClock();
        CViewOptionsGeneral* view = E2eGeneralView();
        return std::abs(clock->GetLatitude() - 52.3f) < 1e-4f && view->GetDialog() == nullptr &&
               view->GetField(CLocationText::loLatitude)->GetText() == "52.30" &&
               view->GetSunrise()->GetText() == clock->GetSunrise().GetLabel24(true, false, false);
    });

    const TScreenSize had = CApp2::GetEngine()->GetOptions()->GetScreenSize();
    for (const TScreenSize size : {ssXga, had}) {
        const unsigned row = static_cast<unsigned>(
            std::find(CViewOptionsGeneral::c_offered_sizes.begin(), CViewOptionsGeneral::c_offered_sizes.end(), size) -
            CViewOptionsGeneral::c_offered_sizes.begin());
        const std::string name = CApp::ScreenSizeToString(size);
        E2eClickGridRow(main, window, name,
                        [row] { return std::make_pair(E2eGeneralView()->GetSizeList(), static_cast<int>(row)); });
        main.WaitFor("a click on " + name + " stores it in the engine",
                     [size] { return CApp2::GetEngine()->GetOptions()->GetScreenSize() == size; });
        const CPoint wanted(static_cast<int>(CApp::ScreenSizeToWidth(size)),
                            static_cast<int>(CApp::ScreenSizeToHeigth(size)));
        bool rebuilt = false;
        for (int attempt = 0; attempt < 60 && !rebuilt; ++attempt) {
            std::this_thread::sleep_for(500ms);
            window = E2eFindWindow();
            rebuilt = !window.empty() && E2eWindowSize(window) == wanted;
        }
        if (!rebuilt) {
            main.Fail("the window is rebuilt at " + name);
            return;
        }
        std::printf("ok     the window is rebuilt at %s\n", name.c_str());
        main.WaitFor("the rebuilt window shows the general options again", [wanted] {
            CViewOptionsGeneral* view = E2eGeneralView();
            return view != nullptr && view->GetVisible() &&
                   E2eMain()->GetWidth() == static_cast<unsigned>(wanted.GetX()) &&
                   E2eMain()->GetHeight() == static_cast<unsigned>(wanted.GetY());
        });
        E2eFocus(main, window);
    }
}

// Opens a file dialog of the page through its button; true once shown.
void E2eOpenFileDialog(CE2eMainThread& main, const std::string& window, const std::string& what,
                       std::function<CArea2*()> button, std::function<CArea2*()> dialog) {
    E2eClickArea(main, window, std::move(button));
    main.WaitFor(what, [dialog] {
        CArea2* open = dialog();
        return open != nullptr && open->GetVisible();
    });
}

// Chooses the file's row in the page's open or import dialog and confirms.
void E2eChooseAndConfirm(CE2eMainThread& main, const std::string& window, const std::string& name,
                         std::function<CDialogFile*()> dialog) {
    E2eClickGridRow(main, window, name, [name, dialog] {
        CDialogFile* open = dialog();
        return std::make_pair(open != nullptr ? open->GetList() : nullptr, E2eDialogRow(open, name));
    });
    main.WaitFor("the row " + name + " is chosen", [name, dialog] {
        CDialogFile* open = dialog();
        return open != nullptr && open->Get().filename() == name && open->GetConfirmButton()->GetEnabled();
    });
    E2eKey(window, "Return");
}

void E2eNewShow(CE2eMainThread& main, const std::string& window) {
    E2eClickArea(main, window, [] { return static_cast<CArea2*>(E2eFilePage()->GetNewButton()); });
    main.WaitFor("New asks first", [] { return E2eFilePage()->GetNewDialog() != nullptr; });
    E2eKey(window, "Return");
    main.WaitFor("OK on the question: the engine's patch is empty and the field shows the new show's name", [] {
        const std::string fresh = E2eLastSaved();
        return E2eFilePage()->GetNewDialog() == nullptr && CApp2::GetEngine()->GetFixtureManager()->GetCount() == 0 &&
               E2eMain()->GetRoot()->GetFixtureManager()->GetCount(false) == 0 && !fresh.empty() &&
               E2eFieldShows(fresh);
    });
}

void E2eOpenShow(CE2eMainThread& main, const std::string& window, const std::filesystem::path& file,
                 unsigned fixtures) {
    E2eOpenFileDialog(
        main, window, "Open shows the file dialog", [] { return static_cast<CArea2*>(E2eFilePage()->GetOpenButton()); },
        [] { return static_cast<CArea2*>(E2eFilePage()->GetOpenDialog()); });
    E2eChooseAndConfirm(main, window, file.filename().string(), [] { return E2eFilePage()->GetOpenDialog(); });
    main.WaitFor(
        "Open on " + file.filename().string() + ": the patch is back and the field shows that file", [file, fixtures] {
            // The staged load over, as its progress dialog tells: a save
            // during it is refused.
            return E2eFilePage()->GetOpenDialog() == nullptr && !CApp2::GetEngine()->GetFileManager()->IsLoading() &&
                   E2eMain()->GetDisplay()->GetProgressDialog() == nullptr &&
                   CApp2::GetEngine()->GetFixtureManager()->GetCount() == fixtures && E2eLastSaved() == file.string() &&
                   E2eFieldShows(file.string());
        });
}

// The fixtures a saved show holds, counted in the file itself.
unsigned E2eFixturesInFile(const std::filesystem::path& file) {
    TiXmlDocument document;
    if (!document.LoadFile(file.string().c_str()) || document.RootElement() == nullptr) {
        return 0;
    }
    unsigned count = 0;
    std::function<void(const TiXmlElement*)> walk = [&](const TiXmlElement* element) {
        for (const TiXmlElement* child = element->FirstChildElement(); child != nullptr;
             child = child->NextSiblingElement()) {
            count += std::string(child->Value()) == "fixture" ? 1 : 0;
            walk(child);
        }
    };
    walk(document.RootElement());
    return count;
}

// The file page: Save as, New, Open, a save onto the current file and an
// import of the fixtures alone.
void E2eChecksFile(CE2eMainThread& main, const std::string& window) {
    E2eKey(window, "F3");
    main.WaitFor("F3 shows the file page", [] {
        CWindowOptionsFile* page = E2eFilePage();
        return page != nullptr && page->GetVisible() && page->GetField()->GetText() == E2eLastSaved();
    });
    // From an empty show, whatever the checks before patched.
    E2eNewShow(main, window);
    E2ePatchDimmers(main, 2);
    E2eOpenFileDialog(
        main, window, "Save as shows the file dialog",
        [] { return static_cast<CArea2*>(E2eFilePage()->GetSaveAsButton()); },
        [] { return static_cast<CArea2*>(E2eFilePage()->GetSaveAsDialog()); });
    E2eRun("timeout 60 xdotool type --window " + window + " e2esave");
    E2eKey(window, "Return");
    std::filesystem::path saved;
    main.WaitFor("Save as e2esave: the show file exists under the home and the field shows its path", [&saved] {
        saved = E2eLastSaved();
        std::error_code error;
        return E2eFilePage()->GetSaveAsDialog() == nullptr && saved.filename() == "e2esave.xml" &&
               std::filesystem::is_regular_file(saved, error) && saved.string().rfind(std::getenv("HOME"), 0) == 0 &&
               E2eFieldShows(saved.string());
    });
    if (E2eRun("xmllint --noout '" + saved.string() + "'") != 0) {
        main.Fail("xmllint accepts the saved show");
    } else {
        std::printf("ok     xmllint accepts the saved show\n");
    }
    E2eNewShow(main, window);
    E2eOpenShow(main, window, saved, 2);

    // Save: "Save as" onto the current file, the overwrite question answered.
    E2ePatchDimmers(main, 3);
    E2eOpenFileDialog(
        main, window, "Save as shows the file dialog, preset with the current file",
        [] { return static_cast<CArea2*>(E2eFilePage()->GetSaveAsButton()); },
        [] { return static_cast<CArea2*>(E2eFilePage()->GetSaveAsDialog()); });
    main.WaitFor("the save-as dialog is preset with the current file, listed and chosen", [saved] {
        CDialogFile* dialog = E2eFilePage()->GetSaveAsDialog();
        return dialog->Get() == saved && dialog->GetConfirmButton()->GetEnabled();
    });
    // The first Return ends the name field's focus when it had it; the
    // next is the dialog's.
    E2eKey(window, "Return");
    bool asked = false;
    main.WaitFor("Return leaves the name field or asks", [&asked] {
        CDialogFile* dialog = E2eFilePage()->GetSaveAsDialog();
        asked = dialog != nullptr && dialog->GetOverwriteQuestion() != nullptr;
        return asked || (dialog != nullptr && dialog->GetFocus() == nullptr);
    });
    if (!asked) {
        E2eKey(window, "Return");
    }
    main.WaitFor("Return on the preset name asks Overwrite?", [] {
        CDialogFile* dialog = E2eFilePage()->GetSaveAsDialog();
        return dialog != nullptr && dialog->GetOverwriteQuestion() != nullptr;
    });
    E2eKey(window, "Return");
    main.WaitFor("OK (Return) on Overwrite? writes the three fixtures into the file",
                 [saved] { return E2eFilePage()->GetSaveAsDialog() == nullptr && E2eFixturesInFile(saved) == 3; });
    E2eNewShow(main, window);
    E2eOpenShow(main, window, saved, 3);

    E2eNewShow(main, window);
    const std::string fresh = E2eLastSaved();
    E2eOpenFileDialog(
        main, window, "Import shows the file dialog with its section boxes",
        [] { return static_cast<CArea2*>(E2eFilePage()->GetImportButton()); },
        [] { return static_cast<CArea2*>(E2eFilePage()->GetImportDialog()); });
    for (unsigned i = 0; i < CDialogFile::c_filter_boxes; ++i) {
        const bool wanted = CDialogFile::c_filter_letters[i] == 'f';
        bool on = false;
        main.WaitFor("the import dialog's box " + std::to_string(i) + " read", [i, &on] {
            CDialogFile* dialog = E2eFilePage()->GetImportDialog();
            if (dialog == nullptr || dialog->GetFilterBox(i) == nullptr) {
                return false;
            }
            on = dialog->GetFilterBox(i)->GetOn();
            return true;
        });
        if (on == wanted) {
            continue;
        }
        E2eClickCheck(main, window, [i] { return E2eFilePage()->GetImportDialog()->GetFilterBox(i); });
        main.WaitFor("a click ticks the box as wanted",
                     [i, wanted] { return E2eFilePage()->GetImportDialog()->GetFilterBox(i)->GetOn() == wanted; });
    }
    E2eChooseAndConfirm(main, window, saved.filename().string(), [] { return E2eFilePage()->GetImportDialog(); });
    main.WaitFor(
        "Import of the fixtures alone: the engine has the three and the field keeps the new show's name", [fresh] {
            return E2eFilePage()->GetImportDialog() == nullptr && !CApp2::GetEngine()->GetFileManager()->IsLoading() &&
                   CApp2::GetEngine()->GetFixtureManager()->GetCount() == 3 && E2eLastSaved() == fresh &&
                   E2eFieldShows(fresh);
        });
}

void E2eChecksAbout(CE2eMainThread& main, const std::string& window) {
    E2eKey(window, "F4");
    main.WaitFor("F4 shows the about page with the version the program was built with", [] {
        auto* page = dynamic_cast<CWindowOptionsAbout*>(
            E2eMain()->GetDisplay()->GetScreenOfWindow(CWindowOptionsAbout::c_window));
        return page != nullptr && page->GetVisible() && CWindowOptionsAbout::Lines()[0] == "LANTARAPRO VERSION 1.6.16";
    });
}

void E2eChecksOptions(CE2eMainThread& main, std::string& window) {
    E2eChecksGeneral(main, window);
    E2eChecksFile(main, window);
    E2eChecksAbout(main, window);
}

// Holds power down: the power dialog then ends the program after about 4 s.
void E2eHoldPower(CE2eMainThread& main, const std::string& window) {
    const CRect power = E2eRectOf(
        main, [] { return static_cast<CArea2*>(E2eMain()->GetClipboard()->GetKey(CAreaClipboard::ckPower)); });
    E2eRun("timeout 60 xdotool mousemove --window " + window + " " +
           std::to_string(power.GetLeft() + power.GetWidth() / 2) + " " +
           std::to_string(power.GetTop() + power.GetHeight() / 2) + " mousedown 1");
    main.WaitFor("holding power shows the power dialog",
                 [] { return E2eMain()->GetDisplay()->GetPowerDialog() != nullptr; });
}

// Waits for the status screen, then finds and focuses the window; empty
// when it never appears.
std::string E2eConsoleWindow(CE2eMainThread& main) {
    main.WaitFor("the engine's first report shows the status screen", [] {
        CAreaMain* root = E2eMain();
        return root != nullptr && root->GetRoot()->GetDashboardDisplay()->GetWindow() == ddwOperatorView &&
               root->GetDisplay()->GetScreenOfWindow(ddwOperatorView)->GetVisible();
    });
    const std::string window = E2eFindWindow();
    if (window.empty()) {
        main.Fail("the window appears");
        return window;
    }
    E2eFocus(main, window);
    return window;
}

// What a start whose last-saved show is not XML finds in its data folder.
const char* const c_e2e_unreadable_show = "not a show <show> at all\n";

// A start whose last-saved show is not XML: the engine runs on an empty show
// and a change goes out at shutdown under the next free name; the file that
// could not be read is compared after the program has ended.
void E2eChecksUnreadableShow(CE2eMainThread& main) {
    const std::string window = E2eConsoleWindow(main);
    if (window.empty()) {
        return;
    }
    bool asked = false;
    main.WaitFor("the unreadable show leaves an empty show, to which a fader bank is added", [&asked] {
        CPlaybackManager* engine = CApp2::GetEngine()->GetPlaybackManager();
        if (!asked) {
            if (engine->GetCount(ptFader) != 0 || CApp2::GetEngine()->GetFixtureManager()->GetCount() != 0) {
                return false;
            }
            E2eMain()->GetRoot()->GetPlaybackManager()->Add(ptFader);
            asked = true;
        }
        return engine->GetCount(ptFader) == 1;
    });
    E2eHoldPower(main, window);
}

// After the program ended: the unreadable file is byte for byte as it was,
// and the show with the change was saved beside it under the next free name.
bool E2eUnreadableShowKept(const std::filesystem::path& data) {
    std::ifstream in(data / "show01.xml", std::ios::binary);
    const std::string kept((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    TiXmlDocument saved;
    const bool kept_ok = kept == c_e2e_unreadable_show;
    const bool saved_ok = saved.LoadFile((data / "show02.xml").string().c_str()) && saved.RootElement() != nullptr &&
                          std::string(saved.RootElement()->Value()) == "show";
    std::printf("%s the unreadable show01.xml is left as it was\n", kept_ok ? "ok    " : "FAILED");
    std::printf("%s the changed show was saved at shutdown as show02.xml\n", saved_ok ? "ok    " : "FAILED");
    return kept_ok && saved_ok;
}

// The checks of a person's use, then power held until the program ends.
// The playback window's dialogs with the engine thread running, two
// cuelists and fader playback 1 running the first: Edit and strip 1's arrow
// open the window; "Assign", a click on the second cuelist and Enter make
// the engine's playback run it; "Set Bundle", a click on 5 and Enter give it
// bundle 5, which the dialog shows on and red when opened again; Escape
// there changes nothing.
CDialogPlaybackAssignment* E2eAssignmentDialog() {
    CWindowPlayback* shown = E2ePlaybackWindow();
    return shown == nullptr ? nullptr : shown->GetAssignmentDialog();
}

CDialogPlaybackBundle* E2eBundleDialog() {
    CWindowPlayback* shown = E2ePlaybackWindow();
    return shown == nullptr ? nullptr : shown->GetBundleDialog();
}

bool E2eCuelistShown() {
    const TDashDisplayWindow shown = E2eMain()->GetRoot()->GetDashboardDisplay()->GetWindow();
    return shown == ddwCuelist || shown == ddwCuelistManager;
}

void E2eChecksPlaybackDialogs(CE2eMainThread& main, const std::string& window) {
    int frames = 0;
    main.WaitFor("two cuelists, fader playback 1 running the first", [&frames] {
        CProxyLantara* root = E2eMain()->GetRoot();
        CPrxCueManager* cuelists = root->GetCueManager();
        CPrxPlayback* playback = root->GetPlaybackManager()->GetItemPlayback(ptFader, 0);
        const bool ask = frames++ % 25 == 0;
        CPrxCuelist* first = cuelists->GetItem(std::string("Assign A"));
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
        return cuelists->GetItem(std::string("Assign B")) != nullptr && playback != nullptr &&
               playback->GetLabel() == "Assign A" && playback->GetBundle() == 0 && !E2eCuelistShown();
    });
    E2eClickArea(main, window, [] {
        return static_cast<CArea2*>(E2eMain()->GetMidSection()->GetProgrammerButtons()->GetButton(dpbEdit));
    });
    main.WaitFor("Edit is lit", [] { return E2eMain()->GetRoot()->GetDashboardProgrammer()->GetOn(dpbEdit); });
    E2eClickArea(main, window, [] { return static_cast<CArea2*>(E2eMain()->GetBankFader()->GetFader(0)->GetArrow()); });
    main.WaitFor("strip 1's arrow opens the playback window on fader playback 1", [] {
        CWindowPlayback* shown = E2ePlaybackWindow();
        CPrxPlayback* playback = E2eMain()->GetRoot()->GetPlaybackManager()->GetItemPlayback(ptFader, 0);
        return shown != nullptr && shown->GetVisible() && shown->GetPlayback() == playback &&
               shown->GetAssign()->GetEnabled();
    });

    E2eClickArea(main, window, [] {
        CWindowPlayback* shown = E2ePlaybackWindow();
        return shown == nullptr ? nullptr : static_cast<CArea2*>(shown->GetAssign());
    });
    main.WaitFor("Assign opens the dialog with the running cuelist marked", [] {
        CDialogPlaybackAssignment* dialog = E2eAssignmentDialog();
        return dialog != nullptr && dialog->Get() != nullptr && dialog->Get()->GetLabel() == "Assign A";
    });
    E2eClickGridRow(main, window, "of the second cuelist", [] {
        CDialogPlaybackAssignment* dialog = E2eAssignmentDialog();
        CPrxCuelist* second = E2eMain()->GetRoot()->GetCueManager()->GetItem(std::string("Assign B"));
        return std::pair<CAreaGrid*, int>(dialog == nullptr ? nullptr : dialog->GetGrid(),
                                          second == nullptr ? -1 : second->GetIndex());
    });
    main.WaitFor("the click selects the second cuelist", [] {
        CDialogPlaybackAssignment* dialog = E2eAssignmentDialog();
        return dialog != nullptr && dialog->Get() != nullptr && dialog->Get()->GetLabel() == "Assign B";
    });
    E2eKey(window, "Return");
    main.WaitFor("Enter: the engine's playback 1 runs the second cuelist, shown in the window", [] {
        CWindowPlayback* shown = E2ePlaybackWindow();
        CCuelist* running = CApp2::GetEngine()->GetPlaybackManager()->GetItemPlayback(ptFader, 0)->GetCuelist();
        return shown != nullptr && E2eAssignmentDialog() == nullptr && running != nullptr &&
               running->GetLabel() == "Assign B" && shown->GetStrip() != nullptr &&
               shown->GetStrip()->GetLabel() == "Assign B";
    });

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
    open_bundle();
    main.WaitFor("the dialog shows bundle 5 on and red", [] {
        CDialogPlaybackBundle* dialog = E2eBundleDialog();
        const CAreaButtonSoft* five = dialog == nullptr ? nullptr : dialog->GetBundleButton(5);
        return five != nullptr && five->GetOn() && five->GetColourPen() == CDialogPlaybackBundle::c_colour_in_use &&
               !dialog->GetNoneButton()->GetOn();
    });
    E2eKey(window, "Escape");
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

// The playback tile and the cue table of the playback window with the
// engine thread running: fader playback 1 runs a cuelist of two cues, its
// tile follows the Go, a wheel notch moves the engine strip's speed, a
// double click opens the playback window and one on cue 2 jumps there.
CBlockPlayback* E2eTile() {
    return E2eMain()->GetBankFader()->GetDisplay()->GetTile(0);
}
void E2eDoubleClickAt(const std::string& window, const CPoint& point) {
    E2eRun("timeout 60 xdotool mousemove --window " + window + " " + std::to_string(point.GetX()) + " " +
           std::to_string(point.GetY()) + " click --repeat 2 --delay 80 1");
}
bool E2ePreviewMarks(unsigned row) {
    CWindowPlayback* shown = E2ePlaybackWindow();
    CPreviewCuelist* preview = shown == nullptr ? nullptr : shown->GetPreview();
    if (preview == nullptr || preview->GetCuelist() == nullptr || preview->GetRows() != 2) {
        return false;
    }
    for (unsigned r = 0; r < 2; ++r) {
        std::string text;
        CColour8 colour;
        bool selected = false;
        float progress = 0.0f;
        preview->OnGetCell(preview->GetGrid(), 0, r, text, colour, selected, progress);
        if ((text.find('>') != std::string::npos) != (r == row)) {
            return false;
        }
    }
    return true;
}
void E2eChecksPlaybackTile(CE2eMainThread& main, const std::string& window) {
    int frames = 0;
    main.WaitFor("a cuelist of two cues run by the playback of fader strip 1", [&frames] {
        CProxyLantara* root = E2eMain()->GetRoot();
        CPrxCueManager* cuelists = root->GetCueManager();
        CPrxDashboardPlayback* strip = root->GetDashboardBankFader()->GetItem(0);
        CPrxPlayback* playback = strip == nullptr
                                     ? nullptr
                                     : root->GetPlaybackManager()->GetItemPlayback(ptFader, strip->GetIndexPlayback());
        const bool ask = frames++ % 25 == 0;
        CPrxCuelist* cuelist = cuelists->GetItem(std::string("Tile"));
        if (ask && cuelist == nullptr) {
            cuelists->Add(-1, "Tile");
        } else if (ask && cuelist->GetCountCue() < 2) {
            cuelist->AddCue(false);
        } else if (ask && cuelist->GetItemCue(0)->GetFadeIn() != CTime(60.0)) {
            // A long fade keeps cue 1 playing: a finished cue halts paused.
            cuelist->GetItemCue(0)->SetFadeIn(CTime(60.0));
        } else if (ask && playback != nullptr && playback->GetLabel() != "Tile") {
            playback->Assign(cuelist);
        } else if (ask && root->GetDashboardDisplay()->GetWindow() == ddwPlayback) {
            root->GetDashboardDisplay()->Close();
        }
        return cuelist != nullptr && cuelist->GetCountCue() == 2 &&
               cuelist->GetItemCue(0)->GetFadeIn() == CTime(60.0) && playback != nullptr &&
               playback->GetLabel() == "Tile" && strip->GetLabel() == "Tile" && E2eTile()->GetVisible();
    });
    main.WaitFor("fader 1 raised", [] {
        CPrxDashboardPlayback* strip = E2eMain()->GetRoot()->GetDashboardBankFader()->GetItem(0);
        if (strip->GetLevel(dplIntensity) < 1.0f) {
            strip->SetLevel(dplIntensity, 1.0f);
        }
        return strip->GetLevel(dplIntensity) == 1.0f;
    });
    E2eClickArea(main, window, [] { return static_cast<CArea2*>(E2eMain()->GetBankFader()->GetFader(0)->GetArrow()); });
    main.WaitFor("the arrow's Go: tile 1 turns green and reads \"1 (2)\"", [] {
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
    const CPoint centre(tile.GetLeft() + tile.GetWidth() / 2, tile.GetTop() + tile.GetHeight() / 2);
    E2eRun("timeout 60 xdotool mousemove --window " + window + " " + std::to_string(centre.GetX()) + " " +
           std::to_string(centre.GetY()) + " click 4");
    main.WaitFor("a wheel notch up raises the engine strip's speed by 0.025, shown as a percentage", [before] {
        const float speed = E2eMain()->GetRoot()->GetDashboardBankFader()->GetItem(0)->GetLevel(dplSpeed);
        const std::string text = E2eTile()->GetBottomLabel()->GetLabel();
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
        return running != nullptr && running->GetCueIndex() == 1 && E2ePreviewMarks(1);
    });
    main.WaitFor("the playback window closed", [] {
        E2eMain()->GetRoot()->GetDashboardDisplay()->Close();
        return true;
    });
}

// The patch view with the engine thread running: fixtures added through the
// personality picker, readdressed, given a virtual dimmer, replaced and
// removed, each checked in the engine's patch. The show is left as found.
CViewPatch* E2ePatchView() {
    return dynamic_cast<CViewPatch*>(E2eMain()->GetDisplay()->GetScreenOfWindow(CViewPatch::c_window));
}

// The engine's patch as "manufacturer/model/mode@universe:channel", in order.
std::vector<std::string> E2ePatchTypes() {
    std::vector<std::string> types;
    const CFixtureManager* fixtures = CApp2::GetEngine()->GetFixtureManager();
    for (unsigned i = 0; i < fixtures->GetCount(); ++i) {
        const CFixture* fixture = fixtures->GetItem(i);
        const CPersonality& type = fixture->GetPersonality();
        types.push_back((type.GetManufacturer() != nullptr ? type.GetManufacturer()->GetLabel() : "") + "/" +
                        (type.GetModel() != nullptr ? type.GetModel()->GetLabel() : "") + "/" +
                        (type.GetMode() != nullptr ? type.GetMode()->GetLabel() : "") + "@" +
                        std::to_string(fixture->GetAddress().universe) + ":" +
                        std::to_string(fixture->GetAddress().address));
    }
    return types;
}

// The row of the open picker's list whose text is `label`, and whether it is
// the chosen one.
std::pair<CAreaGrid*, int> E2ePickerRow(CDialogPersonality::TList list, const std::string& label,
                                        bool* chosen = nullptr) {
    CViewPatch* view = E2ePatchView();
    CDialogPersonality* picker = view == nullptr ? nullptr : view->GetDialogAdd();
    if (picker == nullptr && view != nullptr) {
        picker = view->GetDialogReplace();
    }
    CAreaGrid* grid = picker == nullptr ? nullptr : picker->GetList(list);
    for (unsigned row = 0; grid != nullptr && row < grid->GetRows(); ++row) {
        std::string text;
        CColour8 colour;
        bool highlighted = false;
        std::vector<COrvelImage> icons;
        CDialogPersonality::WrapperGetCell(picker, grid, 0, row, text, colour, highlighted, icons);
        if (text == label) {
            if (chosen != nullptr) {
                *chosen = highlighted;
            }
            return {grid, static_cast<int>(row)};
        }
    }
    return {nullptr, -1};
}

// Insert, the typed manufacturer and model, a click on the mode when given,
// "+" as often as asked and Enter.
void E2ePatchAdd(CE2eMainThread& main, const std::string& window, const std::string& maker, const std::string& model,
                 const std::string& modelLabel, const std::string& mode, int plus,
                 const std::function<void()>& opened = nullptr) {
    E2eKey(window, "Insert");
    main.WaitFor("Insert opens the add picker", [] {
        CViewPatch* view = E2ePatchView();
        return view != nullptr && view->GetDialogAdd() != nullptr;
    });
    if (opened) {
        opened();
    }
    E2eRun("timeout 60 xdotool type --window " + window + " " + maker);
    main.WaitFor("the typed letters choose the manufacturer and its models arrive",
                 [&modelLabel] { return E2ePickerRow(CDialogPersonality::plModel, modelLabel).first != nullptr; });
    E2eKey(window, "Tab");
    E2eRun("timeout 60 xdotool type --window " + window + " " + model);
    main.WaitFor("the typed letters choose " + modelLabel, [&modelLabel] {
        bool chosen = false;
        return E2ePickerRow(CDialogPersonality::plModel, modelLabel, &chosen).first != nullptr && chosen;
    });
    E2eKey(window, "Tab");
    if (!mode.empty()) {
        E2eClickGridRow(main, window, mode, [&mode] { return E2ePickerRow(CDialogPersonality::plMode, mode); });
    }
    for (int i = 0; i < plus; ++i) {
        E2eRun("timeout 60 xdotool type --window " + window + " +");
    }
    E2eKey(window, "Return");
}

void E2eChecksPatchView(CE2eMainThread& main, const std::string& window) {
    E2eKey(window, "F11");
    main.WaitFor("F11 shows the patch view on the Patch section's Fixture tab", [] {
        CViewPatch* view = E2ePatchView();
        return view != nullptr && view->GetVisible();
    });
    const bool fresh = E2ePatchTypes().empty();
    const std::size_t before = E2ePatchTypes().size();
    E2ePatchAdd(main, window, "gen", "led", "LED RGB", "5 channel", 1);
    std::string seen;
    // On a new show they take the first two free runs of five channels.
    const bool added =
        main.WaitFor(fresh ? "two Generic LED RGB 5-channel fixtures are patched on 1.1 and 1.6 and shown"
                           : "two Generic LED RGB 5-channel fixtures are patched in universe 1 and shown",
                     [before, fresh, &seen] {
                         const std::vector<std::string> types = E2ePatchTypes();
                         seen = std::to_string(E2ePatchView()->GetGrid()->GetRows()) + " rows:";
                         for (const std::string& type : types) {
                             seen += " " + type;
                         }
                         if (types.size() != before + 2 || E2ePatchView()->GetGrid()->GetRows() != types.size()) {
                             return false;
                         }
                         if (fresh) {
                             return types == std::vector<std::string>{"Generic/LED RGB/5 channel@0:1",
                                                                      "Generic/LED RGB/5 channel@0:6"};
                         }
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
    if (!fresh) {
        return;
    }

    E2eKey(window, "ctrl+a");
    main.WaitFor("Ctrl+A selects both fixtures",
                 [] { return E2eMain()->GetRoot()->GetSelectionFixture()->GetCountFixture() == 2; });
    E2eClickArea(main, window, [] { return static_cast<CArea2*>(E2ePatchView()->GetAddress()); });
    main.WaitFor("Address opens the address dialog", [] { return E2ePatchView()->GetDialogAddress() != nullptr; });
    E2eRun("timeout 60 xdotool type --window " + window + " 101");
    E2eKey(window, "Return");
    main.WaitFor("the engine gives them channels 101 and 106", [] {
        return E2ePatchTypes() ==
               std::vector<std::string>{"Generic/LED RGB/5 channel@0:101", "Generic/LED RGB/5 channel@0:106"};
    });

    E2ePatchAdd(main, window, "cor", "par", "Par RGB", "", 0);
    const bool par = main.WaitFor("a Corvane Par RGB is patched", [&seen] {
        const std::vector<std::string> types = E2ePatchTypes();
        seen = std::to_string(E2ePatchView()->GetGrid()->GetRows()) + " rows:";
        for (const std::string& type : types) {
            seen += " " + type;
        }
        return types.size() == 3 && types[1].rfind("Corvane/Par RGB/@", 0) == 0 &&
               E2ePatchView()->GetGrid()->GetRows() == 3;
    });
    if (!par) {
        std::printf("seen %s\n", seen.c_str());
    }
    E2eClickGridRow(main, window, "of the Par RGB",
                    [] { return std::pair<CAreaGrid*, int>(E2ePatchView()->GetGrid(), 1); });
    main.WaitFor("the click selects the Par RGB alone", [] {
        CPrxSelectionFixture* selection = E2eMain()->GetRoot()->GetSelectionFixture();
        return selection->GetCountFixture() == 1 && selection->GetItemFixture(0)->GetIndex() == 1;
    });
    E2eClickArea(main, window, [] { return static_cast<CArea2*>(E2ePatchView()->GetProperties()); });
    main.WaitFor("Properties opens the properties dialog",
                 [] { return E2ePatchView()->GetDialogProperties() != nullptr; });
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

    const std::string label = CApp2::GetEngine()->GetFixtureManager()->GetItem(1)->GetLabel();
    const std::string address = E2ePatchTypes()[1].substr(E2ePatchTypes()[1].find('@'));
    E2eClickArea(main, window, [] { return static_cast<CArea2*>(E2ePatchView()->GetReplace()); });
    main.WaitFor("Replace opens the change form", [] {
        CDialogPersonality* picker = E2ePatchView()->GetDialogReplace();
        return picker != nullptr && picker->GetCaptionBar() != nullptr &&
               picker->GetCaptionBar()->GetLabel() == "CHANGE FIXTURE";
    });
    E2eClickGridRow(main, window, "Par RGBW", [] { return E2ePickerRow(CDialogPersonality::plModel, "Par RGBW"); });
    E2eKey(window, "Return");
    main.WaitFor("the engine's fixture is a Corvane Par RGBW with its label and address kept", [&label, &address] {
        const std::vector<std::string> types = E2ePatchTypes();
        const CFixture* par = CApp2::GetEngine()->GetFixtureManager()->GetItem(1);
        return types.size() == 3 && types[1] == "Corvane/Par RGBW/" + address && par->GetLabel() == label;
    });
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
}

// A UDP task made and set by commands through the engine's queue, saved in
// its own form and read back by Open. The GUI's task mirrors are shells, so
// only the engine and the file show the task.
void E2eChecksActionTasks(CE2eMainThread& main, const std::string& window) {
    E2eKey(window, "F3");
    main.WaitFor("F3 shows the file page for the task checks", [] {
        CWindowOptionsFile* page = E2eFilePage();
        return page != nullptr && page->GetVisible();
    });
    E2eNewShow(main, window);
    CActionManager* actions = CApp2::GetEngine()->GetActionManager();
    int list = -1;
    main.WaitFor("the new show's actionlists counted", [&] {
        list = static_cast<int>(actions->GetCount());
        return true;
    });
    const auto item = [list](TCmdRecepient recipient, TCmdCommand command, const CArg& value, int action = -1,
                             int task = -1) {
        CCmdItem made(recipient, command);
        made.SetIndex(recipient == TCmdRecepient::ActionManager ? -1 : list);
        made.SetIndexSub(action);
        made.SetIndexSubSub(task);
        made.SetArgument1(value);
        return made;
    };
    CCmdMacro macro;
    macro.Add(item(TCmdRecepient::ActionManager, TCmdCommand::Add, CArg(static_cast<unsigned>(asUdp))));
    macro.Add(item(TCmdRecepient::Actionlist, TCmdCommand::Add, CArg(static_cast<unsigned>(tstUnknown))));
    macro.Add(item(TCmdRecepient::Action, TCmdCommand::Add, CArg(static_cast<unsigned>(attUdp)), 0, -1));
    macro.Add(item(TCmdRecepient::ActionTask, TCmdCommand::ccSetFeature,
                   CArg(static_cast<unsigned>(atfeSendMessageFloat)), 0, 0));
    macro.Add(
        item(TCmdRecepient::ActionTask, TCmdCommand::SetFunction, CArg(static_cast<unsigned>(atfuControl)), 0, 0));
    macro.Add(item(TCmdRecepient::ActionTask, TCmdCommand::ccSetParameter1, CArg(std::string("/e2e/level")), 0, 0));
    CApp2::GetEngine()->Receive(macro);
    const auto holds = [](const CActionManager* manager, int at) {
        const CActionlist* udp = at >= 0 ? manager->GetItem(static_cast<unsigned>(at)) : nullptr;
        const CAction* action = udp != nullptr ? udp->GetItem(0u) : nullptr;
        const CActionTask* task = action != nullptr ? action->GetItem(0u) : nullptr;
        return task != nullptr && task->GetType() == attUdp && task->GetFeature() == atfeSendMessageFloat &&
               task->GetFunction() == atfuControl && task->GetParameter1() == CArg(std::string("/e2e/level"));
    };
    main.WaitFor("commands add a UDP task to a UDP list's action and set its feature, function and parameter 1",
                 [&] { return holds(actions, list); });

    E2eOpenFileDialog(
        main, window, "Save as shows the file dialog for the task show",
        [] { return static_cast<CArea2*>(E2eFilePage()->GetSaveAsButton()); },
        [] { return static_cast<CArea2*>(E2eFilePage()->GetSaveAsDialog()); });
    E2eRun("timeout 60 xdotool type --window " + window + " e2etasks");
    E2eKey(window, "Return");
    std::filesystem::path saved;
    main.WaitFor("Save as e2etasks writes the show file", [&saved] {
        saved = E2eLastSaved();
        std::error_code error;
        return E2eFilePage()->GetSaveAsDialog() == nullptr && saved.filename() == "e2etasks.xml" &&
               std::filesystem::is_regular_file(saved, error);
    });
    bool written = false;
    main.WaitFor("the saved show holds the task in its own form", [&] {
        TiXmlDocument document;
        if (!document.LoadFile(saved.string().c_str()) || document.RootElement() == nullptr) {
            return false;
        }
        TiXmlHandle root(document.RootElement());
        for (TiXmlElement* each = root.FirstChild("actions").FirstChild("actionlist").ToElement(); each != nullptr;
             each = each->NextSiblingElement("actionlist")) {
            const TiXmlElement* task =
                TiXmlHandle(each).FirstChild("action").FirstChild("tasks").FirstChild("task").ToElement();
            if (task == nullptr) {
                continue;
            }
            const TiXmlElement* argument = task->FirstChildElement("argument");
            written =
                std::string(task->Attribute("type") ? task->Attribute("type") : "") == "UDP" &&
                std::string(task->Attribute("feature") ? task->Attribute("feature") : "") == "Send Message Float" &&
                std::string(task->Attribute("function") ? task->Attribute("function") : "") == "Control" &&
                task->FirstChildElement("identifier") != nullptr && argument != nullptr &&
                argument->GetText() != nullptr && std::string(argument->GetText()) == "/e2e/level";
        }
        return written;
    });
    E2eNewShow(main, window);
    main.WaitFor("the new show has no task", [&] { return !holds(actions, list); });
    E2eOpenShow(main, window, saved, 0);
    main.WaitFor("Open reads the task back equal", [&] { return holds(actions, list); });
}

// The record and load questions with the engine thread running: two
// factory dimmers patched through the patch view and selected, DIMM raised,
// Record and the arrow of fader strip 1 record a first cue without a
// question; again with DIMM changed the record question opens over the
// display and Enter appends a second cue; Load and the same arrow open the
// load question, and a double click on cue 2 loads its level. The patch and
// the playback are left as found.
CDialogQuery* E2eRecordQuestion() {
    return dynamic_cast<CDialogQuery*>(E2eMain()->GetDisplay()->GetRecordQuestion());
}
CDialogQueryLoad* E2eLoadQuestion() {
    return dynamic_cast<CDialogQueryLoad*>(E2eMain()->GetDisplay()->GetLoadQuestion());
}
CCuelist* E2eStripCuelist() {
    CPrxDashboardPlayback* strip = E2eMain()->GetRoot()->GetDashboardBankFader()->GetItem(0);
    CPlayback* playback =
        strip == nullptr
            ? nullptr
            : CApp2::GetEngine()->GetPlaybackManager()->GetItemPlayback(ptFader, strip->GetIndexPlayback());
    return playback == nullptr ? nullptr : playback->GetCuelist();
}
// The engine's dimmer level of both selected fixtures; -1 unless they agree.
float E2eDimmerLevel() {
    const std::vector<CArg> values = E2eEngineProgrammed(atDimmer);
    if (values.size() != 2 || values[0].GetType() != arFloat || !(values[0] == values[1])) {
        return -1.0f;
    }
    return static_cast<float>(values[0]);
}

void E2eChecksRecordLoad(CE2eMainThread& main, const std::string& window) {
    if (!E2ePatchTypes().empty() || E2eStripCuelist() != nullptr) {
        std::printf("record and load questions skipped: the patch or fader playback 1 is not empty\n");
        return;
    }
    E2eKey(window, "Insert");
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
        return E2ePickerRow(CDialogPersonality::plModel, "Dimmer", &chosen).first != nullptr && chosen;
    });
    E2eRun("timeout 60 xdotool type --window " + window + " +");
    E2eKey(window, "Return");
    const bool patched = main.WaitFor("two Generic Dimmers are patched through the patch view", [] {
        const std::vector<std::string> types = E2ePatchTypes();
        return types.size() == 2 && types[0].rfind("Generic/Dimmer/", 0) == 0 &&
               types[1].rfind("Generic/Dimmer/", 0) == 0;
    });
    if (!patched) {
        return;
    }
    E2eKey(window, "ctrl+a");
    main.WaitFor("Ctrl+A selects both dimmers", [] {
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
    const auto drag = [&](int from, int to) {
        E2eRun("timeout 60 xdotool mousemove --window " + window + " " + std::to_string(x) + " " +
               std::to_string(fader.GetTop() + from) + " mousedown 1 mousemove --window " + window + " " +
               std::to_string(x) + " " + std::to_string(fader.GetTop() + (from + to) / 2) + " mousemove --window " +
               window + " " + std::to_string(x) + " " + std::to_string(fader.GetTop() + to) + " mouseup 1");
    };
    const int h = static_cast<int>(fader.GetHeight());
    float first = -1.0f;
    drag(h * 3 / 4, h / 5);
    if (!main.WaitFor("DIMM raised programs both dimmers in the engine", [&first] {
            first = E2eDimmerLevel();
            return first > 0.3f;
        })) {
        return;
    }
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
            return E2eStaysFor(held, 10,
                               cuelist != nullptr && cuelist->GetCountCue() == 1 && E2eRecordQuestion() == nullptr &&
                                   !E2eMain()->GetRoot()->GetDashboardFixture()->GetQueryRecord() &&
                                   !E2eMain()->GetRoot()->GetDashboardProgrammer()->GetOn(dpbRecord));
        });
    if (!recorded) {
        return;
    }

    float second = -1.0f;
    drag(h / 5, h / 2);
    main.WaitFor("DIMM changed", [&first, &second] {
        second = E2eDimmerLevel();
        return second >= 0.0f && std::abs(second - first) > 0.05f;
    });
    record();
    main.WaitFor("the record question opens over the display with Append marked", [] {
        CDialogQuery* question = E2eRecordQuestion();
        return question != nullptr && E2eMain()->GetDisplay()->GetPopup() == question &&
               question->GetDefaultButton() == question->GetAppendButton() &&
               question->GetAppendButton()->GetColourPen() == CColour8(255, 255, 255, 255) &&
               question->GetCueGrid()->GetRows() == 1;
    });
    E2eKey(window, "Return");
    main.WaitFor("Enter: the engine's cuelist holds two cues and the question is gone", [] {
        CCuelist* cuelist = E2eStripCuelist();
        return cuelist != nullptr && cuelist->GetCountCue() == 2 && E2eRecordQuestion() == nullptr &&
               !E2eMain()->GetRoot()->GetDashboardFixture()->GetQueryRecord() &&
               !CApp2::GetEngine()->GetDashboardFixture()->GetQueryRecord();
    });

    // Another level first, so that the load is seen.
    drag(h / 2, h * 4 / 5);
    main.WaitFor("DIMM changed again", [&second] {
        const float level = E2eDimmerLevel();
        return level >= 0.0f && std::abs(level - second) > 0.05f;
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
        const int top = grid->GetFramed() ? static_cast<int>(grid->GetCaptionHeight()) + 2 : 0;
        const CPoint local(grid->GetCellRect(0, 1).GetWidth() / 2,
                           top + grid->GetRowHeight() + grid->GetRowHeight() / 2 - grid->GetScroll());
        unsigned column = 0;
        int hit = -1;
        grid->PointToCell(local, column, hit);
        const CRect rect = grid->GetRectAbsolute();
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
        CPrxPlayback* playback = strip == nullptr
                                     ? nullptr
                                     : root->GetPlaybackManager()->GetItemPlayback(ptFader, strip->GetIndexPlayback());
        if (frames++ % 25 == 0 && playback != nullptr && E2eStripCuelist() != nullptr) {
            playback->Clear();
        }
        return E2eStripCuelist() == nullptr;
    });
    E2eKey(window, "ctrl+a");
    main.WaitFor("Ctrl+A selects the two",
                 [] { return E2eMain()->GetRoot()->GetSelectionFixture()->GetCountFixture() == 2; });
    E2eKey(window, "Delete");
    main.WaitFor("the patch is empty again",
                 [] { return E2ePatchTypes().empty() && E2ePatchView()->GetGrid()->GetRows() == 0; });
}

CWindowUniverse* E2eUniverseWindow() {
    CAreaDisplay* display = E2eMain() == nullptr ? nullptr : E2eMain()->GetDisplay();
    return display == nullptr ? nullptr
                              : dynamic_cast<CWindowUniverse*>(display->GetScreenOfWindow(CWindowUniverse::c_window));
}

// A double click in the middle of a cell of the universe grid, at a point
// the grid itself maps to that cell.
void E2eDoubleClickUniverseCell(CE2eMainThread& main, const std::string& window, unsigned column, int row) {
    CPoint point;
    main.WaitFor("find the universe cell " + std::to_string(column) + "," + std::to_string(row), [&] {
        CWindowUniverse* shown = E2eUniverseWindow();
        CAreaGrid* grid = shown == nullptr ? nullptr : shown->GetGrid();
        if (grid == nullptr || row >= static_cast<int>(grid->GetRows())) {
            return false;
        }
        const CRect cell = grid->GetCellRect(column, row);
        const int top = static_cast<int>(grid->GetCaptionHeight()) + 2;
        const CPoint local(cell.GetLeft() + cell.GetWidth() / 2,
                           top + row * grid->GetRowHeight() + grid->GetRowHeight() / 2 - grid->GetScroll());
        unsigned hit_column = 0;
        int hit_row = -1;
        grid->PointToCell(local, hit_column, hit_row);
        const CRect rect = grid->GetRectAbsolute();
        point = CPoint(rect.GetLeft() + local.GetX(), rect.GetTop() + local.GetY());
        return hit_row == row && hit_column == column;
    });
    E2eDoubleClickAt(window, point);
}

// A double click in the middle of a row of the output picker's grid, at a
// point the grid itself maps to that row.
void E2eDoubleClickConnectionRow(CE2eMainThread& main, const std::string& window, int row) {
    CPoint point;
    main.WaitFor("find the picker row " + std::to_string(row), [&] {
        CDialogConnection* dialog = E2eUniverseWindow()->GetDialogConnection();
        CAreaGrid* grid = dialog == nullptr ? nullptr : dialog->GetGrid();
        if (grid == nullptr || row >= static_cast<int>(grid->GetRows())) {
            return false;
        }
        const int top = grid->GetFramed() ? static_cast<int>(grid->GetCaptionHeight()) + 2 : 0;
        const CPoint local(grid->GetCellRect(0, row).GetWidth() / 2,
                           top + row * grid->GetRowHeight() + grid->GetRowHeight() / 2 - grid->GetScroll());
        unsigned column = 0;
        int hit = -1;
        grid->PointToCell(local, column, hit);
        const CRect rect = grid->GetRectAbsolute();
        point = CPoint(rect.GetLeft() + local.GetX(), rect.GetTop() + local.GetY());
        return hit == row;
    });
    E2eDoubleClickAt(window, point);
}

// The simulator the checks run beside; discovery asks its responder.
CDeviceSimulator* g_e2e_simulator = nullptr;

// tshark on lo for a while, on one UDP port: what it decodes with the read
// options holds a packet the filter takes, and nothing is malformed.
void E2eCheckCapture(CE2eMainThread& main, const std::string& name, unsigned port, const std::string& options,
                     const std::string& filter, const std::string& what) {
    if (std::system("command -v tshark > /dev/null 2>&1") != 0) {
        std::printf("tshark is not installed: not checked that %s\n", what.c_str());
        return;
    }
    const std::filesystem::path home = std::getenv("HOME");
    const std::string capture = (home / (name + ".pcapng")).string();
    const std::string done = (home / (name + ".done")).string();
    E2eRun("(timeout 50 tshark -i lo -a duration:25 -q -w '" + capture + "' -f 'udp port " + std::to_string(port) +
           "' > /dev/null 2>&1; touch '" + done + "') &");
    main.WaitFor(
        "tshark captures on lo for 25 s",
        [&done] {
            std::error_code error;
            return std::filesystem::exists(done, error);
        },
        std::chrono::seconds(70));
    const std::string read = "tshark -r '" + capture + "' " + options;
    const bool found = E2eRun(read + " -Y '" + filter + "' | grep -q .") == 0;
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
    if (!main.WaitFor("F11, F1 show the universe window",
                      [] { return E2eUniverseWindow() != nullptr && E2eUniverseWindow()->GetVisible(); })) {
        return;
    }
    // A show without universes gets its first from Insert.
    if (CApp2::GetEngine()->GetUniverseManager()->GetCount() == 0) {
        E2eKey(window, "Insert");
    }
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
    main.WaitFor("Enter: the engine universe 1 sends Art-Net to 127.0.0.1 at sub-net/universe 0x12", [] {
        const CUniverse* universe = CApp2::GetEngine()->GetUniverseManager()->GetItem(0);
        return E2eUniverseWindow()->GetDialogArtNet() == nullptr && universe->GetArtNetEnabled() &&
               universe->GetArtNetIp().GetV4() == "127.0.0.1" && universe->GetArtNetSubUni() == 0x12;
    });

    // The grand master at full and a dimmer at universe 1 channel 1 raised to
    // full: that channel leaves at 255.
    float master = -1.0f;
    int frames = 0;
    main.WaitFor("the engine's grand master at full", [&master, &frames] {
        CPrxDashboardMaster* shown = E2eMain()->GetRoot()->GetDashboardMaster();
        if (master < 0.0f) {
            master = shown->GetLevel(dmlIntensity);
        }
        if (frames++ % 25 == 0) {
            shown->SetLevel(dmlIntensity, 1.0f);
        }
        return CApp2::GetEngine()->GetDashboardMaster()->GetLevel(dmlIntensity) == 1.0f;
    });
    E2ePatchDimmers(main, 1);
    frames = 0;
    main.WaitFor("the dimmer selected and raised to full: the engine's universe 1 holds 255 at channel 1", [&frames] {
        CProxyLantara* root = E2eMain()->GetRoot();
        if (frames++ % 25 == 0) {
            if (root->GetSelectionFixture()->GetCountFixture() != 1) {
                root->GetSelectionFixture()->AllFixtures();
            } else {
                root->GetDashboardProgrammer()->SetAttribute(atDimmer, CArg(1.0f));
            }
        }
        const CUniverse* universe = CApp2::GetEngine()->GetUniverseManager()->GetItem(0);
        return universe != nullptr && universe->GetChannel(0) == 255;
    });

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
        if (frames++ % 25 == 0) {
            if (fixtures->GetCount(false) > 0) {
                fixtures->Remove(fixtures->GetItem(0, false));
            }
            root->GetDashboardMaster()->SetLevel(dmlIntensity, master);
        }
        return CApp2::GetEngine()->GetFixtureManager()->GetCount() == 0 && fixtures->GetCount(false) == 0 &&
               std::abs(CApp2::GetEngine()->GetDashboardMaster()->GetLevel(dmlIntensity) - master) < 0.001f;
    });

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
        E2eCheckCapture(main, "universe-sacn", 5568, "--enable-heuristic acn -o acn.dmx_enable:TRUE",
                        "acn.dmx.universe == 5", "tshark decodes E1.31 universe 5 and no malformed packet");
    } else {
        std::printf("lo's multicast flag cannot be set: the sACN capture is not checked\n");
    }
    E2eKey(window, "Delete");
    main.WaitFor("Delete with that row selected: the engine's universe count is back", [before] {
        return CApp2::GetEngine()->GetUniverseManager()->GetCount() == before &&
               E2eUniverseWindow()->GetGrid()->GetRows() == before;
    });

    // A device on 127.0.0.21: the picker lists its outputs and the chosen one
    // becomes universe 1's connection, coloured by the device's state.
    const CIpAddress address("127.0.0.21");
    if (g_e2e_simulator == nullptr || g_e2e_simulator->AddDevice(dtVennix2, address.GetV4()) == nullptr) {
        main.Fail("the device simulator answers on 127.0.0.21");
        return;
    }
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
    main.WaitFor("the device mirrors list the simulated device with its two outputs", [&address] {
        const CPrxCore* core = E2eMain()->GetRoot()->GetCoreManager()->GetItem(address);
        return core != nullptr && core->GetNumberDmxOut() == 2;
    });
    E2eDoubleClickUniverseCell(main, window, CWindowUniverse::ccConnection, 0);
    std::vector<std::string> listed;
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
                     const CColour8 state = !core->IsMininumSupportedVersionForLantara()
                                                ? CWindowUniverse::c_colour_old_firmware
                                            : !core->MyMaster() ? CWindowUniverse::c_colour_other_master
                                                                : E2eUniverseWindow()->GetGrid()->GetColourFont();
                     return cell_colour() == std::make_pair(std::string("127.0.0.21:B"), state) &&
                            !(state == CWindowUniverse::c_colour_absent);
                 });
    // Left without connection, as found.
    frames = 0;
    main.WaitFor("universe 1 without connection again", [&frames] {
        if (frames++ % 25 == 0) {
            E2eMain()->GetRoot()->GetUniverseManager()->GetItem(0)->SetConnection(CConnection());
        }
        return CApp2::GetEngine()->GetUniverseManager()->GetItem(0)->GetConnection() == CConnection();
    });
}

CViewOperator* E2eStatusView() {
    return dynamic_cast<CViewOperator*>(E2eMain()->GetDisplay()->GetScreenOfWindow(CViewOperator::c_window));
}

CBlock* E2eStatusTile(CWindowGrid* (*grid)(CViewOperator*), unsigned tile) {
    CViewOperator* view = E2eStatusView();
    CWindowGrid* window = view == nullptr ? nullptr : grid(view);
    return window == nullptr || tile >= window->GetTiles().size() ? nullptr : window->GetTiles()[tile];
}
CWindowGrid* E2eFixtureGrid(CViewOperator* view) {
    return view->GetFixtureGrid();
}
CWindowGrid* E2eGroupGrid(CViewOperator* view) {
    return view->GetGroupGrid();
}
CWindowGrid* E2ePaletteGrid(CViewOperator* view) {
    return view->GetPaletteGrid();
}

// The fixture tile of the engine's fixture n, by the full list's index.
CBlockFixture* E2eFixtureTile(unsigned fixture) {
    CProxyLantara* root = E2eMain()->GetRoot();
    CPrxFixture* mirror = root->GetFixtureManager()->GetItem(fixture, false);
    const int index = mirror == nullptr ? -1 : root->GetFixtureManager()->IndexOf(mirror);
    return index < 0 ? nullptr
                     : static_cast<CBlockFixture*>(E2eStatusTile(&E2eFixtureGrid, static_cast<unsigned>(index)));
}

unsigned E2eEngineSelected() {
    return static_cast<unsigned>(CApp2::GetEngine()->GetSelectionFixture()->GetList().size());
}

void E2eClickProgrammerButton(CE2eMainThread& main, const std::string& window, TDashProgButton button) {
    E2eClickArea(main, window, [button] {
        return static_cast<CArea2*>(E2eMain()->GetMidSection()->GetProgrammerButtons()->GetButton(button));
    });
    main.WaitFor("the programmer button is lit",
                 [button] { return E2eMain()->GetRoot()->GetDashboardProgrammer()->GetOn(button); });
}

// Pressed on the first tile, over every tile to the last, released there.
void E2eDragFixtureTiles(CE2eMainThread& main, const std::string& window, unsigned first, unsigned last) {
    // Past the double-click time of the click before, so that the press
    // is one.
    int frames = 0;
    main.WaitFor("the double-click time passed", [&frames] { return ++frames > 30; });
    std::string command = "timeout 60 xdotool";
    const int step = last >= first ? 1 : -1;
    for (int i = static_cast<int>(first);; i += step) {
        const unsigned tile = static_cast<unsigned>(i);
        const CRect rect = E2eRectOf(main, [tile] { return static_cast<CArea2*>(E2eFixtureTile(tile)); });
        command += " mousemove --window " + window + " " + std::to_string(rect.GetLeft() + rect.GetWidth() / 2) + " " +
                   std::to_string(rect.GetTop() + rect.GetHeight() / 2) + (tile == first ? " mousedown 1" : "");
        if (tile == last) {
            break;
        }
    }
    E2eRun(command + " mouseup 1");
}

// Every fixture removed through the patch view: F11, Ctrl+A (the `count`
// patched are selected), Delete.
void E2eUnpatchAll(CE2eMainThread& main, const std::string& window, unsigned count) {
    E2eKey(window, "F11");
    main.WaitFor("F11 shows the patch view", [] { return E2ePatchView()->GetVisible(); });
    E2eKey(window, "ctrl+a");
    main.WaitFor("Ctrl+A selects all " + std::to_string(count),
                 [count] { return E2eMain()->GetRoot()->GetSelectionFixture()->GetCountFixture() == count; });
    E2eKey(window, "Delete");
    main.WaitFor("the patch is empty again", [] { return E2ePatchTypes().empty(); });
}

void E2eChecksStatus(CE2eMainThread& main, const std::string& window) {
    if (!E2ePatchTypes().empty()) {
        std::printf("status view checks skipped: the patch is not empty\n");
        return;
    }
    E2eKey(window, "F11");
    main.WaitFor("F11 shows the patch view", [] { return E2ePatchView() != nullptr && E2ePatchView()->GetVisible(); });
    E2ePatchAdd(main, window, "gen", "led", "LED RGB", "5 channel", 3);
    if (!main.WaitFor("four factory LED fixtures are patched", [] { return E2ePatchTypes().size() == 4; })) {
        return;
    }
    E2eKey(window, "F5");
    main.WaitFor("none selected", [] {
        E2eMain()->GetRoot()->GetSelectionFixture()->Clear();
        return true;
    });
    std::string seen;
    const bool shown = main.WaitFor("F5 shows the status view with four labelled fixture tiles", [&seen] {
        CViewOperator* view = E2eStatusView();
        seen = "view";
        if (view == nullptr || !view->GetVisible() || !view->GetFixtureGrid()->GetVisible()) {
            return false;
        }
        for (unsigned i = 0; i < 4; ++i) {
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
        seen = std::to_string(E2eEngineSelected()) + " selected";
        return E2eEngineSelected() == 0;
    });
    if (!shown) {
        std::printf("seen %s\n", seen.c_str());
        return;
    }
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
    E2eClickArea(main, window, [] { return static_cast<CArea2*>(E2eStatusTile(&E2eFixtureGrid, 40)); });
    main.WaitFor("a click on an empty position selects none", [] { return E2eEngineSelected() == 0; });
    E2eDragFixtureTiles(main, window, 0, 3);
    main.WaitFor("the four selected again", [] { return E2eEngineSelected() == 4; });

    const auto group_tile = [] { return static_cast<CArea2*>(E2eStatusTile(&E2eGroupGrid, 0)); };
    E2eClickProgrammerButton(main, window, dpbRecord);
    E2eClickArea(main, window, group_tile);
    main.WaitFor("Record then group tile 1: group 1 holds the four, its tile is active with four member tiles", [] {
        auto* tile = static_cast<CBlockGroup*>(E2eStatusTile(&E2eGroupGrid, 0));
        return CApp2::GetEngine()->GetGroupManager()->GetItem(0)->GetCount() == 4 && tile->GetActive() &&
               tile->GetMemberTiles().size() == 4;
    });
    E2eClickProgrammerButton(main, window, dpbRename);
    E2eClickArea(main, window, group_tile);
    main.WaitFor("Rename then group tile 1 opens the rename dialog",
                 [] { return E2eStatusView()->GetRenameDialog() != nullptr; });
    E2eRun("timeout 60 xdotool type --window " + window + " Front");
    E2eKey(window, "Return");
    main.WaitFor("the group is labelled Front on its tile", [] {
        return CApp2::GetEngine()->GetGroupManager()->GetItem(0)->GetLabel() == "Front" &&
               E2eStatusTile(&E2eGroupGrid, 0)->GetLabel() == "Front" && E2eStatusView()->GetRenameDialog() == nullptr;
    });
    E2eClickProgrammerButton(main, window, dpbRecord);
    E2eClickArea(main, window, group_tile);
    main.WaitFor("Record then group tile 1 again opens the record question over the group grid, three buttons", [] {
        CWindowGrid* grid = E2eStatusView()->GetGroupGrid();
        CDialogQuery* question = grid->GetRecordQuestion();
        if (question == nullptr || grid->GetPopup() != question || grid->GetTiles()[0]->GetVisible()) {
            return false;
        }
        unsigned buttons = 0;
        for (CAreaButtonSoft* button :
             {question->GetInsertButton(), question->GetAppendButton(), question->GetReplaceButton(),
              question->GetMergeButton(), question->GetCancelButton()}) {
            buttons += button != nullptr ? 1u : 0u;
        }
        return buttons == 3;
    });
    E2eKey(window, "Return");
    main.WaitFor("Enter: the engine replaced the members and the tiles show again", [] {
        CWindowGrid* grid = E2eStatusView()->GetGroupGrid();
        return grid->GetRecordQuestion() == nullptr && grid->GetTiles()[0]->GetVisible() &&
               !CApp2::GetEngine()->GetDashboardGroup()->GetQueryRecord() &&
               CApp2::GetEngine()->GetGroupManager()->GetItem(0)->GetCount() == 4;
    });

    // A level in the programmer for the palette.
    main.WaitFor("the panel's DIMM fader is enabled", [] {
        CAreaViewProgrammer* panel = E2eProgrammerPanel();
        return panel != nullptr && panel->GetFader(atDimmer)->GetVisible() && panel->GetFader(atDimmer)->GetEnabled();
    });
    const CRect fader = E2eRectOf(main, [] { return static_cast<CArea2*>(E2eProgrammerPanel()->GetFader(atDimmer)); });
    const int x = fader.GetLeft() + fader.GetWidth() / 2;
    const int h = fader.GetHeight();
    E2eRun("timeout 60 xdotool mousemove --window " + window + " " + std::to_string(x) + " " +
           std::to_string(fader.GetTop() + h * 3 / 4) + " mousedown 1 mousemove --window " + window + " " +
           std::to_string(x) + " " + std::to_string(fader.GetTop() + h / 2) + " mousemove --window " + window + " " +
           std::to_string(x) + " " + std::to_string(fader.GetTop() + h / 4) + " mouseup 1");
    main.WaitFor("DIMM raised programs the four", [] {
        const std::vector<CArg> values = E2eEngineProgrammed(atDimmer);
        return values.size() == 4 && values[0].GetType() == arFloat && static_cast<float>(values[0]) > 0.3f;
    });
    E2eClickProgrammerButton(main, window, dpbRecord);
    E2eClickArea(main, window, [] { return static_cast<CArea2*>(E2eStatusTile(&E2ePaletteGrid, 0)); });
    main.WaitFor("Record then palette tile 1: palette 1 is active, green at half brightness, with a Dimmer tile", [] {
        auto* tile = static_cast<CBlockPalette*>(E2eStatusTile(&E2ePaletteGrid, 0));
        if (!tile->GetActive() || tile->GetOn() || tile->GetColourPen().GetGreen() < 100 ||
            tile->GetColourPen().GetGreen() > 160 || tile->GetColourPen().GetRed() != 0) {
            return false;
        }
        for (const CBlockPaletteAttribute* attribute : tile->GetAttributeTiles()) {
            if (attribute->GetAttribute() == atDimmer) {
                return true;
            }
        }
        return false;
    });

    E2eKey(window, "F2");
    main.WaitFor("F2 hides the fixture grid", [] { return !E2eStatusView()->GetFixtureGrid()->GetVisible(); });
    E2eKey(window, "F2");
    main.WaitFor("F2 again shows it", [] { return E2eStatusView()->GetFixtureGrid()->GetVisible(); });

    // Left as found: nothing patched, so nothing programmed.
    E2eUnpatchAll(main, window, 4);
}

void E2eShot(const std::string& window, const std::filesystem::path& file);

// The cuelist window's Tasks column with the engine thread running: the
// E2E cuelist's cue, whose action has no task, reads "-"; two tasks added to
// that action by items through the root make it read "2", and the cell on
// the screen changes with it.
void E2eChecksCueTasks(CE2eMainThread& main, const std::string& window) {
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
        CAreaGrid* grid =
            dynamic_cast<CWindowCuelist*>(E2eMain()->GetDisplay()->GetScreenOfWindow(CWindowCuelist::c_window))
                ->GetGridCues();
        const CRect area = grid->GetRectAbsolute();
        const CRect column = grid->GetCellRect(CWindowCuelist::ccTasks, 0);
        cell.Init(area.GetLeft() + CAreaGrid::c_frame_gutter + column.GetLeft(),
                  area.GetTop() + static_cast<int>(grid->GetCaptionHeight()) + 2, static_cast<int>(column.GetWidth()),
                  grid->GetRowHeight());
        return true;
    });
    // The cell as the screen shows it: what a test of the cell's text alone
    // misses is a row never painted again.
    const std::filesystem::path shot = std::filesystem::path(std::getenv("HOME")) / "cue-tasks.png";
    const auto painted = [&] {
        E2eShot(window, shot);
        COrvelImage image;
        COrvelImageFiles::Load(image, shot);
        return image.Crop(cell);
    };
    const COrvelImage before = painted();
    bool sent = false;
    main.WaitFor("two tasks added to the cue's action through the root make its Tasks column read 2", [&] {
        if (!sent) {
            CProxyLantara* root = E2eMain()->GetRoot();
            const CPrxCuelist* cuelist = root->GetCueManager()->GetItem(std::string("E2E"));
            if (cuelist == nullptr) {
                return false;
            }
            CCmdMacro macro;
            for (const TActionTaskType type : {attPlaybackFader, attPlaybackButton}) {
                CCmdItem item(TCmdRecepient::CueAction, TCmdCommand::Add);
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
    main.WaitFor("two frames more", [&frames] { return ++frames > 2; });
    if (before.GetSize() == 0 || painted() == before) {
        main.Fail("the cue's Tasks cell on the screen shows its new task count");
    } else {
        std::printf("ok     the cue's Tasks cell on the screen shows its new task count\n");
    }
}

// The cuelist wizard and the palette picker with the engine thread running:
// four factory LED fixtures patched and selected, F8, the Cuelist tab,
// "Wizard", "Chase", "Next", Dimmer and Forward clicked, "Finish": the engine
// holds a new chase of four cues, cue k giving fixture k the high value and
// the others the low one. Then the chase's first cue in the cue window with
// its first Dimmer change selected: "Set Palette" and a double click on a
// labelled palette's row make the engine's change refer to that palette.
CWindowCuelistManager* E2eCuelistManager() {
    return dynamic_cast<CWindowCuelistManager*>(
        E2eMain()->GetDisplay()->GetScreenOfWindow(CWindowCuelistManager::c_window));
}
CDialogCueListGenerator* E2eWizard() {
    CWindowCuelistManager* manager = E2eCuelistManager();
    return manager == nullptr ? nullptr : manager->GetDialogWizard();
}
CWindowCue* E2eCueWindow() {
    return dynamic_cast<CWindowCue*>(E2eMain()->GetDisplay()->GetScreenOfWindow(CWindowCue::c_window));
}

void E2eChecksGenerator(CE2eMainThread& main, const std::string& window) {
    int frames = 0;
    unsigned first = 0;
    main.WaitFor("four factory LED fixtures more patched through the patch mirror", [&frames, &first] {
        CPrxFixtureManager* fixtures = E2eMain()->GetRoot()->GetFixtureManager();
        const unsigned engine = CApp2::GetEngine()->GetFixtureManager()->GetCount();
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
            fixtures->Send(macro);
        }
        return engine == first + 4 && fixtures->GetCount(false) == first + 4;
    });
    std::vector<std::string> labels;
    frames = 0;
    main.WaitFor("the four are the fixture selection", [&frames, &labels, first] {
        CProxyLantara* root = E2eMain()->GetRoot();
        std::vector<CPrxFixtureSub*> subs;
        labels.clear();
        for (unsigned i = first; i < first + 4; ++i) {
            subs.push_back(root->GetFixtureManager()->GetItem(i, false));
            labels.push_back(subs.back() == nullptr ? std::string() : subs.back()->GetLabel());
        }
        if (frames++ % 25 == 0) {
            root->GetSelectionFixture()->Set(subs);
        }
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
        return members == labels && wizard->GetForwardButton()->GetEnabled();
    });
    E2eClickArea(main, window, [] { return static_cast<CArea2*>(E2eWizard()->GetForwardButton()); });
    main.WaitFor("Next shows the attribute page with Dimmer offered", [] {
        CDialogCueListGenerator* wizard = E2eWizard();
        return wizard != nullptr && wizard->GetPage() == CDialogCueListGenerator::gpAttributes &&
               wizard->GetAttributeGrid()->GetVisible() &&
               std::count(wizard->GetAttributes().begin(), wizard->GetAttributes().end(), atDimmer) == 1;
    });
    E2eClickGridRow(main, window, "Dimmer", [] {
        CDialogCueListGenerator* wizard = E2eWizard();
        const auto& offered = wizard->GetAttributes();
        const auto found = std::find(offered.begin(), offered.end(), atDimmer);
        return std::pair<CAreaGrid*, int>(wizard->GetAttributeGrid(), static_cast<int>(found - offered.begin()));
    });
    E2eClickGridRow(main, window, "Forward", [] {
        return std::pair<CAreaGrid*, int>(E2eWizard()->GetOrderGrid(), static_cast<int>(cgoForward));
    });
    main.WaitFor("the clicks set the engine's generator attribute and order; Finish is enabled", [] {
        COptions* options = CApp2::GetEngine()->GetOptions();
        return options->GetGeneratorAttribute() == atDimmer && options->GetGeneratorOrder() == cgoForward &&
               E2eWizard() != nullptr && E2eWizard()->GetForwardButton()->GetEnabled();
    });
    E2eClickArea(main, window, [] { return static_cast<CArea2*>(E2eWizard()->GetForwardButton()); });
    std::string seen;
    main.WaitFor("Finish leaves a chase of four cues in the engine, cue k lighting fixture k, and the wizard is gone",
                 [before, &labels, &seen] {
                     CCueManager* cues = CApp2::GetEngine()->GetCueManager();
                     if (E2eWizard() != nullptr || cues->GetCount() != before + 1) {
                         return false;
                     }
                     const CCuelist* chase = cues->GetItem(before);
                     COptions* options = CApp2::GetEngine()->GetOptions();
                     seen = std::to_string(chase->GetCountCue()) + " cues, " + std::to_string(chase->GetCountTarget()) +
                            " targets";
                     if (!chase->GetChase() || chase->GetCountCue() != 4 || chase->GetCountTarget() != 4) {
                         return false;
                     }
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

    const unsigned slot = 3;
    bool asked = false;
    main.WaitFor("a palette labelled and the chase's first cue in the cue window", [before, &asked] {
        CProxyLantara* root = E2eMain()->GetRoot();
        CPrxPalette* palette = root->GetPaletteManager()->GetItem(slot);
        CPrxCuelist* chase = root->GetCueManager()->GetItem(before);
        if (palette == nullptr || chase == nullptr || chase->GetCountCue() != 4) {
            return false;
        }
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
                rect.Init(static_cast<int>(i + 1), 0, 1, 1);
                grid->SetSelectionRect(rect);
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
        for (unsigned n = 0; n < palettes->GetCountWithContent(); ++n) {
            if (palettes->GetItemWithContent(n) == palettes->GetItem(slot)) {
                grid->Goto(n, true);
                if (!grid->IsVisible(n)) {
                    return false;
                }
                const int top = static_cast<int>(grid->GetCaptionHeight()) + 2;
                const CRect rect = grid->GetRectAbsolute();
                row = CPoint(rect.GetLeft() + 20, rect.GetTop() + top + static_cast<int>(n) * grid->GetRowHeight() +
                                                      grid->GetRowHeight() / 2 - grid->GetScroll());
                return true;
            }
        }
        return false;
    });
    E2eDoubleClickAt(window, row);
    main.WaitFor("a double click on its row makes the engine's Dimmer change refer to the palette", [before] {
        const CCuelist* chase = CApp2::GetEngine()->GetCueManager()->GetItem(before);
        const CCueStream* stream = chase == nullptr ? nullptr : chase->GetItemCue(0)->GetItem(0u);
        const CCueChange* change = stream == nullptr ? nullptr : stream->GetItemAttribute(atDimmer);
        return change != nullptr && change->GetPaletteIndex() == static_cast<int>(slot) &&
               E2eCueWindow()->GetDialogPalette() == nullptr;
    });
}

CWindowPalette* E2ePaletteWindow() {
    return dynamic_cast<CWindowPalette*>(E2eMain()->GetDisplay()->GetScreenOfWindow(CWindowPalette::c_window));
}
// The engine's Dimmer of every stream of palette 2; empty unless all have one.
std::vector<float> E2ePaletteDimmers() {
    const CPalette* palette = CApp2::GetEngine()->GetPaletteManager()->GetItem(1);
    std::vector<float> levels;
    for (unsigned i = 0; palette != nullptr && i < palette->GetCount(); ++i) {
        const CPaletteChange* change = palette->GetItem(i)->GetItemByAttribute(atDimmer);
        if (change == nullptr || change->GetArgument().GetType() != arFloat) {
            return {};
        }
        levels.push_back(static_cast<float>(change->GetArgument()));
    }
    return levels;
}

void E2eChecksPalette(CE2eMainThread& main, const std::string& window) {
    if (!E2ePatchTypes().empty()) {
        std::printf("palette editor checks skipped: the patch is not empty\n");
        return;
    }
    E2eKey(window, "F11");
    main.WaitFor("F11 shows the patch view", [] { return E2ePatchView() != nullptr && E2ePatchView()->GetVisible(); });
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
    main.WaitFor("Record then palette tile 2: palette 2 holds the two Dimmers",
                 [] { return E2ePaletteDimmers().size() == 2; });
    E2eClickProgrammerButton(main, window, dpbEdit);
    E2eClickArea(main, window, tile);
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
        CAreaGridAttribute* grid = E2ePaletteWindow()->GetGrid();
        const CRect rect = grid->GetRectAbsolute();
        const CRect cell = grid->GetCellRect(1, 0);
        icon = CPoint(rect.GetLeft() + CAreaGrid::c_frame_gutter + cell.GetLeft() + cell.GetWidth() / 2,
                      rect.GetTop() + static_cast<int>(grid->GetCaptionHeight()) / 2);
        return cell.GetWidth() > 0;
    });
    E2eDoubleClickAt(window, icon);
    main.WaitFor("the whole Dimmer column is selected and Change enabled", [] {
        const CRect& rect = E2ePaletteWindow()->GetGrid()->GetSelectionRect();
        return rect.GetLeft() == 1 && rect.GetTop() == 0 && rect.GetWidth() == 1 && rect.GetHeight() == 2 &&
               E2ePaletteWindow()->GetChange()->GetEnabled();
    });
    E2eClickArea(main, window, [] { return static_cast<CArea2*>(E2ePaletteWindow()->GetChange()); });
    main.WaitFor("Change opens the level dialog", [] { return E2ePaletteWindow()->GetDialogFloat() != nullptr; });
    E2eRun("timeout 60 xdotool type --window " + window + " 15");
    main.WaitFor("15 typed", [] {
        CDialogFloat* dialog = E2ePaletteWindow()->GetDialogFloat();
        return dialog != nullptr && std::abs(dialog->GetValue() - 0.15f) < 0.005f;
    });
    E2eKey(window, "Return");
    main.WaitFor("Enter: both engine streams hold the new level", [] {
        const std::vector<float> levels = E2ePaletteDimmers();
        return levels.size() == 2 && std::abs(levels[0] - 0.15f) < 0.005f && std::abs(levels[1] - 0.15f) < 0.005f &&
               E2ePaletteWindow()->GetDialogFloat() == nullptr;
    });

    E2eKey(window, "Insert");
    main.WaitFor("Insert opens the attribute picker", [] { return E2ePaletteWindow()->GetDialogAdd() != nullptr; });
    E2eClickGridRow(main, window, "Colour RGB", [] {
        CDialogSelectAttribute* picker = E2ePaletteWindow()->GetDialogAdd();
        if (picker == nullptr) {
            return std::pair<CAreaGrid*, int>(nullptr, -1);
        }
        // Below the rows the picker shows at first.
        picker->GetGrid()->Goto(static_cast<unsigned>(atColourRgb), true);
        return std::pair<CAreaGrid*, int>(picker->GetGrid(), static_cast<int>(atColourRgb));
    });
    main.WaitFor("the click chooses Colour RGB", [] {
        CDialogSelectAttribute* picker = E2ePaletteWindow()->GetDialogAdd();
        return picker != nullptr && picker->GetAttribute() == atColourRgb && picker->GetOkButton()->GetEnabled();
    });
    E2eKey(window, "Return");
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
        CPrxFixture* third = fixtures->GetItem(2, false);
        return std::pair<CAreaGrid*, int>(picker == nullptr || third == nullptr ? nullptr : picker->GetGrid(),
                                          third == nullptr ? -1 : fixtures->IndexOf(third));
    });
    main.WaitFor("the click makes the third fixture the selection", [] {
        CFixture* third = CApp2::GetEngine()->GetFixtureManager()->GetItem(2u);
        CDialogSelectFixture* picker = E2ePaletteWindow()->GetDialogFixture();
        return E2eEngineSelected() == 1 && CApp2::GetEngine()->GetSelectionFixture()->IsSelected(third) &&
               picker != nullptr && picker->GetOkButton()->GetEnabled();
    });
    E2eClickArea(main, window,
                 [] { return static_cast<CArea2*>(E2ePaletteWindow()->GetDialogFixture()->GetOkButton()); });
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
    const unsigned bar = 3;
    E2eKey(window, "F5");
    int frames = 0;
    std::string seen;
    const bool patched = main.WaitFor("five fixtures patched, the fourth a bar of eight parts", [&frames, &seen] {
        CPrxFixtureManager* fixtures = E2eMain()->GetRoot()->GetFixtureManager();
        const unsigned engine = CApp2::GetEngine()->GetFixtureManager()->GetCount();
        // One at a time, so that the bar lands fourth.
        if (frames++ % 25 == 0 && engine < 5) {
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
        return engine == 5 && fixtures->GetCount(false) == 5 && mirror != nullptr && mirror->GetCount() == 8 &&
               mirror->GetItem(7) != nullptr && !mirror->GetItem(7)->GetLabel().empty();
    });
    if (!patched) {
        std::printf("seen %s\n", seen.c_str());
        return;
    }
    main.WaitFor("group 3 empty and nothing selected", [] {
        E2eMain()->GetRoot()->GetGroupManager()->GetItem(edited)->Clear();
        E2eMain()->GetRoot()->GetSelectionFixture()->Clear();
        return CApp2::GetEngine()->GetGroupManager()->GetItem(edited)->GetCount() == 0 && E2eEngineSelected() == 0;
    });
    const auto editor = [] {
        return dynamic_cast<CWindowGroup*>(E2eMain()->GetDisplay()->GetScreenOfWindow(CWindowGroup::c_window));
    };
    E2eClickProgrammerButton(main, window, dpbEdit);
    E2eClickArea(main, window, [] { return static_cast<CArea2*>(E2eStatusTile(&E2eGroupGrid, edited)); });
    const bool shown = main.WaitFor("Edit then group tile 3 shows window 2 with group 3's label", [&editor] {
        CWindowGroup* shown = editor();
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
        for (unsigned i = 0; i < 3; ++i) {
            if (engine->GetItem(i)->GetLabel() != fixtures->GetItem(2 * i)->GetLabel()) {
                return false;
            }
        }
        return true;
    });
    E2eClickGridRow(main, window, "member 2",
                    [&editor] { return std::pair<CAreaGrid*, int>(editor()->GetMemberGrid(), 1); });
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
        point = CPoint(rect.GetLeft() + grid->GetCellRect(0, row).GetWidth() / 2,
                       rect.GetTop() + static_cast<int>(grid->GetCaptionHeight()) + 2 + row * grid->GetRowHeight() +
                           grid->GetRowHeight() / 2 - grid->GetScroll());
        return row >= 0 && point.GetY() < rect.GetBottom();
    });
    E2eDoubleClickAt(window, point);
    main.WaitFor("a double click on the bar selects its eight parts", [] {
        const CFixture* fixture = CApp2::GetEngine()->GetFixtureManager()->GetItem(bar);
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
        auto* tile = static_cast<CBlockGroup*>(E2eStatusTile(&E2eGroupGrid, edited));
        return !editor()->GetVisible() && E2eStatusView()->GetVisible() && tile != nullptr &&
               tile->GetMemberTiles().size() == 2;
    });

    // Left as found.
    main.WaitFor("group 3 emptied", [] {
        E2eMain()->GetRoot()->GetGroupManager()->GetItem(edited)->Clear();
        return CApp2::GetEngine()->GetGroupManager()->GetItem(edited)->GetCount() == 0;
    });
    E2eUnpatchAll(main, window, 5);
}

// F9 and F1 show the DMX output monitor on universe 1: item "01" chosen and
// the 512 cells holding the levels the universe's mirror holds.
void E2eChecksMonitorOutput(CE2eMainThread& main, const std::string& window) {
    static CWindowMonitorOutput* monitor = nullptr;
    monitor = nullptr;
    E2eKey(window, "F9");
    E2eKey(window, "F1");
    main.WaitFor("F9 and F1 show the output monitor on universe 1", [] {
        monitor = dynamic_cast<CWindowMonitorOutput*>(
            E2eMain()->GetDisplay()->GetScreenOfWindow(CWindowMonitorOutput::c_window));
        return monitor != nullptr && monitor->GetVisible() && monitor->GetChannels()->GetLabel() == "Universe 1" &&
               monitor->GetUniverses()->GetItem(0)->GetSelected();
    });
    main.WaitFor("its cells show the levels of universe 1's mirror", [] {
        CPrxUniverse* universe = E2eMain()->GetRoot()->GetUniverseManager()->GetItem(0);
        if (universe == nullptr || monitor->GetChannels()->GetUniverse() != universe) {
            return false;
        }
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
    if (E2eRun("tshark -r '" + capture.string() +
               "' -Y 'artnet.output.universe == 0' -T fields -e dmx_chan.data_filter 2> /dev/null > '" +
               fields.string() + "'") != 0) {
        return {};
    }
    std::ifstream in(fields);
    std::string line;
    std::string last;
    while (std::getline(in, line)) {
        if (!line.empty()) {
            last = line;
        }
    }
    std::vector<int> values;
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
    const char* data = std::getenv("LANTARA_TEST_DATA");
    const std::filesystem::path saved = E2eLastSaved();
    if (data == nullptr || saved.empty()) {
        main.Fail("the test show and the show folder are known");
        return;
    }
    const std::filesystem::path show = saved.parent_path() / "monitor_dimmers.xml";
    std::error_code error;
    std::filesystem::copy_file(std::filesystem::path(data) / "shows" / "monitor_dimmers.xml", show,
                               std::filesystem::copy_options::overwrite_existing, error);
    if (error) {
        main.Fail("the test show copied into the show folder");
        return;
    }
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
    if (!main.WaitFor("universe 1 of the show sends Art-Net to 127.0.0.1 at sub-uni 0", [] {
            const CUniverse* universe = CApp2::GetEngine()->GetUniverseManager()->GetItem(0);
            return universe != nullptr && universe->GetArtNetEnabled() &&
                   universe->GetArtNetIp().GetV4() == "127.0.0.1" && universe->GetArtNetSubUni() == 0 &&
                   E2eMain()->GetRoot()->GetFixtureManager()->GetCount(false) == 3;
        })) {
        return;
    }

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
    CTestCapture tshark(capture.string(), CBaseArtNetManager::c_default_port);
    if (!tshark.Started() || !tshark.WaitCapturing()) {
        main.Fail("tshark captures UDP port 6454 on lo");
        return;
    }

    float master = -1.0f;
    int frames = 0;
    main.WaitFor("the engine's grand master at full", [&master, &frames] {
        CPrxDashboardMaster* shown = E2eMain()->GetRoot()->GetDashboardMaster();
        if (master < 0.0f) {
            master = shown->GetLevel(dmlIntensity);
        }
        if (frames++ % 25 == 0) {
            shown->SetLevel(dmlIntensity, 1.0f);
        }
        return CApp2::GetEngine()->GetDashboardMaster()->GetLevel(dmlIntensity) == 1.0f;
    });
    static constexpr float c_levels[] = {1.0f, 0.5f, 0.2f};
    frames = 0;
    main.WaitFor("each dimmer at its level through the programmer mirror: channels 1 to 3 of universe 1 follow",
                 [&frames] {
                     const CUniverse* universe = CApp2::GetEngine()->GetUniverseManager()->GetItem(0);
                     bool reached = universe != nullptr;
                     for (unsigned c = 0; reached && c < 3; ++c) {
                         reached = std::abs(universe->GetChannel(c) - c_levels[c] * 255.0f) <= 1.0f;
                     }
                     if (!reached && frames++ % 25 == 0) {
                         CProxyLantara* root = E2eMain()->GetRoot();
                         for (unsigned f = 0; f < 3; ++f) {
                             CPrxFixture* fixture = root->GetFixtureManager()->GetItem(f, false);
                             if (fixture != nullptr) {
                                 root->GetSelectionFixture()->Set(std::vector<CPrxFixture*>{fixture});
                                 root->GetDashboardProgrammer()->SetAttribute(atDimmer, CArg(c_levels[f]));
                             }
                         }
                     }
                     return reached;
                 });
    const auto cell = [](unsigned channel) { return monitor->GetChannels()->GetCell(channel)->GetValue(); };
    main.WaitFor("the monitor's cells 1 to 3 lit with the levels", [&cell] {
        const CPrxUniverse* universe = E2eMain()->GetRoot()->GetUniverseManager()->GetItem(0);
        bool lit = universe != nullptr;
        for (unsigned c = 0; lit && c < 3; ++c) {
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
        ++frames;
        return cell(0).highlight == 0 && cell(1).highlight == 0 && cell(2).highlight == 0;
    });
    const auto faded = std::chrono::duration<double>(std::chrono::steady_clock::now() - lit).count();
    std::printf("plain again after %d frames, %.1f s\n", frames, faded);
    if (frames > 86) {
        main.Fail("the light fades out within 85 frames of the last level report");
    }

    // A second of frames after the levels settled.
    tshark.StopAfter(40);
    const std::vector<int> sent = E2eLastArtDmxOfSubUniZero(capture);
    if (E2eRun("! tshark -r '" + capture.string() + "' -Y _ws.malformed 2> /dev/null | grep -q .") != 0) {
        main.Fail("tshark decodes no malformed packet");
    }
    main.WaitFor("the 512 cells show exactly the channel values of the last ArtDmx for sub-uni 0", [&sent, &cell] {
        if (sent.size() < 3 || sent.size() > CGroupMonitorChannels::c_channels) {
            return false;
        }
        for (unsigned c = 0; c < CGroupMonitorChannels::c_channels; ++c) {
            if (cell(c).value != (c < sent.size() ? sent[c] : 0)) {
                return false;
            }
        }
        return sent[0] != sent[1] && sent[1] != sent[2] && sent[0] != sent[2];
    });
    std::printf("last ArtDmx for sub-uni 0: %zu channels, 1 to 3 at %d %d %d\n", sent.size(),
                sent.size() >= 3 ? sent[0] : -1, sent.size() >= 3 ? sent[1] : -1, sent.size() >= 3 ? sent[2] : -1);

    frames = 0;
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

// The cuelist window's Change on a cue's Tasks cell with the engine thread
// running: the E2E cuelist's first cue picked in its Tasks cell, Change
// pressed; the engine's action selection then holds that cue's action, and
// its mirror shows it.
void E2eChecksCueActionSelected(CE2eMainThread& main, const std::string& window) {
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
        if (cuelist == nullptr || cuelist->GetCountCue() < 1 || engine == nullptr ||
            engine->GetSelectionAction() == nullptr) {
            return false;
        }
        const std::vector<CAction*>& selected = engine->GetSelectionAction()->GetList();
        return root->GetSelectionAction()->GetList() == std::vector<CPrxAction*>{cuelist->GetItemCue(0)->GetAction()} &&
               selected.size() == 1 && selected.front()->GetCue() != nullptr &&
               selected.front()->GetCue()->GetCuelist()->GetLabel() == "E2E" &&
               selected.front()->GetCue()->GetIndex() == 0;
    });
    // Left as found: the action window would otherwise stay on the stack it
    // opened on, over what later checks expect there.
    bool closed = false;
    main.WaitFor("the action window closed", [&closed] {
        if (!closed) {
            E2eMain()->GetRoot()->GetDashboardDisplay()->Close();
            closed = true;
        }
        return E2eMain()->GetRoot()->GetDashboardDisplay()->GetWindow() != ddwAction;
    });
}

// The operator's first show, driven only through the window: a new show,
// two LED fixtures patched and readdressed, Art-Net on universe 1, the two
// selected on the status screen, programmed, recorded into fader playback 1,
// played and faded out; tshark watches the Art-Net the whole way.
struct SE2eRoad {
    // The shown window, and the engine's ten bytes at 101 to 110 after
    // steps 8, 9 and 10 with the wall-clock time each was seen.
    std::string window;
    CColour8 picked;
    std::array<std::vector<unsigned char>, 3> bytes;
    std::array<double, 3> seen{};
    // Takes a screenshot of the named state; empty in the check run.
    std::function<void(const std::string&)> shot;
};

void E2eRoadShot(const SE2eRoad& road, const std::string& name) {
    if (road.shot) {
        road.shot(name);
    }
}

// Set once the road has run: the show saved at shutdown is then checked.
bool g_e2e_road_done = false;

double E2eWallClock() {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

const CUniverse* E2eEngineUniverse(unsigned index) {
    return CApp2::GetEngine()->GetUniverseManager()->GetItem(index);
}

// Channels 101 to 110 of the engine's universe 1.
std::vector<unsigned char> E2eRoadBytes() {
    std::vector<unsigned char> bytes;
    const CUniverse* universe = E2eEngineUniverse(0);
    for (unsigned c = 100; universe != nullptr && c < 110; ++c) {
        bytes.push_back(universe->GetChannel(c));
    }
    return bytes;
}

std::string E2eBytesText(const std::vector<unsigned char>& bytes) {
    std::string text;
    for (const unsigned char byte : bytes) {
        text += (text.empty() ? "" : " ") + std::to_string(byte);
    }
    return text;
}

// A press at `from`, moves through the middle to `to` on the same column,
// released there.
void E2eDragAcross(const std::string& window, int x, int from, int to) {
    E2eRun("timeout 60 xdotool mousemove --window " + window + " " + std::to_string(x) + " " + std::to_string(from) +
           " mousedown 1 mousemove --window " + window + " " + std::to_string(x) + " " +
           std::to_string((from + to) / 2) + " mousemove --window " + window + " " + std::to_string(x) + " " +
           std::to_string(to) + " mouseup 1");
}

// A fader dragged from its middle to its top or its bottom end.
void E2eDragFader(CE2eMainThread& main, const std::string& window, std::function<CArea2*()> fader, bool up) {
    const CRect rect = E2eRectOf(main, std::move(fader));
    const int middle = rect.GetTop() + static_cast<int>(rect.GetHeight()) / 2;
    E2eDragAcross(window, rect.GetLeft() + static_cast<int>(rect.GetWidth()) / 2, middle,
                  up ? rect.GetTop() + 1 : rect.GetTop() + static_cast<int>(rect.GetHeight()) - 2);
}

CArea2* E2eStripFader() {
    return E2eMain()->GetBankFader()->GetFader(0)->GetFader();
}

CArea2* E2eStripArrow() {
    return E2eMain()->GetBankFader()->GetFader(0)->GetArrow();
}

// A patch view cell's text, and whether it has the normal colour of a row,
// selected or not.
std::pair<std::string, bool> E2ePatchCell(unsigned column, unsigned row) {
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
    E2eClickArea(main, road.window, [] { return static_cast<CArea2*>(E2eFilePage()->GetNewButton()); });
    main.WaitFor("road 1: New asks the \"New Show File\" question", [] {
        CDialogNotification* question = E2eFilePage()->GetNewDialog();
        return question != nullptr && question->GetVisible() && question->GetOkButton() != nullptr;
    });
    E2eRoadShot(road, "road-new-question");
    E2eClickArea(main, road.window, [] { return static_cast<CArea2*>(E2eFilePage()->GetNewDialog()->GetOkButton()); });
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
    E2eDragFader(
        main, road.window, [] { return static_cast<CArea2*>(E2eMain()->GetMaster()->GetFader()); }, true);
    main.WaitFor("road 1: the grand master dragged to its top: the engine's master at 1.0, blackout off", [] {
        const CDashboardMaster* master = CApp2::GetEngine()->GetDashboardMaster();
        return master->GetLevel(dmlIntensity) == 1.0f && !master->GetOn(dmbBlackout);
    });
    // F2: the Patch section shows the tab it showed last.
    E2eKey(road.window, "F11");
    E2eKey(road.window, "F2");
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
                     const CFixtureManager* fixtures = CApp2::GetEngine()->GetFixtureManager();
                     return E2ePatchTypes() == std::vector<std::string>{"Generic/LED RGB/5 channel@0:1",
                                                                        "Generic/LED RGB/5 channel@0:6"} &&
                            !fixtures->GetItem(0)->GetLabel().empty() && !fixtures->GetItem(1)->GetLabel().empty() &&
                            E2ePatchView()->GetDialogAdd() == nullptr && E2ePatchView()->GetGrid()->GetRows() == 2;
                 });
    E2eKey(road.window, "ctrl+a");
    main.WaitFor("road 3: Ctrl+A selects both",
                 [] { return E2eMain()->GetRoot()->GetSelectionFixture()->GetCountFixture() == 2; });
    E2eClickArea(main, road.window, [] { return static_cast<CArea2*>(E2ePatchView()->GetAddress()); });
    main.WaitFor("road 3: Address opens the address dialog",
                 [] { return E2ePatchView()->GetDialogAddress() != nullptr; });
    E2eRun("timeout 60 xdotool type --window " + road.window + " 101");
    E2eKey(road.window, "Return");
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
    const char* ip = std::getenv("LANTARA_E2E_ROAD_IP");
    return ip != nullptr && *ip != '\0' ? std::string(ip) : std::string("127.0.0.1");
}

// Step 4: Art-Net on universe 1 to the road's address, sub-net/universe 0.
void E2eRoadArtNet(CE2eMainThread& main, SE2eRoad& road) {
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
    const auto dialog = [] { return E2eUniverseWindow()->GetDialogArtNet(); };
    bool enabled = true;
    main.WaitFor("road 4: the dialog's state", [&enabled, &dialog] {
        enabled = dialog()->GetArtNetEnabled();
        return true;
    });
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
    main.WaitFor("road 4: Enabled and " + ip + " in the field", [&sub_uni, &dialog, &ip] {
        sub_uni = dialog() == nullptr ? 0 : dialog()->GetSubUni();
        return dialog() != nullptr && dialog()->GetArtNetEnabled() && dialog()->GetIp().GetV4() == ip;
    });
    // A new show's universe 1 starts at 0; anything else is stepped down.
    for (; sub_uni >= 10; sub_uni -= 10) {
        E2eClickArea(main, road.window, [&dialog] {
            return dialog() == nullptr ? nullptr : static_cast<CArea2*>(dialog()->GetCounter()->GetDownTenButton());
        });
    }
    for (; sub_uni > 0; --sub_uni) {
        E2eClickArea(main, road.window, [&dialog] {
            return dialog() == nullptr ? nullptr : static_cast<CArea2*>(dialog()->GetCounter()->GetDownButton());
        });
    }
    main.WaitFor("road 4: the counter reads sub-net/universe 0",
                 [&dialog] { return dialog() != nullptr && dialog()->GetSubUni() == 0; });
    E2eKey(road.window, "Return");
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
    const CColour8 full(112, 112, 255, 255);
    for (unsigned i = 0; i < 2; ++i) {
        CBlockFixture* tile = E2eFixtureTile(i);
        const CFixture* fixture = CApp2::GetEngine()->GetFixtureManager()->GetItem(i);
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
        if (count(atDimmer) != 1 || count(atColourRgb) != 0) {
            return false;
        }
        if (tile->GetOn() != selected || (tile->GetColourPen() == full) != selected) {
            return false;
        }
    }
    return true;
}

// Step 5: the status view; a click on an empty position and a drag.
void E2eRoadSelect(CE2eMainThread& main, SE2eRoad& road) {
    E2eKey(road.window, "F5");
    main.WaitFor("road 5: F5 shows two fixture tiles with the engine's labels, the class glyph and one Dimmer tile "
                 "each, in the full fixture colour",
                 [] {
                     CViewOperator* view = E2eStatusView();
                     return view != nullptr && view->GetVisible() && view->GetFixtureGrid()->GetVisible() &&
                            E2eEngineSelected() == 2 && E2eRoadTiles(true);
                 });
    E2eClickArea(main, road.window, [] { return static_cast<CArea2*>(E2eStatusTile(&E2eFixtureGrid, 40)); });
    main.WaitFor("road 5: a click on an empty position empties the engine's selection; both tiles dim",
                 [] { return E2eEngineSelected() == 0 && E2eRoadTiles(false); });
    E2eDragFixtureTiles(main, road.window, 0, 1);
    main.WaitFor("road 5: a drag from tile 1 across tile 2 selects both; both in the full fixture colour",
                 [] { return E2eEngineSelected() == 2 && E2eRoadTiles(true); });
    E2eRoadShot(road, "road-status");
}

// The engine's Colour RGB of both selected fixtures, when they agree.
bool E2eRoadColour(CColour8& colour) {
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
    main.WaitFor("road 6: Pick opens the colour picker with its swatches", [panel] {
        const CDialogProgrammerColour* dialog = panel()->GetDialogColour();
        return dialog != nullptr && dialog->GetVisible() && dialog->GetSwatches().size() > 3 &&
               dialog->GetSwatches()[3]->GetVisible() && dialog->GetSwatches()[3]->GetWidth() > 0;
    });
    E2eClickArea(main, road.window, [panel]() -> CArea2* { return panel()->GetDialogColour()->GetSwatches()[3]; });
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
            if (panel()->GetDialogColour() != nullptr || E2eDimmerLevel() != 1.0f || !E2eRoadColour(road.picked) ||
                road.picked == CColour8(0, 0, 0, 255)) {
                return false;
            }
            // Mixed with a fifth of white, then in its on-screen form.
            CColour16 mixed(road.picked);
            mixed *= 0.8f;
            mixed += CColour16(CColour8(51, 51, 51, 255));
            const CColour8 want = mixed.GetRenderRGBCWAU();
            for (unsigned i = 0; i < 2; ++i) {
                CBlockFixture* tile = E2eFixtureTile(i);
                CBlockAttribute* dimmer =
                    tile == nullptr || tile->GetAttributeTiles().empty() ? nullptr : tile->GetAttributeTiles().front();
                if (dimmer == nullptr || dimmer->GetAttribute() != atDimmer) {
                    return false;
                }
                const COrvelImage& picture = dimmer->GetValuePicture();
                if (picture.GetWidth() < 4 || picture.GetHeight() < 4) {
                    return false;
                }
                // The top row is lit only by a full bar.
                const CColour8 top = picture.GetPixel(1u, 1u);
                seen = "tile " + std::to_string(i) + " top " + std::to_string(top.GetRed()) + "," +
                       std::to_string(top.GetGreen()) + "," + std::to_string(top.GetBlue()) + " want " +
                       std::to_string(want.GetRed()) + "," + std::to_string(want.GetGreen()) + "," +
                       std::to_string(want.GetBlue());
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
    main.WaitFor("road 7: fader 1's level", [&down] {
        down = E2eMain()->GetRoot()->GetDashboardBankFader()->GetItem(0)->GetLevel(dplIntensity) == 0.0f;
        return true;
    });
    // Whatever the checks before left it at, fader 1 starts at 0.
    if (!down) {
        E2eDragFader(main, road.window, &E2eStripFader, false);
        main.WaitFor("road 7: fader 1 dragged to 0", [] {
            return E2eMain()->GetRoot()->GetDashboardBankFader()->GetItem(0)->GetLevel(dplIntensity) == 0.0f;
        });
    }
    E2eClickProgrammerButton(main, road.window, dpbRecord);
    E2eClickArea(main, road.window, &E2eStripArrow);
    int held = 0;
    main.WaitFor(
        "road 7: fader playback 1 takes a cuelist of one cue holding both fixtures' Dimmer and Colour RGB; "
        "Record goes out; tile 1 shows the cuelist's label",
        [&held] {
            CCuelist* cuelist = E2eStripCuelist();
            const CCue* cue = cuelist == nullptr || cuelist->GetCountCue() != 1 ? nullptr : cuelist->GetItemCue(0);
            std::vector<const CFixtureSub*> subs;
            for (unsigned i = 0; cue != nullptr && i < cue->GetCount(); ++i) {
                const CCueStream* stream = cue->GetItem(i);
                if (stream->GetItemAttribute(atDimmer) != nullptr && stream->GetItemAttribute(atColourRgb) != nullptr) {
                    subs.push_back(stream->GetFixtureSub());
                }
            }
            const bool recorded =
                cue != nullptr && subs.size() == 2 && subs[0] != subs[1] && !cuelist->GetLabel().empty() &&
                !E2eMain()->GetRoot()->GetDashboardProgrammer()->GetOn(dpbRecord) && E2eRecordQuestion() == nullptr &&
                E2eTile()->GetTopLabel()->GetLabel() == cuelist->GetLabel();
            return E2eStaysFor(held, 5, recorded);
        });
}

// Step 8: "clear" on the command line.
void E2eRoadClear(CE2eMainThread& main, SE2eRoad& road) {
    E2eRun("timeout 60 xdotool type --window " + road.window + " clear");
    // Nothing typed before (the address dialog's digits) shares its line.
    main.WaitFor("road 8: clear, and only clear, shows on the command line's bottom row", [] {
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
                road.bytes[0] = E2eRoadBytes();
                seen = E2eBytesText(road.bytes[0]);
                const std::vector<unsigned char>& b = road.bytes[0];
                return CApp2::GetEngine()->GetProgrammer()->GetCount() == 0 && b.size() == 10 &&
                       std::all_of(b.begin(), b.begin() + 4, [](unsigned char v) { return v == 0; }) &&
                       std::all_of(b.begin() + 5, b.begin() + 9, [](unsigned char v) { return v == 0; }) &&
                       b[4] == b[9];
            })) {
        std::printf("seen %s\n", seen.c_str());
    }
    road.seen[0] = E2eWallClock();
    std::printf("road 8: channels 101 to 110: %s\n", seen.c_str());
}

// A peer's look at the output once step 9's fade has run: the command
// LANTARA_E2E_ROAD_PLAYED names (scripts/interop's olad fetch) gets the ten
// bytes as its last argument, comma separated; its failure fails the step.
void E2eRoadPlayed(CE2eMainThread& main, const std::vector<unsigned char>& bytes) {
    const char* command = std::getenv("LANTARA_E2E_ROAD_PLAYED");
    if (command == nullptr || *command == '\0') {
        return;
    }
    std::string text = E2eBytesText(bytes);
    std::replace(text.begin(), text.end(), ' ', ',');
    if (std::system((std::string(command) + " " + text).c_str()) != 0) {
        main.Fail("road 9: the peer sees channels 101 to 110 at " + text);
    } else {
        std::printf("ok     road 9: the peer sees channels 101 to 110 at %s\n", text.c_str());
    }
}

// Steps 9 and 10: fader 1 up and Go, then the fader down.
void E2eRoadPlay(CE2eMainThread& main, SE2eRoad& road) {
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
    const auto played = [&road](const std::vector<unsigned char>& b, unsigned char dimmer) {
        const CColour8& c = road.picked;
        return b.size() == 10 && b[0] == dimmer && b[5] == dimmer && b[1] == c.GetRed() && b[2] == c.GetGreen() &&
               b[3] == c.GetBlue() && b[6] == c.GetRed() && b[7] == c.GetGreen() && b[8] == c.GetBlue();
    };
    if (!main.WaitFor("road 9: after the fade 101 and 106 are 255, 102 to 104 and 107 to 109 the picked colour", [&] {
            road.bytes[1] = E2eRoadBytes();
            seen = E2eBytesText(road.bytes[1]);
            return played(road.bytes[1], 255);
        })) {
        std::printf("seen %s\n", seen.c_str());
    }
    road.seen[1] = E2eWallClock();
    E2eRoadShot(road, "road-playing");
    std::printf("road 9: channels 101 to 110: %s\n", seen.c_str());
    E2eRoadPlayed(main, road.bytes[1]);
    E2eDragFader(main, road.window, &E2eStripFader, false);
    if (!main.WaitFor("road 10: fader 1 dragged to 0: 101 and 106 fall to 0 while the cue keeps playing", [&] {
            road.bytes[2] = E2eRoadBytes();
            seen = E2eBytesText(road.bytes[2]);
            CCuelist* cuelist = E2eStripCuelist();
            seen += cuelist == nullptr ? std::string(" no cuelist")
                                       : " state " + std::to_string(cuelist->GetState()) + " cue " +
                                             std::to_string(cuelist->GetCueIndex());
            // Its fade over, the cue halts (paused) and stays the one shown.
            return played(road.bytes[2], 0) && cuelist != nullptr && cuelist->GetCueIndex() == 0 &&
                   (cuelist->GetState() == psPlaying || cuelist->GetState() == psPaused);
        })) {
        std::printf("seen %s\n", seen.c_str());
    }
    road.seen[2] = E2eWallClock();
    std::printf("road 10: channels 101 to 110: %s\n", seen.c_str());
}

// The captured ArtDmx of universe 0 to the road's address, port 6454: each
// packet's time and its channels.
std::vector<std::pair<double, std::vector<unsigned char>>> E2eCapturedArtDmx(const std::string& file) {
    std::vector<std::pair<double, std::vector<unsigned char>>> packets;
    const std::string text =
        TestChildRun({"tshark", "-r", file, "-Y",
                      "artnet.output.universe == 0 && ip.dst == " + E2eRoadIp() + " && udp.dstport == 6454", "-T",
                      "fields", "-e", "frame.time_epoch", "-e", "dmx_chan.data_filter"});
    for (const std::string& line : TestChildLines(text)) {
        const std::size_t tab = line.find('\t');
        if (tab == std::string::npos) {
            continue;
        }
        std::vector<unsigned char> channels;
        std::string hex;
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
    if (!TestChildLines(TestChildRun({"tshark", "-r", file, "-Y", "_ws.malformed"})).empty()) {
        main.Fail("road: tshark finds no malformed packet");
    }
    const auto packets = E2eCapturedArtDmx(file);
    using TTen = std::vector<unsigned char>;
    const auto dark = [](const TTen& ten, const TTen&) {
        return std::all_of(ten.begin(), ten.begin() + 4, [](unsigned char v) { return v == 0; }) &&
               std::all_of(ten.begin() + 5, ten.begin() + 9, [](unsigned char v) { return v == 0; });
    };
    const auto same = [](const TTen& ten, const TTen& want) { return ten == want; };
    const auto faded = [](const TTen& ten, const TTen&) { return ten[0] == 0 && ten[5] == 0; };
    const struct {
        const char* name;
        std::function<bool(const TTen&, const TTen&)> holds;
    } steps[] = {{"road 8: an ArtDmx after it has 101 to 104 and 106 to 109 at 0", dark},
                 {"road 9: an ArtDmx after it has the engine universe's bytes at 101 to 110", same},
                 {"road 10: an ArtDmx after it has 101 and 106 at 0", faded}};
    for (unsigned step = 0; step < 3; ++step) {
        const TTen& want = road.bytes[step];
        TTen found;
        for (const auto& [time, channels] : packets) {
            if (time >= road.seen[step] && channels.size() >= 110 && want.size() == 10) {
                const TTen ten(channels.begin() + 100, channels.begin() + 110);
                if (steps[step].holds(ten, want)) {
                    found = ten;
                    break;
                }
            }
        }
        if (found.empty()) {
            main.Fail(std::string(steps[step].name) + " (" + std::to_string(packets.size()) + " ArtDmx captured)");
        } else {
            std::printf("ok     %s: %s\n", steps[step].name, E2eBytesText(found).c_str());
        }
    }
}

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

void E2eChecksOperatorRoad(CE2eMainThread& main, const std::string& window) {
    SE2eRoad road;
    road.window = window;
    const std::string file = (std::filesystem::path(std::getenv("HOME")) / "road-artnet.pcapng").string();
    std::unique_ptr<CTestCapture> capture;
    if (std::system("command -v tshark > /dev/null 2>&1") == 0) {
        capture = std::make_unique<CTestCapture>(file, uint16_t{6454});
        if (!capture->Started() || !capture->WaitCapturing()) {
            main.Fail("road: tshark captures on lo");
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
            const auto packets = E2eCapturedArtDmx(file);
            if (std::any_of(packets.begin(), packets.end(), [&road](const auto& packet) {
                    return packet.first >= road.seen[2] && packet.second.size() >= 110 && packet.second[100] == 0 &&
                           packet.second[105] == 0;
                })) {
                break;
            }
            int frames = 0;
            main.WaitFor("road: tshark takes the output after step 10", [&frames] { return ++frames > 20; });
        }
        capture->StopAfter(1);
        E2eRoadWire(main, road, file);
    }
    g_e2e_road_done = true;
}

const TiXmlElement* E2eXmlChild(const TiXmlElement* parent, const char* name) {
    return parent == nullptr ? nullptr : parent->FirstChildElement(name);
}

std::string E2eXmlAttribute(const TiXmlElement* element, const char* name) {
    const char* value = element == nullptr ? nullptr : element->Attribute(name);
    return value == nullptr ? std::string() : std::string(value);
}

// After the program ended: the show the options name as last saved holds
// the road's patch, its cuelist of one cue on fader playback 1 and universe
// 1's Art-Net.
bool E2eRoadShowSaved(const std::filesystem::path& data) {
    TiXmlDocument options;
    const TiXmlElement* named = nullptr;
    if (options.LoadFile((data / "options.xml").string().c_str())) {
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
    const std::string file = named != nullptr && named->GetText() != nullptr ? named->GetText() : "";
    TiXmlDocument document;
    const TiXmlElement* show = !file.empty() && document.LoadFile(file.c_str()) ? document.RootElement() : nullptr;
    std::vector<std::string> addresses;
    for (const TiXmlElement* fixture = E2eXmlChild(E2eXmlChild(show, "fixtures"), "fixture"); fixture != nullptr;
         fixture = fixture->NextSiblingElement("fixture")) {
        addresses.push_back(E2eXmlAttribute(fixture, "model") + "@" + E2eXmlAttribute(fixture, "address"));
    }
    const TiXmlElement* cuelist = E2eXmlChild(E2eXmlChild(show, "cuelists"), "cuelist");
    const TiXmlElement* cue = E2eXmlChild(E2eXmlChild(cuelist, "cues"), "cue");
    unsigned streams = 0;
    for (const TiXmlElement* stream = E2eXmlChild(cue, "stream"); stream != nullptr;
         stream = stream->NextSiblingElement("stream")) {
        ++streams;
    }
    const TiXmlElement* playback =
        E2eXmlChild(E2eXmlChild(E2eXmlChild(E2eXmlChild(show, "playbacks"), "faders"), "bank"), "playback");
    const TiXmlElement* universe = E2eXmlChild(E2eXmlChild(show, "universes"), "universe");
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

// F12, F2: the communication options. The OSC server moved to 9000 through
// the port dialog; an OSC and a UDP forward entry added, edited and switched
// on, with oscdump and a python3 socket receiving what the servers pass on;
// the timecode source chosen.
void E2eChecksOptionsComm(CE2eMainThread& main, const std::string& window) {
    using W = CWindowOptionsComm;
    using P = CWindowOptionsCommOsc;
    static const auto comm = [] { return dynamic_cast<W*>(E2eMain()->GetDisplay()->GetScreenOfWindow(W::c_window)); };
    static const auto page = [] { return comm()->GetOscPage(); };
    E2eKey(window, "F12");
    main.WaitFor("F12 lights Options", [] { return E2eMain()->GetRoot()->GetDashboardDisplay()->GetOn(ddbOptions); });
    E2eKey(window, "F2");
    main.WaitFor("F2 shows the communication options with the MIDI page",
                 [] { return comm() != nullptr && comm()->GetVisible() && comm()->GetPage(W::pgMidi)->GetVisible(); });
    E2eClickArea(main, window, [] { return static_cast<CArea2*>(comm()->GetButton(W::pgOsc)); });
    main.WaitFor("OSC & UDP shows the page with both servers' ports", [] {
        return page()->GetVisible() && !comm()->GetPage(W::pgMidi)->GetVisible() &&
               page()->GetPortField(P::poOsc)->GetText() ==
                   std::to_string(CApp2::GetEngine()->GetOscManager()->GetPort()) &&
               page()->GetPortField(P::poUdp)->GetText() ==
                   std::to_string(CApp2::GetEngine()->GetUdpManager()->GetPort());
    });

    E2eClickArea(main, window, [] { return static_cast<CArea2*>(page()->GetChangeButton(P::poOsc)); });
    main.WaitFor("Change beside the OSC port opens the number dialog", [] {
        return page()->GetPortDialog(P::poOsc) != nullptr && page()->GetPortDialog(P::poOsc)->GetVisible();
    });
    E2eRun("timeout 60 xdotool type --window " + window + " 9000");
    E2eKey(window, "Return");
    main.WaitFor("9000 and Return: the engine's OSC server listens on 9000 and the field reads 9000", [] {
        return CApp2::GetEngine()->GetOscManager()->GetPort() == 9000 && page()->GetPortDialog(P::poOsc) == nullptr &&
               page()->GetPortField(P::poOsc)->GetText() == "9000";
    });
    // Sent again now and then: the server may still be reopening its socket.
    int frames = 0;
    main.WaitFor("an oscsend to 9000 shows in the OSC monitor's In list", [&frames] {
        if (frames++ % 40 == 0) {
            E2eRun("(timeout 10 oscsend 127.0.0.1 9000 /e2e/port i 1 > /dev/null 2>&1 &)");
        }
        CPrxOscManager* osc = E2eMain()->GetRoot()->GetOscManager();
        return osc->GetCountMonitorIn() > 0 && osc->GetItemMonitorIn(0).GetUri() == "/e2e/port";
    });

    const std::filesystem::path home = std::getenv("HOME");
    const struct {
        P::TList list;
        const char* entry;
        const char* what;
    } forwards[] = {{P::liOsc, "127.0.0.1:9001", "OSC"}, {P::liUdp, "127.0.0.1:7001", "UDP"}};
    for (const auto& forward : forwards) {
        const P::TList list = forward.list;
        const std::string what = forward.what;
        E2eClickArea(main, window, [list] { return static_cast<CArea2*>(page()->GetPlusButton(list)); });
        main.WaitFor("plus beside the " + what + " list adds the engine's 0.0.0.0:0", [list] {
            COptions* options = CApp2::GetEngine()->GetOptions();
            const unsigned count = list == P::liOsc ? options->GetCountForwardOsc() : options->GetCountForwardUdp();
            return count == 1 && page()->GetList(list)->GetRows() == 1;
        });
        CPoint row;
        main.WaitFor("find the " + what + " list's entry", [&row, list] {
            CAreaGrid* grid = page()->GetList(list);
            const CRect rect = grid->GetRectAbsolute();
            row = CPoint(rect.GetLeft() + static_cast<int>(rect.GetWidth()) / 2,
                         rect.GetTop() + static_cast<int>(grid->GetCaptionHeight()) + 2 + grid->GetRowHeight() / 2);
            return grid->GetVisible();
        });
        E2eDoubleClickAt(window, row);
        main.WaitFor("a double click on the entry opens its IP dialog", [list] {
            return page()->GetIpDialog(list) != nullptr && page()->GetIpDialog(list)->GetVisible() &&
                   page()->GetSelected(list) == 0;
        });
        E2eRun("timeout 60 xdotool type --window " + window + " " + forward.entry);
        main.WaitFor("the typed address enables OK",
                     [list] { return page()->GetIpDialog(list)->GetOkButton()->GetEnabled(); });
        E2eKey(window, "Return");
        const std::string entry = forward.entry;
        main.WaitFor("Return stores " + entry + " in the engine's " + what + " list", [list, entry] {
            COptions* options = CApp2::GetEngine()->GetOptions();
            const CIpAddress stored = list == P::liOsc ? options->GetForwardOsc(0u) : options->GetForwardUdp(0u);
            std::string text;
            CColour8 colour;
            bool selected = false;
            std::vector<COrvelImage> icons;
            page()->OnGetCell(page()->GetList(list), 0, 0, text, colour, selected, icons);
            return stored.GetString() == entry && page()->GetIpDialog(list) == nullptr && text == entry;
        });
        E2eClickCheck(main, window, [list] { return page()->GetForwardBox(list); });
        main.WaitFor("Forward ticked turns the engine's " + what + " forwarding on", [list] {
            COptions* options = CApp2::GetEngine()->GetOptions();
            return (list == P::liOsc ? options->GetForwardOsc() : options->GetForwardUdp()) &&
                   page()->GetForwardBox(list)->GetOn();
        });
    }

    const std::string dump = (home / "comm-oscdump.txt").string();
    E2eRun("(timeout 60 oscdump -L 9001 > '" + dump + "' 2>&1 &)");
    frames = 0;
    main.WaitFor("oscdump on 9001 prints the message sent to 9000, and the OSC monitor lists it as sent",
                 [&frames, &dump] {
                     if (frames++ % 40 == 0) {
                         E2eRun("(timeout 10 oscsend 127.0.0.1 9000 /e2e/forward i 7 > /dev/null 2>&1 &)");
                     }
                     std::ifstream in(dump);
                     const std::string printed((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
                     CPrxOscManager* osc = E2eMain()->GetRoot()->GetOscManager();
                     return printed.find("/e2e/forward i 7") != std::string::npos && osc->GetCountMonitorOut() > 0 &&
                            osc->GetItemMonitorOut(0).GetUri() == "/e2e/forward";
                 });
    const std::string received = (home / "comm-udp.txt").string();
    E2eRun("(timeout 60 python3 -c \"import socket,sys\ns=socket.socket(socket.AF_INET,socket.SOCK_DGRAM)\n"
           "s.bind(('127.0.0.1',7001))\nwhile True:\n    d=s.recv(256)\n    f=open(sys.argv[1],'ab')\n"
           "    f.write(d+b'\\n')\n    f.close()\n\" '" +
           received + "' > /dev/null 2>&1 &)");
    frames = 0;
    main.WaitFor("a python3 socket on 7001 receives the text bash sent to 7000", [&frames, &received] {
        if (frames++ % 40 == 0) {
            E2eRun("bash -c 'printf e2e-udp > /dev/udp/127.0.0.1/7000'");
        }
        std::ifstream in(received);
        const std::string got((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        return got.find("e2e-udp") != std::string::npos;
    });

    E2eClickArea(main, window, [] { return static_cast<CArea2*>(comm()->GetButton(W::pgTimecode)); });
    main.WaitFor("Timecode shows the timecode page alone",
                 [] { return comm()->GetTimecodePage()->GetVisible() && !page()->GetVisible(); });
    E2eClickArea(main, window,
                 [] { return static_cast<CArea2*>(comm()->GetTimecodePage()->GetGroup()->GetButton(2)); });
    main.WaitFor("MTC: the engine's timecode manager reports source 2 and the button stays lit", [] {
        return CApp2::GetEngine()->GetTimecodeManager()->GetSource() == tsMtc &&
               E2eMain()->GetRoot()->GetTimecodeManager()->GetSource() == tsMtc &&
               comm()->GetTimecodePage()->GetGroup()->GetButton(2)->GetOn();
    });
}

template <class TPage> TPage* E2eMonitorPage() {
    return dynamic_cast<TPage*>(E2eMain()->GetDisplay()->GetScreenOfWindow(TPage::c_window));
}

// The text of a monitor's cell as its grid would paint it.
std::string E2eMonitorCell(CViewMonitorItem* monitor, CAreaGrid* grid, unsigned column, unsigned row,
                           CColour8* colour = nullptr) {
    std::string text;
    CColour8 shown = grid != nullptr ? grid->GetColourFont() : CColour8();
    bool selected = false;
    std::vector<COrvelImage> images;
    if (monitor != nullptr && grid != nullptr) {
        monitor->OnGetCell(grid, column, row, text, shown, selected, images);
    }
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
    main.WaitFor("F9 and F4 show the network page with the OSC monitor", [] {
        CViewMonitorNetwork* page = E2eMonitorPage<CViewMonitorNetwork>();
        return page != nullptr && page->GetVisible() && page->GetOsc() != nullptr &&
               page->GetOsc()->GetSideGrid(true) != nullptr && page->GetOsc()->GetSideGrid(false) != nullptr;
    });
    // Earlier checks left rows and may have moved the servers off their
    // default ports.
    E2eClickArea(main, window,
                 [] { return E2eMonitorPage<CViewMonitorNetwork>()->GetButton(CViewMonitor::c_index_clear); });
    unsigned osc_port = 0;
    unsigned udp_port = 0;
    main.WaitFor("Clear empties the OSC monitor's lists", [&osc_port, &udp_port] {
        CViewMonitorOsc* osc = E2eMonitorPage<CViewMonitorNetwork>()->GetOsc();
        osc_port = CApp2::GetEngine()->GetOscManager()->GetPort();
        udp_port = CApp2::GetEngine()->GetUdpManager()->GetPort();
        return osc->GetSideGrid(true)->GetRows() == 0 && osc->GetSideGrid(false)->GetRows() == 0;
    });
    E2eRun("timeout 30 oscsend 127.0.0.1 " + std::to_string(osc_port) + " /lantara/fader/1 f 0.75");
    main.WaitFor("oscsend gives one OSC In row: its sender, address, type Float and 0.75", [] {
        CViewMonitorOsc* osc = E2eMonitorPage<CViewMonitorNetwork>()->GetOsc();
        CAreaGrid* in = osc->GetSideGrid(true);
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
    main.WaitFor("Clear empties the UDP monitor left by earlier checks", [] {
        return CApp2::GetEngine()->GetUdpManager()->GetCountMonitorIn() == 0 &&
               E2eMonitorPage<CViewMonitorNetwork>()->GetUdp()->GetInputGrid()->GetRows() == 0;
    });
    E2eRun("bash -c 'printf \"GO 1\\n\" > /dev/udp/127.0.0.1/" + std::to_string(udp_port) + "'");
    main.WaitFor("bash's /dev/udp gives one UDP In row from 127.0.0.1 with GO 1", [] {
        CViewMonitorUdp* udp = E2eMonitorPage<CViewMonitorNetwork>()->GetUdp();
        CAreaGrid* in = udp->GetInputGrid();
        return in->GetRows() == 1 && E2eMonitorCell(udp, in, 1, 0).rfind("127.0.0.1:", 0) == 0 &&
               E2eMonitorCell(udp, in, 2, 0) == "GO 1";
    });
    E2eClickArea(main, window,
                 [] { return E2eMonitorPage<CViewMonitorNetwork>()->GetButton(CViewMonitor::c_index_clear); });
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
    E2eClickArea(main, window,
                 [] { return E2eMonitorPage<CViewMonitorNetwork>()->GetArtNet()->GetSubnets()->GetItem(1); });
    E2eClickArea(main, window,
                 [] { return E2eMonitorPage<CViewMonitorNetwork>()->GetArtNet()->GetUniverses()->GetItem(2); });
    main.WaitFor("sub-net 1 and universe 2 monitor sub-uni 0x12",
                 [] { return E2eMain()->GetRoot()->GetArtNetManager()->GetMonitorUniverse() == 0x12; });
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
            if (engine->GetChannel(0x12, static_cast<unsigned short>(c)) != c % 256 || shown.value != c % 256) {
                return false;
            }
        }
        return channels->GetCell(5)->GetValue().highlight != 0;
    });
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
    CSimDevice* bramble = nullptr;
    if (g_e2e_simulator == nullptr || g_e2e_simulator->AddDevice(dtTrellis, "127.0.0.22") == nullptr ||
        (bramble = g_e2e_simulator->AddDevice(dtBramble2, "127.0.0.23")) == nullptr) {
        main.Fail("the device simulator answers on 127.0.0.22 and 127.0.0.23");
        return;
    }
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
    const CSimPayload inputs = CSimPayload::Gpi({0, 0, 1, 0, 0, 0, 0, 0});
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
    const CPrxCuelist* mirror = E2eMain()->GetRoot()->GetCueManager()->GetItem(std::string("Cue Copy"));
    const CPrxCue* cue = mirror != nullptr ? mirror->GetItemCue(index) : nullptr;
    const CPrxCueStream* stream = cue != nullptr && cue->GetCount() == 1 ? cue->GetItem(0) : nullptr;
    return stream != nullptr && stream->GetCount() == 2 && stream->GetItem(0)->GetFadeOut() == CTime(2.5) &&
           stream->GetItem(1)->GetPaletteIndex() == 1 && cue->GetAction()->GetCount() == 1;
}

CCuelist* E2eCueCopyList() {
    CEngine* engine = CApp2::GetEngine();
    return engine == nullptr ? nullptr : engine->GetCueManager()->GetItem(std::string("Cue Copy"));
}

// The cue elements of the cuelist "Cue Copy" in a saved show, numbers left
// out; empty when the file cannot be read yet.
std::vector<std::string> E2eCueCopySaved(const std::filesystem::path& file) {
    std::vector<std::string> cues;
    TiXmlDocument document;
    if (!document.LoadFile(file.string().c_str()) || document.RootElement() == nullptr) {
        return cues;
    }
    std::function<const TiXmlElement*(const TiXmlElement*)> find = [&find](const TiXmlElement* element) {
        for (const TiXmlElement* child = element->FirstChildElement(); child != nullptr;
             child = child->NextSiblingElement()) {
            const char* label = child->Attribute("label");
            if (child->ValueStr() == "cuelist" && label != nullptr && std::string(label) == "Cue Copy") {
                return child;
            }
            if (const TiXmlElement* found = find(child)) {
                return found;
            }
        }
        return static_cast<const TiXmlElement*>(nullptr);
    };
    const TiXmlElement* cuelist = find(document.RootElement());
    const TiXmlElement* list = cuelist != nullptr ? cuelist->FirstChildElement("cues") : nullptr;
    for (const TiXmlElement* cue = list != nullptr ? list->FirstChildElement("cue") : nullptr; cue != nullptr;
         cue = cue->NextSiblingElement("cue")) {
        TiXmlElement copy(*cue);
        copy.RemoveAttribute("number");
        TiXmlPrinter printer;
        copy.Accept(&printer);
        cues.push_back(printer.CStr());
    }
    return cues;
}

void E2eChecksCueCopy(CE2eMainThread& main, const std::string& window,
                      const std::function<void()>& shot = std::function<void()>()) {
    int step = 0;
    main.WaitFor("a cuelist whose cue 1 has change times, a palette and a cue-action task", [&step] {
        CProxyLantara* root = E2eMain()->GetRoot();
        CPrxCuelist* mirror = root->GetCueManager()->GetItem(std::string("Cue Copy"));
        if (step == 0) {
            root->GetCueManager()->Add(-1, "Cue Copy");
            step = 1;
        } else if (step == 1 && mirror != nullptr) {
            const int list = mirror->GetIndex();
            CCmdMacro macro;
            const auto add = [&macro](TCmdRecepient recipient, TCmdCommand command, std::initializer_list<int> path,
                                      const CArg& first, const CArg& second = CArg()) {
                CCmdItem item(recipient, command);
                unsigned level = 0;
                for (int index : path) {
                    item.SetIndex(level++, index);
                }
                item.SetArgument1(first);
                item.SetArgument2(second);
                macro.Add(item);
            };
            add(TCmdRecepient::CueList, TCmdCommand::AddTarget, {list}, CArg(std::string("Copy Spot")));
            add(TCmdRecepient::CueList, TCmdCommand::Add, {list, -1}, CArg(false));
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
            root->GetSelectionCuelist()->Set(mirror);
            root->GetDashboardDisplay()->AddWindow(ddwCuelist);
            step = 2;
        }
        // Copied from the mirrors: they must hold what the engine holds. The
        // window may still show the targets of a cuelist before.
        CWindowCuelist* shown = E2eCueCopyWindow();
        if (step == 2 && shown != nullptr && shown->GetMode() != vclmCues) {
            bool handled = false;
            shown->OnKeyDown(CWindowCuelist::c_key_tab, handled);
        }
        return step == 2 && E2eCueCopyMirrored(0) && shown != nullptr && shown->GetVisible() &&
               shown->GetCuelist() == mirror && shown->GetGridCues()->GetRows() == 1;
    });
    const auto cue_row = [](int row) {
        return [row] {
            CWindowCuelist* shown = E2eCueCopyWindow();
            return std::pair<CAreaGrid*, int>(shown == nullptr ? nullptr : shown->GetGridCues(), row);
        };
    };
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
    main.WaitFor("the clipboard emptied, Paste dark", [&paste_lit] {
        g_clipboard->Clear();
        return !paste_lit();
    });
    E2eClickGridRow(main, window, "cue 1 of Cue Copy", cue_row(0));
    main.WaitFor("a click on cue 1 selects it", [&selected] { return selected(0); });
    E2eClickArea(main, window, key(CAreaClipboard::ckCopy));
    main.WaitFor("Copy on the clipboard panel puts cue 1 on the clipboard and lights Paste",
                 [&paste_lit] { return paste_lit() && g_clipboard->GetCount() == 1 && g_clipboard->Contains(ctCue); });
    E2eClickArea(main, window, key(CAreaClipboard::ckPaste));
    main.WaitFor("Paste gives the engine's cuelist a cue 2, shown as a row", [] {
        const CCuelist* cuelist = E2eCueCopyList();
        CWindowCuelist* shown = E2eCueCopyWindow();
        return cuelist != nullptr && cuelist->GetCountCue() == 2 && shown != nullptr &&
               shown->GetGridCues()->GetRows() == 2 && E2eCueCopyMirrored(1);
    });
    if (shot) {
        shot();
    }
    const std::filesystem::path home = std::getenv("HOME");
    const auto same_as_cue_1 = [&main, &home](const std::string& name, const std::string& what) {
        const std::filesystem::path file = home / name;
        main.WaitFor("the show saved as " + name, [&file] {
            E2eMain()->GetRoot()->GetFileManager()->SaveAs(file);
            return true;
        });
        std::vector<std::string> cues;
        main.WaitFor(what, [&] {
            cues = E2eCueCopySaved(file);
            return cues.size() == 2 && cues[0] == cues[1] && cues[0].find("palette=\"1\"") != std::string::npos &&
                   cues[0].find("<action") != std::string::npos;
        });
        // The own times are no part of the show file.
        main.WaitFor("cue 2's change has cue 1's own times", [] {
            const CCuelist* cuelist = E2eCueCopyList();
            const CCue* cue = cuelist != nullptr ? cuelist->GetItemCue(1) : nullptr;
            const CCueStream* stream = cue != nullptr ? cue->GetItem(0u) : nullptr;
            const CCueChange* change = stream != nullptr ? stream->GetItem(0u) : nullptr;
            return change != nullptr && change->GetOwnDelay() == CTime(0.5) && change->GetOwnFadeIn() == CTime(1.5) &&
                   change->GetOwnFadeOut() == CTime(2.5);
        });
    };
    same_as_cue_1("e2ecuecopy1.xml", "the saved cue 2 equals cue 1 but for its number");
    E2eClickGridRow(main, window, "cue 2 of Cue Copy", cue_row(1));
    main.WaitFor("a click on cue 2 selects it", [&selected] { return selected(1); });
    E2eClickArea(main, window, key(CAreaClipboard::ckCut));
    main.WaitFor("Cut of cue 2 removes it from the engine's cuelist", [] {
        const CCuelist* cuelist = E2eCueCopyList();
        CWindowCuelist* shown = E2eCueCopyWindow();
        return cuelist != nullptr && cuelist->GetCountCue() == 1 && shown != nullptr &&
               shown->GetGridCues()->GetRows() == 1 && g_clipboard->Contains(ctCue);
    });
    E2eClickArea(main, window, key(CAreaClipboard::ckPaste));
    main.WaitFor("Paste brings cue 2 back", [] {
        const CCuelist* cuelist = E2eCueCopyList();
        return cuelist != nullptr && cuelist->GetCountCue() == 2;
    });
    same_as_cue_1("e2ecuecopy2.xml", "the cue pasted back equals cue 1 but for its number");
    main.WaitFor("the cuelist window closed", [] {
        E2eMain()->GetRoot()->GetDashboardDisplay()->Close();
        return true;
    });
}

// The built-in OSC remote from outside: with two fader banks in the show,
// oscsend to the engine's OSC port moves fader 1 of the fader bank and
// pages the bank. `shot`, when given, takes the console after each step.
void E2eChecksOscRemoteConsole(CE2eMainThread& main, const std::function<void(const std::string&)>& shot = {}) {
    // Each request waits for the engine's answer to the one before, so that
    // a slow reply never turns into a second bank or a second page.
    int added = -1;
    int pressed = -1;
    main.WaitFor("the show holds two fader banks and the fader bank shows its first page", [&added, &pressed] {
        CProxyLantara* root = E2eMain()->GetRoot();
        CPrxPlaybackManager* banks = root->GetPlaybackManager();
        CPrxDashboardBank* bank = root->GetDashboardBankFader();
        const int count = static_cast<int>(banks->GetCount(ptFader));
        const int page = static_cast<int>(bank->GetPage());
        if (count < 2 && added != count) {
            banks->Add(ptFader);
            added = count;
        } else if (count >= 2 && page != 0 && pressed != page) {
            bank->SetDown(dbbUp, true);
            bank->SetDown(dbbUp, false);
            pressed = page;
        }
        return count >= 2 && page == 0 && CApp2::GetEngine()->GetDashboardBankFader()->GetPage() == 0 &&
               E2eMain()->GetBankFader()->GetDisplay()->GetLabel()->GetLabel().rfind("1:", 0) == 0;
    });
    if (shot) {
        shot("banks");
    }
    const std::string send = "timeout 10 oscsend 127.0.0.1 " +
                             std::to_string(CApp2::GetEngine()->GetOscManager()->GetPort()) + " /playback-fader/";
    // The same level sent again now and then changes nothing once it holds.
    int frames = 0;
    main.WaitFor(
        "oscsend level-primair1 f 0.5: fader 1 of the fader bank and the engine's strip 1 hold 0.5", [&frames, &send] {
            if (frames++ % 40 == 0) {
                E2eRun("(" + send + "level-primair1 f 0.5 > /dev/null 2>&1 &)");
            }
            const auto half = [](float level) { return std::fabs(level - 0.5f) < 1e-4f; };
            CAreaPlaybackFader* fader = E2eMain()->GetBankFader()->GetFader(0);
            return fader != nullptr && fader->GetPlayback() != nullptr &&
                   half(fader->GetPlayback()->GetLevel(dplIntensity)) && half(fader->GetFader()->GetLevelPaint()) &&
                   half(CApp2::GetEngine()->GetDashboardBankFader()->GetItem(0)->GetLevel(dplIntensity));
        });
    if (shot) {
        shot("level");
    }
    // Sent once, in order: a second press would page on.
    E2eRun("(sh -c '" + send + "bank-up T && " + send + "bank-up F' > /dev/null 2>&1 &)");
    main.WaitFor("oscsend bank-up T, then F: the display strip shows page 2 and the bank button is let go", [] {
        CAreaBankFader* faders = E2eMain()->GetBankFader();
        CDashboardBank* engine = CApp2::GetEngine()->GetDashboardBankFader();
        return E2eMain()->GetRoot()->GetDashboardBankFader()->GetPage() == 1 && engine->GetPage() == 1 &&
               !engine->GetDown(dbbUp) && faders->GetDisplay()->GetLabel()->GetLabel().rfind("2:", 0) == 0 &&
               !faders->GetBankUp()->GetDown();
    });
    if (shot) {
        shot("page");
    }
}

// The MIDI page with no MIDI port behind it: both views list the map
// library, a map is assigned, "Refresh" makes the slots again; then the
// audio page's two switches, the second also the general page's.
void E2eChecksOptionsMidiAudio(CE2eMainThread& main, const std::string& window) {
    using W = CWindowOptionsComm;
    using V = CViewOptionsMidiDevice;
    static const auto comm = [] { return dynamic_cast<W*>(E2eMain()->GetDisplay()->GetScreenOfWindow(W::c_window)); };
    static const auto view = [](unsigned slot) { return comm()->GetMidiPage()->GetView(slot); };
    static const auto text = [](unsigned slot, V::TList list, unsigned row) {
        std::string shown;
        CColour8 colour;
        bool selected = false;
        std::vector<COrvelImage> icons;
        view(slot)->OnGetCell(view(slot)->GetList(list), 0, row, shown, colour, selected, icons);
        return std::make_pair(shown, selected);
    };
    E2eKey(window, "F12");
    main.WaitFor("F12 lights Options", [] { return E2eMain()->GetRoot()->GetDashboardDisplay()->GetOn(ddbOptions); });
    E2eKey(window, "F2");
    main.WaitFor("F2 shows the communication options", [] { return comm() != nullptr && comm()->GetVisible(); });
    E2eClickArea(main, window, [] { return static_cast<CArea2*>(comm()->GetButton(W::pgMidi)); });
    main.WaitFor("MIDI shows both views with the engine's ports and the maps None and Generic", [] {
        CMidiManager* engine = CApp2::GetEngine()->GetMidiManager();
        for (unsigned slot = 0; slot < 2; ++slot) {
            if (!view(slot)->GetVisible() || view(slot)->GetDevice() == nullptr ||
                view(slot)->GetList(V::liInput)->GetRows() != engine->GetInputs().size() ||
                view(slot)->GetList(V::liOutput)->GetRows() != engine->GetOutputs().size() ||
                view(slot)->GetList(V::liMap)->GetRows() < 2 || text(slot, V::liMap, 0).first != "None" ||
                text(slot, V::liMap, 1).first != "Generic") {
                return false;
            }
        }
        return true;
    });
    E2eClickGridRow(main, window, "Generic in the maps of MIDI 1",
                    [] { return std::make_pair(view(0)->GetList(V::liMap), 1); });
    main.WaitFor("the engine's slot 0 holds the map Generic and its row is marked", [] {
        return CApp2::GetEngine()->GetMidiManager()->GetItem(0)->GetMap() == "Generic" && text(0, V::liMap, 1).second &&
               !text(0, V::liMap, 0).second;
    });
    // Only compared: a slot made again is a new object.
    const CMidiDevice* const slots[] = {CApp2::GetEngine()->GetMidiManager()->GetItem(0),
                                        CApp2::GetEngine()->GetMidiManager()->GetItem(1)};
    E2eClickArea(main, window, [] { return static_cast<CArea2*>(comm()->GetMidiPage()->GetRefreshButton()); });
    main.WaitFor("Refresh: the engine makes both slots again and the mirrors answer with their names", [&slots] {
        CMidiManager* engine = CApp2::GetEngine()->GetMidiManager();
        if (engine->GetCountDevice() != 2 || engine->GetItem(0) == slots[0] || engine->GetItem(1) == slots[1]) {
            return false;
        }
        CPrxMidiManager* mirror = E2eMain()->GetRoot()->GetMidiManager();
        return mirror->GetCountDevice() == 2 && view(0)->GetDevice() == mirror->GetItemDevice(0) &&
               mirror->GetItemDevice(0)->GetMap() == engine->GetItem(0)->GetMap() &&
               text(0, V::liMap, 0).first == "None";
    });

    E2eClickArea(main, window, [] { return static_cast<CArea2*>(comm()->GetButton(W::pgAudio)); });
    main.WaitFor("Audio shows the audio page", [] { return comm()->GetAudioPage()->GetVisible(); });
    const bool input = CApp2::GetEngine()->GetAudioInManager()->GetEnabled();
    E2eClickCheck(main, window, [] { return comm()->GetAudioPage()->GetInputBox(); });
    main.WaitFor("Enable Audio Input switches the engine's audio input", [input] {
        return CApp2::GetEngine()->GetAudioInManager()->GetEnabled() != input &&
               E2eMain()->GetRoot()->GetAudioInManager()->GetEnabled() != input &&
               comm()->GetAudioPage()->GetInputBox()->GetOn() != input;
    });
    const bool output = CApp2::GetEngine()->GetOptions()->GetAudioOutEnabled();
    E2eClickCheck(main, window, [] { return comm()->GetAudioPage()->GetOutputBox(); });
    main.WaitFor("Enable Audio Output flips the engine's option", [output] {
        return CApp2::GetEngine()->GetOptions()->GetAudioOutEnabled() != output &&
               comm()->GetAudioPage()->GetOutputBox()->GetOn() != output;
    });
    E2eKey(window, "F1");
    main.WaitFor("F1: the general page's Enable sounds shows the same state", [output] {
        CViewOptionsGeneral* general = E2eGeneralView();
        return general != nullptr && general->GetVisible() && general->GetSounds()->GetOn() != output;
    });
}

void E2eChecks(CE2eMainThread& main) {
    E2eChecksFirstStartBanks(main);
    const std::string window = E2eConsoleWindow(main);
    if (window.empty()) {
        return;
    }

    E2eRun("timeout 60 xdotool key --window " + window + " F6");
    main.WaitFor("F6 lights Playback in the display mirror and shows the bank window", [] {
        CAreaMain* root = E2eMain();
        CAreaDisplay* display = root->GetDisplay();
        if (!root->GetRoot()->GetDashboardDisplay()->GetOn(ddbPlayback)) {
            return false;
        }
        for (unsigned i = 0; i < CAreaDisplay::c_screens; ++i) {
            if (display->GetScreen(i)->GetVisible() != (display->GetScreenWindow(i) == CWindowBank::c_window)) {
                return false;
            }
        }
        return true;
    });
    main.WaitFor("the bank window shows the engine's banks: the one fader bank added, no button bank", [] {
        auto* banks = dynamic_cast<CWindowBank*>(E2eMain()->GetDisplay()->GetScreenOfWindow(CWindowBank::c_window));
        CPlaybackManager* engine = CApp2::GetEngine()->GetPlaybackManager();
        return banks != nullptr && engine->GetCount(ptFader) == 1 && engine->GetCount(ptButton) == 0 &&
               banks->GetColumn(ptFader).grid->GetRows() == 1 && banks->GetColumn(ptButton).grid->GetRows() == 0;
    });

    E2eRun("timeout 60 xdotool type --window " + window + " 1");
    main.WaitFor("a typed 1 shows on the command line's bottom row", [] {
        CAreaCommandLine* line = E2eMain()->GetMidSection()->GetCommandLine();
        const unsigned rows = line->GetCountRow();
        return rows > 0 && E2eLabelHas(line->GetRow(rows - 1), "1");
    });
    E2eRun("timeout 60 xdotool key --window " + window + " Return");
    main.WaitFor("Return puts the line into the engine's command-line history", [] {
        CAreaMain* root = E2eMain();
        if (root->GetRoot()->GetCommandLine()->GetItem(1).find('1') == std::string::npos) {
            return false;
        }
        CAreaCommandLine* line = root->GetMidSection()->GetCommandLine();
        const unsigned rows = line->GetCountRow();
        return rows > 1 && E2eLabelHas(line->GetRow(rows - 2), "1");
    });

    const CRect fader = E2eRectOf(main, [] { return static_cast<CArea2*>(E2eMain()->GetMaster()->GetFader()); });
    const int x = fader.GetLeft() + fader.GetWidth() / 2;
    const int top = fader.GetTop() + 10;
    const int bottom = fader.GetTop() + fader.GetHeight() - 10;
    const int middle = (top + bottom) / 2;
    // Grabbed at the top, where the full level's knob sits, and let go halfway.
    E2eRun("timeout 60 xdotool mousemove --window " + window + " " + std::to_string(x) + " " + std::to_string(top) +
           " mousedown 1 mousemove --window " + window + " " + std::to_string(x) + " " + std::to_string(top + 20) +
           " mousemove --window " + window + " " + std::to_string(x) + " " + std::to_string(middle) + " mouseup 1");
    main.WaitFor("dragging the grand master sets the engine's master level", [] {
        const float level = E2eMain()->GetRoot()->GetDashboardMaster()->GetLevel(dmlIntensity);
        return level > 0.2f && level < 0.8f;
    });

    E2eChecksPatchView(main, window);
    E2eChecksRecordLoad(main, window);
    E2eChecksStatus(main, window);
    E2eChecksPalette(main, window);
    E2eChecksGroup(main, window);
    E2eChecksUniverse(main, window);
    E2eChecksBanks(main, window);
    E2eChecksCuelist(main, window);
    E2eChecksCueTasks(main, window);
    E2eChecksCueActionSelected(main, window);
    E2eChecksCueCopy(main, window);
    E2eChecksDump(main);
    E2eChecksPlayback(main, window);
    E2eChecksPlaybackTile(main, window);
    E2eChecksPlaybackDialogs(main, window);
    E2eChecksProgrammerPages(main, window);
    E2eChecksProgrammerDimmer(main, window);
    E2eChecksProgrammerColour(main, window);
    E2eChecksProgrammerDialogs(main, window);
    std::string shown = window;
    E2eChecksOptions(main, shown);
    E2eChecksActionTasks(main, shown);
    E2eChecksGenerator(main, shown);
    E2eChecksMonitorOutput(main, shown);
    E2eChecksMonitorShow(main, shown);
    E2eChecksOperatorRoad(main, shown);
    E2eChecksOptionsComm(main, shown);
    E2eChecksOptionsMidiAudio(main, shown);
    E2eChecksMonitorPages(main, shown);
    E2eChecksOscRemoteConsole(main);

    E2eHoldPower(main, shown);
}

// Captures the screen's part under the window.
void E2eShot(const std::string& window, const std::filesystem::path& file) {
    E2eRun("eval \"$(xdotool getwindowgeometry --shell " + window + ")\"; import -window root -crop " +
           "\"${WIDTH}x${HEIGHT}+${X}+${Y}\" +repage '" + file.string() + "'");
    std::printf("shot %s\n", file.c_str());
}

CWindowCuelist* E2eCuelistWindow() {
    return dynamic_cast<CWindowCuelist*>(E2eMain()->GetDisplay()->GetScreenOfWindow(CWindowCuelist::c_window));
}

// The cuelist window: a cuelist of six cues, the second run by a jump
// through a 1 s delay into 2 s fades, a target that names no fixture; the
// cues view with a rectangle over the time columns, the time dialog open,
// and the targets view.
void E2eShotsCuelist(CE2eMainThread& main, const std::string& window, const std::filesystem::path& folder,
                     const std::string& tag, const std::function<void()>& settle) {
    int step = 0;
    main.WaitFor("cuelist made", [&step] {
        CProxyLantara* root = E2eMain()->GetRoot();
        CPrxCuelist* cuelist = root->GetCueManager()->GetItem(std::string("Shots"));
        if (step == 0) {
            root->GetCueManager()->Add(-1, "Shots");
            step = 1;
        } else if (step == 1 && cuelist != nullptr) {
            for (int i = 0; i < 6; ++i) {
                cuelist->AddCue(false);
            }
            cuelist->AddTarget("Nobody");
            root->GetSelectionCuelist()->Set(cuelist);
            root->GetDashboardDisplay()->AddWindow(ddwCuelist);
            step = 2;
        } else if (step == 2 && cuelist != nullptr && cuelist->GetCountCue() == 6) {
            CPrxCue* cue = cuelist->GetItemCue(1);
            cue->SetDelay(CTime(1.0));
            cue->SetFadeIn(CTime(2.0));
            cue->SetFadeOut(CTime(2.0));
            cue->SetLabel("Opening look");
            cuelist->Jump(1);
            // The third cue's action runs two tasks: its Tasks cell reads 2.
            CCmdMacro macro;
            for (const TActionTaskType type : {attPlaybackFader, attPlaybackButton}) {
                CCmdItem item(TCmdRecepient::CueAction, TCmdCommand::Add);
                item.SetIndex(cuelist->GetIndex());
                item.SetIndexSub(2);
                item.SetArgument1(CArg(static_cast<unsigned>(type)));
                macro.Add(item);
            }
            root->SendToEngine(macro);
            step = 3;
        }
        CWindowCuelist* shown = E2eCuelistWindow();
        return step == 3 && shown != nullptr && shown->GetVisible() && shown->GetCuelist() == cuelist;
    });
    (void)window;
    // Into the fade: 1.5 s after the jump.
    std::this_thread::sleep_for(1500ms);
    main.WaitFor("rectangle", [] {
        CRect rect;
        rect.Init(4, 0, 3, 3);
        E2eCuelistWindow()->GetGridCues()->SetSelectionRect(rect);
        return true;
    });
    settle();
    E2eShot(window, folder / (tag + "-cuelist.png"));
    main.WaitFor("time dialog", [] {
        E2eCuelistWindow()->OnButtonChange();
        return E2eCuelistWindow()->GetDialogTime() != nullptr;
    });
    settle();
    E2eShot(window, folder / (tag + "-cuelist-time.png"));
    main.WaitFor("targets view", [] {
        E2eCuelistWindow()->ClosePopup();
        bool handled = false;
        E2eCuelistWindow()->OnKeyDown(CWindowCuelist::c_key_tab, handled);
        return E2eCuelistWindow()->GetMode() == vclmTargets;
    });
    settle();
    E2eShot(window, folder / (tag + "-cuelist-targets.png"));
    main.WaitFor("cuelist window closed", [] {
        E2eMain()->GetRoot()->GetDashboardDisplay()->Close();
        return true;
    });
}

// The options: the general view with two languages and the sizes the
// monitor cannot show grey, the location dialog, the file page with the
// New question and the Open dialog, and the about page.
void E2eShotsOptions(CE2eMainThread& main, const std::string& window, const std::filesystem::path& folder,
                     const std::string& tag, const std::function<void()>& settle) {
    E2eKey(window, "F1");
    main.WaitFor("general options", [] {
        CViewOptionsGeneral* view = E2eGeneralView();
        return view != nullptr && view->GetVisible() && view->GetLanguageList()->GetRows() == 2;
    });
    settle();
    E2eShot(window, folder / (tag + "-options-general.png"));
    main.WaitFor("location dialog", [] {
        E2eGeneralView()->OnChange(E2eGeneralView()->GetChange(CLocationText::loLatitude));
        return E2eGeneralView()->GetDialog() != nullptr;
    });
    settle();
    E2eShot(window, folder / (tag + "-options-location.png"));
    main.WaitFor("location dialog closed", [] {
        E2eGeneralView()->ClosePopup();
        return E2eGeneralView()->GetDialog() == nullptr;
    });
    E2eKey(window, "F3");
    main.WaitFor("file page", [] { return E2eFilePage() != nullptr && E2eFilePage()->GetVisible(); });
    main.WaitFor("New question", [] {
        E2eFilePage()->OnChange(E2eFilePage()->GetNewButton());
        return E2eFilePage()->GetNewDialog() != nullptr;
    });
    settle();
    E2eShot(window, folder / (tag + "-options-file-new.png"));
    main.WaitFor("Open dialog", [] {
        E2eFilePage()->ClosePopup();
        E2eFilePage()->OnChange(E2eFilePage()->GetOpenButton());
        return E2eFilePage()->GetOpenDialog() != nullptr;
    });
    settle();
    settle();
    E2eShot(window, folder / (tag + "-options-file-open.png"));
    main.WaitFor("Open dialog closed", [] {
        E2eFilePage()->ClosePopup();
        return E2eFilePage()->GetOpenDialog() == nullptr;
    });
    E2eKey(window, "F4");
    main.WaitFor("about page", [] {
        CArea2* page = E2eMain()->GetDisplay()->GetScreenOfWindow(CWindowOptionsAbout::c_window);
        return page != nullptr && page->GetVisible();
    });
    settle();
    E2eShot(window, folder / (tag + "-options-about.png"));
}

// The communication options' MIDI page and audio page, over the ports and
// devices this machine has (none on a machine without MIDI and sound).
void E2eShotsOptionsMidiAudio(CE2eMainThread& main, const std::string& window, const std::filesystem::path& folder,
                              const std::string& tag, const std::function<void()>& settle) {
    using W = CWindowOptionsComm;
    static const auto comm = [] { return dynamic_cast<W*>(E2eMain()->GetDisplay()->GetScreenOfWindow(W::c_window)); };
    E2eKey(window, "F2");
    main.WaitFor("MIDI page", [] {
        if (comm() == nullptr || !comm()->GetVisible()) {
            return false;
        }
        comm()->OnChange(comm()->GetButton(W::pgMidi));
        return comm()->GetMidiPage()->GetVisible() && comm()->GetMidiPage()->GetView(0)->GetDevice() != nullptr;
    });
    settle();
    E2eShot(window, folder / (tag + "-options-midi.png"));
    main.WaitFor("audio page", [] {
        comm()->OnChange(comm()->GetButton(W::pgAudio));
        return comm()->GetAudioPage()->GetVisible();
    });
    settle();
    E2eShot(window, folder / (tag + "-options-audio.png"));
}

// The playback window's dialogs: the assignment dialog over two cuelists,
// the first running on fader playback 1 with two dimmers and a target that
// names no fixture, and the bundle dialog with bundles 3 and 7 in use.
void E2eShotsPlaybackDialogs(CE2eMainThread& main, const std::string& window, const std::filesystem::path& folder,
                             const std::string& tag, const std::function<void()>& settle) {
    E2ePatchDimmers(main, 2);
    int frames = 0;
    main.WaitFor("cuelists and playbacks made", [&frames] {
        CProxyLantara* root = E2eMain()->GetRoot();
        CPrxCueManager* cues = root->GetCueManager();
        CPrxPlaybackManager* banks = root->GetPlaybackManager();
        CPrxCuelist* first = cues->GetItem(std::string("Chase 01"));
        CPrxPlayback* one = banks->GetItemPlayback(ptFader, 0);
        CPrxPlayback* two = banks->GetItemPlayback(ptFader, 1);
        if (frames++ % 25 != 0) {
        } else if (banks->GetCount(ptFader) == 0) {
            banks->Add(ptFader);
        } else if (first == nullptr) {
            cues->Add(-1, "Chase 01");
            cues->Add(-1, "Chase 02");
        } else if (first->GetCountTarget() == 0) {
            for (unsigned i = 0; i < 2; ++i) {
                first->AddTarget(root->GetFixtureManager()->GetItemAll(i)->GetLabel());
            }
            first->AddTarget("Nobody");
        } else if (first->GetCountCue() == 0) {
            first->AddCue(false);
        } else if (first->GetCountAttribute() == 0) {
            first->GetItemCue(0)->Add(atDimmer);
            first->GetItemCue(0)->Add(atShutter);
        } else if (one != nullptr && one->GetLabel() != "Chase 01") {
            one->Assign(first);
        } else if (one != nullptr && two != nullptr) {
            one->SetBundle(3);
            two->SetBundle(7);
        }
        return first != nullptr && first->GetCountAttribute() > 0 && one != nullptr && two != nullptr &&
               one->GetLabel() == "Chase 01" && one->GetBundle() == 3 && two->GetBundle() == 7;
    });
    bool asked = false;
    main.WaitFor("playback window", [&asked] {
        CPrxDashboardDisplay* display = E2eMain()->GetRoot()->GetDashboardDisplay();
        if (!asked) {
            display->SetPlaybackSelection(ptFader, 0);
            display->AddWindow(ddwPlayback);
            asked = true;
        }
        CWindowPlayback* shown = E2ePlaybackWindow();
        return shown != nullptr && shown->GetVisible() && shown->GetPlayback() != nullptr &&
               shown->GetPlayback()->GetBundle() == 3;
    });
    main.WaitFor("assignment dialog", [] {
        if (E2eAssignmentDialog() == nullptr) {
            E2ePlaybackWindow()->OnChange(E2ePlaybackWindow()->GetAssign());
        }
        return E2eAssignmentDialog() != nullptr && E2eAssignmentDialog()->Get() != nullptr;
    });
    settle();
    E2eShot(window, folder / (tag + "-playback-assign.png"));
    main.WaitFor("assignment dialog closed", [] {
        if (CDialogPlaybackAssignment* dialog = E2eAssignmentDialog(); dialog != nullptr) {
            dialog->OnChange(dialog->GetCancelButton());
        }
        return E2eAssignmentDialog() == nullptr;
    });
    main.WaitFor("bundle dialog", [] {
        if (E2eBundleDialog() == nullptr) {
            E2ePlaybackWindow()->OnChange(E2ePlaybackWindow()->GetBundle());
        }
        return E2eBundleDialog() != nullptr;
    });
    settle();
    E2eShot(window, folder / (tag + "-playback-bundle.png"));
    main.WaitFor("bundle dialog closed", [] {
        if (CDialogPlaybackBundle* dialog = E2eBundleDialog(); dialog != nullptr) {
            dialog->OnChange(dialog->GetCancelButton());
        }
        return E2eBundleDialog() == nullptr;
    });
    main.WaitFor("playback window closed", [] {
        E2eMain()->GetRoot()->GetDashboardDisplay()->Close();
        return true;
    });
}

// The playback tiles above the fader bank: strip 1 playing with levels set,
// strip 2 stopped, the rest without a cuelist; then strip 1 showing a changed
// speed, and the playback window whose cue table shows the running cue's
// delay and fade bars.
void E2eShotsPlaybackTile(CE2eMainThread& main, const std::string& window, const std::filesystem::path& folder,
                          const std::string& tag, const std::function<void()>& settle) {
    int frames = 0;
    main.WaitFor("strip 1 plays a cue with a delay and a long fade, strip 2 is stopped", [&frames] {
        CProxyLantara* root = E2eMain()->GetRoot();
        CPrxCuelist* first = root->GetCueManager()->GetItem(std::string("Chase 01"));
        CPrxPlayback* two = root->GetPlaybackManager()->GetItemPlayback(ptFader, 1);
        CPrxDashboardBank* bank = root->GetDashboardBankFader();
        CPrxDashboardPlayback* strip = bank->GetItem(0);
        if (first == nullptr || two == nullptr || strip == nullptr) {
            return false;
        }
        CPrxCue* cue = first->GetItemCue(0);
        if (frames++ % 25 != 0) {
        } else if (cue->GetFadeIn() != CTime(30.0)) {
            cue->SetDelay(CTime(1.0));
            cue->SetFadeIn(CTime(30.0));
        } else if (two->GetLabel() != "Chase 02") {
            two->Assign(root->GetCueManager()->GetItem(std::string("Chase 02")));
        } else if (strip->GetLevel(dplIntensity) != 0.8f) {
            strip->SetLevel(dplIntensity, 0.8f);
            strip->SetLevel(dplAttack, 0.5f);
            strip->SetLevel(dplFxRate, -0.5f);
            strip->SetLevel(dplSpeed, 0.5f);
        } else if (strip->GetState() != psPlaying) {
            strip->SetDown(dpbSecundair, true);
            strip->SetDown(dpbSecundair, false);
        }
        return cue->GetFadeIn() == CTime(30.0) && strip->GetState() == psPlaying && two->GetLabel() == "Chase 02";
    });
    // Past the play-state glyph and the level texts.
    main.WaitFor("the tiles back to their cue texts",
                 [] { return E2eMain()->GetBankFader()->GetDisplay()->GetTile(0)->GetMode() == bpmLevels; });
    settle();
    E2eShot(window, folder / (tag + "-playback-tiles.png"));
    main.WaitFor("strip 1 shows a changed speed", [] {
        E2eMain()->GetRoot()->GetDashboardBankFader()->GetItem(0)->SetLevel(dplSpeed, 0.75f);
        return true;
    });
    main.WaitFor("the speed shown",
                 [] { return E2eMain()->GetBankFader()->GetDisplay()->GetTile(0)->GetMode() == bpmSpeed; });
    settle();
    E2eShot(window, folder / (tag + "-playback-tile-speed.png"));
    bool asked = false;
    main.WaitFor("playback window with the running cue", [&asked] {
        CPrxDashboardDisplay* display = E2eMain()->GetRoot()->GetDashboardDisplay();
        if (!asked) {
            display->SetPlaybackSelection(ptFader, 0);
            display->AddWindow(ddwPlayback);
            asked = true;
        }
        CWindowPlayback* shown = E2ePlaybackWindow();
        return shown != nullptr && shown->GetVisible() && shown->GetPreview()->GetRows() > 0;
    });
    frames = 0;
    // Into the fade: the delay bar full, the fade bars under way.
    main.WaitFor("a second and a half of the cue", [&frames] { return ++frames > 60; });
    settle();
    E2eShot(window, folder / (tag + "-playback-preview.png"));
    main.WaitFor("playback window closed", [] {
        E2eMain()->GetRoot()->GetDashboardDisplay()->Close();
        return true;
    });
}

// The record and load questions over the display, as the fixture grid's
// flags open them, on the cues of the selected fader playback 1.
void E2eShotsQuestions(CE2eMainThread& main, const std::string& window, const std::filesystem::path& folder,
                       const std::string& tag, const std::function<void()>& settle) {
    const auto flag = [](TCmdCommand command, bool open) {
        CPrxDashboardGrid* grid = E2eMain()->GetRoot()->GetDashboardFixture();
        CCmdItem reply(grid->GetRecipient(), command);
        reply.SetArgument1(CArg(open));
        grid->Receive(reply);
    };
    bool asked = false;
    main.WaitFor("record question on the playback's cues", [&flag, &asked] {
        CProxyLantara* root = E2eMain()->GetRoot();
        CPrxPlayback* playback = root->GetPlaybackManager()->GetItemPlayback(ptFader, 0);
        if (!asked && playback != nullptr) {
            root->GetSelectionPlayback()->Set({playback});
            asked = true;
        }
        if (E2eRecordQuestion() == nullptr) {
            flag(TCmdCommand::ccGetQueryRecord, true);
        }
        CDialogQuery* question = E2eRecordQuestion();
        return question != nullptr && question->GetCueGrid()->GetRows() > 0;
    });
    settle();
    E2eShot(window, folder / (tag + "-record-question.png"));
    main.WaitFor("load question on the playback's cues", [&flag] {
        flag(TCmdCommand::ccGetQueryRecord, false);
        if (E2eLoadQuestion() == nullptr) {
            flag(TCmdCommand::ccGetQueryLoad, true);
        }
        CDialogQueryLoad* question = E2eLoadQuestion();
        return E2eRecordQuestion() == nullptr && question != nullptr && question->GetCueGrid()->GetRows() > 0;
    });
    settle();
    E2eShot(window, folder / (tag + "-load-question.png"));
    main.WaitFor("questions closed", [&flag] {
        flag(TCmdCommand::ccGetQueryLoad, false);
        return E2eLoadQuestion() == nullptr;
    });
}

// The patch view: three dimmers, one overlapping another and one in a
// universe the show lacks; the add picker with a typed search, the change
// form, the properties dialog and the remove-all question.
void E2eShotsPatch(CE2eMainThread& main, const std::string& window, const std::filesystem::path& folder,
                   const std::string& tag, const std::function<void()>& settle) {
    E2eKey(window, "F11");
    main.WaitFor("patch view", [] { return E2ePatchView() != nullptr && E2ePatchView()->GetVisible(); });
    E2ePatchDimmers(main, 3);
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
        view->ClosePopup();
        E2eMain()->GetRoot()->GetSelectionFixture()->Set(E2eMain()->GetRoot()->GetFixtureManager()->GetListFiltered());
        view->OnChange(view->GetReplace());
        return view->GetDialogReplace() != nullptr;
    });
    settle();
    E2eShot(window, folder / (tag + "-patch-change.png"));
    // Two Par RGB, one with its virtual dimmer: that box shows mixed.
    int frames = 0;
    main.WaitFor("two Par RGB, one with its virtual dimmer on in the engine", [&frames] {
        CPrxFixtureManager* fixtures = E2eMain()->GetRoot()->GetFixtureManager();
        const unsigned engine = CApp2::GetEngine()->GetFixtureManager()->GetCount();
        if (frames++ % 25 == 0 && engine < 5) {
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
        if (engine < 5 || fixtures->GetCount(false) < 5 || lit == nullptr) {
            return false;
        }
        const CFixture* engine_lit = CApp2::GetEngine()->GetFixtureManager()->GetItem(3u);
        if (!engine_lit->GetVirtualDimmer() && frames % 25 == 1) {
            lit->SetVirtualDimmer(true);
        }
        return engine_lit->GetVirtualDimmer() && lit->GetVirtualDimmer();
    });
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
        view->OnLongClick(view->GetRemove());
        return view->GetDialogRemoveAll() != nullptr;
    });
    settle();
    E2eShot(window, folder / (tag + "-patch-remove-all.png"));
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
    int frames = 0;
    main.WaitFor("four universes", [&frames] {
        CPrxUniverseManager* universes = E2eMain()->GetRoot()->GetUniverseManager();
        if (frames++ % 25 == 0 && universes->GetCount() < 4) {
            universes->Add();
        }
        return universes->GetCount() >= 4;
    });
    main.WaitFor("connections of every colour", [] {
        CApp::i_list_ip_address = {CIpAddress("127.0.0.1")};
        CPrxCoreManager& cores = *E2eMain()->GetRoot()->GetCoreManager();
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
        return universes->GetItem(3)->GetConnection().GetString() == "127.0.0.24:A";
    });
    settle();
    E2eShot(window, folder / (tag + "-universe.png"));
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
        E2eUniverseWindow()->GetDialogSAcn()->SetSAcnEnabled(false);
        return true;
    });
    settle();
    E2eShot(window, folder / (tag + "-universe-sacn-off.png"));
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
    main.WaitFor("the patch empty", [] { return E2ePatchTypes().empty(); });
    E2eKey(window, "F5");
    int frames = 0;
    main.WaitFor("four LED fixtures and a bar patched through the patch mirror", [&frames] {
        CPrxFixtureManager* fixtures = E2eMain()->GetRoot()->GetFixtureManager();
        const unsigned engine = CApp2::GetEngine()->GetFixtureManager()->GetCount();
        if (frames++ % 25 == 0 && engine < 5) {
            CCmdItem add(TCmdRecepient::FixtureManager, TCmdCommand::Add);
            add.SetIndex(-1);
            add.SetIndexSub(0);
            CCmdMacro macro;
            for (unsigned i = engine; i < 4; ++i) {
                add.SetArgument1(CArg(tvar::PersonalityText("Generic", "LED RGB", "5 channel", "-1")));
                macro.Add(add);
            }
            add.SetArgument1(CArg(tvar::PersonalityText("Lumirow", "Bar 8 RGB", nullptr, "-1")));
            macro.Add(add);
            fixtures->Send(macro);
        }
        return engine >= 5 && fixtures->GetCount(false) >= 5 && E2eFixtureTile(4) != nullptr &&
               E2eFixtureTile(4)->GetCountArea() == 8;
    });
    E2eDragFixtureTiles(main, window, 0, 3);
    main.WaitFor("the four selected", [] { return E2eEngineSelected() == 4 && E2eFixtureTile(3)->GetOn(); });
    settle();
    E2eShot(window, folder / (tag + "-status-selected.png"));
    const auto group_tile = [] { return static_cast<CArea2*>(E2eStatusTile(&E2eGroupGrid, 0)); };
    E2eClickProgrammerButton(main, window, dpbRecord);
    E2eClickArea(main, window, group_tile);
    main.WaitFor("a group of the four", [] {
        return static_cast<CBlockGroup*>(E2eStatusTile(&E2eGroupGrid, 0))->GetMemberTiles().size() == 4;
    });
    main.WaitFor("the panel's DIMM fader is enabled", [] {
        CAreaViewProgrammer* panel = E2eProgrammerPanel();
        return panel != nullptr && panel->GetFader(atDimmer)->GetVisible() && panel->GetFader(atDimmer)->GetEnabled();
    });
    const CRect fader = E2eRectOf(main, [] { return static_cast<CArea2*>(E2eProgrammerPanel()->GetFader(atDimmer)); });
    const int x = fader.GetLeft() + fader.GetWidth() / 2;
    E2eRun("timeout 60 xdotool mousemove --window " + window + " " + std::to_string(x) + " " +
           std::to_string(fader.GetTop() + fader.GetHeight() * 3 / 4) + " mousedown 1 mousemove --window " + window +
           " " + std::to_string(x) + " " + std::to_string(fader.GetTop() + fader.GetHeight() / 3) + " mouseup 1");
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
    main.WaitFor("the question answered", [] {
        return E2eStatusView()->GetGroupGrid()->GetRecordQuestion() == nullptr &&
               !E2eMain()->GetRoot()->GetDashboardGroup()->GetQueryRecord();
    });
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
    unsigned first = 0;
    main.WaitFor("four LED fixtures selected", [&frames, &first] {
        CProxyLantara* root = E2eMain()->GetRoot();
        const unsigned engine = CApp2::GetEngine()->GetFixtureManager()->GetCount();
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
        std::vector<CPrxFixtureSub*> subs;
        for (unsigned i = first; i < first + 4; ++i) {
            subs.push_back(root->GetFixtureManager()->GetItem(i, false));
        }
        if (engine == first + 4 && subs.back() != nullptr && frames % 25 == 0) {
            root->GetSelectionFixture()->Set(subs);
            root->GetOptions()->SetGeneratorAttribute(atColourRgb);
            root->GetOptions()->SetGeneratorOrder(cgoZigzag);
            root->GetDashboardDisplay()->AddWindow(ddwCuelistManager);
        }
        return engine == first + 4 && root->GetSelectionFixture()->GetList() == subs &&
               E2eCuelistManager() != nullptr && E2eCuelistManager()->GetVisible() &&
               root->GetOptions()->GetGeneratorArgument(0).GetType() == arColour;
    });
    main.WaitFor("wizard on its member page", [] {
        CWindowCuelistManager* manager = E2eCuelistManager();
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
        if (wizard->GetPage() == CDialogCueListGenerator::gpMembers) {
            wizard->OnChange(wizard->GetForwardButton());
        }
        return wizard->GetPage() == CDialogCueListGenerator::gpAttributes &&
               wizard->GetHighControl()->GetValue().GetType() == arColour;
    });
    settle();
    E2eShot(window, folder / (tag + "-wizard-attributes.png"));
    bool asked = false;
    main.WaitFor("palette picker over palettes with attributes", [&asked, first] {
        CProxyLantara* root = E2eMain()->GetRoot();
        CPrxPaletteManager* palettes = root->GetPaletteManager();
        if (!asked) {
            E2eCuelistManager()->ClosePopup();
            std::vector<CPrxFixtureSub*> subs;
            for (unsigned i = first; i < first + 4; ++i) {
                subs.push_back(root->GetFixtureManager()->GetItem(i, false));
            }
            for (unsigned p = 0; p < 3; ++p) {
                palettes->GetItem(p)->SetLabel(p == 0 ? "Red wash" : p == 1 ? "Half level" : "Front pair");
                palettes->GetItem(p)->Add(std::vector<CPrxFixtureSub*>(subs.begin(), subs.begin() + 2 + p));
            }
            asked = true;
            return false;
        }
        bool streams = true;
        for (unsigned p = 0; p < 3; ++p) {
            CPrxPalette* palette = palettes->GetItem(p);
            streams = streams && palette->GetCount() == 2 + p;
            for (unsigned s = 0; streams && s < palette->GetCount(); ++s) {
                CPrxPaletteStream* stream = palette->GetItem(s);
                if (stream->GetCount() == 0) {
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
        if (frames++ % 25 == 0) {
            std::vector<CPrxFixture*> added;
            for (unsigned i = first; i < root->GetFixtureManager()->GetCount(false); ++i) {
                added.push_back(root->GetFixtureManager()->GetItem(i, false));
            }
            root->GetFixtureManager()->Remove(added);
            for (unsigned p = 0; p < 3; ++p) {
                root->GetPaletteManager()->GetItem(p)->Clear();
                root->GetPaletteManager()->GetItem(p)->SetLabel("Palette");
            }
            root->GetDashboardDisplay()->AddWindow(ddwOperatorView);
        }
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
        if (palette == nullptr || frames++ % 25 != 0) {
            const CPaletteStream* last = engine->GetCount() == 0 ? nullptr : engine->GetItem(engine->GetCount() - 1);
            return last != nullptr && last->GetItemByAttribute(atGobo1) != nullptr &&
                   last->GetItemByAttribute(atColourRgb) != nullptr && last->GetItemByAttribute(atDimmer) != nullptr;
        }
        if (palette->GetCount() == 0) {
            std::vector<CPrxFixtureSub*> fixtures;
            for (unsigned i = 0; i < root->GetFixtureManager()->GetCount(false); ++i) {
                fixtures.push_back(root->GetFixtureManager()->GetItem(i, false));
            }
            palette->Add(fixtures);
            return false;
        }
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
        if (editor == nullptr || !editor->GetVisible() || editor->GetGrid()->GetColumns() < 4) {
            return false;
        }
        CAreaGridAttribute* grid = editor->GetGrid();
        CRect column;
        column.Init(1, 0, 1, static_cast<int>(grid->GetRows()));
        grid->SetSelectionRect(column);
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
    main.WaitFor("the attribute picker closed", [] { return E2ePaletteWindow()->GetDialogAdd() == nullptr; });
    E2eClickArea(main, window, [] { return static_cast<CArea2*>(E2ePaletteWindow()->GetAddFixture()); });
    main.WaitFor("the fixture picker", [] { return E2ePaletteWindow()->GetDialogFixture() != nullptr; });
    settle();
    E2eShot(window, folder / (tag + "-palette-fixture-picker.png"));
    E2eKey(window, "Escape");
    main.WaitFor("the fixture picker closed", [] { return E2ePaletteWindow()->GetDialogFixture() == nullptr; });
    E2eKey(window, "Escape");
    main.WaitFor("the status view again", [] { return E2eStatusView()->GetVisible(); });
}

// The group editor on the status shots' group of four, with a member that
// names nothing, then a selected member, then the rename dialog.
void E2eShotsGroup(CE2eMainThread& main, const std::string& window, const std::filesystem::path& folder,
                   const std::string& tag, const std::function<void()>& settle) {
    const auto editor = [] {
        return dynamic_cast<CWindowGroup*>(E2eMain()->GetDisplay()->GetScreenOfWindow(CWindowGroup::c_window));
    };
    E2eClickProgrammerButton(main, window, dpbEdit);
    E2eClickArea(main, window, [] { return static_cast<CArea2*>(E2eStatusTile(&E2eGroupGrid, 0)); });
    main.WaitFor("the group editor shows the group", [&editor] {
        CWindowGroup* shown = editor();
        return shown != nullptr && shown->GetVisible() && shown->GetGroup() != nullptr;
    });
    bool sent = false;
    main.WaitFor("members, the last naming nothing", [&editor, &sent] {
        CPrxGroup* group = editor()->GetGroup();
        const unsigned count = group->GetCount();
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
        return std::pair<CAreaGrid*, int>(editor()->GetMemberGrid(),
                                          static_cast<int>(editor()->GetGroup()->GetCount()) - 1);
    });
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
    sent = false;
    main.WaitFor("the member that names nothing removed", [&editor, &sent] {
        CPrxGroup* group = editor()->GetGroup();
        const unsigned count = group->GetCount();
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
        if (frames == 0) {
            for (unsigned c = 0; c < 12; ++c) {
                universe->SetChannel(c, static_cast<unsigned char>(20 * c + 15));
            }
        }
        if (frames == 40) {
            for (unsigned c = 40; c < 52; ++c) {
                universe->SetChannel(c, static_cast<unsigned char>(5 * c));
            }
        }
        return ++frames > 41;
    });
    E2eShot(window, folder / (tag + "-monitor-output.png"));
    monitor->GetUniverses()->SetSelected(4);
    main.WaitFor("universe 5, which does not exist", [] {
        return monitor->GetChannels()->GetLabel() == "Universe 5" && monitor->GetChannels()->GetUniverse() == nullptr;
    });
    settle();
    E2eShot(window, folder / (tag + "-monitor-empty.png"));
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
    E2eRun("timeout 30 oscsend 127.0.0.1 " + osc + " /lantara/fader/1 f 0.75");
    E2eRun("timeout 30 oscsend 127.0.0.1 " + osc + " /lantara/button/3 i 1");
    E2eRun("timeout 30 oscsend 127.0.0.1 " + osc + " /lantara/label s Hello");
    main.WaitFor("three OSC rows", [] { return E2eMain()->GetRoot()->GetOscManager()->GetCountMonitorIn() >= 3; });
    settle();
    E2eShot(window, folder / (tag + "-monitor-osc.png"));
    E2eClickArea(main, window,
                 [] { return E2eMonitorPage<CViewMonitorNetwork>()->GetButton(CViewMonitorNetwork::c_index_udp); });
    main.WaitFor("the UDP monitor", [] { return E2eMonitorPage<CViewMonitorNetwork>()->GetUdp() != nullptr; });
    const std::string udp = std::to_string(CBaseUdpManager::c_default_port);
    for (const char* text : {"GO 1", "GO 2", "RELEASE"}) {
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
        if (cores->GetCountRS232MonitorIn() == 0) {
            cores->AddItemRS232MonitorIn(CIpAddress("127.0.0.23"), CArg(std::string("TEMP 21.5")));
            cores->AddItemRS232MonitorIn(CIpAddress("127.0.0.23"), CArg(std::string("DOOR OPEN")));
            cores->AddItemRS232MonitorOut(CIpAddress("127.0.0.23"), CArg(std::string("PING")));
        }
        return E2eMonitorPage<CViewMonitorSerial>()->GetRs232() != nullptr;
    });
    settle();
    E2eShot(window, folder / (tag + "-monitor-rs232.png"));
    E2eClickArea(main, window,
                 [] { return E2eMonitorPage<CViewMonitorSerial>()->GetButton(CViewMonitorSerial::c_index_midi); });

    E2eKey(window, "F2");
    main.WaitFor("the GPIO page with a Trellis, a Vennix2 and a Bramble2, inputs and outputs on", [] {
        CPrxCoreManager& cores = *E2eMain()->GetRoot()->GetCoreManager();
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
    road.shot = [&](const std::string& name) {
        settle();
        E2eShot(window, folder / (tag + "-" + name + ".png"));
    };
    E2eRoadSteps(main, road);
}

void E2eShots(CE2eMainThread& main, const std::filesystem::path& folder, const std::string& tag) {
    main.WaitFor("status screen", [] {
        CAreaMain* root = E2eMain();
        return root != nullptr && root->GetRoot()->GetDashboardDisplay()->GetWindow() == ddwOperatorView;
    });
    const std::string window = E2eFindWindow();
    if (window.empty()) {
        main.Fail("the window appears");
        return;
    }
    E2eFocus(main, window);
    auto settle = [&main] {
        // Two frames after the state: painted and shown.
        int frames = 0;
        main.WaitFor("painted", [&frames] { return ++frames > 3; });
    };
    settle();
    E2eShot(window, folder / (tag + "-status.png"));
    E2eShotsGenerator(main, window, folder, tag, settle);
    const struct {
        const char* key;
        const char* name;
        TDashDisplayButton button;
    } sections[] = {{"F6", "playback", ddbPlayback}, {"F7", "matrix", ddbMatrix}, {"F12", "options", ddbOptions}};
    for (const auto& section : sections) {
        E2eRun("timeout 60 xdotool key --window " + window + " " + section.key);
        const TDashDisplayButton button = section.button;
        main.WaitFor(std::string("section ") + section.name,
                     [button] { return E2eMain()->GetRoot()->GetDashboardDisplay()->GetOn(button); });
        settle();
        E2eShot(window, folder / (tag + "-" + section.name + ".png"));
    }
    E2eShotsOptions(main, window, folder, tag, settle);
    E2eShotsOptionsMidiAudio(main, window, folder, tag, settle);
    E2eShotsCuelist(main, window, folder, tag, settle);
    E2eChecksCueCopy(main, window, [&] {
        settle();
        E2eShot(window, folder / (tag + "-cuecopy.png"));
    });
    E2eShotsPlaybackDialogs(main, window, folder, tag, settle);
    E2eShotsPlaybackTile(main, window, folder, tag, settle);
    E2eShotsQuestions(main, window, folder, tag, settle);

    E2eShotsPatch(main, window, folder, tag, settle);
    E2eShotsUniverse(main, window, folder, tag, settle);
    E2eShotsStatus(main, window, folder, tag, settle);
    E2eShotsPalette(main, window, folder, tag, settle);
    E2eShotsGroup(main, window, folder, tag, settle);
    E2eShotsMonitor(main, window, folder, tag, settle);
    E2eShotsMonitorPages(main, window, folder, tag, settle);
    E2eShotsRoad(main, window, folder, tag, settle);
    E2eChecksOscRemoteConsole(main, [&](const std::string& name) {
        settle();
        E2eShot(window, folder / (tag + "-osc-" + name + ".png"));
    });
    main.WaitFor("power held", [] {
        E2eMain()->GetRoot()->GetDashboardDisplay()->SetDown(ddbPower, true);
        return true;
    });
    main.WaitFor("power dialog", [] { return E2eMain()->GetDisplay()->GetPowerDialog() != nullptr; });
    settle();
    E2eShot(window, folder / (tag + "-power.png"));
    main.WaitFor("power let go", [] {
        E2eMain()->GetRoot()->GetDashboardDisplay()->SetDown(ddbPower, false);
        return true;
    });
    main.WaitFor("power dialog gone", [] { return E2eMain()->GetDisplay()->GetPowerDialog() == nullptr; });
    // The loading dialog as a load's first report shows it.
    main.WaitFor("loading", [] {
        CCmdItem progress(TCmdRecepient::FileManager, TCmdCommand::ccGetProgress);
        progress.SetArgument1(CArg(0.4f));
        E2eMain()->GetRoot()->GetFileManager()->Receive(progress);
        return E2eMain()->GetDisplay()->GetProgressDialog() != nullptr;
    });
    settle();
    E2eShot(window, folder / (tag + "-loading.png"));
    CApp2::ExitApplication();
}

// Start-up steps: the screen size is set once the engine exists, before the
// window is made.
int g_e2e_screen_size = -1;
void E2eTrace(const char* step) {
    if (g_e2e_screen_size >= 0 && std::string(step) == "engine" && CApp2::GetEngine() != nullptr) {
        CApp2::GetEngine()->GetOptions()->SetScreenSize(static_cast<TScreenSize>(g_e2e_screen_size));
    }
}

} // namespace

int main(int argc, char** argv) {
    std::filesystem::path shots;
    bool software = false;
    bool unreadable = false;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--shots" && i + 1 < argc) {
            shots = argv[++i];
        } else if (argument == "--size" && i + 1 < argc) {
            g_e2e_screen_size = std::atoi(argv[++i]);
        } else if (argument == "--software_renderer") {
            software = true;
        } else if (argument == "--unreadable-show") {
            unreadable = true;
        } else {
            std::fprintf(stderr, "usage: %s [--unreadable-show | --shots DIR [--size N] [--software_renderer]]\n",
                         argv[0]);
            return 2;
        }
    }
    // A home of its own, and an update server where nothing listens.
    std::string pattern = (std::filesystem::temp_directory_path() / "lantara-e2e-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        return 2;
    }
    setenv("HOME", pattern.c_str(), 1);
    const std::filesystem::path data = std::filesystem::path(pattern) / "Marrowfield" / "LantaraPro";
    if (unreadable) {
        std::filesystem::create_directories(data);
        std::ofstream(data / "show01.xml", std::ios::binary) << c_e2e_unreadable_show;
    }
    // A second language beside the shipped English, as a user adds one.
    const std::filesystem::path languages =
        std::filesystem::path(pattern) / "Marrowfield" / "Common" / "Languages" / "User";
    std::filesystem::create_directories(languages);
    std::ofstream(languages / "Test.xml", std::ios::binary)
        << "<show><languages><language label=\"Test\"><phrase ref=\"Latitude\">Breite</phrase>"
           "<phrase ref=\"Change\">Aendern</phrase></language></languages></show>";
    setenv("LANTARA_UPDATE_URL", "http://127.0.0.1:9/versions.txt", 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    // The program's own name beside its resources, as `make run` starts it.
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe");
    std::string program = (self.parent_path() / "LantaraPro").string();
    std::vector<std::string> arguments = {program};
    if (software) {
        arguments.emplace_back("--software_renderer");
    }
    std::vector<char*> args;
    for (std::string& argument : arguments) {
        args.push_back(argument.data());
    }
    args.push_back(nullptr);

    // The checks' device simulator: discovery asks only its responder.
    std::unique_ptr<CDeviceSimulator> simulator;
    std::unique_ptr<CSimDiscovery> responder;
    if (!unreadable && shots.empty()) {
        simulator = std::make_unique<CDeviceSimulator>();
        responder = std::make_unique<CSimDiscovery>(*simulator);
        CCoreNetSettings& net = CCoreNetSettings::i_settings;
        net.discovery_port = responder->GetPort();
        net.discovery_destinations = {CIpAddress::c_local_host};
        net.discovery_local_broadcasts = false;
        g_e2e_simulator = simulator.get();
    }

    CApp::PrepareProcess();
    CApp2::i_trace = &E2eTrace;
    auto app =
        std::make_unique<CApp2>(CVersion(1, 6, 16), static_cast<int>(arguments.size()), args.data(), std::string());
    CApp2::i_trace = nullptr;
    if (!app->GetStarted()) {
        std::printf("FAILED no renderer\n");
        return 1;
    }
    CE2eMainThread main;
    std::string tag;
    if (!shots.empty()) {
        std::filesystem::create_directories(shots);
        tag = (g_e2e_screen_size >= 0 ? std::to_string(g_e2e_screen_size) : std::string("default")) +
              (software ? "-software" : "-hardware");
    }
    std::thread driver([&] {
        if (unreadable) {
            E2eChecksUnreadableShow(main);
        } else if (shots.empty()) {
            E2eChecks(main);
        } else {
            E2eShots(main, shots, tag);
        }
    });
    // The frames run here; a run that never ends is ended after 10 minutes.
    const auto deadline = std::chrono::steady_clock::now() + 600s;
    bool late = false;
    while (!app->GetQuit()) {
        app->Frame();
        main.Answer();
        if (!late && std::chrono::steady_clock::now() > deadline) {
            late = true;
            main.Fail("the program ends by itself (power held)");
            main.Stop();
            CApp2::ExitApplication();
        }
    }
    main.Stop();
    driver.join();
    std::signal(SIGINT, SIG_IGN);
    std::signal(SIGTERM, SIG_IGN);
    app.reset();
    if (unreadable && !E2eUnreadableShowKept(data)) {
        main.Fail("the unreadable show is never written over");
    }
    if (g_e2e_road_done && !E2eRoadShowSaved(data)) {
        main.Fail("the road's show is saved on the way out");
    }
    std::printf("%d failed\n", main.GetFailures());
    // A failed run's home is kept to look into.
    if (main.GetFailures() == 0) {
        std::error_code ignored;
        std::filesystem::remove_all(pattern, ignored);
    } else {
        std::printf("home kept: %s\n", pattern.c_str());
    }
    return main.GetFailures() == 0 ? 0 : 1;
}
