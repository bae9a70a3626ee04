#include "BenchScreenSetup.h"

#include "app/App.h"
#include "app/CmdItem.h"
#include "engine/core/Engine.h"
#include "proxy/Proxy.h"
#include "proxy/fixture/PrxGoboManager.h"
#include "proxy/personality/PrxColourManager.h"

#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

// The GUI's gobo libraries as the start loads them and as gobo values look
// their tags up, and the colour-library mirror as a start fills it.
namespace {

namespace fs = std::filesystem;

// A resources folder of its own with `libraries` gobo folders of `gobos`
// empty gif files each, removed again at the end.
struct SPrxGoboBenchFolder {
    SPrxGoboBenchFolder(unsigned libraries, unsigned gobos) {
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp != nullptr && *tmp != 0 ? tmp : "/tmp") + "/prx-gobo-bench-XXXXXX";
        if (mkdtemp(pattern.data()) == nullptr) {
            std::abort();
        }
        folder = pattern;
        auto platform = std::make_unique<CBenchPlatform>();
        platform->DeterminePaths(folder.string(), (folder / "bin" / "LantaraPro").string(), "LantaraPro");
        CApp::i_platform = std::move(platform);
        for (unsigned i = 0; i < libraries; ++i) {
            const fs::path library = folder / "bin" / "glyphs" / "gobo" / ("Library" + std::to_string(100 + i));
            fs::create_directories(library);
            std::ofstream(library / "library.txt") << "prefix = \"L" << 100 + i << "_\"\nnotes = \"bench\"\n";
            for (unsigned j = 0; j < gobos; ++j) {
                std::ofstream(library / ("Gobo" + std::to_string(10000 + j) + ".gif"));
            }
        }
    }
    ~SPrxGoboBenchFolder() {
        CApp::i_platform.reset();
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }
    fs::path folder;
};

// Worst case: the prefix is the last library's and the label its last
// gobo's, or no gobo's at all.
void BM_PrxGoboStringToGobo(benchmark::State& state) {
    const SPrxGoboBenchFolder folder(CBaseGoboManager::c_max_library, CBaseGoboLibrary::c_max_gobo);
    const CPrxGoboManager manager(nullptr);
    const std::string tag = state.range(0) == 0 ? "L163_GOBO12047" : "L163_NONE";
    if (manager.GetCount() != CBaseGoboManager::c_max_library ||
        manager.GetItem(63u)->GetCount() != CBaseGoboLibrary::c_max_gobo ||
        (manager.StringToGobo(tag) == nullptr) != (state.range(0) != 0)) {
        state.SkipWithError("the libraries did not load as made");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(manager.StringToGobo(tag));
    }
}
BENCHMARK(BM_PrxGoboStringToGobo)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_PrxGoboLoad(benchmark::State& state) {
    const SPrxGoboBenchFolder folder(64, 200);
    CPrxGoboManager manager(nullptr);
    for (auto _ : state) {
        manager.Load();
    }
    unsigned decoded = 0;
    for (unsigned i = 0; i < manager.GetCount(); ++i) {
        for (unsigned j = 0; j < manager.GetItem(i)->GetCount(); ++j) {
            decoded += manager.GetItem(i)->GetItem(j)->GetLoaded() ? 1 : 0;
        }
    }
    if (manager.GetCount() != 64 || manager.GetItem(0u)->GetCount() != 200 || decoded != 0) {
        state.SkipWithError("the libraries did not load as made");
    }
}
BENCHMARK(BM_PrxGoboLoad)->Unit(benchmark::kMillisecond);

// The engine root only carries the mirror's requests here.
class CPrxGoboBenchEngine : public CEngine {
public:
    CPrxGoboBenchEngine() = default;
};

CCmdItem PrxColourBenchItem(TCmdRecepient recipient, TCmdCommand command, int library, int colour, const CArg& value) {
    CCmdItem item(recipient, command);
    item.SetIndex(library);
    item.SetIndexSub(colour);
    item.SetArgument1(value);
    return item;
}

// A count reply for 16 libraries of 256 colours and every reply it brings.
void BM_PrxColourCountReply(benchmark::State& state) {
    CPrxGoboBenchEngine engine;
    CProxy root(&engine);
    constexpr unsigned c_libraries = 16;
    constexpr unsigned c_colours = 256;
    std::vector<CCmdItem> replies;
    replies.push_back(
        PrxColourBenchItem(TCmdRecepient::ColourManager, TCmdCommand::GetCount, -1, -1, CArg(c_libraries)));
    for (unsigned i = 0; i < c_libraries; ++i) {
        const int at = static_cast<int>(i);
        replies.push_back(PrxColourBenchItem(TCmdRecepient::ColourLibrary, TCmdCommand::GetLabel, at, -1,
                                             CArg("Library " + std::to_string(i))));
        replies.push_back(
            PrxColourBenchItem(TCmdRecepient::ColourLibrary, TCmdCommand::GetCount, at, -1, CArg(c_colours)));
        for (unsigned j = 0; j < c_colours; ++j) {
            CCmdItem value = PrxColourBenchItem(TCmdRecepient::Colour, TCmdCommand::GetValue, at, static_cast<int>(j),
                                                CArg(CColour8(j, i, 7, 255)));
            value.SetArgument2(CArg("Colour " + std::to_string(j)));
            replies.push_back(value);
        }
    }
    for (auto _ : state) {
        state.PauseTiming();
        auto mirror = std::make_unique<CPrxColourManager>(&root);
        state.ResumeTiming();
        for (const CCmdItem& item : replies) {
            mirror->Receive(item);
        }
        state.PauseTiming();
        benchmark::DoNotOptimize(mirror->GetItem(15u)->GetItem(255u)->GetColour());
        mirror.reset();
        engine.DrainToEngine([](const CCmdMacro& macro) { benchmark::DoNotOptimize(macro.GetCount()); });
        state.ResumeTiming();
    }
    state.counters["items"] = static_cast<double>(replies.size());
}
BENCHMARK(BM_PrxColourCountReply)->Unit(benchmark::kMicrosecond);

} // namespace
