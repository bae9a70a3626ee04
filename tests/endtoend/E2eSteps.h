#pragma once

// The steps every road of the console's end to end shares: finding and
// driving the window with xdotool, bounded waits through the main thread,
// the engine-state readers and screenshots.

#include "E2eMainThread.h"

#include "base/Attribute.h"
#include "base/Point.h"
#include "base/Rect.h"
#include "gui/screens/patch/DialogPersonality.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

enum TDashProgButton : uint32_t;

class CArea2;
class CAreaCheckbox;
class CAreaGrid;
class CAreaLabel;
class CAreaMain;
class CAreaViewProgrammer;
class CArg;
class CBlock;
class CBlockFixture;
class CBlockPlayback;
class CCuelist;
class CDeviceSimulator;
class CDialogFile;
class CDialogQuery;
class CUniverse;
class CViewOperator;
class CViewPatch;
class CWindowGrid;
class CWindowOptionsFile;
class CWindowPlayback;
class CWindowUniverse;

CAreaMain* E2eMain();

// A rectangle of the window in window coordinates, read on the main thread.
CRect E2eRectOf(CE2eMainThread& main, std::function<CArea2*()> area);

int E2eRun(const std::string& command);

// The program's window, found by its title. Polled for up to 60 s rather
// than with --sync: a search that meets a window the renderer is just
// replacing fails with BadWindow.
std::string E2eFindWindow();

// When a wait last asked the engine for what it waits on.
using TE2eAsked = std::chrono::steady_clock::time_point;
// Whether a wait asks the engine (again) now: on its first frame, then every
// 3 s. An ask that adds (a fixture, a cuelist, a bank) asked again before a
// loaded two-core machine's engine has answered the first would add twice.
bool E2eAskAgain(TE2eAsked& asked);

// Holds when `probe` has held on `frames` frames in a row, so that a state
// that comes and goes is not taken for one that lasts.
bool E2eStaysFor(int& held, int frames, bool probe);

bool E2eLabelHas(CAreaLabel* label, const std::string& text);

// The command line's mirrored lines, the line being typed first, one a line.
std::string E2eCommandLineText();

// The keys typed into a dialog stay in it: the command line behind it still
// holds `before` (E2eCommandLineText) for a second of frames in a row.
void E2eCommandLineKept(CE2eMainThread& main, const std::string& dialog, const std::string& before);

CWindowPlayback* E2ePlaybackWindow();

CAreaViewProgrammer* E2eProgrammerPanel();

void E2eClickAt(const std::string& window, int x, int y);

void E2eClickArea(CE2eMainThread& main, const std::string& window, std::function<CArea2*()> area);

void E2eClickCentre(const std::string& window, const CRect& rect);

// The engine's programmed values of the attribute for the selected fixtures,
// in selection order; an empty argument where none is programmed.
std::vector<CArg> E2eEngineProgrammed(TAttribute attribute);

// A click on the row of a grid at a point the grid itself maps to that row;
// `find` gives the grid and the row, -1 while there is none.
void E2eClickGridRow(CE2eMainThread& main, const std::string& window, const std::string& what,
                     std::function<std::pair<CAreaGrid*, int>()> find);

CWindowOptionsFile* E2eFilePage();

// Focus given to the window and taken in by the program before the next
// click: SDL drops a button press that it reads within 10 ms of the window's
// focus event, and under load both can come in one batch of events.
void E2eFocus(CE2eMainThread& main, const std::string& window);

// The window's size as xdotool reports it; 0 x 0 when it cannot tell.
CPoint E2eWindowSize(const std::string& window);

// The file dialog the page has open in that mode's slot, and its row of
// the file name; -1 while the browser has not listed it.
int E2eDialogRow(CDialogFile* dialog, const std::string& name);

void E2eKey(const std::string& window, const std::string& key);

// Puts the engine's grand master at full through its mirror; the level it
// had, for the caller to put back.
float E2eGrandMasterFull(CE2eMainThread& main);

// The point in the middle of a grid's row, in window coordinates, and
// whether the grid itself maps that point to the row.
bool E2eGridRowPoint(CAreaGrid* grid, int row, CPoint& point);

// F12: the Options section, whose pages F1 to F4 then choose.
void E2eShowOptions(CE2eMainThread& main, const std::string& window);

