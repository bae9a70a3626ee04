// E2eSteps

#include "E2eSteps.h"

#include "base/Tvar.h"
#include "engine/common/Options.h"
#include "engine/core/Engine.h"
#include "engine/core/FileManager.h"
#include "engine/cue/Playback.h"
#include "engine/cue/PlaybackManager.h"
#include "engine/dashboard/DashboardMaster.h"
#include "engine/fixture/Fixture.h"
#include "engine/fixture/FixtureManager.h"
#include "engine/personality/PersManufacturer.h"
#include "engine/personality/PersModel.h"
#include "engine/programmer/Programmer.h"
#include "engine/programmer/ProgrammerChange.h"
#include "engine/programmer/ProgrammerStream.h"
#include "engine/programmer/SelectionFixture.h"
#include "engine/universe/UniverseManager.h"
#include "gui/screens/console/AreaClipboard.h"
#include "gui/screens/console/AreaDisplay.h"
#include "gui/screens/console/AreaMidSection.h"
#include "gui/screens/console/AreaProgrammer.h"
#include "gui/screens/console/AreaProgrammerButtons.h"
#include "gui/screens/options/WindowOptionsFile.h"
#include "gui/screens/patch/ViewPatch.h"
#include "gui/screens/patch/WindowUniverse.h"
#include "gui/screens/playback/AreaBankFader.h"
#include "gui/screens/playback/AreaDisplayPlayback.h"
#include "gui/screens/playback/WindowPlayback.h"
#include "gui/screens/tiles/BlockFixture.h"
#include "gui/screens/tiles/ViewFixture.h"
#include "gui/screens/tiles/ViewOperator.h"
#include "gui/toolkit/AreaButtonLed.h"
#include "gui/toolkit/AreaButtonSoft.h"
#include "gui/toolkit/AreaCheckbox.h"
#include "gui/toolkit/AreaEditField.h"
#include "gui/toolkit/AreaLabel.h"
#include "gui/toolkit/dialogs/DialogFile.h"
#include "proxy/ProxyLantara.h"
#include "proxy/dashboard/PrxCommandLine.h"
#include "proxy/dashboard/PrxDashboardBank.h"
#include "proxy/dashboard/PrxDashboardDisplay.h"
#include "proxy/dashboard/PrxDashboardMaster.h"
#include "proxy/dashboard/PrxDashboardPlayback.h"
#include "proxy/dashboard/PrxDashboardProgrammer.h"
#include "proxy/fixture/PrxFixtureManager.h"
#include "shell/App2.h"
#include "shell/AreaMain.h"

#include <SDL.h>

using namespace std::chrono_literals;

// Drives the running console as an operator would, with xdotool mouse and key input, and checks
// the result inside the program. The commands go out from the driver thread, while lookups of
// areas, mirrors and engine values are meant for probes that CE2eMainThread::WaitFor has run on
// the main thread between frames. A typical step waits until an area is there, copies its
// rectangle out, sends a click at it and then waits for the state the click should bring. The
// small getters here give null where a window or dialog is not there, so that a probe can simply
// ask again on the next frame.
CAreaMain* E2eMain() {
    return dynamic_cast<CAreaMain*>(CApp2::i_area);
}

// A rectangle of the window in window coordinates, read on the main thread.
CRect E2eRectOf(CE2eMainThread& main, std::function<CArea2*()> area) {
    // The probe writes this local from the main thread. That works because WaitFor blocks until
    // the probe has held or been cleared, and Answer runs it under the same mutex, so the probe
    // never outlives the variable. A probe must not call WaitFor or Fail itself, since both take
    // that mutex again.
    CRect rect;
    main.WaitFor("find an area", [&] {
        CArea2* found = E2eMain() != nullptr ? area() : nullptr;
        if (found == nullptr) {
            return false;
        }
        rect = found->GetRectAbsolute();
        return true;
    });
    // When the wait runs out this is still the rectangle as constructed. WaitFor has counted the
    // failure by then, and the caller gets no other sign of it.
    return rect;
}

