/*
 * Times mouse input and a full software repaint over the same synthetic tree of nested areas.
 * InputBenchTree() builds the tree, and both benchmarks build it before their timed loops start.
 * The motion benchmark makes the tree the application's root area, pushes real SDL events and lets
 * CApp2 dispatch them, counting allocations as it goes. The repaint benchmark bypasses events and
 * draws the tree with a keyboard on top.
 */
#include "BenchBudget.h"
#include "app/App.h"
#include "bench/AllocationCount.h"
#include "bench/BenchScreenSetup.h"
#include "bench/BenchSoftwareScreen.h"
#include "gui/toolkit/Area2.h"
#include "gui/toolkit/Keyboard.h"
#include "gui/toolkit/SkinManager.h"
#include "gui/toolkit/Texture.h"
#include "gui/toolkit/ToolkitPages.h"
#include "shell/App2.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

namespace {

constexpr unsigned c_input_bench_width = 1920;
constexpr unsigned c_input_bench_height = 1080;

CRect InputBenchRect(int left, int top, unsigned width, unsigned height) {
    CRect rect;
    rect.Init(left, top, static_cast<int>(width), static_cast<int>(height));
    return rect;
}

// An area that answers hover and fills a frame, as most widgets do.
class CInputBenchArea : public CArea2 {
public:
    using CArea2::CArea2;
    void OnMouseHoover(const CPoint&) override { ++hovers; }
    void OnPaint(CTexture& target) override {
        CRect inner;
        // Leaves a border of two pixels: a widget of 24 x 44 fills 20 x 40.
        inner.Init(2, 2, static_cast<int>(GetWidth()) - 4, static_cast<int>(GetHeight()) - 4);
        target.FillRect(GetColourPen(), inner);
    }
    unsigned hovers = 0;
};

// Four levels: the root, 20 panels, 10 groups in each, 9 widgets in each
// group: 2,020 areas under the root over a 1920 x 1080 screen.
std::unique_ptr<CInputBenchArea> InputBenchTree() {
    // Only the root is held by a smart pointer; the areas below are handed to their parents with
    // AddArea(). 20 panels, 200 groups and 1,800 widgets make 2,020, or 2,021 with the root.
    auto root = std::make_unique<CInputBenchArea>(nullptr, false, c_input_bench_width, c_input_bench_height);
    root->SetVisible(true);
    for (unsigned p = 0; p < 20; ++p) {
        auto* panel = new CInputBenchArea(root.get(), false, 384, 270);
        panel->SetRect(InputBenchRect(static_cast<int>(p % 5) * 384, static_cast<int>(p / 5) * 270, 384, 270));
        root->AddArea(panel, false);
        for (unsigned g = 0; g < 10; ++g) {
            auto* group = new CInputBenchArea(panel, false, 76, 135);
            group->SetRect(InputBenchRect(static_cast<int>(g % 5) * 76, static_cast<int>(g / 5) * 135, 76, 135));
            panel->AddArea(group, false);
            for (unsigned w = 0; w < 9; ++w) {
                auto* widget = new CInputBenchArea(group, false, 24, 44);
                // Widget 8 lands at (50, 90) and ends at (74, 134), still inside its group of 76 x
                // 135, so no widget is clipped or overlaps the next.
                widget->SetRect(InputBenchRect(static_cast<int>(w % 3) * 25, static_cast<int>(w / 3) * 45, 24, 44));
                widget->SetColourPen(CColour8(static_cast<unsigned char>(w * 20), 90, 160, 255));
                group->AddArea(widget, false);
            }
        }
    }
    return root;
}

// 1,000 mouse motions queued and dispatched: motion, drag check and hover
// down the tree. Budget: 2 ms, no allocation.
void BM_InputMotionHover(benchmark::State& state) {
    SetBudget(state, 2e-3);
    SetCounterBudget(state, "allocations_per_motion", 0.0);
    BenchScreenVideo();
    const std::unique_ptr<CInputBenchArea> root = InputBenchTree();
    // A plain pointer to the local tree. It has to be cleared before this function returns, as the
    // tree is destroyed then.
    CApp2::i_area = root.get();
    CPoint last;
    bool quit = false;
    uint64_t made = 0;
    uint64_t motions = 0;
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i) {
            SDL_Event event{};
            event.type = SDL_MOUSEMOTION;
            // Strides of 37 and 17 scatter the pointer over the screen: motion 100 is at (1780,
            // 620). Successive motions so tend to fall on other widgets.
            event.motion.x = (i * 37) % static_cast<int>(c_input_bench_width);
            event.motion.y = (i * 17) % static_cast<int>(c_input_bench_height);
            // SDL copies the event into its queue, so the local one can be reused at once.
            SDL_PushEvent(&event);
        }
        // Read after the events are queued, so allocations made while pushing are not charged to
        // the dispatch, though their time is.
        const uint64_t before = g_allocations.load(std::memory_order_relaxed);
        CApp2::DispatchEvents(last, quit);
        made += g_allocations.load(std::memory_order_relaxed) - before;
        motions += 1000;
    }
    CApp2::i_area = nullptr;
    state.counters["areas"] = 2021;
    state.counters["allocations_per_motion"] =
        motions > 0 ? static_cast<double>(made) / static_cast<double>(motions) : 0.0;
}
BENCHMARK(BM_InputMotionHover)->Unit(benchmark::kMillisecond);

// The whole software repaint of a full page of 2,021 areas with the
// on-screen keyboard over it. Budget: 10 ms.
void BM_InputKeyboardFullRepaint(benchmark::State& state) {
    SetBudget(state, 10e-3);
    BenchScreenVideo();
    // The skin is loaded before the keyboard is built and painted, and outside the timed loop.
    CToolkitPages::i_skin_man.Load(std::string(LANTARA_SOURCE_DIR) + "/resources/skin");
    CBenchSoftwareScreen canvas(c_input_bench_width, c_input_bench_height);
    const std::unique_ptr<CInputBenchArea> root = InputBenchTree();
    CKeyboard keyboard(nullptr);
    keyboard.SetTopLeft(CPoint(692, 860));
    keyboard.SetVisible(true);
    for (auto _ : state) {
        // Both trees are marked again in each pass, because a repaint that found nothing invalid
        // would measure almost no work.
        root->InvalidateRecursive();
        keyboard.InvalidateRecursive();
        benchmark::DoNotOptimize(canvas.Repaint(*root, &keyboard));
    }
    state.counters["keyboard_width"] = keyboard.GetWidth();
}
BENCHMARK(BM_InputKeyboardFullRepaint)->Unit(benchmark::kMillisecond);

} // namespace
