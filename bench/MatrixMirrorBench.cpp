#include "AllocationCount.h"
#include "app/Observer.h"
#include "engine/core/Engine.h"
#include "proxy/ProxyLantara.h"
#include "proxy/matrix/PrxMatrix.h"

#include <benchmark/benchmark.h>

#include <cstdint>

// The one per-frame road on the GUI side of the matrix: every changed frame
// of the engine arrives as one image reply (533) that the matrix mirror
// compares with its copy, copies and tells its observers (72). Two frames
// of 128 by 85 pixels take turns, so every reply differs. Budget: 0.05 ms a
// reply and no allocation once the size is known.
namespace {

constexpr unsigned c_matrix_mirror_bench_width = 128;
constexpr unsigned c_matrix_mirror_bench_height = 85;

class CMatrixMirrorBenchEngine : public CEngine {
public:
    CMatrixMirrorBenchEngine() = default;
};

// A screen that only counts what it hears.
class CMatrixMirrorBenchScreen : public CObserver {
public:
    void UpdateObserver(CSubject* /*subject*/, unsigned /*code*/) override { ++notices; }
    uint64_t notices = 0;
};

CCmdItem MatrixMirrorBenchFrame(unsigned char shade) {
    COrvelImage frame(c_matrix_mirror_bench_width, c_matrix_mirror_bench_height, CColour8(shade, 0, 255, 255));
    // The last pixel differs too, so the comparison reads the whole frame.
    frame.SetPixel(c_matrix_mirror_bench_width - 1, c_matrix_mirror_bench_height - 1, CColour8(shade, shade, 0, 255));
    CCmdItem reply(TCmdRecepient::Matrix, TCmdCommand::ccGetImage);
    reply.SetArgument1(CArg(frame));
    return reply;
}

template <class TFeed> void MatrixMirrorBenchRun(benchmark::State& state, TFeed feed) {
    CMatrixMirrorBenchEngine engine;
    CProxyLantara root(&engine);
    CPrxMatrix& matrix = *root.GetMatrix();
    CMatrixMirrorBenchScreen screen;
    screen.AddSubject(&matrix);
    const CCmdItem frames[2] = {MatrixMirrorBenchFrame(10), MatrixMirrorBenchFrame(200)};
    // The size is known from the first frame on.
    feed(root, matrix, frames[1]);
    unsigned turn = 0;
    const uint64_t notices_before = screen.notices;
    const uint64_t allocations_before = g_allocations.load();
    for (auto _ : state) {
        feed(root, matrix, frames[turn]);
        turn ^= 1u;
    }
    const uint64_t allocations = g_allocations.load() - allocations_before;
    const auto iterations = static_cast<double>(std::max<int64_t>(state.iterations(), 1));
    state.counters["allocations_per_frame"] = static_cast<double>(allocations) / iterations;
    state.counters["notices_per_frame"] = static_cast<double>(screen.notices - notices_before) / iterations;
    screen.RemoveSubject(&matrix);
}

// The mirror's own handling of one reply.
void BM_MatrixMirrorFrame(benchmark::State& state) {
    MatrixMirrorBenchRun(
        state, [](CProxyLantara& /*root*/, CPrxMatrix& matrix, const CCmdItem& reply) { matrix.Receive(reply); });
}
BENCHMARK(BM_MatrixMirrorFrame)->Unit(benchmark::kMicrosecond);

// The same reply routed by the root, as the engine's queue delivers it in a
// macro of its own; the macro is built outside the road it measures.
void BM_MatrixMirrorFrameRouted(benchmark::State& state) {
    CCmdMacro macros[2];
    bool built = false;
    unsigned turn = 0;
    MatrixMirrorBenchRun(state, [&](CProxyLantara& root, CPrxMatrix& /*matrix*/, const CCmdItem& reply) {
        if (!built) {
            macros[0].Add(MatrixMirrorBenchFrame(10));
            macros[1].Add(MatrixMirrorBenchFrame(200));
            built = true;
            turn = reply.GetArgument1().GetImage().GetPixel(0, 0).GetRed() == 200 ? 1u : 0u;
        }
        root.SendToProxy(macros[turn]);
        turn ^= 1u;
    });
}
BENCHMARK(BM_MatrixMirrorFrameRouted)->Unit(benchmark::kMicrosecond);

} // namespace