// Runs the command through the shell and blocks the calling thread until it ends, so it belongs on
// the driver thread and not in a probe. The result is the raw wait status, not the exit code: on
// Linux a command cut off by `timeout` exits with 124 and shows here as 31744 (124 * 256). A
// failed command is printed but not counted as a failed step; the wait that follows has to notice
// it.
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
        // The name is a regular expression, so the anchors keep out windows whose title merely
        // contains it. `head` takes the first match, and the inner time limit keeps one stuck
        // search from using up the whole poll.
        FILE* pipe =
            popen("timeout 10 xdotool search --onlyvisible --name '^LantaraPro$' 2> /dev/null | head -n 1", "r");
        char line[64] = {};
        const bool read = pipe != nullptr && std::fgets(line, sizeof line, pipe) != nullptr;
        if (pipe != nullptr) {
            pclose(pipe);
        }
        std::string id = read ? std::string(line) : std::string();
        // The id is pasted into the middle of later shell commands, where a trailing newline would
        // end the command early.
        while (!id.empty() && (id.back() == '\n' || id.back() == ' ')) {
            id.pop_back();
        }
        if (!id.empty()) {
            return id;
        }
    }
    // Empty means not found; the caller has to check it before building commands with it.
    return std::string();
}

// Holds when `probe` has held on `frames` frames in a row, so that a state
// that comes and goes is not taken for one that lasts.
bool E2eAskAgain(TE2eAsked& asked) {
    // Limits how often a probe that runs each frame repeats a request. A default-constructed time
    // means never asked, so the first call says yes. After a yes at 10.0 s, a call at 12.9 s gets
    // no and one at 13.0 s gets yes. A yes also restarts the clock, so test whether the request is
    // needed before calling this.
    const TE2eAsked now = std::chrono::steady_clock::now();
    if (asked != TE2eAsked() && now - asked < std::chrono::seconds(3)) {
        return false;
    }
    asked = now;
    return true;
}

// The caller keeps `held` between frames and starts it at 0; one miss sets it back. With `frames`
// at 3, the answers yes, yes, no, yes, yes, yes count 1, 2, 0, 1, 2, 3, and it holds on the sixth
// frame.
bool E2eStaysFor(int& held, int frames, bool probe) {
    held = probe ? held + 1 : 0;
    return held >= frames;
}

// Looks for a part of the label, so an empty `text` matches whatever the label says. A null label
// is simply not a match yet.
bool E2eLabelHas(CAreaLabel* label, const std::string& text) {
    return label != nullptr && label->GetLabel().find(text) != std::string::npos;
}

// Each item is closed with a newline, so that the two items "1" and "2" do not compare equal to
// the single item "12". Needs the console's main area to exist, and reads a mirror, so call it
// inside a probe.
std::string E2eCommandLineText() {
    const CPrxCommandLine* line = E2eMain()->GetRoot()->GetCommandLine();
    std::string text;
    for (unsigned i = 0; i < line->GetCount(); ++i) {
        text += line->GetItem(i) + "\n";
    }
    return text;
}

// Checks that something did not happen, which one look cannot show: a stray key may still be on
// its way. The text must therefore equal `before` for 40 frames in a row. The caller takes
// `before` ahead of typing, and `seen` keeps the last text read for the printout on failure.
void E2eCommandLineKept(CE2eMainThread& main, const std::string& dialog, const std::string& before) {
    int held = 0;
    std::string seen;
    const bool kept = main.WaitFor("the keys typed into the " + dialog + " left the command line as it was", [&] {
        seen = E2eCommandLineText();
        return E2eStaysFor(held, 40, seen == before);
    });
    if (!kept) {
        std::printf("command line before:\n%safter:\n%s", before.c_str(), seen.c_str());
    }
}

// Null when the screen under that id is missing or of another type. The main area itself must
// already exist.
CWindowPlayback* E2ePlaybackWindow() {
    return dynamic_cast<CWindowPlayback*>(E2eMain()->GetDisplay()->GetScreenOfWindow(CWindowPlayback::c_window));
}

CAreaViewProgrammer* E2eProgrammerPanel() {
    CAreaProgrammer* programmer = E2eMain()->GetProgrammer();
    return programmer != nullptr ? programmer->GetView() : nullptr;
}

