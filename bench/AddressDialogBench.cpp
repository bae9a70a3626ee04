#include "BenchBudget.h"
#include "BenchScreenSetup.h"
#include "BenchSoftwareScreen.h"

#include "app/App.h"
#include "base/IpAddress.h"
#include "gui/toolkit/Area2.h"
#include "gui/toolkit/AreaButtonSoft.h"
#include "gui/toolkit/AreaCheckbox.h"
#include "gui/toolkit/AreaEditField.h"
#include "gui/toolkit/AreaRadio.h"
#include "gui/toolkit/AreaUpDownSingle.h"
#include "gui/toolkit/TextureAdapter.h"
#include "gui/toolkit/dialogs/DialogIp.h"
#include "shell/App2.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr unsigned c_address_bench_width = 1920;
constexpr unsigned c_address_bench_height = 1080;

CRect AddressBenchRect(int left, int top, int width, int height) {
    CRect rect;
    rect.Init(left, top, width, height);
    return rect;
}

// SDL's software renderer on a 1920 x 1080 surface under the dummy video
// driver: a page of 100 buttons, fields, check boxes, radios and counters,
// and beside it a panel with the IP dialog (with port) open over it.
struct SAddressBenchPage {
    SAddressBenchPage() {
        BenchScreenResources();
        root = std::make_unique<CArea2>(nullptr, false, c_address_bench_width, c_address_bench_height);
        root->SetColourBrush(CColour8(24, 24, 24, 255));
        root->SetVisible(true);
        const std::vector<std::function<CArea2*(CArea2*)>> kinds = {
            [](CArea2* p) {
                auto* button = new CAreaButtonSoft(p, false);
                button->SetLabel("Go", false, false, false);
                return button;
            },
            [](CArea2* p) {
                auto* field = new CAreaEditField(p, false, true);
                field->SetLabel("Name", false, false, false);
                field->SetText("Front wash", false, true);
                return field;
            },
            [](CArea2* p) {
                auto* box = new CAreaCheckbox(p, true);
                box->SetLabel("Loop", false, false, false);
                return box;
            },
            [](CArea2* p) {
                auto* radio = new CAreaRadio(p, 2);
                radio->SetString(0, "DHCP");
                radio->SetString(1, "Static");
                return radio;
            },
            [](CArea2* p) { return new CAreaUpDownSingle(p, 0); },
        };
        for (int i = 0; i < 100; ++i) {
            CArea2* area = kinds[static_cast<unsigned>(i) % kinds.size()](root.get());
            area->SetRect(AddressBenchRect(10 + i % 10 * 120, 10 + i / 10 * 106, 110, 60));
            root->AddArea(area, false);
        }
        panel = new CArea2(root.get(), false, 700u, 1060u);
        panel->SetRect(AddressBenchRect(1210, 10, 700, 1060));
        panel->SetColourBrush(CColour8(40, 70, 120, 255));
        root->AddArea(panel, false);
        dialog = new CDialogIp(panel, true);
        dialog->EnableBroadcast(true);
        dialog->EnableLocalhost(true);
        dialog->Set(CIpAddress("192.168.1.10:8000"));
        panel->AddPopup(dialog, false);
        // The operator's press on a step button took the focus from the field.
        dialog->GetField()->ReleaseFocus();
        canvas.Repaint(*root);
    }
    ~SAddressBenchPage() { root.reset(); }
    CBenchSoftwareScreen canvas{c_address_bench_width, c_address_bench_height};
    std::unique_ptr<CArea2> root;
    CArea2* panel = nullptr;
    CDialogIp* dialog = nullptr;
};

// The whole software repaint of the page with the IP dialog open: clear,
// lock, paint every widget and the dialog, copy into the render cache,
// unlock, copy and present. Budget: 10 ms.
void BM_IpDialogPageFullRepaint(benchmark::State& state) {
    SetBudget(state, 10e-3);
    SAddressBenchPage page;
    for (auto _ : state) {
        page.root->InvalidateRecursive();
        benchmark::DoNotOptimize(page.canvas.Repaint(*page.root));
    }
    state.counters["widgets"] = 100;
}
BENCHMARK(BM_IpDialogPageFullRepaint)->Unit(benchmark::kMillisecond);

// One click of the port's up button: the step, the check of the new text
// and the paint traversal of the screen that repaints what it invalidated
// (the field and "Ok"). Budget: 1 ms.
void BM_IpDialogPortStep(benchmark::State& state) {
    SetBudget(state, 1e-3);
    SAddressBenchPage page;
    CAreaButtonSoft* up = page.dialog->GetUpButton(4);
    page.canvas.GetTexture().Lock();
    CTextureAdapter whole(page.canvas.GetTexture());
    page.root->PaintRecursive(whole, CPoint(), true);
    for (auto _ : state) {
        page.dialog->OnChange(up);
        page.root->PaintRecursive(whole, CPoint(), false);
    }
    page.canvas.GetTexture().Unlock();
    state.counters["port"] = page.dialog->Get().GetPort();
}
BENCHMARK(BM_IpDialogPortStep)->Unit(benchmark::kMicrosecond);

} // namespace
