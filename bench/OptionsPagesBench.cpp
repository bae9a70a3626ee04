#include "BenchBudget.h"
#include "BenchConsole.h"
#include "BenchSoftwareScreen.h"

#include "app/App.h"
#include "app/LanguageManager.h"
#include "engine/core/Engine.h"
#include "gui/screens/options/ViewOptionsGeneral.h"
#include "gui/screens/options/WindowOptionsAbout.h"
#include "gui/toolkit/Area2.h"
#include "gui/toolkit/TextureAdapter.h"
#include "proxy/ProxyLantara.h"
#include "proxy/core/PrxOptions.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

// The general options view and the about page on a real engine root
// (without its thread) and root proxy, at the display's size in a
// 1920 x 1080 window, with the shipped English and a second language.
namespace {

constexpr unsigned c_options_bench_width = 1920;
constexpr unsigned c_options_bench_height = 1080;

CRect OptionsBenchRect(int left, int top, int width, int height) {
    CRect rect;
    rect.Init(left, top, width, height);
    return rect;
}

struct SOptionsBenchScreen {
    SOptionsBenchScreen() {
        const std::filesystem::path file = console.GetHome() / "Test.xml";
        std::ofstream(file) << R"(<show><languages><language label="Test">)"
                               R"(<phrase ref="Latitude">Breite</phrase><phrase ref="Change">Aendern</phrase>)"
                               R"(<phrase ref="Auto save">Sichern</phrase></language></languages></show>)";
        CApp::i_language_man = new CLanguageManager(true);
        const char* fonts = std::getenv("LANTARA_TEST_FONTS");
        const std::filesystem::path shipped = fonts != nullptr
                                                  ? std::filesystem::path(fonts).parent_path() / "languages"
                                                  : CApp::GetPathResourcesShared() / "languages";
        CApp::i_language_man->LoadFile(shipped / "English.xml");
        CApp::i_language_man->LoadFile(file);
        CApp::i_language_man->SetSelected("English");
        root = std::make_unique<CArea2>(nullptr, false, c_options_bench_width, c_options_bench_height);
        root->SetColourBrush(CColour8(48, 48, 48, 255));
        root->SetVisible(true);
        general = new CViewOptionsGeneral(root.get(), &console.GetProxy());
        root->AddArea(general, false);
        general->SetRect(OptionsBenchRect(60, 60, 1800, 696));
        about = new CWindowOptionsAbout(root.get(), &console.GetProxy());
        root->AddArea(about, false);
        about->SetRect(OptionsBenchRect(60, 60, 1800, 696));
        about->SetVisible(false);
        general->SetVisible(false);
        general->SetVisible(true);
        console.Settle();
    }
    ~SOptionsBenchScreen() {
        root.reset();
        delete CApp::i_language_man;
        CApp::i_language_man = nullptr;
    }
    // Before the areas, which go first.
    CBenchConsole console{"options-pages-bench"};
    CBenchSoftwareScreen canvas{c_options_bench_width, c_options_bench_height};
    std::unique_ptr<CArea2> root;
    CViewOptionsGeneral* general = nullptr;
    CWindowOptionsAbout* about = nullptr;
};

// A full software repaint of the general view with its two lists, five
// fields, three buttons and three boxes. Budget: 10 ms.
void BM_GeneralViewFullRepaint(benchmark::State& state) {
    SetBudget(state, 10e-3);
    SOptionsBenchScreen screen;
    for (auto _ : state) {
        screen.general->InvalidateRecursive();
        benchmark::DoNotOptimize(screen.canvas.Repaint(*screen.root));
    }
}
BENCHMARK(BM_GeneralViewFullRepaint)->Unit(benchmark::kMillisecond);

// A language change as the options report it (code 120): every label set
// again, the two languages in turn, and the frame's repaint of what the new
// labels changed. Budget: 5 ms.
void BM_GeneralViewLanguageRelabel(benchmark::State& state) {
    SetBudget(state, 5e-3);
    SOptionsBenchScreen screen;
    screen.canvas.Repaint(*screen.root);
    bool test = false;
    for (auto _ : state) {
        test = !test;
        CApp::i_language_man->SetSelected(test ? "Test" : "English");
        screen.general->UpdateObserverOptions(ncLanguage);
        benchmark::DoNotOptimize(screen.canvas.Repaint(*screen.root));
    }
}
BENCHMARK(BM_GeneralViewLanguageRelabel)->Unit(benchmark::kMillisecond);

// The about page painted, caption bar and eight lines, into an image the
// size of the window, as the toolkit's walk paints it. Budget: 2 ms.
void BM_AboutPagePaint(benchmark::State& state) {
    SetBudget(state, 2e-3);
    SOptionsBenchScreen screen;
    screen.general->SetVisible(false);
    screen.about->SetVisible(true);
    COrvelImage image(c_options_bench_width, c_options_bench_height, CColour8(48, 48, 48, 255));
    for (auto _ : state) {
        CTextureAdapter view(image);
        screen.about->InvalidateRecursive();
        screen.about->PaintRecursive(view, screen.about->GetTopLeft(), false);
        benchmark::DoNotOptimize(image.GetPixelRow(100));
    }
}
BENCHMARK(BM_AboutPagePaint)->Unit(benchmark::kMillisecond);

// The same page on the frame loop's software path, the screen texture's
// update of its 1800 x 696 pixels included.
void BM_AboutPageFullRepaint(benchmark::State& state) {
    SOptionsBenchScreen screen;
    screen.general->SetVisible(false);
    screen.about->SetVisible(true);
    for (auto _ : state) {
        screen.about->InvalidateRecursive();
        benchmark::DoNotOptimize(screen.canvas.Repaint(*screen.root));
    }
}
BENCHMARK(BM_AboutPageFullRepaint)->Unit(benchmark::kMillisecond);

} // namespace