// The coordinates count from the window's top left corner, not the screen's. Move and click travel
// in one command, so no other step's pointer move can come between them.
void E2eClickAt(const std::string& window, int x, int y) {
    E2eRun("timeout 60 xdotool mousemove --window " + window + " " + std::to_string(x) + " " + std::to_string(y) +
           " click 1");
}

// The rectangle is read on the main thread and the click is sent afterwards, while the console
// goes on drawing. The area must therefore hold still in between; wait for a moving or rebuilding
// layout to settle first. With a left edge of 100 and a width of 51 the click lands at x = 125.
void E2eClickArea(CE2eMainThread& main, const std::string& window, std::function<CArea2*()> area) {
    const CRect rect = E2eRectOf(main, std::move(area));
    E2eClickAt(window, rect.GetLeft() + rect.GetWidth() / 2, rect.GetTop() + rect.GetHeight() / 2);
}

// For a rectangle the caller has already read; nothing is waited for here.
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
        // A fixture without a programmed value still adds an entry, so that entry i belongs to the
        // i-th selected fixture. An empty list means that nothing is selected or that the engine's
        // parts are not there.
        values.push_back(change != nullptr ? change->GetArgument() : CArg());
    }
    return values;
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
        // Both tests are needed: the grid must map the point back to this row, and the point must
        // lie above the grid's bottom edge, or the click would land on whatever is drawn below the
        // grid.
        if (E2eGridRowPoint(grid, row, point) && point.GetY() < grid->GetRectAbsolute().GetBottom()) {
            return true;
        }
        // Scrolled into view, as the operator would, and looked at again
        // after the next frame.
        grid->Goto(static_cast<unsigned>(row), true);
        return false;
    });
    E2eClickAt(window, point.GetX(), point.GetY());
}

// Null before the main area exists or when the id belongs to another type of screen. Steps that
// use the result directly rely on the file page being there.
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
    // `--sync` waits for the X server's side of the focus change only; the probe below then waits
    // until SDL has seen it too.
    E2eRun("timeout 60 xdotool windowfocus --sync " + window);
    int frames = 0;
    main.WaitFor("the window has the keyboard focus", [&frames] {
        if (CApp2::i_window == nullptr || SDL_GetKeyboardFocus() != CApp2::i_window) {
            frames = 0;
            return false;
        }
        // Holds on the third frame in a row with the focus; losing it in between starts the count
        // again.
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
        // sscanf leaves both numbers alone on lines that do not match, so the other lines of the
        // output do no harm. A line "  Geometry: 1280x800" gives 1280 and 800; the blank at the
        // front of the format takes up the indent.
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
    // No dialog is answered like no row, so a caller can pass its lookup straight in and let
    // E2eClickGridRow try again.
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
        // A cell of blanks alone has no start and is passed over. The rest must equal the name in
        // full, so "show.xml" does not match "show.xml.bak".
        if (start != std::string::npos && text.substr(start) == name) {
            return static_cast<int>(row);
        }
    }
    return -1;
}

// `key` is an xdotool key name such as "Return", "Tab" or "F12", not text to type.
void E2eKey(const std::string& window, const std::string& key) {
    E2eRun("timeout 60 xdotool key --window " + window + " " + key);
}

// Returns the level found before it was raised, so that the caller can put it back; -1 if the wait
// ended before the first look.
float E2eGrandMasterFull(CE2eMainThread& main) {
    float master = -1.0f;
    int frames = 0;
    main.WaitFor("the engine's grand master at full", [&master, &frames] {
        CPrxDashboardMaster* shown = E2eMain()->GetRoot()->GetDashboardMaster();
        // Read on the first frame only, ahead of SetLevel below. Read later, it would give back
        // the 1.0 this step itself asked for.
        if (master < 0.0f) {
            master = shown->GetLevel(dmlIntensity);
        }
        // Asked on the first frame and on each 25th after it, so that a request made before the
        // engine could take it is repeated without flooding it.
        if (frames++ % 25 == 0) {
            shown->SetLevel(dmlIntensity, 1.0f);
        }
        // The engine is asked here and not the mirror that was set, so the step holds only once
        // the level has really arrived.
        return CApp2::GetEngine()->GetDashboardMaster()->GetLevel(dmlIntensity) == 1.0f;
    });
    return master;
}

