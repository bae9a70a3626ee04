#include "BenchBudget.h"
#include "BenchScreenSetup.h"
#include "BenchSoftwareScreen.h"

#include "app/App.h"
#include "app/CmdMacro.h"
#include "engine/core/Engine.h"
#include "engine/personality/PersManager.h"
#include "engine/personality/PersManufacturer.h"
#include "gui/screens/patch/DialogPersonality.h"
#include "gui/toolkit/Area2.h"
#include "gui/toolkit/AreaButtonSoft.h"
#include "gui/toolkit/AreaGrid.h"
#include "gui/toolkit/TextureAdapter.h"
#include "proxy/ProxyLantara.h"
#include "proxy/personality/PrxPersManager.h"
#include "proxy/personality/PrxPersManufacturer.h"
#include "proxy/personality/PrxSelectionPersManufacturer.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

// The personality picker over a library of 300 factory manufacturers read
// by the real engine, one of them loaded with 200 models of 4 modes each:
// the add form built and painted the first time, and one typed letter.
namespace {

constexpr unsigned c_picker_bench_width = 1920;
constexpr unsigned c_picker_bench_height = 1080;
constexpr unsigned c_picker_bench_makers = 300;
constexpr unsigned c_picker_bench_models = 200;
constexpr unsigned c_picker_bench_modes = 4;
// The loaded manufacturer, first of the factory library, and the last one:
// a letter each.
constexpr const char* c_picker_bench_loaded = "Alpha Loaded";
constexpr const char* c_picker_bench_last = "Zenith";

class CPickerBenchEngine : public CEngine {
public:
    CPickerBenchEngine() = default;
};

std::string PickerBenchFile(const std::string& label, unsigned models) {
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\" ?>\n<personalities>"
                       "<manufacturer label=\"" +
                       label + "\" revision=\"1\">";
    for (unsigned m = 0; m < models; ++m) {
        text += "<model label=\"Model " + std::to_string(1000 + m) + "\">";
        for (unsigned k = 0; k < c_picker_bench_modes; ++k) {
            text += "<mode label=\"Mode " + std::to_string(k + 1) + "\">";
            for (unsigned c = 0; c <= k * 4; ++c) {
                text += "<part attribute=\"Custom\"><range function=\"Control\" offset=\"" + std::to_string(c) +
                        "\">0,255</range></part>";
            }
            text += "</mode>";
        }
        text += "</model>";
    }
    return text + "</manufacturer></personalities>\n";
}

// The engine without its thread with the library on disk and mirrored, the
// loaded manufacturer's models included, and a root area to open on.
struct SPickerBenchShow {
    SPickerBenchShow() : proxy(&engine) {
        engine.SetProxy(&proxy);
        CPersManager* library = engine.GetPersonalityManager();
        const std::filesystem::path factory = library->GetPath() / "Factory";
        std::filesystem::create_directories(factory);
        std::filesystem::create_directories(library->GetPath() / "User");
        for (unsigned i = 0; i < c_picker_bench_makers; ++i) {
            char number[32];
            std::snprintf(number, sizeof(number), "Maker %03u", i);
            const std::string label = i == 0                           ? c_picker_bench_loaded
                                      : i + 1 == c_picker_bench_makers ? c_picker_bench_last
                                                                       : number;
            std::ofstream(factory / (label + ".xml")) << PickerBenchFile(label, i == 0 ? c_picker_bench_models : 1);
        }
        library->Load();
        library->GetItem(c_picker_bench_loaded, false)->LoadBlocking();
        CCmdItem everything(TCmdRecepient::PersManager, TCmdCommand::Notify);
        everything.SetArgument1(CArg(static_cast<unsigned>(ncAll)));
        proxy.GetPersonalityManager()->Receive(everything);
        Settle();
        maker = proxy.GetPersonalityManager()->GetItem(c_picker_bench_loaded, false);
        maker->Load();
        Settle();
        proxy.GetSelectionManufacturer()->Set(maker, false);
        root = std::make_unique<CArea2>(nullptr, false, c_picker_bench_width, c_picker_bench_height);
        root->SetColourBrush(CColour8(24, 24, 24, 255));
        root->SetVisible(true);
    }
    ~SPickerBenchShow() {
        root.reset();
        engine.SetProxy(nullptr);
    }
    void Settle() {
        for (int i = 0; i < 20; ++i) {
            engine.GetPersonalityManager()->OnClock();
            proxy.OnClock(0.04f);
            BenchSettle(engine, proxy);
        }
    }

