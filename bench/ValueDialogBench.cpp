#include "BenchBudget.h"
#include "BenchScreenSetup.h"
#include "BenchSoftwareScreen.h"

#include "app/App.h"
#include "base/OrvelImage.h"
#include "gui/toolkit/Area2.h"
#include "gui/toolkit/AreaGroup.h"
#include "gui/toolkit/AreaProgressBar.h"
#include "gui/toolkit/AreaRadio.h"
#include "gui/toolkit/AreaUpDownDual.h"
#include "gui/toolkit/AreaUpDownSingle.h"
#include "gui/toolkit/AreaUpDownTriple.h"
#include "gui/toolkit/TextureAdapter.h"
#include "gui/toolkit/dialogs/DialogDmxAddress.h"
#include "gui/toolkit/dialogs/DialogFloat.h"
#include "shell/App2.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr unsigned c_value_bench_width = 1920;
constexpr unsigned c_value_bench_height = 1080;

CRect ValueBenchRect(int left, int top, int width, int height) {
    CRect rect;
    rect.Init(left, top, width, height);
    return rect;
}

// SDL's software renderer on a 1920 x 1080 surface under the dummy video
// driver: a full page of 120 frames, radios, counters and bars in a 12 x 10
// grid, with the float dialog open over it at a bipolar range, as a cue
// window opens it for an attribute value.
struct SValueBenchPage {
    SValueBenchPage() {
        BenchScreenResources();
        root = std::make_unique<CArea2>(nullptr, false, c_value_bench_width, c_value_bench_height);
        root->SetColourBrush(CColour8(24, 24, 24, 255));
        root->SetVisible(true);
        const std::vector<std::function<CArea2*(CArea2*)>> kinds = {
            [](CArea2* p) { return new CAreaGroup(p, 150, 100); },
            [](CArea2* p) {
                auto* radio = new CAreaRadio(p, 3);
                radio->SetString(0, "Normal");
                radio->SetString(1, "Loop");
                radio->SetString(2, "Bounce");
                return radio;
            },
            [](CArea2* p) { return new CAreaUpDownSingle(p, 0); },
            [](CArea2* p) { return new CAreaUpDownDual(p); },
            [](CArea2* p) { return new CAreaUpDownTriple(p); },
            [](CArea2* p) {
                auto* bar = new CAreaProgressBar(p);
                bar->SetPosition(0.4f);
                return bar;
            },
        };
        for (int i = 0; i < 120; ++i) {
            CArea2* area = kinds[static_cast<unsigned>(i) % kinds.size()](root.get());
            area->SetRect(ValueBenchRect(10 + i % 12 * 158, 10 + i / 12 * 106, 150, 100));
            root->AddArea(area, false);
        }
        dialog = new CDialogFloat(root.get());
        dialog->SetLabel("Pan");
        dialog->SetMin(-1);
        dialog->SetMax(1);
        dialog->SetValue(0.25f);
        root->AddPopup(dialog, false);
    }
    ~SValueBenchPage() { root.reset(); }
    CBenchSoftwareScreen canvas{c_value_bench_width, c_value_bench_height};
    std::unique_ptr<CArea2> root;
    CDialogFloat* dialog = nullptr;
};

// The whole software repaint of the page with the float dialog open: clear,
// lock, paint every widget, dim, paint the dialog, copy into the render
// cache, unlock, copy and present. Budget: 10 ms.
void BM_ValueDialogFloatPageRepaint(benchmark::State& state) {
    SetBudget(state, 10e-3);
    SValueBenchPage page;
    for (auto _ : state) {
        page.root->InvalidateRecursive();
        benchmark::DoNotOptimize(page.canvas.Repaint(*page.root));
    }
    state.counters["widgets"] = 120;
}
BENCHMARK(BM_ValueDialogFloatPageRepaint)->Unit(benchmark::kMillisecond);

// One typed digit in the DMX address dialog (with its universe) over an
// owner: the key down and up, the synchronised picture and counters, and the
// paint of what the digit invalidated. Budget: 1 ms.
void BM_ValueDialogDmxDigit(benchmark::State& state) {
    SetBudget(state, 1e-3);
    BenchScreenResources();
    CArea2 owner(nullptr, false, 800u, 600u);
    owner.SetVisible(true);
    auto* dialog = new CDialogDmxAddress(&owner, true);
    owner.AddPopup(dialog, false);
    COrvelImage target(800, 600, CColour8(0, 0, 0, 255));
    CTextureAdapter view(target);
    owner.PaintRecursive(view, CPoint(), true);
    int digit = 0;
    for (auto _ : state) {
        bool handled = false;
        owner.KeyDown('0' + digit, handled);
        handled = false;
        owner.KeyUp('0' + digit, handled);
        owner.PaintRecursive(view, CPoint(), false);
        digit = (digit + 3) % 10;
    }
    benchmark::DoNotOptimize(dialog->GetValue());
}
BENCHMARK(BM_ValueDialogDmxDigit)->Unit(benchmark::kMicrosecond);

} // namespace
