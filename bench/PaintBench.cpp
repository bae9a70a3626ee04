#include "BenchBudget.h"
#include "BenchScreenSetup.h"
#include "BenchSoftwareScreen.h"

#include "base/OrvelImage.h"
#include "gui/toolkit/Area2.h"
#include "gui/toolkit/Texture.h"
#include "gui/toolkit/TextureAdapter.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <vector>

namespace {

constexpr unsigned c_paint_bench_width = 1920;
constexpr unsigned c_paint_bench_height = 1080;

// An area that fills a frame inside its brush, as most widgets draw.
class CPaintBenchArea : public CArea2 {
public:
    using CArea2::CArea2;
    void OnPaint(CTexture& target) override {
        CRect inner;
        inner.Init(4, 4, static_cast<int>(GetWidth()) - 8, static_cast<int>(GetHeight()) - 8);
        target.FillRect(GetColourPen(), inner);
    }
};

// SDL's software renderer on a 1920 x 1080 surface under the dummy video
// driver, its streaming screen texture, and 200 filled areas (20 x 10)
// tiling the screen under a root.
struct SPaintBenchScreen {
    SPaintBenchScreen() {
        BenchScreenVideo();
        root = std::make_unique<CPaintBenchArea>(nullptr, false, c_paint_bench_width, c_paint_bench_height);
        root->SetColourBrush(CColour8(30, 30, 30, 255));
        root->SetVisible(true);
        const unsigned width = c_paint_bench_width / 20;
        const unsigned height = c_paint_bench_height / 10;
        for (unsigned i = 0; i < 200; ++i) {
            auto* area = new CPaintBenchArea(root.get(), false, width, height);
            CRect rect;
            rect.Init(static_cast<int>(i % 20 * width), static_cast<int>(i / 20 * height), static_cast<int>(width),
                      static_cast<int>(height));
            area->SetRect(rect);
            area->SetColourBrush(CColour8(static_cast<unsigned char>(i), 90, 160, 255));
            root->AddArea(area, false);
            areas.push_back(area);
        }
    }
    ~SPaintBenchScreen() { root.reset(); }
    CBenchSoftwareScreen canvas{c_paint_bench_width, c_paint_bench_height};
    std::unique_ptr<CPaintBenchArea> root;
    std::vector<CArea2*> areas;
};

// The whole software repaint of every area: clear, lock, paint, the copy
// into the render cache, unlock, copy and present. Budget: 10 ms.
void BM_PaintSoftwareFullRepaint(benchmark::State& state) {
    SetBudget(state, 10e-3);
    SPaintBenchScreen bench;
    for (auto _ : state) {
        bench.root->InvalidateRecursive();
        benchmark::DoNotOptimize(bench.canvas.Repaint(*bench.root));
    }
    state.counters["areas"] = 201;
}
BENCHMARK(BM_PaintSoftwareFullRepaint)->Unit(benchmark::kMillisecond);

// The root's paint traversal alone with every area invalid.
void BM_PaintTraversalAllInvalid(benchmark::State& state) {
    SPaintBenchScreen bench;
    bench.canvas.GetTexture().Lock();
    CTextureAdapter whole(bench.canvas.GetTexture());
    for (auto _ : state) {
        bench.root->InvalidateRecursive();
        bench.root->PaintRecursive(whole, CPoint(), false);
    }
    bench.canvas.GetTexture().Unlock();
}
BENCHMARK(BM_PaintTraversalAllInvalid)->Unit(benchmark::kMillisecond);

// The traversal with one invalid area among 200 valid ones. Budget: 0.3 ms.
void BM_PaintTraversalOneInvalid(benchmark::State& state) {
    SetBudget(state, 0.3e-3);
    SPaintBenchScreen bench;
    bench.canvas.GetTexture().Lock();
    CTextureAdapter whole(bench.canvas.GetTexture());
    bench.root->PaintRecursive(whole, CPoint(), false);
    unsigned next = 0;
    for (auto _ : state) {
        bench.areas[next]->Invalidate();
        next = (next + 1) % bench.areas.size();
        bench.root->PaintRecursive(whole, CPoint(), false);
    }
    bench.canvas.GetTexture().Unlock();
}
BENCHMARK(BM_PaintTraversalOneInvalid)->Unit(benchmark::kMicrosecond);

// A 1920 x 1080 texture made from an image. Budget: 3 ms.
void BM_PaintTextureFromImage(benchmark::State& state) {
    SetBudget(state, 3e-3);
    SPaintBenchScreen bench;
    const COrvelImage image(c_paint_bench_width, c_paint_bench_height, CColour8(10, 20, 30, 255));
    for (auto _ : state) {
        const CTexture texture(bench.canvas.GetRenderer(), image);
        benchmark::DoNotOptimize(texture.GetHandle());
    }
}
BENCHMARK(BM_PaintTextureFromImage)->Unit(benchmark::kMillisecond);

} // namespace
