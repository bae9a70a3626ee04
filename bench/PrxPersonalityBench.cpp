#include "BenchItem.h"

#include "app/Arg.h"
#include "app/CmdItem.h"
#include "app/CmdMacro.h"
#include "base/DmxRange.h"
#include "engine/core/Engine.h"
#include "proxy/ProxyLantara.h"
#include "proxy/personality/PrxPersManager.h"
#include "proxy/personality/PrxPersManufacturer.h"
#include "proxy/personality/PrxPersMode.h"
#include "proxy/personality/PrxPersModel.h"
#include "proxy/personality/PrxPersRange.h"
#include "proxy/personality/PrxPersWheel.h"
#include "proxy/personality/PrxPersonality.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

// The personality reference: parsing against a large mirrored library, the
// class from the model's cache, and the channel count of a spot in one mode,
// worked out afresh, with the offset caches warm and all invalidated.
namespace {

constexpr unsigned c_prx_personality_bench_makers = 300;
constexpr unsigned c_prx_personality_bench_models = 200;

// The engine root only holds the mirrors' requests.
class CPrxPersonalityBenchEngine : public CEngine {
public:
    CPrxPersonalityBenchEngine() = default;
};

// A factory library mirrored from hand-fed replies; the mirrors' requests
// pile up in the engine's queue, which nobody drains.
class CPrxPersonalityBenchLibrary {
public:
    CPrxPersonalityBenchLibrary() : m_root(std::make_unique<CProxyLantara>(&m_engine)) {
        using R = TCmdRecepient;
        using C = TCmdCommand;
        CPrxPersManager* library = Library();
        library->Receive(BenchItem(R::PersManager, C::GetCount, {}, CArg(c_prx_personality_bench_makers)));
        for (unsigned m = 0; m < c_prx_personality_bench_makers; ++m) {
            const int maker = static_cast<int>(m);
            library->Receive(BenchItem(R::PersManufacturer, C::GetLabel, {maker}, CArg("Maker " + std::to_string(m))));
            library->Receive(
                BenchItem(R::PersManufacturer, C::GetCount, {maker}, CArg(c_prx_personality_bench_models)));
            for (unsigned n = 0; n < c_prx_personality_bench_models; ++n) {
                library->Receive(BenchItem(R::PersModel, C::GetLabel, {maker, static_cast<int>(n)},
                                           CArg("Model " + std::to_string(n))));
            }
        }
        BuildSpot(library->GetItem(c_prx_personality_bench_makers - 1)->GetItem(c_prx_personality_bench_models - 1));
    }

    CPrxPersManager* Library() const { return m_root->GetPersonalityManager(); }
    std::vector<CPrxPersWheel*> wheels;

private:
    // A spot of the Beam 700's size: six common wheels of two ranges each
    // and a mode "Basic" with four wheels of its own.
    void BuildSpot(CPrxPersModel* model) {
        CCmdMacro requests;
        model->SetCountMode(1, requests);
        CPrxPersMode* basic = model->GetItemMode(0);
        basic->Receive(BenchItem(TCmdRecepient::PersMode, TCmdCommand::GetLabel,
                                 {static_cast<int>(c_prx_personality_bench_makers - 1),
                                  static_cast<int>(c_prx_personality_bench_models - 1), 0},
                                 CArg("Basic")));
        const TPart parts[] = {ptPosition, ptDimmer, ptShutter, ptColourFix, ptGobo, ptFocus};
        unsigned offset = 0;
        for (CPrxPersSub* owner : {static_cast<CPrxPersSub*>(model), static_cast<CPrxPersSub*>(basic)}) {
            const unsigned count = owner == model ? 6 : 4;
            owner->SetCountWheel(count, requests);
            for (unsigned w = 0; w < count; ++w) {
                CPrxPersWheel* wheel = owner->GetItemWheel(w);
                wheel->Receive(BenchItem(wheel->GetRecepient(), TCmdCommand::ccGetPart, {},
                                         CArg(static_cast<unsigned>(parts[w])), CArg(0u)));
                wheel->SetCountRange(2, requests);
                for (unsigned r = 0; r < 2; ++r) {
                    CPrxPersRange* range = wheel->GetItemRange(r);
                    range->Receive(BenchItem(range->GetRecepient(), TCmdCommand::ccGetOffsetType, {}, CArg(offset++),
                                             CArg(static_cast<unsigned>(rtControl))));
                }
                wheels.push_back(wheel);
            }
        }
    }

    CPrxPersonalityBenchEngine m_engine;
    std::unique_ptr<CProxyLantara> m_root;
};

CPrxPersonalityBenchLibrary& PrxPersonalityBenchShared() {
    static CPrxPersonalityBenchLibrary library;
    return library;
}

const std::string c_prx_personality_bench_text = "\"Maker 299\" \"Model 199\" \"Basic\" \"-1\"";

void BM_PrxPersonalityParse(benchmark::State& state) {
    CPrxPersonalityBenchLibrary& library = PrxPersonalityBenchShared();
    CPrxPersonality personality;
    if (!personality.Parse(c_prx_personality_bench_text, library.Library(), false)) {
        state.SkipWithError("the text did not resolve");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(personality.Parse(c_prx_personality_bench_text, library.Library(), false));
    }
}
BENCHMARK(BM_PrxPersonalityParse);

void BM_PrxPersonalityClassCached(benchmark::State& state) {
    CPrxPersonalityBenchLibrary& library = PrxPersonalityBenchShared();
    CPrxPersonality personality;
    personality.Parse(c_prx_personality_bench_text, library.Library(), false);
    personality.GetModel()->GetDigest();
    personality.GetClass();
    for (auto _ : state) {
        benchmark::DoNotOptimize(personality.GetClass());
    }
}
BENCHMARK(BM_PrxPersonalityClassCached);

void BM_PrxPersonalityCountChannel(benchmark::State& state) {
    CPrxPersonalityBenchLibrary& library = PrxPersonalityBenchShared();
    CPrxPersonality personality;
    personality.Parse(c_prx_personality_bench_text, library.Library(), false);
    const bool invalidate = state.range(0) != 0;
    if (personality.GetCountChannel() != 20) {
        state.SkipWithError("unexpected channel count");
        return;
    }
    for (auto _ : state) {
        if (invalidate) {
            for (CPrxPersWheel* wheel : library.wheels) {
                wheel->InvalidateCountChannel();
            }
        }
        benchmark::DoNotOptimize(personality.GetCountChannel());
    }
}
BENCHMARK(BM_PrxPersonalityCountChannel)->Arg(0)->Arg(1)->ArgName("invalidated");

} // namespace
