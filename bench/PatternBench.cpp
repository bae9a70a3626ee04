#include "AllocationCount.h"
#include "base/OrvelImage.h"
#include "base/Tvar.h"
#include "engine/matrix/MatrixContext.h"
#include "engine/matrix/Pattern.h"
#include "engine/matrix/PatternData.h"
#include "engine/matrix/PatternManager.h"
#include "engine/matrix/PatternPage.h"

#include <benchmark/benchmark.h>
#include <tinyxml.h>

#include <atomic>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

// The common steps of the pattern pipeline on the matrix's render buffer of
// 128 x 85 pixels (one pattern over 64 universes of RGB cells), which every
// visible layer runs once per engine cycle. Allocations count both the C++
// allocator and the images' own pixel blocks; after the first frame a
// steady step allocates nothing (the frost blurs through the pattern data's
// kept rows).
namespace {

constexpr unsigned c_pattern_bench_width = 128;
constexpr unsigned c_pattern_bench_height = 85;

std::atomic<uint64_t> g_pattern_image_allocations{0};

bool PatternBenchCountImage() {
    g_pattern_image_allocations.fetch_add(1, std::memory_order_relaxed);
    return false;
}

uint64_t PatternBenchAllocations() {
    return g_allocations.load(std::memory_order_relaxed) + g_pattern_image_allocations.load(std::memory_order_relaxed);
}

COrvelImage PatternBenchPicture() {
    COrvelImage image(c_pattern_bench_width, c_pattern_bench_height, CColour8());
    for (unsigned y = 0; y < c_pattern_bench_height; ++y) {
        for (unsigned x = 0; x < c_pattern_bench_width; ++x) {
            const auto wave = [](float v) { return static_cast<unsigned char>(127.5f + 127.5f * std::sin(v)); };
            image.SetPixel(x, y, CColour8(wave(x * 0.07f), wave(y * 0.11f), wave((x + y) * 0.05f), 255));
        }
    }
    return image;
}

// One pattern step, repeated on one buffer and one data as a layer repeats
// it; two frames before the loop make the working pictures (a turn hands
// the buffer's old pixels to the working picture, which the second frame
// brings to the square's size).
template <class TStep> void PatternBenchStep(benchmark::State& state, TStep step) {
    COrvelImage::i_fail_allocation = PatternBenchCountImage;
    const SMatrixContext context;
    CPatternManager manager(context);
    const CPattern& pattern = *manager.Add(-1, true, false)->Add(patUnknown, true);
    CPatternData data;
    data.colour = CColour8(255, 128, 0, 255);
    data.intensity = 1.0f;
    data.zoom = 0.5f;
    COrvelImage buffer = PatternBenchPicture();
    step(pattern, data, buffer);
    step(pattern, data, buffer);
    const uint64_t before = PatternBenchAllocations();
    for (auto _ : state) {
        step(pattern, data, buffer);
        benchmark::DoNotOptimize(buffer.GetData());
        benchmark::ClobberMemory();
    }
    state.counters["allocations_per_frame"] =
        static_cast<double>(PatternBenchAllocations() - before) / static_cast<double>(state.iterations());
    COrvelImage::i_fail_allocation = nullptr;
}

void BM_PatternZoomIn(benchmark::State& state) {
    PatternBenchStep(state, [](const CPattern& p, CPatternData& d, COrvelImage& b) {
        d.zoom = 0.75f;
        p.ApplyZoom(d, b);
    });
}
BENCHMARK(BM_PatternZoomIn);

void BM_PatternZoomOut(benchmark::State& state) {
    PatternBenchStep(state, [](const CPattern& p, CPatternData& d, COrvelImage& b) {
        d.zoom = 0.25f;
        p.ApplyZoom(d, b);
    });
}
BENCHMARK(BM_PatternZoomOut);

// The first turn makes the buffer a square of 128, as it stays in a layer.
void BM_PatternRotateFluent(benchmark::State& state) {
    PatternBenchStep(state, [](const CPattern& p, CPatternData& d, COrvelImage& b) {
        d.rotation = 0.125f;
        p.ApplyRotation(d, b);
    });
}
BENCHMARK(BM_PatternRotateFluent);

void BM_PatternFrost(benchmark::State& state) {
    PatternBenchStep(state, [](const CPattern& p, CPatternData& d, COrvelImage& b) {
        d.frost = 0.5f;
        p.ApplyFrost(d, b);
    });
}
BENCHMARK(BM_PatternFrost);

void BM_PatternZoomNeutral(benchmark::State& state) {
    PatternBenchStep(state, [](const CPattern& p, CPatternData& d, COrvelImage& b) { p.ApplyZoom(d, b); });
}
BENCHMARK(BM_PatternZoomNeutral);

void BM_PatternRotationNeutral(benchmark::State& state) {
    PatternBenchStep(state, [](const CPattern& p, CPatternData& d, COrvelImage& b) { p.ApplyRotation(d, b); });
}
BENCHMARK(BM_PatternRotationNeutral);

void BM_PatternFrostNeutral(benchmark::State& state) {
    PatternBenchStep(state, [](const CPattern& p, CPatternData& d, COrvelImage& b) { p.ApplyFrost(d, b); });
}
BENCHMARK(BM_PatternFrostNeutral);

// The base drawing and the three neutral steps: a whole frame of the plain
// pattern.
void BM_PatternRenderNeutral(benchmark::State& state) {
    PatternBenchStep(state, [](const CPattern& p, CPatternData& d, COrvelImage& b) { p.Render(d, b); });
}
BENCHMARK(BM_PatternRenderNeutral);

// A saved show of 10,000 pages, one pattern each, read into the manager.
void BM_PatternLoadTenThousandPages(benchmark::State& state) {
    std::string text = "<patterns>";
    for (int i = 1; i <= 10000; ++i) {
        text += "<page label=\"" + tvar::Numbered("Page", i) +
                "\"><pattern type=\"Gradient Scan\" label=\"Scan\"><parameter label=\"Bounce\">"
                "<argument type=\"Bool\">true</argument></parameter></pattern></page>";
    }
    text += "</patterns>";
    TiXmlDocument document;
    document.Parse(text.c_str());
    const SMatrixContext context;
    CPatternManager manager(context);
    for (auto _ : state) {
        manager.Load(document.FirstChildElement("patterns"));
        benchmark::DoNotOptimize(manager.GetCount());
    }
}
BENCHMARK(BM_PatternLoadTenThousandPages)->Unit(benchmark::kMillisecond);

} // namespace
