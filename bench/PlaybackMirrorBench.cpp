#include "app/CmdMacro.h"
#include "engine/core/Engine.h"
#include "proxy/ProxyLantara.h"
#include "proxy/cue/PrxPlaybackManager.h"

#include <benchmark/benchmark.h>

#include <string>

// The GUI's playback mirrors under the real root: what one engine cycle of
// running playbacks reports, and the count replies of a show with full bank
// lists. The requests the mirrors send wait in the engine's queue and are
// dropped outside the timing.
namespace {

constexpr unsigned c_playback_bench_banks = 32;
// Eight fader banks of eight running playbacks.
constexpr int c_playback_bench_running_banks = 8;

class CPlaybackBenchEngine : public CEngine {
public:
    CPlaybackBenchEngine() = default;
    // The requests waiting for the engine; the queue is left empty.
    unsigned Drop() {
        unsigned items = 0;
        DrainToEngine([&items](const CCmdMacro& macro) { items += macro.GetCount(); });
        return items;
    }
};

CCmdItem PlaybackBenchItem(TCmdRecepient recipient, TCmdCommand command, int bank, int playback, const CArg& first,
                           const CArg& second = CArg()) {
    CCmdItem item(recipient, command);
    item.SetIndex(bank);
    item.SetIndexSub(playback);
    item.SetArgument1(first);
    item.SetArgument2(second);
    return item;
}

CCmdItem PlaybackBenchCount(TPlaybackType type, unsigned count) {
    return PlaybackBenchItem(TCmdRecepient::PlaybackManager, TCmdCommand::GetCount, -1, -1,
                             CArg(static_cast<unsigned>(type)), CArg(count));
}

// The engine, the root and 32 banks of each type, labelled.
struct SPlaybackBenchShow {
    SPlaybackBenchShow() : root(&engine) {
        CPrxPlaybackManager& manager = *root.GetPlaybackManager();
        for (TPlaybackType type : {ptFader, ptButton}) {
            manager.Receive(PlaybackBenchCount(type, c_playback_bench_banks));
            const TCmdRecepient recipient =
                type == ptFader ? TCmdRecepient::PlaybackBankFader : TCmdRecepient::PlaybackBankButton;
            for (int b = 0; b < static_cast<int>(c_playback_bench_banks); ++b) {
                manager.Receive(
                    PlaybackBenchItem(recipient, TCmdCommand::GetLabel, b, -1, CArg("Bank " + std::to_string(b))));
            }
        }
        engine.Drop();
    }
    void Route(const CCmdMacro& macro) { root.SendToProxy(macro); }

