#include "app/CmdItem.h"
#include "app/CmdMacro.h"
#include "base/Hash.h"
#include "engine/core/Engine.h"
#include "proxy/ProxyLantara.h"
#include "proxy/personality/PrxPersManager.h"
#include "proxy/personality/PrxPersManufacturer.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

// The personality library mirror as a start fills it (a count reply, then
// each manufacturer's digest, label, flags and state) and as every GUI frame
// clocks it once it is in step.
namespace {

constexpr unsigned c_prx_pers_bench_count = 300;

// The engine root only carries the mirrors' macros here.
class CPrxPersBenchEngine : public CEngine {
public:
    CPrxPersBenchEngine() = default;
};

CCmdItem PrxPersBenchItem(TCmdRecepient recipient, TCmdCommand command, int index, const CArg& value) {
    CCmdItem item(recipient, command);
    item.SetIndex(index);
    item.SetArgument1(value);
    return item;
}

// The engine's replies for a library of `count` manufacturers, in the order
// the engine sends them.
std::vector<CCmdItem> PrxPersBenchReplies(unsigned count) {
    std::vector<CCmdItem> items;
    items.push_back(PrxPersBenchItem(TCmdRecepient::PersManager, TCmdCommand::GetCount, -1, CArg(count)));
    const CDigest differs = [] {
        CHash hash;
        hash.Input(std::string("engine"));
        return hash.Get();
    }();
    for (unsigned i = 0; i < count; ++i) {
        const int at = static_cast<int>(i);
        const auto reply = [&](TCmdCommand command, const CArg& value) {
            items.push_back(PrxPersBenchItem(TCmdRecepient::PersManufacturer, command, at, value));
        };
        reply(TCmdCommand::ccDigest, CArg(differs));
        reply(TCmdCommand::ccGetModified, CArg(false));
        reply(TCmdCommand::GetLabel, CArg("Manufacturer " + std::to_string(i)));
        reply(TCmdCommand::GetState, CArg(0u));
        reply(TCmdCommand::GetUser, CArg(i < 20));
    }
    return items;
}

void DrainPrxPersBench(CEngine& engine) {
    engine.DrainToEngine([](const CCmdMacro& macro) { benchmark::DoNotOptimize(macro.GetCount()); });
}

void BM_PrxPersManagerFill(benchmark::State& state) {
    CPrxPersBenchEngine engine;
    CProxyLantara root(&engine);
    const std::vector<CCmdItem> replies = PrxPersBenchReplies(c_prx_pers_bench_count);
    for (auto _ : state) {
        state.PauseTiming();
        auto library = std::make_unique<CPrxPersManager>(&root);
        state.ResumeTiming();
        for (const CCmdItem& item : replies) {
            library->Receive(item);
        }
        state.PauseTiming();
        benchmark::DoNotOptimize(library->GetCount());
        library.reset();
        DrainPrxPersBench(engine);
        state.ResumeTiming();
    }
    state.counters["items"] = static_cast<double>(replies.size());
}
BENCHMARK(BM_PrxPersManagerFill)->Unit(benchmark::kMicrosecond);

void BM_PrxPersManagerClockClean(benchmark::State& state) {
    CPrxPersBenchEngine engine;
    CProxyLantara root(&engine);
    CPrxPersManager library(&root);
    library.Receive(
        PrxPersBenchItem(TCmdRecepient::PersManager, TCmdCommand::GetCount, -1, CArg(c_prx_pers_bench_count)));
    DrainPrxPersBench(engine);
    for (auto _ : state) {
        library.OnClock(0.04f);
    }
    DrainPrxPersBench(engine);
}
BENCHMARK(BM_PrxPersManagerClockClean)->Unit(benchmark::kMicrosecond);

} // namespace
