#pragma once

// The roads of the console's end to end: each is one CTest test that starts
// the program from a fresh home under an X server of its own and walks one
// area of the console. A road's run starts once the status screen shows and
// the window has the focus, and the runner holds power after it, so that
// every road ends the program as an operator does. Steps a screenshot run
// (Shots.cpp) reuses are declared here too.

#include "E2eSteps.h"

#include "base/Colour8.h"

#include <array>
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

class CDialogCueListGenerator;
class CDialogPlaybackAssignment;
class CDialogPlaybackBundle;
class CDialogQueryLoad;
class CViewOptionsGeneral;
class CWindowCuelistManager;
class CWindowPalette;

// One road: its name (the CTest test is endtoend/NAME) and its steps.
struct SE2eRoadRow {
    const char* name;
    // Writes what the data folder holds before the program starts.
    void (*prepare)(const std::filesystem::path& data);
    // Runs before the console's window is looked for, on a first start.
    void (*first)(CE2eMainThread& main);
    // The road's steps; `window` is the console's, and a step that rebuilds
    // the window (the screen size) sets it anew.
    void (*run)(CE2eMainThread& main, std::string& window);
    // After the program ended: what its data folder must hold.
    bool (*after)(const std::filesystem::path& data);
    // The device simulator, with discovery asking only its responder.
    bool simulator;
    // How long the road may run; null for the usual five minutes.
    std::chrono::seconds (*limit)() = nullptr;
};

// RoadStart.cpp: a first start's banks, the display, command line and grand
// master, and the options' file page (New, Open, Save as).
void E2eFirstStartBanks(CE2eMainThread& main);
void E2eRunStart(CE2eMainThread& main, std::string& window);
// RoadStart.cpp: a start whose last-saved show is not XML.
void E2eWriteUnreadableShow(const std::filesystem::path& data);
void E2eRunUnreadableShow(CE2eMainThread& main, std::string& window);
bool E2eUnreadableShowKept(const std::filesystem::path& data);
// RoadPatch.cpp: the patch view and the universe window.
void E2eRunPatch(CE2eMainThread& main, std::string& window);
// RoadStatus.cpp: the status view's grids and the group and palette editors.
void E2eRunStatus(CE2eMainThread& main, std::string& window);
// RoadProgrammer.cpp: the programmer panel's pages, faders and dialogs.
void E2eRunProgrammer(CE2eMainThread& main, std::string& window);
// RoadRecord.cpp: record and load questions, banks, cuelists, cue tasks, the
// cue copy and the dump dialog.
void E2eRunRecord(CE2eMainThread& main, std::string& window);
// RoadPlayback.cpp: the playback window, tiles and dialogs, and the wizard.
void E2eRunPlayback(CE2eMainThread& main, std::string& window);
// RoadMonitor.cpp: the output, Art-Net and message monitors.
void E2eRunMonitor(CE2eMainThread& main, std::string& window);
// RoadOptions.cpp: general, about, communication, MIDI and audio options.
void E2eRunOptions(CE2eMainThread& main, std::string& window);
// RoadActions.cpp: action tasks from outside and the built-in OSC remote.
void E2eRunActions(CE2eMainThread& main, std::string& window);
// RoadOperator.cpp: the operator's first show, with its Art-Net on the wire.
void E2eRunOperator(CE2eMainThread& main, std::string& window);
bool E2eRoadShowSaved(const std::filesystem::path& data);
// RoadWalk.cpp: every view, tab page and window, walked again and again;
// the memory each walk took is given back.
void E2eRunWalk(CE2eMainThread& main, std::string& window);
std::chrono::seconds E2eWalkLimit();

// Shots.cpp: screenshots of the console's states instead of a road.
void E2eShots(CE2eMainThread& main, const std::filesystem::path& folder, const std::string& tag);
// The screen-size option of a screenshot run, -1 for the default.
extern int g_e2e_screen_size;
void E2eTrace(const char* step);

// Steps of the roads that the screenshot run reuses.
CViewOptionsGeneral* E2eGeneralView();

CDialogPlaybackAssignment* E2eAssignmentDialog();

CDialogPlaybackBundle* E2eBundleDialog();

CDialogQueryLoad* E2eLoadQuestion();

CWindowGrid* E2eGroupGrid(CViewOperator* view);

CWindowGrid* E2ePaletteGrid(CViewOperator* view);

CWindowCuelistManager* E2eCuelistManager();

CDialogCueListGenerator* E2eWizard();

CWindowPalette* E2ePaletteWindow();

// The operator's road's state: its steps fill it in as they go.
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

void E2eRoadSteps(CE2eMainThread& main, SE2eRoad& road);

// `shot`, when given, takes the console at the copy's end.
void E2eChecksCueCopy(CE2eMainThread& main, const std::string& window,
                      const std::function<void()>& shot = std::function<void()>());

// `shot`, when given, takes the console after each step.
void E2eChecksOscRemoteConsole(CE2eMainThread& main, const std::function<void(const std::string&)>& shot = {});