    CPickerBenchEngine engine;
    CProxyLantara proxy;
    CPrxPersManufacturer* maker = nullptr;
    std::unique_ptr<CArea2> root;
};

// Cancel, and the root's timer takes the popup away.
void Close(CArea2& root, CDialogPersonality* dialog) {
    dialog->GetCancelButton()->ClickDown();
    dialog->GetCancelButton()->ClickUp();
    root.Timer(0.0f);
}

SPickerBenchShow& PickerBenchShow() {
    static SPickerBenchShow* show = [] {
        BenchScreenHome("lantara-picker-bench");
        BenchLoopbackNetwork();
        BenchScreenResources();
        return new SPickerBenchShow();
    }();
    return *show;
}

// The add form built over the library with the loaded manufacturer chosen,
// and its first paint on the software path. Budget: 20 ms.
void BM_PersonalityPickerOpen(benchmark::State& state) {
    SetBudget(state, 20e-3);
    SPickerBenchShow& show = PickerBenchShow();
    CBenchSoftwareScreen canvas(c_picker_bench_width, c_picker_bench_height);
    canvas.Repaint(*show.root);
    for (auto _ : state) {
        auto* dialog = new CDialogPersonality(show.root.get(), &show.proxy, true);
        show.root->AddPopup(dialog, false);
        benchmark::DoNotOptimize(canvas.Repaint(*show.root));
        state.PauseTiming();
        Close(*show.root, dialog);
        canvas.Repaint(*show.root);
        state.ResumeTiming();
    }
    state.counters["manufacturers"] = static_cast<double>(show.proxy.GetPersonalityManager()->GetCount());
    state.counters["models"] = static_cast<double>(show.maker->GetCount());
}
BENCHMARK(BM_PersonalityPickerOpen)->Unit(benchmark::kMillisecond);

// One letter typed in the manufacturer list: the search, the new choice
// (its models observed), the scroll and the repaint of the lists. The
// letters alternate between the first and the last manufacturer, the first
// with its 200 models. Argument 0 paints the areas into a picture of the
// screen, as the screen tests do; 1 repaints the screen on the frame loop's
// software path, whose copy of the whole screen alone costs about 1.3 ms
// here. Budget (argument 0): 2 ms.
void BM_PersonalityPickerLetter(benchmark::State& state) {
    if (state.range(0) == 0) {
        SetBudget(state, 2e-3);
    }
    SPickerBenchShow& show = PickerBenchShow();
    CBenchSoftwareScreen canvas(c_picker_bench_width, c_picker_bench_height);
    COrvelImage picture(c_picker_bench_width, c_picker_bench_height, CColour8(0, 0, 0, 255));
    const bool screen = state.range(0) != 0;
    const auto repaint = [&] {
        if (screen) {
            return canvas.Repaint(*show.root);
        }
        CTextureAdapter view(picture);
        show.root->PaintRecursive(view, CPoint(), false);
        return true;
    };
    auto* dialog = new CDialogPersonality(show.root.get(), &show.proxy, true);
    show.root->AddPopup(dialog, false);
    repaint();
    const char* letters[] = {"z", "a"};
    unsigned turn = 0;
    for (auto _ : state) {
        bool handled = false;
        dialog->OnTextInput(letters[turn++ % 2], handled);
        benchmark::DoNotOptimize(repaint());
        state.PauseTiming();
        // The search text is forgotten, as after two seconds.
        show.root->Timer(2.5f);
        repaint();
        BenchSettle(show.engine, show.proxy);
        state.ResumeTiming();
    }
    Close(*show.root, dialog);
}
BENCHMARK(BM_PersonalityPickerLetter)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