// Works out a point in the middle of the row's first cell, in window coordinates, and has the grid
// confirm it. With a caption of 20 in a framed grid, rows of 24 and a scroll of 10, row 3 lies at
// 22 + 72 + 12 - 10 = 96 below the grid's top. `point` is written even when the result is false,
// so look at the result first.
bool E2eGridRowPoint(CAreaGrid* grid, int row, CPoint& point) {
    const int top = grid->GetFramed() ? static_cast<int>(grid->GetCaptionHeight()) + 2 : 0;
    const CPoint local(grid->GetCellRect(0, row).GetWidth() / 2,
                       top + row * grid->GetRowHeight() + grid->GetRowHeight() / 2 - grid->GetScroll());
    // The hit starts at -1, which matches no row the caller asks for.
    unsigned column = 0;
    int hit = -1;
    grid->PointToCell(local, column, hit);
    const CRect rect = grid->GetRectAbsolute();
    point = CPoint(rect.GetLeft() + local.GetX(), rect.GetTop() + local.GetY());
    return hit == row;
}

// The lit button is read from the display mirror; the options screen's own pages still need a wait
// of their own.
void E2eShowOptions(CE2eMainThread& main, const std::string& window) {
    E2eKey(window, "F12");
    main.WaitFor("F12 lights Options", [] { return E2eMain()->GetRoot()->GetDashboardDisplay()->GetOn(ddbOptions); });
}

// Patches factory dimmers through the patch mirror until the engine has
// `count` fixtures.
void E2ePatchDimmers(CE2eMainThread& main, unsigned count) {
    TE2eAsked asked;
    main.WaitFor(std::to_string(count) + " factory dimmers patched through the patch mirror", [&asked, count] {
        CPrxFixtureManager* fixtures = E2eMain()->GetRoot()->GetFixtureManager();
        const unsigned engine = CApp2::GetEngine()->GetFixtureManager()->GetCount();
        // The count is tested first, because E2eAskAgain starts its three seconds anew on each
        // yes. Those seconds give the engine time to work: adds sent twice would overshoot
        // `count`, and nothing here takes fixtures away again.
        if (engine < count && E2eAskAgain(asked)) {
            CCmdItem add(TCmdRecepient::FixtureManager, TCmdCommand::Add);
            add.SetIndex(-1);
            add.SetIndexSub(0);
            add.SetArgument1(CArg(tvar::PersonalityText("Generic", "Dimmer", nullptr, "-1")));
            CCmdMacro macro;
            // Only the missing ones are added, in one macro: with 4 fixtures in the engine and 12
            // wanted, it holds 8 adds.
            for (unsigned i = engine; i < count; ++i) {
                macro.Add(add);
            }
            fixtures->Send(macro);
        }
        // The mirror must have caught up as well, since later steps find their tiles through it.
        // An engine that starts with more than `count` fixtures never satisfies this.
        return engine == count && fixtures->GetCount(false) == count;
    });
}

std::string E2eLastSaved() {
    return CApp2::GetEngine()->GetOptions()->GetLastSaved().string();
}

// The field must show exactly this text on a visible page; a page hidden behind another screen
// does not count.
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
        // The check square's rectangle counts from the box's own corner, so both offsets add up: a
        // box at 200 with its square at 4 and 16 wide is clicked at 200 + 4 + 8 = 212.
        point = CPoint(rect.GetLeft() + check.GetLeft() + static_cast<int>(check.GetWidth()) / 2,
                       rect.GetTop() + check.GetTop() + static_cast<int>(check.GetHeight()) / 2);
        return true;
    });
    E2eClickAt(window, point.GetX(), point.GetY());
}

// Opens a file dialog of the page through its button; true once shown.
void E2eOpenFileDialog(CE2eMainThread& main, const std::string& window, const std::string& what,
                       std::function<CArea2*()> button, std::function<CArea2*()> dialog) {
    E2eClickArea(main, window, std::move(button));
    // Waits for the dialog to be visible and not merely to exist, because the next step clicks
    // into it.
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
    // Return is held back until the dialog has taken in the click: its path must end in this name
    // and its confirm button must be enabled.
    main.WaitFor("the row " + name + " is chosen", [name, dialog] {
        CDialogFile* open = dialog();
        return open != nullptr && open->Get().filename() == name && open->GetConfirmButton()->GetEnabled();
    });
    // The dialog's closing is not awaited here; the caller checks what the confirmed file brought
    // about.
    E2eKey(window, "Return");
}

