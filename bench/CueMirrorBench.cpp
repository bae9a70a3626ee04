#include "BenchItem.h"

#include "app/CmdMacro.h"
#include "engine/core/Engine.h"
#include "proxy/Proxy.h"
#include "proxy/cue/PrxCueManager.h"

#include <benchmark/benchmark.h>

#include <memory>

// The GUI's mirror of one long cuelist: 1024 cues of 32 streams of 8
// changes, filled as the engine's replies fill it. The requests the mirrors
// send wait in the engine's queue and are dropped outside the timing.
namespace {

constexpr unsigned c_cue_bench_cues = 1024;
constexpr unsigned c_cue_bench_streams = 32;
constexpr unsigned c_cue_bench_changes = 8;

class CCueBenchEngine : public CEngine {
public:
    CCueBenchEngine() = default;
    // The requests waiting for the engine; the queue is left empty.
    unsigned Drop() {
        unsigned items = 0;
        DrainToEngine([&items](const CCmdMacro& macro) { items += macro.GetCount(); });
        return items;
    }
};

// The engine, the root and the manager with the cuelist filled in.
struct SCueBenchShow {
    SCueBenchShow() : root(&engine), manager(&root) {
        using R = TCmdRecepient;
        using C = TCmdCommand;
        manager.Receive(BenchItem(R::CueManager, C::GetCount, {}, CArg(1u)));
        manager.Receive(BenchItem(R::CueList, C::GetCount, {0}, CArg(c_cue_bench_cues)));
        manager.Receive(BenchItem(R::CueList, C::GetCountTarget, {0}, CArg(c_cue_bench_streams)));
        for (int q = 0; q < static_cast<int>(c_cue_bench_cues); ++q) {
            manager.Receive(BenchItem(R::Cue, C::GetCount, {0, q}, CArg(c_cue_bench_streams)));
            for (int s = 0; s < static_cast<int>(c_cue_bench_streams); ++s) {
                manager.Receive(BenchItem(R::CueStream, C::GetCount, {0, q, s}, CArg(c_cue_bench_changes)));
                for (int c = 0; c < static_cast<int>(c_cue_bench_changes); ++c) {
                    manager.Receive(
                        BenchItem(R::CueChange, C::GetAttribute, {0, q, s, c}, CArg(static_cast<unsigned>(c))));
                    manager.Receive(BenchItem(R::CueChange, C::GetArgument, {0, q, s, c},
                                              CArg(static_cast<float>(q + s + c) / 2048.0f)));
                }
            }
            engine.Drop();
        }
        engine.Drop();
    }
    CPrxCue* Cue(unsigned index) const { return manager.GetItem(0u)->GetItemCue(index); }

    CCueBenchEngine engine;
    CProxy root;
    CPrxCueManager manager;
};

SCueBenchShow& CueBenchShow() {
    static auto* show = new SCueBenchShow();
    return *show;
}

// One value reply to a change of a cue in the middle, then the cue's digest:
// only the change, its stream and the cue are computed again.
void BM_CueMirrorDigestAfterValueReply(benchmark::State& state) {
    SCueBenchShow& show = CueBenchShow();
    CPrxCue* cue = show.Cue(c_cue_bench_cues / 2);
    cue->GetDigest();
    float value = 0.0f;
    for (auto _ : state) {
        value = value == 0.0f ? 1.0f : 0.0f;
        show.manager.Receive(BenchItem(TCmdRecepient::CueChange, TCmdCommand::GetArgument,
                                       {0, static_cast<int>(c_cue_bench_cues / 2), 7, 3}, CArg(value)));
        benchmark::DoNotOptimize(cue->GetDigest());
    }
}
BENCHMARK(BM_CueMirrorDigestAfterValueReply)->Unit(benchmark::kMicrosecond);

// Every digest of the cuelist stale: every cue's digest from scratch.
void BM_CueMirrorColdDigest(benchmark::State& state) {
    SCueBenchShow& show = CueBenchShow();
    for (auto _ : state) {
        state.PauseTiming();
        for (unsigned q = 0; q < c_cue_bench_cues; ++q) {
            CPrxCue* cue = show.Cue(q);
            for (unsigned s = 0; s < cue->GetCount(); ++s) {
                for (unsigned c = 0; c < cue->GetItem(s)->GetCount(); ++c) {
                    cue->GetItem(s)->GetItem(c)->InvalidateDigest();
                }
            }
        }
        state.ResumeTiming();
        for (unsigned q = 0; q < c_cue_bench_cues; ++q) {
            benchmark::DoNotOptimize(show.Cue(q)->GetDigest());
        }
    }
}
BENCHMARK(BM_CueMirrorColdDigest)->Unit(benchmark::kMillisecond);

// A cue count reply equal to the list: every cue asks for its whole state,
// eleven requests each, in one macro.
void BM_CueMirrorEqualCueCountReply(benchmark::State& state) {
    SCueBenchShow& show = CueBenchShow();
    const CCmdItem reply = BenchItem(TCmdRecepient::CueList, TCmdCommand::GetCount, {0}, CArg(c_cue_bench_cues));
    unsigned requests = 0;
    for (auto _ : state) {
        show.manager.Receive(reply);
        state.PauseTiming();
        requests = show.engine.Drop();
        state.ResumeTiming();
    }
    state.counters["requests"] = requests;
}
BENCHMARK(BM_CueMirrorEqualCueCountReply)->Unit(benchmark::kMillisecond);

// A stream count reply equal to the cue's: one digest request per stream.
void BM_CueMirrorEqualStreamCountReply(benchmark::State& state) {
    SCueBenchShow& show = CueBenchShow();
    const CCmdItem reply = BenchItem(TCmdRecepient::Cue, TCmdCommand::GetCount, {0, 5}, CArg(c_cue_bench_streams));
    for (auto _ : state) {
        show.manager.Receive(reply);
        state.PauseTiming();
        show.engine.Drop();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CueMirrorEqualStreamCountReply)->Unit(benchmark::kMicrosecond);

} // namespace