    CPlaybackBenchEngine engine;
    CProxyLantara root;
};

SPlaybackBenchShow& PlaybackBenchShow() {
    static auto* show = new SPlaybackBenchShow();
    return *show;
}

// One cycle's reports of 64 running fader playbacks: each reports its step,
// its state and its intensity (192 items), and each report asks for its one
// property.
CCmdMacro PlaybackBenchReports(unsigned step_code) {
    CCmdMacro macro;
    for (int b = 0; b < c_playback_bench_running_banks; ++b) {
        for (int p = 0; p < 8; ++p) {
            for (unsigned code : {step_code, static_cast<unsigned>(ncState), NotifyAttribute(atDimmer)}) {
                macro.Add(PlaybackBenchItem(TCmdRecepient::PlaybackFader, TCmdCommand::Notify, b, p, CArg(code)));
            }
        }
    }
    return macro;
}

void PlaybackBenchRouteReports(benchmark::State& state, unsigned step_code) {
    SPlaybackBenchShow& show = PlaybackBenchShow();
    const CCmdMacro reports = PlaybackBenchReports(step_code);
    unsigned requests = 0;
    for (auto _ : state) {
        show.Route(reports);
        state.PauseTiming();
        requests = show.engine.Drop();
        state.ResumeTiming();
    }
    state.counters["items"] = reports.GetCount();
    state.counters["requests"] = requests;
}

void BM_PlaybackMirrorCycleReports(benchmark::State& state) {
    PlaybackBenchRouteReports(state, ncStepIndex);
}
BENCHMARK(BM_PlaybackMirrorCycleReports)->Unit(benchmark::kMicrosecond);

// The same with the code the engine's playbacks report a new step with
// (92), which asks for the step as its own code does.
void BM_PlaybackMirrorCycleReportsEngineStepCode(benchmark::State& state) {
    PlaybackBenchRouteReports(state, ncIndex);
}
BENCHMARK(BM_PlaybackMirrorCycleReportsEngineStepCode)->Unit(benchmark::kMicrosecond);

// The engine's replies to those requests, every value changed: stored and
// told.
void BM_PlaybackMirrorCycleReplies(benchmark::State& state) {
    SPlaybackBenchShow& show = PlaybackBenchShow();
    CCmdMacro replies[2];
    for (unsigned k = 0; k < 2; ++k) {
        for (int b = 0; b < c_playback_bench_running_banks; ++b) {
            for (int p = 0; p < 8; ++p) {
                const TCmdRecepient r = TCmdRecepient::PlaybackFader;
                replies[k].Add(PlaybackBenchItem(r, TCmdCommand::ccGetIndex, b, p, CArg(k)));
                replies[k].Add(PlaybackBenchItem(r, TCmdCommand::GetState, b, p, CArg(k == 0 ? psPlaying : psPaused)));
                replies[k].Add(PlaybackBenchItem(r, TCmdCommand::ccGetIntensity, b, p, CArg(0.5f * k)));
            }
        }
    }
    unsigned k = 0;
    for (auto _ : state) {
        show.Route(replies[k]);
        k ^= 1u;
    }
    state.counters["items"] = replies[0].GetCount();
}
BENCHMARK(BM_PlaybackMirrorCycleReplies)->Unit(benchmark::kMicrosecond);

// A count reply of 32 banks for each type while the mirror holds them: 64
// label requests.
void BM_PlaybackMirrorCountReply(benchmark::State& state) {
    SPlaybackBenchShow& show = PlaybackBenchShow();
    CCmdMacro replies;
    replies.Add(PlaybackBenchCount(ptFader, c_playback_bench_banks));
    replies.Add(PlaybackBenchCount(ptButton, c_playback_bench_banks));
    unsigned requests = 0;
    for (auto _ : state) {
        show.Route(replies);
        state.PauseTiming();
        requests = show.engine.Drop();
        state.ResumeTiming();
    }
    state.counters["requests"] = requests;
}
BENCHMARK(BM_PlaybackMirrorCountReply)->Unit(benchmark::kMicrosecond);

// The same count replies when the mirror holds one bank of each type: 62
// banks with 496 playbacks made, 64 label requests.
void BM_PlaybackMirrorCountReplyGrowing(benchmark::State& state) {
    SPlaybackBenchShow& show = PlaybackBenchShow();
    CCmdMacro replies;
    replies.Add(PlaybackBenchCount(ptFader, c_playback_bench_banks));
    replies.Add(PlaybackBenchCount(ptButton, c_playback_bench_banks));
    CCmdMacro shrink;
    shrink.Add(PlaybackBenchCount(ptFader, 1));
    shrink.Add(PlaybackBenchCount(ptButton, 1));
    unsigned requests = 0;
    for (auto _ : state) {
        state.PauseTiming();
        show.Route(shrink);
        show.engine.Drop();
        state.ResumeTiming();
        show.Route(replies);
        state.PauseTiming();
        requests = show.engine.Drop();
        state.ResumeTiming();
    }
    state.counters["requests"] = requests;
}
BENCHMARK(BM_PlaybackMirrorCountReplyGrowing)->Unit(benchmark::kMicrosecond);

} // namespace