// Needs the file page on the screen already. Return answers the question dialog, and the step ends
// when the question is gone, engine and mirror both hold no fixtures, and the field shows the path
// the engine itself reports. The new name is thus read and not assumed.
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

// `fixtures` is the number the show is known to hold. The row is chosen by file name alone, so the
// dialog must be showing the file's folder; the comparison with the full path afterwards would
// catch a file of the same name from elsewhere.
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

// Holds power down: the power dialog then ends the program after about 4 s.
void E2eHoldPower(CE2eMainThread& main, const std::string& window) {
    const CRect power = E2eRectOf(
        main, [] { return static_cast<CArea2*>(E2eMain()->GetClipboard()->GetKey(CAreaClipboard::ckPower)); });
    // The command ends with the button down and no release is sent, since the dialog counts on the
    // hold going on.
    E2eRun("timeout 60 xdotool mousemove --window " + window + " " +
           std::to_string(power.GetLeft() + power.GetWidth() / 2) + " " +
           std::to_string(power.GetTop() + power.GetHeight() / 2) + " mousedown 1");
    main.WaitFor("holding power shows the power dialog",
                 [] { return E2eMain()->GetDisplay()->GetPowerDialog() != nullptr; });
}

// Waits for the status screen, then finds and focuses the window; empty
// when it never appears.
std::string E2eConsoleWindow(CE2eMainThread& main) {
    // Two things must agree: the display mirror names the operator view, and the screen for it is
    // visible. Until the mirror has been filled there is nothing sensible to click.
    main.WaitFor("the engine's first report shows the status screen", [] {
        CAreaMain* root = E2eMain();
        return root != nullptr && root->GetRoot()->GetDashboardDisplay()->GetWindow() == ddwOperatorView &&
               root->GetDisplay()->GetScreenOfWindow(ddwOperatorView)->GetVisible();
    });
    const std::string window = E2eFindWindow();
    // The search has done its own waiting, so the failure is reported directly instead of through
    // another wait.
    if (window.empty()) {
        main.Fail("the window appears");
        return window;
    }
    // Done before the window is handed out, so that a road's first click is not dropped.
    E2eFocus(main, window);
    return window;
}

CBlockPlayback* E2eTile() {
    return E2eMain()->GetBankFader()->GetDisplay()->GetTile(0);
}

