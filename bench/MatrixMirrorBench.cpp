#include "AllocationCount.h"
#include "BenchBudget.h"
#include "BenchItem.h"
#include "app/CmdMacro.h"
#include "app/Observer.h"
#include "engine/core/Engine.h"
#include "proxy/MatrixArranger.h"
#include "proxy/ProxyLantara.h"
#include "proxy/fixture/PrxFixtureManager.h"
#include "proxy/matrix/PrxMatrix.h"
#include "proxy/personality/PrxPersManager.h"
#include "proxy/personality/PrxPersManufacturer.h"
#include "proxy/personality/PrxPersMode.h"
#include "proxy/personality/PrxPersModel.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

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
    void Drop() {
        DrainToEngine([](const CCmdMacro&) {});
    }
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
    SetCounterBudget(state, "allocations_per_frame", 0.0);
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
    SetBudget(state, 0.05e-3);
    MatrixMirrorBenchRun(
        state, [](CProxyLantara& /*root*/, CPrxMatrix& matrix, const CCmdItem& reply) { matrix.Receive(reply); });
}
BENCHMARK(BM_MatrixMirrorFrame)->Unit(benchmark::kMicrosecond);

// The same reply routed by the root, as the engine's queue delivers it in a
// macro of its own; the macro is built outside the road it measures.
void BM_MatrixMirrorFrameRouted(benchmark::State& state) {
    SetBudget(state, 0.05e-3);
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

// The layout map's repaint and the arranger over a full matrix: 512
// members linked to fixtures of 16 cells, 4 wide and 4 high, each in a block
// of its own on the 128 by 85 matrix. Budgets: 25 ms for the first member of
// every point, 2 ms to arrange all members into their macros. The requests
// the mirrors send are dropped outside the timing.
constexpr unsigned c_matrix_mirror_bench_members = 512;
constexpr unsigned c_matrix_mirror_bench_cells = 16;

struct SMatrixMirrorBenchPatch {
    SMatrixMirrorBenchPatch() : root(&engine), matrix(*root.GetMatrix()) {
        using R = TCmdRecepient;
        using C = TCmdCommand;
        CPrxPersManager* library = root.GetPersonalityManager();
        library->Receive(BenchItem(R::PersManager, C::GetCount, {}, CArg(1u)));
        library->Receive(BenchItem(R::PersManufacturer, C::GetCount, {0}, CArg(1u)));
        library->Receive(BenchItem(R::PersManufacturer, C::GetLabel, {0}, CArg("Acme")));
        library->Receive(BenchItem(R::PersManufacturer, C::GetUser, {0}, CArg(true)));
        CPrxPersModel* model = library->GetItem(0u)->GetItem(0u);
        model->Receive(BenchItem(R::PersModel, C::GetLabel, {0, 0}, CArg("Bar")));
        CCmdMacro requests;
        model->SetCountMode(1, requests);
        CPrxPersMode* mode = model->GetItemMode(0);
        mode->Receive(BenchItem(R::PersMode, C::GetLabel, {0, 0, 0}, CArg("Sixteen")));
        mode->SetCountSub(c_matrix_mirror_bench_cells, requests);
        mode->Receive(BenchItem(R::PersMode, C::ccGetMatrix, {0, 0, 0}, CArg(static_cast<unsigned>(mmHlvt)), CArg(4u)));
        CPrxFixtureManager* manager = root.GetFixtureManager();
        manager->Receive(BenchItem(R::FixtureManager, C::GetCount, {}, CArg(c_matrix_mirror_bench_members), CArg(0u)));
        matrix.Receive(BenchItem(R::Matrix, C::ccGetWidth, {}, CArg(c_matrix_mirror_bench_width)));
        matrix.Receive(BenchItem(R::Matrix, C::ccGetHeight, {}, CArg(c_matrix_mirror_bench_height)));
        matrix.Receive(BenchItem(R::Matrix, C::ccGetCountMember, {}, CArg(c_matrix_mirror_bench_members)));
        for (int f = 0; f < static_cast<int>(c_matrix_mirror_bench_members); ++f) {
            const std::string label = "Bar" + std::to_string(f + 1);
            manager->Receive(BenchItem(R::Fixture, C::ccGetPersonality, {f},
                                       CArg("\"Acme\" \"Bar\" \"Sixteen\" \"-1\""), CArg(true)));
            manager->Receive(BenchItem(R::Fixture, C::GetLabel, {f}, CArg(label)));
            matrix.Receive(BenchItem(R::MatrixMember, C::GetLabel, {f}, CArg(label)));
            matrix.Receive(BenchItem(R::MatrixMember, C::ccGetMemberX, {f}, CArg(static_cast<float>(f % 32 * 4))));
            matrix.Receive(BenchItem(R::MatrixMember, C::ccGetMemberY, {f}, CArg(static_cast<float>(f / 32 * 4))));
        }
        engine.Drop();
    }

    // The members as the engine reports them after a move: mirrored from
    // the right edge, so that arranging moves each of them.
    void Scatter() {
        for (int f = 0; f < static_cast<int>(c_matrix_mirror_bench_members); ++f) {
            matrix.Receive(BenchItem(TCmdRecepient::MatrixMember, TCmdCommand::ccGetMemberX, {f},
                                     CArg(static_cast<float>(127 - f % 32 * 4))));
        }
        engine.Drop();
    }

    CMatrixMirrorBenchEngine engine;
    CProxyLantara root;
    CPrxMatrix& matrix;
};

void BM_MatrixMirrorLayoutMap(benchmark::State& state) {
    SetBudget(state, 25e-3);
    SMatrixMirrorBenchPatch patch;
    uint64_t occupied = 0;
    for (auto _ : state) {
        for (int y = 0; y < static_cast<int>(c_matrix_mirror_bench_height); ++y) {
            for (int x = 0; x < static_cast<int>(c_matrix_mirror_bench_width); ++x) {
                CPrxMatrixMember* member = patch.matrix.GetFirstMember(CPoint(x, y));
                benchmark::DoNotOptimize(member);
                occupied += member != nullptr ? 1 : 0;
            }
        }
    }
    const auto iterations = static_cast<double>(std::max<int64_t>(state.iterations(), 1));
    state.counters["occupied_points"] = static_cast<double>(occupied) / iterations;
}
BENCHMARK(BM_MatrixMirrorLayoutMap)->Unit(benchmark::kMillisecond);

// The mirror keeps its places until the engine reports, so every round
// sends the same 992 macros: x for each member, y for all but the first row.
void BM_MatrixMirrorArrange(benchmark::State& state) {
    SetBudget(state, 2e-3);
    SMatrixMirrorBenchPatch patch;
    patch.Scatter();
    for (auto _ : state) {
        CMatrixArranger(&patch.matrix).ArrangeHLTV();
        state.PauseTiming();
        patch.engine.Drop();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MatrixMirrorArrange)->Unit(benchmark::kMillisecond);

} // namespace
