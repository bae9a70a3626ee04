/*
 * Times two kinds of walk through a tree of areas: the timer tick with the repaint check over a
 * wide tree, and a mouse press, move and release sent down a deep one. Both trees are built with
 * new and handed to their parents through AddArea(); only the root is held by a smart pointer. The
 * mouse benchmark also reads the allocation counter around its loop and reports the calls of new
 * per event.
 */
#include "bench/AllocationCount.h"
#include "gui/toolkit/Area2.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// An area that takes presses and releases, as a button does.
class CBenchButton : public CArea2 {
public:
    using CArea2::CArea2;
    // Both overrides only claim the event, so the time measured is that of the tree finding its
    // target.
    void OnMouseDown(const CPoint&, TMouseButton, bool& handled) override { handled = true; }
    void OnMouseUp(const CPoint&, bool& handled) override { handled = true; }
};

CRect BenchAreaRect(int left, int top, unsigned width, unsigned height) {
    CRect rect;
    rect.Init(left, top, static_cast<int>(width), static_cast<int>(height));
    return rect;
}

// A screen of 2,000 areas: 40 panels of 49 widgets each, all painted.
void BM_AreaTimerAndRepaintCheck(benchmark::State& state) {
    constexpr unsigned c_panels = 40;
    constexpr unsigned c_widgets = 49;
    auto root = std::make_unique<CArea2>(nullptr, 1024u, 768u);
    root->SetVisible(true);
    for (unsigned p = 0; p < c_panels; ++p) {
        auto* panel = new CArea2(root.get(), 100u, 100u);
        // Four rows of ten panels: p = 23 lands at left 300, top 200.
        panel->SetRect(BenchAreaRect(static_cast<int>(p % 10) * 100, static_cast<int>(p / 10) * 100, 100, 100));
        root->AddArea(panel, false);
        for (unsigned w = 0; w < c_widgets; ++w) {
            auto* widget = new CBenchButton(panel, 10u, 10u);
            // A grid of 7 by 7 in steps of 12: the last widget, w = 48, starts at 72, 72 and ends
            // at 82, inside the panel's 100.
            widget->SetRect(BenchAreaRect(static_cast<int>(w % 7) * 12, static_cast<int>(w / 7) * 12, 10, 10));
            panel->AddArea(widget, false);
        }
    }
    // Nothing is invalid, so the check walks the whole tree.
    root->Validate(true);
    for (auto _ : state) {
        root->Timer(0.04f);
        benchmark::DoNotOptimize(root->GetInvalidatedRecursive());
    }
    state.counters["areas"] = 1 + c_panels * (1 + c_widgets);
}
BENCHMARK(BM_AreaTimerAndRepaintCheck)->Unit(benchmark::kMicrosecond);

// A press, a move and a release of the mouse through ten nested levels, each
// with three siblings beside the path.
void BM_AreaPressMoveRelease(benchmark::State& state) {
    constexpr unsigned c_depth = 10;
    constexpr unsigned c_siblings = 3;
    auto root = std::make_unique<CArea2>(nullptr, 1000u, 1000u);
    root->SetVisible(true);
    CArea2* level = root.get();
    for (unsigned d = 0; d < c_depth; ++d) {
        // The sizes shrink from 900 to 180 at d = 9. Each level sits at 10, 10 in its parent, so
        // the innermost covers 100 to 280 on both axes, and the press at 150, 150 lies inside all
        // ten. The siblings end at height 5, above the path.
        const unsigned size = 900 - d * 80;
        for (unsigned s = 0; s < c_siblings; ++s) {
            auto* sibling = new CBenchButton(level, 5u, 5u);
            sibling->SetRect(BenchAreaRect(static_cast<int>(s) * 6, 0, 5, 5));
            level->AddArea(sibling, false);
        }
        // Only the deepest level is a button, so the press has to pass the plain areas above it
        // before it is claimed.
        CArea2* next = d + 1 == c_depth ? new CBenchButton(level, size, size) : new CArea2(level, size, size);
        next->SetRect(BenchAreaRect(10, 10, size, size));
        level->AddArea(next, false);
        level = next;
    }
    const CPoint point(150, 150);
    bool handled = false;
    // The finger's bindings are made by the first press.
    root->MouseDown(0, point, mbLeft, handled);
    const uint64_t before = g_allocations.load(std::memory_order_relaxed);
    uint64_t events = 0;
    for (auto _ : state) {
        handled = false;
        root->MouseDown(0, point, mbLeft, handled);
        root->MouseMove(0, point);
        // The press may have set the flag; the release has to start unclaimed.
        handled = false;
        root->MouseUp(0, point, handled);
        events += 3;
    }
    const uint64_t made = g_allocations.load(std::memory_order_relaxed) - before;
    // Counts calls of new only, not direct calls of malloc. The test avoids a division by zero
    // when the loop did not run.
    state.counters["allocations_per_event"] =
        events > 0 ? static_cast<double>(made) / static_cast<double>(events) : 0.0;
}
BENCHMARK(BM_AreaPressMoveRelease)->Unit(benchmark::kMicrosecond);

} // namespace
