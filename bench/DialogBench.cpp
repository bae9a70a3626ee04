#include "BenchBudget.h"
#include "BenchScreenSetup.h"
#include "BenchSoftwareScreen.h"

#include "app/App.h"
#include "base/OrvelImage.h"
#include "gui/toolkit/Area2.h"
#include "gui/toolkit/AreaEditField.h"
#include "gui/toolkit/AreaGroup.h"
#include "gui/toolkit/AreaImage.h"
#include "gui/toolkit/AreaProgressBar.h"
#include "gui/toolkit/AreaRadio.h"
#include "gui/toolkit/AreaSwatch.h"
#include "gui/toolkit/AreaUpDownDual.h"
#include "gui/toolkit/AreaUpDownSingle.h"
#include "gui/toolkit/AreaUpDownTriple.h"
#include "gui/toolkit/TextureAdapter.h"
#include "gui/toolkit/dialogs/DialogNotification.h"
#include "gui/toolkit/dialogs/DialogNumber.h"
#include "gui/toolkit/dialogs/DialogString.h"
#include "shell/App2.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr unsigned c_dialog_bench_width = 1920;
constexpr unsigned c_dialog_bench_height = 1080;

CRect DialogBenchRect(int left, int top, int width, int height) {
    CRect rect;
    rect.Init(left, top, width, height);
    return rect;
}

// Opens the program's yes/no question over the owner, as a screen does.
CDialogNotification* DialogBenchOpen(CArea2& owner) {
    auto* dialog = new CDialogNotification(&owner);
    dialog->SetEnableCancel(true);
    dialog->SetCaption("Delete", true);
    dialog->SetMessage1("Delete the selected cues from the cuelist?", false);
    dialog->SetMessage2("It cannot be undone.", false);
    owner.AddPopup(dialog, false);
    return dialog;
}

// SDL's software renderer on a 1920 x 1080 surface under the dummy video
// driver: a page of 100 of the small widgets, counters and frames in a
// 10 x 10 grid, and beside it a panel with the notification dialog open.
struct SDialogBenchPage {
    SDialogBenchPage() {
        BenchScreenResources();
        root = std::make_unique<CArea2>(nullptr, false, c_dialog_bench_width, c_dialog_bench_height);
        root->SetColourBrush(CColour8(24, 24, 24, 255));
        root->SetVisible(true);
        const COrvelImage picture(160, 90, CColour8(90, 120, 200, 255));
        // Ten of each kind but the commoner radios and single counters.
        const std::vector<std::function<CArea2*(CArea2*)>> kinds = {
            [](CArea2* p) { return new CAreaGroup(p, 180, 100); },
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
                auto* swatch = new CAreaSwatch(p);
                swatch->SetLabel("CLR_red");
                return swatch;
            },
            [](CArea2* p) {
                auto* bar = new CAreaProgressBar(p);
                bar->SetPosition(0.4f);
                return bar;
            },
            [picture](CArea2* p) { return new CAreaImage(p, picture, false); },
            [](CArea2* p) { return new CAreaRadio(p, 2); },
            [](CArea2* p) { return new CAreaUpDownSingle(p, 0); },
        };
        for (int i = 0; i < 100; ++i) {
            CArea2* area = kinds[static_cast<unsigned>(i) % kinds.size()](root.get());
            area->SetRect(DialogBenchRect(10 + i % 10 * 150, 10 + i / 10 * 106, 140, 100));
            root->AddArea(area, false);
        }
        panel = new CArea2(root.get(), false, 410u, 1060u);
        panel->SetRect(DialogBenchRect(1505, 10, 410, 1060));
        panel->SetColourBrush(CColour8(40, 70, 120, 255));
        root->AddArea(panel, false);
        DialogBenchOpen(*panel);
    }
    ~SDialogBenchPage() { root.reset(); }
    CBenchSoftwareScreen canvas{c_dialog_bench_width, c_dialog_bench_height};
    std::unique_ptr<CArea2> root;
    CArea2* panel = nullptr;
};

// The whole software repaint of the page with the dialog open: clear, lock,
// paint every widget and the dialog, copy into the render cache, unlock,
// copy and present. Budget: 10 ms.
void BM_DialogPageFullRepaint(benchmark::State& state) {
    SetBudget(state, 10e-3);
    SDialogBenchPage page;
    for (auto _ : state) {
        page.root->InvalidateRecursive();
        benchmark::DoNotOptimize(page.canvas.Repaint(*page.root));
    }
    state.counters["widgets"] = 100;
}
BENCHMARK(BM_DialogPageFullRepaint)->Unit(benchmark::kMillisecond);

// Opening a notification over a screen: construction, the values, AddPopup
// and the first paint of the dialog over the darkened screen. Closing it and
// the repaint of the screen that follows a close are not timed. Budget: 2 ms.
void BM_DialogOpen(benchmark::State& state) {
    SetBudget(state, 2e-3);
    BenchScreenResources();
    CArea2 owner(nullptr, false, c_dialog_bench_width, c_dialog_bench_height);
    owner.SetVisible(true);
    COrvelImage target(c_dialog_bench_width, c_dialog_bench_height, CColour8(0, 0, 0, 255));
    CTextureAdapter view(target);
    for (auto _ : state) {
        DialogBenchOpen(owner);
        owner.PaintRecursive(view, CPoint(), false);
        state.PauseTiming();
        owner.ClosePopup();
        owner.PaintRecursive(view, CPoint(), false);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DialogOpen)->Unit(benchmark::kMicrosecond);

// One key press into a value dialog open over the page, as the shell
// delivers it: the digit's key, its text and its release, then Backspace
// down and up, each through the root, the dialog's check running on every
// change. Argument 0: the port dialog (a number up to 65535); 1: the text
// dialog with a value check, over a text of about 60 bytes. Budget: 1 ms.
void BM_DialogKeyPress(benchmark::State& state) {
    SDialogBenchPage page;
    page.panel->ClosePopup();
    CArea2* dialog = nullptr;
    if (state.range(0) == 0) {
        auto* number = new CDialogNumber(page.panel);
        number->SetMin(1);
        number->SetMax(65535);
        number->Set(6553);
        number->GetEditField()->Deselect();
        dialog = number;
    } else {
        auto* text = new CDialogString(page.panel);
        text->SetValueCheck([](const std::string& typed) { return typed.find('x') == std::string::npos; });
        text->Set(std::string(60, '1'));
        text->GetEditField()->Deselect();
        dialog = text;
    }
    page.panel->AddPopup(dialog, false);
    bool handled = false;
    // 65535 and 61 bytes: each press then passes between a text the dialog
    // takes and one it refuses (655355), or one byte longer.
    page.root->TextInput("5", handled);
    for (auto _ : state) {
        for (int key : {int{'5'}, 8}) {
            handled = false;
            page.root->KeyDown(key, handled);
            if (key == '5') {
                handled = false;
                page.root->TextInput("5", handled);
            }
            handled = false;
            page.root->KeyUp(key, handled);
        }
    }
    page.panel->ClosePopup();
}
BENCHMARK(BM_DialogKeyPress)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
