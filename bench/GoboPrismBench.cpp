#include "BenchBudget.h"
#include "BenchShow.h"
#include "engine/fixture/FixtureSub.h"
#include "engine/fixture/UnitGobo.h"
#include "engine/fixture/UnitPrism.h"
#include "engine/fixture/WheelGobo.h"
#include "engine/personality/PersSlot.h"
#include "engine/personality/PersWheel.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

// One engine cycle in which every head of a large rig turns its gobo and its
// prism the other way: each change rewrites all channels of the wheel. The
// budget is 1 ms of the 25 ms cycle for 2,000 heads.
namespace {

constexpr int c_heads = 2000;

// A wheel of the part with movement ranges on channels first to first + 5
// and `slots` slots on channel first + 6, each with its own shake range.
std::unique_ptr<CPersWheel> MakeWheel(TPart part, unsigned first, unsigned slots) {
    auto wheel = std::make_unique<CPersWheel>(nullptr, part, TCmdRecepient::Unset, nullptr, nullptr);
    wheel->AddRange(CDmxRange(rtFunctionManual, first, 0, 9), true);
    wheel->AddRange(CDmxRange(rtFunctionRotationCw, first, 10, 19), true);
    wheel->AddRange(CDmxRange(rtFunctionRotationCcw, first, 20, 29), true);
    wheel->AddRange(CDmxRange(rtRotateCw, first + 1, 0, 127), true);
    wheel->AddRange(CDmxRange(rtRotateCcw, first + 1, 128, 255), true);
    wheel->AddRange(CDmxRange(rtShake, first + 2, 0, 99), true);
    wheel->AddRange(CDmxRange(rtScroll, first + 3, 0, 255), true);
    wheel->AddRange(CDmxRange(rtIndexMsb, first + 4, 0, 255), true);
    wheel->AddRange(CDmxRange(rtIndexLsb, first + 5, 0, 255), true);
    for (unsigned i = 0; i < slots; ++i) {
        CPersSlot* slot = wheel->AddSlot(true, -1, false);
        const auto low = static_cast<unsigned char>(10 * i);
        slot->AddRange(CDmxRange(rtOn, first + 6, low, static_cast<unsigned char>(low + 4)), -1, true);
        slot->AddRange(
            CDmxRange(rtShake, first + 6, static_cast<unsigned char>(low + 5), static_cast<unsigned char>(low + 9)), -1,
            true);
        if (part == ptPrism) {
            slot->SetFacet(i + 1, true);
        }
    }
    wheel->InvalidateCountChannel();
    return wheel;
}

struct SHead {
    std::unique_ptr<CBenchSub> sub = std::make_unique<CBenchSub>();
    std::unique_ptr<CUnitGobo> gobo = std::make_unique<CUnitGobo>(sub.get(), nullptr);
    std::unique_ptr<CUnitPrism> prism;
};

void BM_GoboAndPrismTurn(benchmark::State& state) {
    SetBudget(state, 1e-3);
    const std::unique_ptr<CPersWheel> gobo_wheel = MakeWheel(ptGobo, 0, 12);
    const std::unique_ptr<CPersWheel> prism_wheel = MakeWheel(ptPrism, 8, 4);
    std::vector<SHead> rig(c_heads);
    for (SHead& head : rig) {
        head.gobo->AddWheel(gobo_wheel.get());
        head.prism = std::make_unique<CUnitPrism>(head.sub.get(), prism_wheel.get());
        head.gobo->SetAttribute(atGobo1, CArg(3u));
        head.prism->SetAttribute(atPrism, CArg(3u));
        head.gobo->SetAttribute(atGoboShake, CArg(0.2f));
    }
    float direction = 1.0f;
    for (auto _ : state) {
        direction = -direction;
        for (SHead& head : rig) {
            head.gobo->SetAttribute(atGobo1Rotation, CArg(0.5f * direction));
            head.prism->SetAttribute(atPrismRotation, CArg(0.3f * direction));
        }
        benchmark::DoNotOptimize(rig.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * c_heads);
}
BENCHMARK(BM_GoboAndPrismTurn)->Unit(benchmark::kMicrosecond);

} // namespace
