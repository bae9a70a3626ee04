#include "BenchBudget.h"
#include "BenchScreenSetup.h"
#include "BenchSoftwareScreen.h"

#include "app/App.h"
#include "app/CmdMacro.h"
#include "base/NotifyCode.h"
#include "engine/core/Engine.h"
#include "gui/toolkit/Area2.h"
#include "gui/toolkit/AreaGrid.h"
#include "gui/toolkit/FileBrowserView.h"
#include "gui/toolkit/dialogs/DialogFile.h"
#include "proxy/ProxyLantara.h"
#include "proxy/device/PrxFileBrowser.h"
#include "shell/App2.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

// The file dialog on a real engine root (without its thread) and root proxy,
// browsing a real folder; the queues are carried by hand before the timing.
namespace {

constexpr unsigned c_file_dialog_bench_width = 1920;
constexpr unsigned c_file_dialog_bench_height = 1080;

class CFileDialogBenchEngine : public CEngine {
public:
    CFileDialogBenchEngine() = default;
};

// A folder of `files` empty files, so the browser lists one more with "..".
std::filesystem::path FileDialogBenchFolder(const std::filesystem::path& home, unsigned files) {
    const std::filesystem::path folder = home / ("folder" + std::to_string(files));
    std::filesystem::create_directories(folder);
    for (unsigned i = 0; i < files; ++i) {
        std::ofstream(folder / ("show " + std::to_string(10000 + i) + ".txt"));
    }
    return folder;
}

// SDL's software renderer on a 1920 x 1080 surface under the dummy video
// driver, the shipped fonts, and an "Open" dialog reshaped to nearly the
// whole screen over a root, browsing a folder of `files` files.
struct SFileDialogBenchScreen {
    explicit SFileDialogBenchScreen(unsigned files) {
        BenchScreenFonts();
        home = BenchScreenHome("file-dialog-bench");
        BenchLoopbackNetwork();
        engine = std::make_unique<CFileDialogBenchEngine>();
        proxy = std::make_unique<CProxyLantara>(engine.get());
        engine->SetProxy(proxy.get());
        const std::filesystem::path folder = FileDialogBenchFolder(home, files);

        root = std::make_unique<CArea2>(nullptr, false, c_file_dialog_bench_width, c_file_dialog_bench_height);
        root->SetVisible(true);
        dialog = new CDialogFile(root.get(), proxy.get(), "Open");
        dialog->SetWidthAndHeight(c_file_dialog_bench_width - 20, c_file_dialog_bench_height - 20, true);
        dialog->Set(folder / "show 10000.txt");
        root->AddPopup(dialog, false);
        Settle();
        dialog->GetList()->Goto(dialog->GetList()->GetRows() / 2, true);
    }
    ~SFileDialogBenchScreen() {
        root.reset();
        engine->SetProxy(nullptr);
        proxy.reset();
        engine.reset();
        std::error_code ignored;
        std::filesystem::remove_all(home, ignored);
    }
    void Settle() { BenchSettle(*engine, *proxy); }
    bool Repaint() { return canvas.Repaint(*root); }
    std::filesystem::path home;
    std::unique_ptr<CFileDialogBenchEngine> engine;
    std::unique_ptr<CProxyLantara> proxy;
    CBenchSoftwareScreen canvas{c_file_dialog_bench_width, c_file_dialog_bench_height};
    std::unique_ptr<CArea2> root;
    CDialogFile* dialog = nullptr;
};

// The whole screen repainted on the software path, the dialog's list of
// 2,048 entries scrolled to the middle. Budget: 10 ms.
void BM_FileDialogFullRepaintSoftware(benchmark::State& state) {
    SetBudget(state, 10e-3);
    SFileDialogBenchScreen bench(2047);
    for (auto _ : state) {
        bench.root->InvalidateRecursive();
        benchmark::DoNotOptimize(bench.Repaint());
    }
    state.counters["entries"] = bench.dialog->GetView().GetCount();
    state.counters["rows_in_view"] = bench.dialog->GetList()->GetVisibleRows();
}
BENCHMARK(BM_FileDialogFullRepaintSoftware)->Unit(benchmark::kMillisecond);

// The dialog's answer to the browser's list report on 3,000 entries: every
// entry left and observed again, the row count and the button. Budget: 5 ms.
void BM_FileDialogListReaction(benchmark::State& state) {
    SetBudget(state, 5e-3);
    SFileDialogBenchScreen bench(2999);
    CPrxFileBrowser* browser = bench.proxy->GetFileBrowser();
    for (auto _ : state) {
        bench.dialog->UpdateObserver(browser, ncList);
    }
    state.counters["entries"] = browser->GetCount();
    state.counters["observed"] = bench.dialog->GetView().GetObservedCount();
    state.counters["rows"] = bench.dialog->GetList()->GetRows();
}
BENCHMARK(BM_FileDialogListReaction)->Unit(benchmark::kMillisecond);

} // namespace
