#include "BenchBudget.h"
#include "BenchConsole.h"
#include "BenchSoftwareScreen.h"

#include "app/App.h"
#include "app/CmdMacro.h"
#include "engine/core/Engine.h"
#include "gui/screens/console/AreaClipboard.h"
#include "gui/screens/console/AreaMaster.h"
#include "gui/screens/console/AreaMidSection.h"
#include "gui/screens/console/AreaProgrammerButtons.h"
#include "gui/screens/console/AreaProgrammerKeypad.h"
#include "gui/toolkit/Area2.h"
#include "gui/toolkit/AreaButtonLed.h"
#include "gui/toolkit/TextureAdapter.h"
#include "proxy/ProxyLantara.h"
#include "proxy/dashboard/PrxCommandLine.h"
#include "shell/App2.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

// The console areas around the display on a real engine root (without its
// thread) and root proxy, at the sizes a 1920 x 1080 window gives them.
namespace {

constexpr unsigned c_console_bench_width = 1920;
constexpr unsigned c_console_bench_height = 1080;

CRect ConsoleBenchRect(int left, int top, int width, int height) {
    CRect rect;
    rect.Init(left, top, width, height);
    return rect;
}

// SDL's software renderer on a 1920 x 1080 surface under the dummy video
// driver, the shipped fonts and skin, and the master (60 x 696), the
// clipboard strip (60 x 696) and the mid-section with its keypad (600 x 322)
// over a root, with lines in the command line.
struct SConsoleBenchScreen {
    SConsoleBenchScreen() {
        root = std::make_unique<CArea2>(nullptr, false, c_console_bench_width, c_console_bench_height);
        root->SetColourBrush(CColour8(48, 48, 48, 255));
        root->SetVisible(true);
        master = new CAreaMaster(root.get(), &console.GetProxy());
        root->AddArea(master, false);
        master->SetRect(ConsoleBenchRect(0, 60, 60, 696));
        clipboard = new CAreaClipboard(root.get(), &console.GetProxy());
        root->AddArea(clipboard, false);
        clipboard->SetRect(ConsoleBenchRect(1860, 60, 60, 696));
        mid = new CAreaMidSection(root.get(), &console.GetProxy());
        root->AddArea(mid, false);
        mid->SetRect(ConsoleBenchRect(660, 756, 600, 322));
        for (const char* line : {"1 THRU 4", "5 @ FULL", "GROUP 2"}) {
            console.GetProxy().GetCommandLine()->Feed(line);
            console.GetProxy().GetCommandLine()->Enter();
        }
        console.Settle();
    }
    // Before the areas, which go first.
    CBenchConsole console{"console-bench"};
    CBenchSoftwareScreen canvas{c_console_bench_width, c_console_bench_height};
    std::unique_ptr<CArea2> root;
    CAreaMaster* master = nullptr;
    CAreaClipboard* clipboard = nullptr;
    CAreaMidSection* mid = nullptr;
};

// The whole software repaint of the three areas: every one of them and
// their children painted again. Budget: 5 ms.
void BM_ConsoleAreasFullRepaint(benchmark::State& state) {
    SetBudget(state, 5e-3);
    SConsoleBenchScreen screen;
    if (screen.mid->GetKeypad() == nullptr) {
        state.SkipWithError("no keypad at 600 x 322");
        return;
    }
    for (auto _ : state) {
        screen.master->InvalidateRecursive();
        screen.clipboard->InvalidateRecursive();
        screen.mid->InvalidateRecursive();
        benchmark::DoNotOptimize(screen.canvas.Repaint(*screen.root));
    }
}
BENCHMARK(BM_ConsoleAreasFullRepaint)->Unit(benchmark::kMillisecond);

// The same software repaint with nothing invalid: what every frame of a
// 1920 x 1080 window costs whatever it shows (clear, lock, the render
// cache's copy, upload and present). The areas' share is the difference to
// the full repaint above.
void BM_ConsoleWindowRepaintNothingInvalid(benchmark::State& state) {
    SConsoleBenchScreen screen;
    screen.canvas.Repaint(*screen.root);
    for (auto _ : state) {
        benchmark::DoNotOptimize(screen.canvas.Repaint(*screen.root));
    }
}
BENCHMARK(BM_ConsoleWindowRepaintNothingInvalid)->Unit(benchmark::kMillisecond);

// The same three areas painted into the locked screen texture alone,
// without clearing, caching and presenting the whole window. Budget: 5 ms.
void BM_ConsoleAreasPaint(benchmark::State& state) {
    SetBudget(state, 5e-3);
    SConsoleBenchScreen screen;
    screen.canvas.GetTexture().Lock();
    CTextureAdapter whole(screen.canvas.GetTexture());
    for (auto _ : state) {
        for (CArea2* area : std::vector<CArea2*>{screen.master, screen.clipboard, screen.mid}) {
            area->InvalidateRecursive();
            area->PaintRecursive(whole, CPoint(), true);
        }
    }
    screen.canvas.GetTexture().Unlock();
}
BENCHMARK(BM_ConsoleAreasPaint)->Unit(benchmark::kMillisecond);

// One programmer key pressed or released through the tree's MouseDown and
// MouseUp, each ending with its item in the GUI-to-engine queue, which is
// emptied outside the timing. Budget: 50 us per press.
void BM_ProgrammerKeyPressToQueue(benchmark::State& state) {
    SetBudget(state, 50e-6);
    SConsoleBenchScreen screen;
    CAreaButtonLed* record = screen.mid->GetProgrammerButtons()->GetButton(dpbRecord);
    const CRect rect = record->GetRectAbsolute();
    const CPoint middle(rect.GetLeft() + rect.GetWidth() / 2, rect.GetTop() + rect.GetHeight() / 2);
    unsigned queued = 0;
    bool down = true;
    for (auto _ : state) {
        bool handled = false;
        if (down) {
            screen.root->MouseDown(0, middle, mbLeft, handled);
        } else {
            screen.root->MouseUp(0, middle, handled);
        }
        down = !down;
        state.PauseTiming();
        screen.console.GetEngine().DrainToEngine([&queued](const CCmdMacro& macro) { queued += macro.GetCount(); });
        state.ResumeTiming();
    }
    if (queued != state.iterations()) {
        state.SkipWithError("a press or release did not reach the queue");
    }
}
BENCHMARK(BM_ProgrammerKeyPressToQueue)->Unit(benchmark::kMicrosecond);

} // namespace