// One command sends both clicks 80 ms apart; two separate commands would add the start time of a
// process to the gap.
void E2eDoubleClickAt(const std::string& window, const CPoint& point) {
    E2eRun("timeout 60 xdotool mousemove --window " + window + " " + std::to_string(point.GetX()) + " " +
           std::to_string(point.GetY()) + " click --repeat 2 --delay 80 1");
}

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
        // A missing manufacturer, model or mode leaves its part empty but keeps the slashes, so
        // the parts stay in their places when compared.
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
std::pair<CAreaGrid*, int> E2ePickerRow(CDialogPersonality::TList list, const std::string& label, bool* chosen) {
    CViewPatch* view = E2ePatchView();
    CDialogPersonality* picker = view == nullptr ? nullptr : view->GetDialogAdd();
    // The add picker is looked for first and the replace picker only when there is none, so the
    // same steps serve both dialogs.
    if (picker == nullptr && view != nullptr) {
        picker = view->GetDialogReplace();
    }
    CAreaGrid* grid = picker == nullptr ? nullptr : picker->GetList(list);
    for (unsigned row = 0; grid != nullptr && row < grid->GetRows(); ++row) {
        std::string text;
        CColour8 colour;
        bool highlighted = false;
        std::vector<COrvelImage> icons;
        // Asks for the cell through the picker's own cell function, so the text compared and the
        // highlight are the ones the list shows.
        CDialogPersonality::WrapperGetCell(picker, grid, 0, row, text, colour, highlighted, icons);
        if (text == label) {
            // Written only when the row is found. Callers set their flag to false first and check
            // the returned grid as well.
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
                 const std::function<void()>& opened) {
    E2eKey(window, "Insert");
    main.WaitFor("Insert opens the add picker", [] {
        CViewPatch* view = E2ePatchView();
        return view != nullptr && view->GetDialogAdd() != nullptr;
    });
    // Runs on the driver thread with the picker open and nothing typed yet, so it may wait or take
    // a screenshot itself.
    if (opened) {
        opened();
    }
    // `maker` and `model` become part of a shell command as they are, so pass plain words. They
    // may be just the first letters, as `modelLabel` carries the full text to look for.
    E2eRun("timeout 60 xdotool type --window " + window + " " + maker);
    // The model's presence in the second list shows that the right manufacturer was chosen; Tab
    // sent earlier would move on to a list still empty or still another maker's.
    main.WaitFor("the typed letters choose the manufacturer and its models arrive",
                 [&modelLabel] { return E2ePickerRow(CDialogPersonality::plModel, modelLabel).first != nullptr; });
    E2eKey(window, "Tab");
    E2eRun("timeout 60 xdotool type --window " + window + " " + model);
    // Being listed is not enough here: the row must also be the highlighted one, because Return at
    // the end takes what is chosen.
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
    // The patch itself is not awaited; the caller checks the engine's fixtures.
    E2eKey(window, "Return");
}

CDialogQuery* E2eRecordQuestion() {
    return dynamic_cast<CDialogQuery*>(E2eMain()->GetDisplay()->GetRecordQuestion());
}

// The first strip's mirror gives only an index, and the engine's playback under that index gives
// the cuelist. The result is the engine's own object, to be looked at inside a probe; null while
// the strip has no playback.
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
    // Demands exactly two selected fixtures, both with a float value and both the same. One or
    // three fixtures, or one without a programmed dimmer, give -1 as well.
    if (values.size() != 2 || values[0].GetType() != arFloat || !(values[0] == values[1])) {
        return -1.0f;
    }
    return static_cast<float>(values[0]);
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
        // The caption is counted without asking whether the grid is framed, unlike in
        // E2eGridRowPoint, and nothing is scrolled here, so the cell must already be in view.
        const int top = static_cast<int>(grid->GetCaptionHeight()) + 2;
        const CPoint local(cell.GetLeft() + cell.GetWidth() / 2,
                           top + row * grid->GetRowHeight() + grid->GetRowHeight() / 2 - grid->GetScroll());
        unsigned hit_column = 0;
        int hit_row = -1;
        grid->PointToCell(local, hit_column, hit_row);
        const CRect rect = grid->GetRectAbsolute();
        point = CPoint(rect.GetLeft() + local.GetX(), rect.GetTop() + local.GetY());
        // Column and row must both come back as asked; a point on a neighbour would open the wrong
        // cell.
        return hit_row == row && hit_column == column;
    });
    E2eDoubleClickAt(window, point);
}

// The simulator the checks run beside; discovery asks its responder.
CDeviceSimulator* g_e2e_simulator = nullptr;

CViewOperator* E2eStatusView() {
    return dynamic_cast<CViewOperator*>(E2eMain()->GetDisplay()->GetScreenOfWindow(CViewOperator::c_window));
}

// `grid` picks one of the view's grids and is called only with a view that exists, so such
// functions need no null check. A tile number past the end gives null, which a probe takes as not
// there yet.
CBlock* E2eStatusTile(CWindowGrid* (*grid)(CViewOperator*), unsigned tile) {
    CViewOperator* view = E2eStatusView();
    CWindowGrid* window = view == nullptr ? nullptr : grid(view);
    return window == nullptr || tile >= window->GetTiles().size() ? nullptr : window->GetTiles()[tile];
}

CWindowGrid* E2eFixtureGrid(CViewOperator* view) {
    return view->GetFixtureGrid();
}

