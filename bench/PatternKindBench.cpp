#include "AllocationCount.h"
#include "base/Colour16.h"
#include "base/OrvelImage.h"
#include "base/Vector.h"
#include "engine/matrix/Pattern.h"
#include "engine/matrix/PatternData.h"
#include "engine/matrix/patterns/PatternDrawing.h"
#include "engine/matrix/patterns/PatternFactory.h"
#include "engine/matrix/patterns/PatternStaticSwirl.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <memory>

// One frame of each gradient and rainbow kind on the matrix's render buffer
// of 128 x 85 pixels (10,880), as a layer renders it 40 times a second: the
// phase moves on every frame, the other inputs stay. Allocations count the
// C++ allocator and the images' own pixel blocks; a steady frame makes none.
// Budget: 0.5 ms a frame (2 % of the cycle), 1 ms for Radial, Spiral and
// Scan at amount 1 and for Fire. The kinds that build on earlier frames
// (swirl, twinkle, fire, confetti) see lastType as the layer sets it, so a
// steady frame neither clears nor rebuilds.
namespace {

constexpr unsigned c_kind_bench_width = 128;
constexpr unsigned c_kind_bench_height = 85;

std::atomic<uint64_t> g_kind_bench_image_allocations{0};

bool PatternKindBenchCountImage() {
    g_kind_bench_image_allocations.fetch_add(1, std::memory_order_relaxed);
    return false;
}

uint64_t PatternKindBenchAllocations() {
    return g_allocations.load(std::memory_order_relaxed) +
           g_kind_bench_image_allocations.load(std::memory_order_relaxed);
}

// Arguments: the kind's type, the amount in percent.
void BM_PatternKindRender(benchmark::State& state) {
    const auto type = static_cast<TPatternType>(state.range(0));
    COrvelImage::i_fail_allocation = PatternKindBenchCountImage;
    const std::unique_ptr<CPattern> pattern = CPatternFactory::Create(nullptr, type);
    CPatternData data;
    data.colour = CColour8(255, 160, 40, 255);
    data.intensity = 1.0f;
    data.zoom = 0.5f;
    data.size = 0.5f;
    data.amount = static_cast<float>(state.range(1)) / 100.0f;
    data.rotation = 0.1f;
    data.duration = static_cast<double>(pattern->GetDuration());
    data.delta = 0.025f;
    COrvelImage buffer(c_kind_bench_width, c_kind_bench_height, CColour8());
    const auto frame = [&] {
        pattern->Render(data, buffer);
        data.lastType = type;
        data.elapsed = std::fmod(data.elapsed + data.delta, data.duration);
    };
    // Two frames first: the rotation makes the buffer square on the first,
    // and the fire rebuilds for that size on the second.
    frame();
    frame();
    const uint64_t before = PatternKindBenchAllocations();
    for (auto _ : state) {
        frame();
        benchmark::DoNotOptimize(buffer.GetData());
        benchmark::ClobberMemory();
    }
    state.counters["allocations_per_frame"] =
        static_cast<double>(PatternKindBenchAllocations() - before) / static_cast<double>(state.iterations());
    state.SetLabel(pattern->GetLabel());
    COrvelImage::i_fail_allocation = nullptr;
}
BENCHMARK(BM_PatternKindRender)
    ->ArgsProduct({benchmark::CreateDenseRange(patGradientRadial, patRainbowBlinds, 1), {50}})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PatternKindRender)
    ->ArgsProduct({{patGradientRadial, patGradientSpiral, patGradientScan, patRainbowRadial}, {100}})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PatternKindRender)
    ->ArgsProduct({{patStaticFill, patStaticStreak, patStaticSwirl, patTwinkle, patSinus, patCheckerboard, patFire,
                    patConfetti},
                   {50}})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PatternKindRender)
    ->ArgsProduct({{patCheckerboard, patTwinkle, patConfetti}, {100}})
    ->Unit(benchmark::kMicrosecond);

