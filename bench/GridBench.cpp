#include "BenchBudget.h"
#include "BenchScreenSetup.h"
#include "BenchSoftwareScreen.h"

#include "base/OrvelImage.h"
#include "gui/toolkit/Area2.h"
#include "gui/toolkit/AreaGrid.h"
#include "gui/toolkit/AreaGridSmart.h"
#include "shell/App2.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr unsigned c_grid_bench_width = 1920;
constexpr unsigned c_grid_bench_height = 1080;
constexpr unsigned c_grid_bench_columns = 8;

// Every cell a short text, as a cuelist shows it.
void GridBenchCell(void*, CArea2*, unsigned column, unsigned row, std::string& text, CColour8&, bool& highlighted,
                   std::vector<COrvelImage>&) {
    static const char* const words[] = {"Cue", "Blue wash", "3.5 s", "Chase 12", "-", "100 %", "Go", "Note"};
    text = words[column % 8];
    if (column == 0) {
        text.append(1, ' ').append(std::to_string(row + 1));
    }
    highlighted = row % 16 == 0;
}

// SDL's software renderer on a 1920 x 1080 surface under the dummy video
// driver, the shipped fonts, and one framed grid of 2048 rows and 8 text
// columns filling the screen under a root.
struct SGridBenchScreen {
    SGridBenchScreen() {
        BenchScreenFonts();
        root = std::make_unique<CArea2>(nullptr, false, c_grid_bench_width, c_grid_bench_height);
        root->SetVisible(true);
        grid = new CAreaGrid(root.get(), true, false);
        CRect rect;
        rect.Init(0, 0, c_grid_bench_width, c_grid_bench_height);
        grid->SetRect(rect);
        grid->SetColourFont(CColour8(235, 235, 235, 255));
        grid->SetColourBrush(CColour8(30, 34, 40, 255));
        root->AddArea(grid, false);
        grid->SetColumns(c_grid_bench_columns);
        grid->SetRows(CAreaGrid::c_max_rows);
        grid->SetOnGetCell(nullptr, &GridBenchCell);
        grid->Goto(CAreaGrid::c_max_rows / 2, true);
    }
    ~SGridBenchScreen() { root.reset(); }
    bool Repaint() { return canvas.Repaint(*root); }
    CBenchSoftwareScreen canvas{c_grid_bench_width, c_grid_bench_height};
    std::unique_ptr<CArea2> root;
    CAreaGrid* grid = nullptr;
};

// The whole screen repainted on the software path with the grid scrolled to
// the middle: every row in view rendered cell by cell. Budget: 10 ms.
void BM_GridFullRepaintSoftware(benchmark::State& state) {
    SetBudget(state, 10e-3);
    SGridBenchScreen bench;
    for (auto _ : state) {
        bench.root->InvalidateRecursive();
        benchmark::DoNotOptimize(bench.Repaint());
    }
    state.counters["rows_in_view"] = bench.grid->GetVisibleRows();
}
BENCHMARK(BM_GridFullRepaintSoftware)->Unit(benchmark::kMillisecond);

// One easing frame (a quarter of the remaining distance is left) and the
// repaint it causes; the target keeps moving so that every frame scrolls.
// Budget: 10 ms.
void BM_GridEasingFrame(benchmark::State& state) {
    SetBudget(state, 10e-3);
    SGridBenchScreen bench;
    int step = 0;
    for (auto _ : state) {
        if (bench.grid->GetScroll() == bench.grid->GetScrollTarget()) {
            bench.grid->CalculateScrollSnap((step++ % 2 == 0 ? 1 : 2) * 45 * 500);
        }
        bench.root->Timer(0.04f);
        benchmark::DoNotOptimize(bench.Repaint());
    }
}
BENCHMARK(BM_GridEasingFrame)->Unit(benchmark::kMillisecond);

// SetRows(2048) on an empty framed grid 1920 x 1080, with the heap's growth
// it leaves behind. Budgets: 1 ms and 10 MB.
void BM_GridSetRows(benchmark::State& state) {
    SetBudget(state, 1e-3);
    SetCounterBudget(state, "growth_bytes", 10.0 * 1048576.0);
    CAreaGrid grid(nullptr, true, false);
    grid.SetWidthAndHeight(c_grid_bench_width, c_grid_bench_height, false);
    grid.OnResize();
    size_t growth = 0;
    for (auto _ : state) {
        state.PauseTiming();
        grid.SetRows(0);
        const size_t before = mallinfo2().uordblks;
        state.ResumeTiming();
        grid.SetRows(CAreaGrid::c_max_rows);
        state.PauseTiming();
        const size_t after = mallinfo2().uordblks;
        growth = std::max(growth, after > before ? after - before : 0);
        state.ResumeTiming();
    }
    state.counters["growth_bytes"] = static_cast<double>(growth);
}
BENCHMARK(BM_GridSetRows)->Unit(benchmark::kMicrosecond);

int g_grid_bench_items[CAreaGrid::c_max_rows];

int GridBenchCount(void*, CArea2*) {
    return static_cast<int>(CAreaGrid::c_max_rows);
}
int* GridBenchItem(void*, CArea2*, unsigned row) {
    return row < CAreaGrid::c_max_rows ? &g_grid_bench_items[row] : nullptr;
}
void GridBenchSelect(void* user, CArea2* grid, TSelectionAction) {
    *static_cast<size_t*>(user) = static_cast<CAreaGridSmart<int>*>(grid)->GetItems().size();
}

// A Shift press that selects all 2048 rows of a smart grid from the anchor,
// alternately from the top to the bottom and back. Budget: 1 ms.
void BM_GridSmartShiftSelection(benchmark::State& state) {
    SetBudget(state, 1e-3);
    CAreaGridSmart<int> grid(nullptr, false, false);
    grid.SetWidthAndHeight(800, 450, false);
    grid.OnResize();
    grid.SetRows(CAreaGrid::c_max_rows);
    size_t selected = 0;
    grid.SetOnGetCount(nullptr, &GridBenchCount);
    grid.SetOnGetItem(nullptr, &GridBenchItem);
    grid.SetOnDoSelection(&selected, &GridBenchSelect);
    bool handled = false;
    grid.OnMouseDown(CPoint(10, 10), mbLeft, handled);
    grid.OnMouseUp(CPoint(10, 10), handled);
    CApp2::i_shift = true;
    const int end = static_cast<int>(CAreaGrid::c_max_rows) * grid.GetRowHeight() - 450;
    bool down = true;
    for (auto _ : state) {
        state.PauseTiming();
        grid.SetScroll(down ? end : 0);
        state.ResumeTiming();
        grid.OnMouseDown(CPoint(10, down ? 440 : 10), mbLeft, handled);
        down = !down;
    }
    CApp2::i_shift = false;
    state.counters["items"] = static_cast<double>(selected);
}
BENCHMARK(BM_GridSmartShiftSelection)->Unit(benchmark::kMicrosecond);

} // namespace
