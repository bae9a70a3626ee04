#include "BenchBudget.h"
#include "BenchScreenSetup.h"
#include "BenchSoftwareScreen.h"

#include "app/App.h"
#include "gui/toolkit/Area2.h"
#include "gui/toolkit/AreaAxis.h"
#include "gui/toolkit/AreaFader.h"
#include "gui/toolkit/AreaFaderSoft.h"
#include "gui/toolkit/GlyphManager.h"
#include "gui/toolkit/SkinManager.h"
#include "gui/toolkit/TextureAdapter.h"
#include "gui/toolkit/ToolkitPages.h"
#include "shell/App2.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

namespace {

constexpr unsigned c_fader_bench_width = 1920;
constexpr unsigned c_fader_bench_height = 1080;
constexpr unsigned c_fader_bench_soft = 40;
constexpr unsigned c_fader_bench_levels = 8;
constexpr unsigned c_fader_bench_skin = 10;
constexpr unsigned c_fader_bench_values = 200;

// The fader pages are laid out for the desktop.
void FaderBenchResources() {
    CApp2::i_idevice = idDesktop;
    BenchScreenResources();
}

CRect FaderBenchRect(int left, int top, unsigned width, unsigned height) {
    CRect rect;
    rect.Init(left, top, static_cast<int>(width), static_cast<int>(height));
    return rect;
}

// SDL's software renderer on a 1920 x 1080 surface, its streaming screen
// texture and a root with the page's areas.
struct SFaderBenchScreen {
    SFaderBenchScreen() {
        FaderBenchResources();
        root = std::make_unique<CArea2>(nullptr, false, c_fader_bench_width, c_fader_bench_height);
        root->SetColourBrush(CColour8(24, 24, 24, 255));
        root->SetVisible(true);
    }
    ~SFaderBenchScreen() { root.reset(); }
    template <typename TArea> TArea* Place(TArea* area, int left, int top) {
        area->SetRect(FaderBenchRect(left, top, area->GetWidth(), area->GetHeight()));
        root->AddArea(area, false);
        return area;
    }
    // 40 drawn faders in two rows of 20, each with 8 levels, and 10 skin
    // faders with tracks below them.
    void BuildPage() {
        for (unsigned i = 0; i < c_fader_bench_soft; ++i) {
            auto* fader = Place(new CAreaFaderSoft(root.get(), static_cast<TPossetAttribute>(0), true, 0),
                                static_cast<int>(20 + i % 20 * 94), static_cast<int>(20 + i / 20 * 200));
            if (i % 2 == 1) {
                fader->SetMin(-1.0f);
            }
            std::vector<float> levels;
            for (unsigned k = 0; k < c_fader_bench_levels; ++k) {
                levels.push_back(fader->GetMin() + (1.0f - fader->GetMin()) * static_cast<float>(k + i % 5) / 13.0f);
            }
            fader->SetLevels(levels);
            fader->SetLabel("Fader " + std::to_string(i + 1), false, false);
            soft.push_back(fader);
        }
        for (unsigned i = 0; i < c_fader_bench_skin; ++i) {
            auto* fader = Place(new CAreaFader(root.get(), false), static_cast<int>(20 + i * 120), 440);
            fader->SetType(ftTrack);
            fader->SetLevelPaint(static_cast<float>(i) / 9.0f);
        }
    }
    CBenchSoftwareScreen canvas{c_fader_bench_width, c_fader_bench_height};
    std::unique_ptr<CArea2> root;
    std::vector<CAreaFaderSoft*> soft;
};

// The whole page repainted on the software path: clear, lock, paint every
// fader, the copy into the render cache, unlock, copy and present.
// Budget: 10 ms.
void BM_FaderPageSoftwareRepaint(benchmark::State& state) {
    SetBudget(state, 10e-3);
    SFaderBenchScreen bench;
    bench.BuildPage();
    // Without them the faders would paint next to nothing.
    if (CToolkitPages::i_glyph_man.Get("display", "graph", 32).GetWidth() == 0 ||
        CToolkitPages::i_skin_man.Get("cap", 32).GetWidth() == 0) {
        state.SkipWithError("the shipped glyphs and skin images were not found: set LANTARA_TEST_FONTS");
        return;
    }
    for (auto _ : state) {
        bench.root->InvalidateRecursive();
        benchmark::DoNotOptimize(bench.canvas.Repaint(*bench.root));
    }
    state.counters["areas"] = c_fader_bench_soft + c_fader_bench_skin;
}
BENCHMARK(BM_FaderPageSoftwareRepaint)->Unit(benchmark::kMillisecond);

// One drag step of an auto-updating drawn fader on the page: the pointer
// moves, the level follows, the graph is built again, and the traversal
// paints the one invalid fader. Budget: 0.3 ms.
void BM_FaderSoftDragStep(benchmark::State& state) {
    SetBudget(state, 0.3e-3);
    SFaderBenchScreen bench;
    bench.BuildPage();
    bench.canvas.GetTexture().Lock();
    CTextureAdapter whole(bench.canvas.GetTexture());
    bench.root->PaintRecursive(whole, CPoint(), true);
    CAreaFaderSoft* fader = bench.soft[3];
    const CPoint origin = fader->GetTopLeft();
    bool handled = false;
    bench.root->MouseDown(0, origin + CPoint(30, 60), mbLeft, handled);
    int y = 60;
    for (auto _ : state) {
        y = y == 120 ? 60 : y + 1;
        bench.root->MouseMove(0, origin + CPoint(30, y));
        bench.root->PaintRecursive(whole, CPoint(), false);
    }
    bench.root->MouseUp(0, origin + CPoint(30, y), handled);
    bench.canvas.GetTexture().Unlock();
}
BENCHMARK(BM_FaderSoftDragStep)->Unit(benchmark::kMicrosecond);

// One drag step on a pad holding 200 values, with its paint traversal:
// relatively (old behaviour, every value moved from where it was at the
// press) or directly (every value set to the pointer). Budget: 0.3 ms.
void BM_FaderAxisDragStep(benchmark::State& state) {
    SetBudget(state, 0.3e-3);
    SFaderBenchScreen bench;
    bench.BuildPage();
    auto* pad = bench.Place(new CAreaAxis(bench.root.get(), true), 1300, 700);
    const bool relative = state.range(0) == 1;
    pad->SetUsingLeftRight(relative);
    std::vector<CArg2> values;
    for (unsigned i = 0; i < c_fader_bench_values; ++i) {
        values.emplace_back(
            CCoordinate(static_cast<float>(i % 20) / 20.0f - 0.5f, static_cast<float>(i / 20) / 10.0f - 0.5f));
    }
    pad->SetList(values);
    bench.canvas.GetTexture().Lock();
    CTextureAdapter whole(bench.canvas.GetTexture());
    bench.root->PaintRecursive(whole, CPoint(), true);
    const CPoint origin = pad->GetTopLeft();
    bool handled = false;
    bench.root->MouseDown(0, origin + CPoint(90, 90), mbLeft, handled);
    int x = 60;
    for (auto _ : state) {
        x = x == 120 ? 60 : x + 1;
        bench.root->MouseMove(0, origin + CPoint(x, 90));
        bench.root->PaintRecursive(whole, CPoint(), false);
    }
    bench.root->MouseUp(0, origin + CPoint(x, 90), handled);
    bench.canvas.GetTexture().Unlock();
    state.counters["values"] = c_fader_bench_values;
}
BENCHMARK(BM_FaderAxisDragStep)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

} // namespace