// The static swirl on a large layer, 512 x 512: about 1,300 steps a frame.
// The kind counts the black pixels once a frame and keeps the count as its
// steps paint; "EachStepScans" runs the same steps through Cycle, which
// scans the picture for every step as a step alone must. Budget: 2 ms.
void PatternKindBenchSwirl(benchmark::State& state, bool eachStepScans) {
    const std::unique_ptr<CPattern> pattern = CPatternFactory::Create(nullptr, patStaticSwirl);
    const auto& swirl = static_cast<const CPatternStaticSwirl&>(*pattern);
    CPatternData data;
    data.colour = CColour8(255, 160, 40, 255);
    data.intensity = 1.0f;
    data.delta = 0.025f;
    COrvelImage buffer(512, 512, CColour8());
    swirl.Draw(data, buffer);
    data.lastType = patStaticSwirl;
    const auto steps = static_cast<int>(data.delta / (swirl.GetDuration() / (512.0f * 512.0f)));
    for (auto _ : state) {
        if (eachStepScans) {
            for (int i = 0; i < steps; ++i) {
                swirl.Cycle(data, buffer);
            }
        } else {
            swirl.Draw(data, buffer);
        }
        benchmark::DoNotOptimize(buffer.GetData());
        benchmark::ClobberMemory();
    }
    state.counters["steps_per_frame"] = steps;
}

void BM_PatternKindSwirlLarge(benchmark::State& state) {
    PatternKindBenchSwirl(state, false);
}
BENCHMARK(BM_PatternKindSwirlLarge)->Unit(benchmark::kMicrosecond);

void BM_PatternKindSwirlLargeEachStepScans(benchmark::State& state) {
    PatternKindBenchSwirl(state, true);
}
BENCHMARK(BM_PatternKindSwirlLargeEachStepScans)->Unit(benchmark::kMicrosecond);

// The two ways of measuring Gradient Scan's distance from a pixel to its 14
// lines at amount 1, alone: the length times the sine of an arc-cosine angle
// (two transcendental calls per line and pixel, as written) against the
// projection on the unit normal that the kind uses.
template <class TDistance> void PatternKindBenchScanDistance(benchmark::State& state, TDistance distance) {
    const CPatternDrawing::STurn turn = CPatternDrawing::Turn(0.1f);
    const CVector u(turn.RotatedX(1, 0), turn.RotatedY(1, 0), 0);
    const CVector along(turn.RotatedX(0, 1), turn.RotatedY(0, 1), 0);
    const float s = 12.0f;
    const CVector centre(64, 42, 0);
    for (auto _ : state) {
        float total = 0.0f;
        for (unsigned x = 0; x < c_kind_bench_width; ++x) {
            for (unsigned y = 0; y < c_kind_bench_height; ++y) {
                const CVector pixel(static_cast<float>(x), static_cast<float>(y), 0);
                float g = 0.0f;
                for (int i = -3; i <= 10; ++i) {
                    const CVector q = centre - u * s + u * ((static_cast<float>(i) + 0.3f) * 2.0f * s);
                    g = std::max(g, 1.0f - 5.5f * distance(pixel - q, u, along) / s);
                }
                total += g;
            }
        }
        benchmark::DoNotOptimize(total);
    }
}

void BM_PatternKindScanDistanceArcCosine(benchmark::State& state) {
    PatternKindBenchScanDistance(state, [](const CVector& v, const CVector&, const CVector& along) {
        const double length = v.Length();
        const double c = v.Dot(along) / (length * along.Length());
        const double angle = c >= -1.0 && c <= 1.0 ? std::acos(c) : 0.0;
        return static_cast<float>(length * std::sin(angle));
    });
}
BENCHMARK(BM_PatternKindScanDistanceArcCosine)->Unit(benchmark::kMicrosecond);

void BM_PatternKindScanDistanceProjection(benchmark::State& state) {
    PatternKindBenchScanDistance(state, [](const CVector& v, const CVector& u, const CVector&) {
        return std::fabs(v.Dot(u));
    });
}
BENCHMARK(BM_PatternKindScanDistanceProjection)->Unit(benchmark::kMicrosecond);

} // namespace