// Patches factory dimmers through the patch mirror until the engine has
// `count` fixtures.
void E2ePatchDimmers(CE2eMainThread& main, unsigned count);

std::string E2eLastSaved();

bool E2eFieldShows(const std::string& text);

// A click in the middle of a check box's square, once it takes clicks: a
// dialog may enable its boxes only when the mirrors it reads have arrived.
void E2eClickCheck(CE2eMainThread& main, const std::string& window, std::function<CAreaCheckbox*()> box);

// Opens a file dialog of the page through its button; true once shown.
void E2eOpenFileDialog(CE2eMainThread& main, const std::string& window, const std::string& what,
                       std::function<CArea2*()> button, std::function<CArea2*()> dialog);

// Chooses the file's row in the page's open or import dialog and confirms.
void E2eChooseAndConfirm(CE2eMainThread& main, const std::string& window, const std::string& name,
                         std::function<CDialogFile*()> dialog);

void E2eNewShow(CE2eMainThread& main, const std::string& window);

void E2eOpenShow(CE2eMainThread& main, const std::string& window, const std::filesystem::path& file, unsigned fixtures);

// Holds power down: the power dialog then ends the program after about 4 s.
void E2eHoldPower(CE2eMainThread& main, const std::string& window);

// Waits for the status screen, then finds and focuses the window; empty
// when it never appears.
std::string E2eConsoleWindow(CE2eMainThread& main);

CBlockPlayback* E2eTile();

void E2eDoubleClickAt(const std::string& window, const CPoint& point);

CViewPatch* E2ePatchView();

// The engine's patch as "manufacturer/model/mode@universe:channel", in order.
std::vector<std::string> E2ePatchTypes();

// The row of the open picker's list whose text is `label`, and whether it is
// the chosen one.
std::pair<CAreaGrid*, int> E2ePickerRow(CDialogPersonality::TList list, const std::string& label,
                                        bool* chosen = nullptr);

// Insert, the typed manufacturer and model, a click on the mode when given,
// "+" as often as asked and Enter.
void E2ePatchAdd(CE2eMainThread& main, const std::string& window, const std::string& maker, const std::string& model,
                 const std::string& modelLabel, const std::string& mode, int plus,
                 const std::function<void()>& opened = nullptr);

CDialogQuery* E2eRecordQuestion();

CCuelist* E2eStripCuelist();

// The engine's dimmer level of both selected fixtures; -1 unless they agree.
float E2eDimmerLevel();

CWindowUniverse* E2eUniverseWindow();

// A double click in the middle of a cell of the universe grid, at a point
// the grid itself maps to that cell.
void E2eDoubleClickUniverseCell(CE2eMainThread& main, const std::string& window, unsigned column, int row);

// The simulator the checks run beside; discovery asks its responder.
extern CDeviceSimulator* g_e2e_simulator;

CViewOperator* E2eStatusView();

CBlock* E2eStatusTile(CWindowGrid* (*grid)(CViewOperator*), unsigned tile);

CWindowGrid* E2eFixtureGrid(CViewOperator* view);

// The fixture tile of the engine's fixture n, by the full list's index.
CBlockFixture* E2eFixtureTile(unsigned fixture);

unsigned E2eEngineSelected();

void E2eClickProgrammerButton(CE2eMainThread& main, const std::string& window, TDashProgButton button);

// Pressed on the first tile, over every tile to the last, released there.
void E2eDragFixtureTiles(CE2eMainThread& main, const std::string& window, unsigned first, unsigned last);

double E2eWallClock();

const CUniverse* E2eEngineUniverse(unsigned index);

std::string E2eBytesText(const std::vector<unsigned char>& bytes);

// A press at `from`, moves through the middle to `to` on the same column,
// released there.
void E2eDragAcross(const std::string& window, int x, int from, int to);

// A fader dragged from its middle to its top or its bottom end.
void E2eDragFader(CE2eMainThread& main, const std::string& window, std::function<CArea2*()> fader, bool up);

// Captures the screen's part under the window.
void E2eShot(const std::string& window, const std::filesystem::path& file);

// The shown screen of a display window, `nullptr` while it is not made.
CArea2* E2eScreenOfWindow(unsigned window);
template <class TPage> TPage* E2eMonitorPage() {
    return dynamic_cast<TPage*>(E2eScreenOfWindow(TPage::c_window));
}