// The fixture tile of the engine's fixture n, by the full list's index.
CBlockFixture* E2eFixtureTile(unsigned fixture) {
    CProxyLantara* root = E2eMain()->GetRoot();
    CPrxFixture* mirror = root->GetFixtureManager()->GetItem(fixture, false);
    // The number among the fixtures and the place among the tiles may differ, so the mirror is
    // looked up first and its index in the full list picks the tile.
    const int index = mirror == nullptr ? -1 : root->GetFixtureManager()->IndexOf(mirror);
    return index < 0 ? nullptr
                     : static_cast<CBlockFixture*>(E2eStatusTile(&E2eFixtureGrid, static_cast<unsigned>(index)));
}

// Counts the engine's selection and not a mirror's, so a step can tell that a click got through.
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
    // Holds on the 31st frame, about half a second at 60 frames a second.
    main.WaitFor("the double-click time passed", [&frames] { return ++frames > 30; });
    std::string command = "timeout 60 xdotool";
    const int step = last >= first ? 1 : -1;
    // Runs up or down and includes both ends: from 5 to 3 it visits 5, 4, 3. There is no loop
    // condition because the end test comes after the tile was added. The counter is signed so that
    // it can step downwards.
    for (int i = static_cast<int>(first);; i += step) {
        const unsigned tile = static_cast<unsigned>(i);
        const CRect rect = E2eRectOf(main, [tile] { return static_cast<CArea2*>(E2eFixtureTile(tile)); });
        // Only the first tile gets the button press. The command is put together completely before
        // it runs, so the tiles must keep their places from the first lookup on.
        command += " mousemove --window " + window + " " + std::to_string(rect.GetLeft() + rect.GetWidth() / 2) + " " +
                   std::to_string(rect.GetTop() + rect.GetHeight() / 2) + (tile == first ? " mousedown 1" : "");
        if (tile == last) {
            break;
        }
    }
    E2eRun(command + " mouseup 1");
}

// Seconds since the Unix epoch, for comparing with times taken by other processes. The clock can
// be set while running, so use the steady clock for measuring waits.
double E2eWallClock() {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

const CUniverse* E2eEngineUniverse(unsigned index) {
    return CApp2::GetEngine()->GetUniverseManager()->GetItem(index);
}

// Prints the bytes as decimal numbers: 0, 127 and 255 give "0 127 255", and no bytes give an empty
// text.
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
    // The stop halfway gives the program a movement in between while the button is down: a drag
    // from 300 to 100 passes 200.
    E2eRun("timeout 60 xdotool mousemove --window " + window + " " + std::to_string(x) + " " + std::to_string(from) +
           " mousedown 1 mousemove --window " + window + " " + std::to_string(x) + " " +
           std::to_string((from + to) / 2) + " mousemove --window " + window + " " + std::to_string(x) + " " +
           std::to_string(to) + " mouseup 1");
}

// A fader dragged from its middle to its top or its bottom end.
void E2eDragFader(CE2eMainThread& main, const std::string& window, std::function<CArea2*()> fader, bool up) {
    const CRect rect = E2eRectOf(main, std::move(fader));
    const int middle = rect.GetTop() + static_cast<int>(rect.GetHeight()) / 2;
    // Both ends stay just inside the fader: with its top at 100 and a height of 200 the drag
    // starts at 200 and ends at 101 or 298.
    E2eDragAcross(window, rect.GetLeft() + static_cast<int>(rect.GetWidth()) / 2, middle,
                  up ? rect.GetTop() + 1 : rect.GetTop() + static_cast<int>(rect.GetHeight()) - 2);
}

// Captures the screen's part under the window.
void E2eShot(const std::string& window, const std::filesystem::path& file) {
    // The evaluated output sets WIDTH, HEIGHT, X and Y for the crop. The picture is cut from the
    // root window, so whatever lies over the console is in it too, and `+repage` drops the offset
    // the crop leaves behind. The file name stands in single quotes and must not contain one. A
    // failed capture shows only as the line E2eRun prints.
    E2eRun("eval \"$(xdotool getwindowgeometry --shell " + window + ")\"; import -window root -crop " +
           "\"${WIDTH}x${HEIGHT}+${X}+${Y}\" +repage '" + file.string() + "'");
    std::printf("shot %s\n", file.c_str());
}

CArea2* E2eScreenOfWindow(unsigned window) {
    return E2eMain()->GetDisplay()->GetScreenOfWindow(window);
}
