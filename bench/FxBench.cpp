#include "BenchBudget.h"
#include "base/Fx.h"
#include "engine/fixture/FxAdmin.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

// One engine cycle of the FX outputs of a large show: every runtime gets its
// phase, its step and its output, as the attribute units drive them. The
// budget is 1 ms of the 25 ms cycle for 10,000 runtimes.
namespace {

constexpr int c_runtimes = 10000;
constexpr double c_period = 0.025;

struct SOutput {
    CFx fx;
    CFxAdmin admin;
};

std::vector<SOutput> MakeShow() {
    // Shapes as the attributes allow them, with their output kinds.
    const struct {
        TShape shape;
        TArgumentType type;
    } kinds[] = {{shCircle, arCoordinate}, {shEight, arCoordinate},  {shInfinity, arCoordinate},
                 {shSquare, arCoordinate}, {shPan, arCoordinate},    {shTilt, arCoordinate},
                 {shRandom, arCoordinate}, {shSinus, arFloat},       {shStep, arFloat},
                 {shRamp, arFloat},        {shInverseRamp, arFloat}, {shRainbow, arColour},
                 {shRandom, arColour}};
    constexpr int c_kinds = sizeof kinds / sizeof kinds[0];
    std::srand(42);
    std::vector<SOutput> show;
    show.reserve(c_runtimes);
    for (int i = 0; i < c_runtimes; ++i) {
        const auto& kind = kinds[i % c_kinds];
        CFx fx;
        fx.SetShape(kind.shape);
        fx.SetSpeed(static_cast<float>(i % 200) / 100.0f - 1.0f);
        fx.SetSize(static_cast<float>(i % 10 + 1) / 10.0f);
        fx.SetPhase(static_cast<float>(i % 16) / 16.0f);
        show.push_back({fx, CFxAdmin(kind.type)});
        show.back().admin.Reset(kind.shape == shRandom);
    }
    return show;
}

void BM_FxCycle(benchmark::State& state) {
    SetBudget(state, 1e-3);
    std::vector<SOutput> show = MakeShow();
    for (auto _ : state) {
        for (SOutput& output : show) {
            output.admin.SetPhase(output.fx.GetPhase());
            output.admin.AddTimeDelta(output.fx.GetTimeDelta(c_period));
            output.admin.Calculate(output.fx);
        }
        benchmark::DoNotOptimize(show.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * c_runtimes);
}
BENCHMARK(BM_FxCycle)->Unit(benchmark::kMicrosecond);

} // namespace
