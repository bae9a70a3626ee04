#include "BenchBudget.h"
#include "BenchScreenSetup.h"
#include "BenchSoftwareScreen.h"

#include "app/App.h"
#include "gui/toolkit/Area2.h"
#include "gui/toolkit/AreaButtonLed.h"
#include "gui/toolkit/AreaButtonSoft.h"
#include "gui/toolkit/TextureAdapter.h"
#include "shell/App2.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr unsigned c_button_bench_width = 1920;
constexpr unsigned c_button_bench_height = 1080;

void ButtonBenchNoOp(void*, CArea2*) {}

// SDL's software renderer on a 1920 x 1080 surface under the dummy video
// driver, and a page of 100 labelled soft buttons (10 x 10, 150 x 60) and
// 20 LED buttons beside them, under a root.
struct SButtonBenchPage {
    SButtonBenchPage() {
        BenchScreenResources();
        root = std::make_unique<CArea2>(nullptr, false, c_button_bench_width, c_button_bench_height);
        root->SetColourBrush(CColour8(24, 24, 24, 255));
        root->SetVisible(true);
        for (int i = 0; i < 100; ++i) {
            auto* button = new CAreaButtonSoft(root.get(), false);
            button->SetRect(Rect(20 + i % 10 * 160, 20 + i / 10 * 70, 150, 60));
            // Every third label wraps over two lines.
            button->SetLabel(i % 3 == 0 ? "Cuelist number " + std::to_string(i) : "Button " + std::to_string(i), false,
                             false, false);
            button->SetOnClick(&clicks, ButtonBenchNoOp);
            root->AddArea(button, false);
            soft.push_back(button);
        }
        for (int i = 0; i < 20; ++i) {
            auto* button = new CAreaButtonLed(root.get(), false, false);
            button->SetTopLeft(CPoint(1640 + i % 4 * 68, 20 + i / 4 * 70));
            button->SetLabel("F" + std::to_string(i), false, false);
            button->SetOn(i % 2 == 0);
            root->AddArea(button, false);
        }
    }
    ~SButtonBenchPage() { root.reset(); }
    static CRect Rect(int left, int top, int width, int height) {
        CRect rect;
        rect.Init(left, top, width, height);
        return rect;
    }
    CBenchSoftwareScreen canvas{c_button_bench_width, c_button_bench_height};
    std::unique_ptr<CArea2> root;
    std::vector<CAreaButtonSoft*> soft;
    int clicks = 0;
};

// The whole software repaint of the page: clear, lock, paint every button,
// copy into the render cache, unlock, copy and present. Budget: 10 ms.
void BM_ButtonPageFullRepaint(benchmark::State& state) {
    SetBudget(state, 10e-3);
    SButtonBenchPage page;
    for (auto _ : state) {
        page.root->InvalidateRecursive();
        benchmark::DoNotOptimize(page.canvas.Repaint(*page.root));
    }
    state.counters["buttons"] = 120;
}
BENCHMARK(BM_ButtonPageFullRepaint)->Unit(benchmark::kMillisecond);

// One button pressed or released, then the paint traversal of the page,
// which repaints that button alone. Budget: 0.3 ms.
void BM_ButtonPressTraversal(benchmark::State& state) {
    SetBudget(state, 0.3e-3);
    SButtonBenchPage page;
    page.canvas.GetTexture().Lock();
    CTextureAdapter whole(page.canvas.GetTexture());
    page.root->PaintRecursive(whole, CPoint(), false);
    unsigned next = 0;
    bool down = true;
    for (auto _ : state) {
        CAreaButtonSoft* button = page.soft[next];
        if (down) {
            button->ClickDown();
        } else {
            button->ClickUp();
            next = (next + 1) % page.soft.size();
        }
        down = !down;
        page.root->PaintRecursive(whole, CPoint(), false);
    }
    page.canvas.GetTexture().Unlock();
}
BENCHMARK(BM_ButtonPressTraversal)->Unit(benchmark::kMicrosecond);

// 100 held buttons with auto-repeat ticked once by the root's Timer, a
// frame at 25 per second, past the long press so that they repeat.
// Budget: 20 us.
void BM_ButtonRepeatTimer(benchmark::State& state) {
    SetBudget(state, 20e-6);
    BenchScreenResources();
    CArea2 root(nullptr, false, c_button_bench_width, c_button_bench_height);
    root.SetVisible(true);
    int clicks = 0;
    for (int i = 0; i < 100; ++i) {
        auto* button = new CAreaButton(&root, "", false);
        button->SetRepetition(true);
        button->SetOnClick(&clicks, ButtonBenchNoOp);
        root.AddArea(button, false);
        button->ClickDown();
    }
    for (int i = 0; i < 25; ++i) {
        root.Timer(0.04f);
    }
    for (auto _ : state) {
        root.Timer(0.04f);
    }
}
BENCHMARK(BM_ButtonRepeatTimer)->Unit(benchmark::kMicrosecond);

} // namespace
