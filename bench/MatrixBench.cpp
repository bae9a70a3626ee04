#include "AllocationCount.h"
#include "BenchScreenSetup.h"
#include "app/App.h"
#include "base/Colour16.h"
#include "base/OrvelImage.h"
#include "engine/core/Engine.h"
#include "engine/matrix/Matrix.h"
#include "engine/matrix/MatrixLayer.h"
#include "engine/matrix/PatternManager.h"
#include "engine/personality/GoboManager.h"
#include "engine/personality/PersManager.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

// One engine cycle of the matrix at 128 x 85 cells (the size of the matrix
// show): its layers clock, render their pattern, are masked and combined
// into the frame, which is compared and reported. The layers take their type
// from the shipped factory library of the checkout. Allocations count both
// the C++ allocator and the images' own pixel blocks per cycle.
namespace {

constexpr unsigned c_matrix_bench_width = 128;
constexpr unsigned c_matrix_bench_height = 85;

std::atomic<uint64_t> g_matrix_image_allocations{0};

bool MatrixBenchCountImage() {
    g_matrix_image_allocations.fetch_add(1, std::memory_order_relaxed);
    return false;
}

uint64_t MatrixBenchAllocations() {
    return g_allocations.load(std::memory_order_relaxed) + g_matrix_image_allocations.load(std::memory_order_relaxed);
}

class CMatrixBenchEngine : public CEngine {
public:
    CMatrixBenchEngine() = default;
};

// A data folder of its own with the factory library and the gobos copied
// from the checkout, and an engine with the default pattern page.
struct SMatrixBench {
    SMatrixBench() {
        std::string pattern = (std::filesystem::temp_directory_path() / "matrixbench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            std::abort();
        }
        folder = pattern;
        auto platform = std::make_unique<CBenchPlatform>();
        platform->DeterminePaths(folder.string(),
                                 (std::filesystem::path(LANTARA_SOURCE_DIR) / "resources" / "LantaraPro").string(),
                                 "LantaraPro");
        CApp::i_platform = std::move(platform);
        CApp::i_version = CVersion(1, 0, 0);
        engine = std::make_unique<CMatrixBenchEngine>();
        engine->GetGoboManager()->Load();
        engine->GetPersonalityManager()->Load();
        engine->GetPatternManager()->New();
        matrix = engine->GetMatrix();
        matrix->SetWidth(c_matrix_bench_width);
        matrix->SetHeight(c_matrix_bench_height);
    }
    ~SMatrixBench() {
        engine.reset();
        CApp::i_platform.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    // A full-size layer showing the pattern at that place of the default
    // page, at full level.
    CMatrixLayer* Layer(unsigned pattern, const CColour16& colour) {
        CMatrixLayer* layer = matrix->AddLayer();
        const auto give = [this, layer](TAttribute attribute, const CArg& value) {
            layer->SendPipe(this, attribute, value, CArg(), attribute == atDimmer ? prHtp : prLtp);
        };
        give(atDimmer, CArg(1.0f));
        give(atShutter, CArg(false));
        give(atColourRgb, CArg(colour));
        give(atZoom, CArg(0.5f));
        give(atCustom1, CArg(0.5f));
        give(atCustom2, CArg(0.5f));
        give(atCustom3, CArg(0.5f));
        give(atGobo1, CArg(0u));
        give(atGobo2, CArg(pattern));
        return layer;
    }
    // Zoom, turn and frost at work.
    void Activate(CMatrixLayer* layer) {
        layer->SendPipe(this, atZoom, CArg(0.7f), CArg(), prLtp);
        layer->SendPipe(this, atGobo1Rotation, CArg(0.3f), CArg(), prLtp);
        layer->SendPipe(this, atFrost, CArg(0.3f), CArg(), prLtp);
    }
    // Counts the frames reported (533) on the way.
    void Drain() {
        engine->DrainToGui([this](const CCmdMacro& macro) {
            for (unsigned i = 0; i < macro.GetCount(); ++i) {
                const CCmdItem& item = macro.GetItem(i);
                reports += item.GetRecepient() == TCmdRecepient::Matrix && item.GetCommand() == TCmdCommand::ccGetImage;
            }
        });
    }

    std::filesystem::path folder;
    std::unique_ptr<CMatrixBenchEngine> engine;
    CMatrix* matrix = nullptr;
    uint64_t reports = 0;
};

void MatrixBenchRun(benchmark::State& state, SMatrixBench& bench) {
    COrvelImage::i_fail_allocation = MatrixBenchCountImage;
    for (int i = 0; i < 3; ++i) {
        bench.matrix->OnClock(0.025f);
    }
    bench.Drain();
    bench.reports = 0;
    const uint64_t before = MatrixBenchAllocations();
    for (auto _ : state) {
        bench.matrix->OnClock(0.025f);
        // The GUI thread's share, outside the timing: it takes every frame
        // before the next, as the running program does, so the queue hands
        // the frame's pixels from report to report.
        state.PauseTiming();
        bench.Drain();
        state.ResumeTiming();
    }
    state.counters["allocations_per_cycle"] =
        static_cast<double>(MatrixBenchAllocations() - before) / static_cast<double>(state.iterations());
    COrvelImage::i_fail_allocation = nullptr;
    bench.Drain();
    state.counters["reports_per_cycle"] = static_cast<double>(bench.reports) / static_cast<double>(state.iterations());
}

// The checkerboard goes through zoom, rotation and frost alike; turning, its
// frame differs every cycle and is reported.
constexpr unsigned c_matrix_bench_pattern = patCheckerboard;
// A stack of different kinds, three of which turn (checkerboard, matrix
// rain, fire).
constexpr unsigned c_matrix_bench_stack[] = {patCheckerboard,  patMatrix, patFire,    patGradientScan,
                                             patRainbowLinear, patSinus,  patTwinkle, patGradientRadial};

void BM_MatrixOneLayerNeutral(benchmark::State& state) {
    SMatrixBench bench;
    bench.Layer(c_matrix_bench_pattern, CColour16(255, 128, 0, 255));
    MatrixBenchRun(state, bench);
}
BENCHMARK(BM_MatrixOneLayerNeutral)->Unit(benchmark::kMicrosecond);

void BM_MatrixOneLayerActive(benchmark::State& state) {
    SMatrixBench bench;
    bench.Activate(bench.Layer(c_matrix_bench_pattern, CColour16(255, 128, 0, 255)));
    MatrixBenchRun(state, bench);
}
BENCHMARK(BM_MatrixOneLayerActive)->Unit(benchmark::kMicrosecond);

void BM_MatrixEightBlendLayersNeutral(benchmark::State& state) {
    SMatrixBench bench;
    for (const unsigned pattern : c_matrix_bench_stack) {
        bench.Layer(pattern, CColour16(255, 128, 0, 255));
    }
    MatrixBenchRun(state, bench);
}
BENCHMARK(BM_MatrixEightBlendLayersNeutral)->Unit(benchmark::kMicrosecond);

void BM_MatrixEightBlendLayersActive(benchmark::State& state) {
    SMatrixBench bench;
    for (const unsigned pattern : c_matrix_bench_stack) {
        bench.Activate(bench.Layer(pattern, CColour16(255, 128, 0, 255)));
    }
    MatrixBenchRun(state, bench);
}
BENCHMARK(BM_MatrixEightBlendLayersActive)->Unit(benchmark::kMicrosecond);

// The layer's own share: Static Fill draws only a colour, so the cycle is
// mostly the picture from the render buffer, the gobo and iris masks, the
// combination into the frame, its comparison and the report.
void BM_MatrixLayerBlend(benchmark::State& state) {
    SMatrixBench bench;
    CMatrixLayer* layer = bench.Layer(0, CColour16(255, 128, 0, 255));
    layer->SendPipe(&bench, atGobo3, CArg(2u), CArg(), prLtp);
    layer->SendPipe(&bench, atIris, CArg(0.3f), CArg(), prLtp);
    // A level that changes every cycle, so that each frame differs.
    layer->SendPipe(&bench, atStrobePulse, CArg(0.5f), CArg(), prLtp);
    MatrixBenchRun(state, bench);
}
BENCHMARK(BM_MatrixLayerBlend)->Unit(benchmark::kMicrosecond);

// The same with the gobo mask turning, so that it is turned every cycle.
void BM_MatrixLayerTurningGobo(benchmark::State& state) {
    SMatrixBench bench;
    CMatrixLayer* layer = bench.Layer(0, CColour16(255, 128, 0, 255));
    layer->SendPipe(&bench, atGobo3, CArg(2u), CArg(), prLtp);
    layer->SendPipe(&bench, atGobo3Rotation, CArg(0.3f), CArg(), prLtp);
    layer->SendPipe(&bench, atIris, CArg(0.3f), CArg(), prLtp);
    MatrixBenchRun(state, bench);
}
BENCHMARK(BM_MatrixLayerTurningGobo)->Unit(benchmark::kMicrosecond);

} // namespace
