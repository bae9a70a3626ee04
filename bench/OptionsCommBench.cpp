#include "BenchBudget.h"
#include "BenchConsole.h"
#include "BenchSoftwareScreen.h"

#include "engine/common/Options.h"
#include "engine/core/Engine.h"
#include "gui/screens/options/WindowOptionsComm.h"
#include "gui/screens/options/WindowOptionsCommOsc.h"
#include "gui/toolkit/Area2.h"
#include "gui/toolkit/AreaButtonSoft.h"
#include "gui/toolkit/AreaGrid.h"
#include "proxy/ProxyLantara.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

// The communication options window on a real engine root (without its
// thread) and root proxy, at the display's size in a 1920 x 1080 window,
// repainted on the frame loop's software path.
namespace {

constexpr unsigned c_comm_bench_width = 1920;
constexpr unsigned c_comm_bench_height = 1080;
constexpr unsigned c_comm_bench_entries = 256;

struct SCommBenchScreen {
    SCommBenchScreen() {
        root = std::make_unique<CArea2>(nullptr, false, c_comm_bench_width, c_comm_bench_height);
        root->SetColourBrush(CColour8(48, 48, 48, 255));
        root->SetVisible(true);
        window = new CWindowOptionsComm(root.get(), &console.GetProxy());
        root->AddArea(window, false);
        CRect rect;
        rect.Init(60, 60, 1800, 696);
        window->SetRect(rect);
        window->SetVisible(false);
        window->SetVisible(true);
        console.Settle();
    }
    ~SCommBenchScreen() { root.reset(); }

    // Both forward lists filled through the settings, the mirror and the page
    // told; false when the page does not list them all.
    bool Fill() {
        COptions* options = console.GetEngine().GetOptions();
        for (unsigned i = 0; i < c_comm_bench_entries; ++i) {
            const std::string entry = "10.0." + std::to_string(i / 250) + "." + std::to_string(i % 250 + 1) + ":9000";
            options->AddForwardOsc();
            options->SetOutputIpOsc(i, CIpAddress(entry));
            options->AddForwardUdp();
            options->SetOutputIpUdp(i, CIpAddress(entry));
        }
        console.Settle();
        CWindowOptionsCommOsc* page = window->GetOscPage();
        return page->GetList(CWindowOptionsCommOsc::liOsc)->GetRows() == c_comm_bench_entries &&
               page->GetList(CWindowOptionsCommOsc::liUdp)->GetRows() == c_comm_bench_entries;
    }

    // Before the areas, which go first.
    CBenchConsole console{"options-comm-bench"};
    CBenchSoftwareScreen canvas{c_comm_bench_width, c_comm_bench_height};
    std::unique_ptr<CArea2> root;
    CWindowOptionsComm* window = nullptr;
};

// A click on the next page button, through all four in turn, and the
// frame's repaint of what the switch changed. Budget: 10 ms.
void BM_CommPageSwitch(benchmark::State& state) {
    SetBudget(state, 10e-3);
    SCommBenchScreen screen;
    screen.canvas.Repaint(*screen.root);
    unsigned page = 0;
    for (auto _ : state) {
        page = (page + 1) % CWindowOptionsComm::c_pages;
        screen.window->OnChange(screen.window->GetButton(static_cast<CWindowOptionsComm::TPage>(page)));
        benchmark::DoNotOptimize(screen.canvas.Repaint(*screen.root));
    }
}
BENCHMARK(BM_CommPageSwitch)->Unit(benchmark::kMillisecond);

// The OSC and UDP page with 256 entries in each forward list, repainted
// whole. Budget: 5 ms.
void BM_CommOscPageRepaint(benchmark::State& state) {
    SetBudget(state, 5e-3);
    SCommBenchScreen screen;
    screen.window->OnChange(screen.window->GetButton(CWindowOptionsComm::pgOsc));
    if (!screen.Fill()) {
        state.SkipWithError("the forward lists were not mirrored");
        return;
    }
    screen.canvas.Repaint(*screen.root);
    for (auto _ : state) {
        screen.window->GetOscPage()->InvalidateRecursive();
        benchmark::DoNotOptimize(screen.canvas.Repaint(*screen.root));
    }
}
BENCHMARK(BM_CommOscPageRepaint)->Unit(benchmark::kMillisecond);

} // namespace
