#include "BenchBudget.h"
#include "BenchScreenSetup.h"
#include "BenchSoftwareScreen.h"

#include "base/OrvelImage.h"
#include "gui/toolkit/Area2.h"
#include "gui/toolkit/AreaLabel.h"
#include "shell/App2.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr unsigned c_text_bench_width = 1920;
constexpr unsigned c_text_bench_height = 1080;

// 20 characters at 14 points blended centred into a 200 x 40 image: what a
// widget does at every paint. Budget: 50 us.
void BM_TextRenderToImage(benchmark::State& state) {
    SetBudget(state, 50e-6);
    BenchScreenFonts();
    CArea2 area(nullptr, false, 200u, 40u);
    area.SetFontSize(14);
    COrvelImage target(200, 40, CColour8(20, 20, 20, 255));
    const std::string text = "Dimmer 1 at 100 % ok";
    for (auto _ : state) {
        area.RenderTextToImage(target, text, CColour8(255, 255, 255, 255), CPoint(100, 20), 2, 2);
        benchmark::ClobberMemory();
    }
    if (area.GetFont() == nullptr) {
        state.SkipWithError("no font");
    }
}
BENCHMARK(BM_TextRenderToImage)->Unit(benchmark::kMicrosecond);

// 64 areas in eight rows of eight. Budget: 20 us.
void BM_TextArrangeGrid64(benchmark::State& state) {
    SetBudget(state, 20e-6);
    CArea2 root(nullptr, false, 1600u, 800u);
    std::vector<CArea2*> areas;
    for (unsigned k = 0; k < 64; ++k) {
        auto* area = new CArea2(&root, false, 10u, 10u);
        root.AddArea(area, false);
        areas.push_back(area);
    }
    CRect wide;
    wide.Init(0, 0, 1600, 800);
    CRect narrow;
    narrow.Init(0, 0, 1599, 799);
    bool flip = false;
    for (auto _ : state) {
        // Alternating sizes, so that every area really changes.
        root.ArrangeControlsGrid(areas, flip ? wide : narrow, 4);
        flip = !flip;
    }
}
BENCHMARK(BM_TextArrangeGrid64)->Unit(benchmark::kMicrosecond);

// A 1920 x 1080 page of 100 labels (10 x 10, 192 x 108 each, every
// alignment, some links) repainted fully on the software path: clear, lock,
// paint, cache copy, unlock, copy and present. Budget: 10 ms.
void BM_TextLabelPageSoftwareRepaint(benchmark::State& state) {
    SetBudget(state, 10e-3);
    BenchScreenFonts();
    CBenchSoftwareScreen canvas(c_text_bench_width, c_text_bench_height);
    auto root = std::make_unique<CArea2>(nullptr, false, c_text_bench_width, c_text_bench_height);
    root->SetColourBrush(CColour8(30, 30, 30, 255));
    root->SetVisible(true);
    const int width = static_cast<int>(c_text_bench_width / 10);
    const int height = static_cast<int>(c_text_bench_height / 10);
    const TAlignment alignments[] = {0, 2, 5, 3};
    for (int k = 0; k < 100; ++k) {
        auto* label = new CAreaLabel(root.get(), false, k % 3 == 0);
        CRect rect;
        rect.Init(k % 10 * width, k / 10 * height, width, height);
        label->SetRect(rect);
        label->SetAlignment(alignments[k % 4]);
        label->SetLink(k % 7 == 0);
        label->SetLabel("Label " + std::to_string(k) + " text", false, false, false);
        root->AddArea(label, false);
    }
    for (auto _ : state) {
        root->InvalidateRecursive();
        benchmark::DoNotOptimize(canvas.Repaint(*root));
    }
    root.reset();
}
BENCHMARK(BM_TextLabelPageSoftwareRepaint)->Unit(benchmark::kMillisecond);

} // namespace
