#include "BenchBudget.h"
#include "BenchShow.h"
#include "engine/fixture/FixtureSub.h"
#include "engine/fixture/UnitIris.h"
#include "engine/fixture/UnitPosition.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

// One engine cycle of the position and iris units of a large rig of moving
// heads: every unit runs its FX and rewrites its channels, or, in the idle
// case, has nothing to do. The budget is 1 ms of the 25 ms cycle for 2,000
// heads.
namespace {

constexpr int c_heads = 2000;
constexpr float c_period = 0.025f;

struct SHead {
    std::unique_ptr<CBenchSub> sub = std::make_unique<CBenchSub>();
    std::unique_ptr<CUnitPosition> position = std::make_unique<CUnitPosition>(sub.get());
    std::unique_ptr<CUnitIris> iris = std::make_unique<CUnitIris>(sub.get());
};

std::vector<SHead> MakeRig(bool moving) {
    std::vector<SHead> rig(c_heads);
    for (int i = 0; i < c_heads; ++i) {
        SHead& head = rig[i];
        head.position->Add(CDmxRange(rtPan, 0, 0, 255));
        head.position->Add(CDmxRange(rtPanLsb, 1, 0, 255));
        head.position->Add(CDmxRange(rtTilt, 2, 0, 255));
        head.position->Add(CDmxRange(rtTiltLsb, 3, 0, 255));
        head.position->SetPosition(CCoordinate(0.1f, -0.2f));
        if (moving) {
            CFx fx;
            fx.SetShape(i % 2 == 0 ? shCircle : shEight);
            fx.SetSpeed(static_cast<float>(i % 100) / 100.0f);
            fx.SetSize(0.5f);
            fx.SetPhase(static_cast<float>(i % 16) / 16.0f);
            head.position->SetAttribute(atShape, CArg(fx));
            fx.SetShape(shSinus);
            head.iris->SetAttribute(atIrisFx, CArg(fx));
        }
    }
    return rig;
}

void RunCycles(benchmark::State& state, bool moving) {
    std::vector<SHead> rig = MakeRig(moving);
    for (auto _ : state) {
        for (SHead& head : rig) {
            head.iris->OnClock(c_period);
            head.position->OnClock(c_period);
        }
        benchmark::DoNotOptimize(rig.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * c_heads);
}

void BM_PositionCycleMoving(benchmark::State& state) {
    SetBudget(state, 1e-3);
    RunCycles(state, true);
}
BENCHMARK(BM_PositionCycleMoving)->Unit(benchmark::kMicrosecond);

void BM_PositionCycleIdle(benchmark::State& state) {
    SetBudget(state, 1e-3);
    RunCycles(state, false);
}
BENCHMARK(BM_PositionCycleIdle)->Unit(benchmark::kMicrosecond);

} // namespace
