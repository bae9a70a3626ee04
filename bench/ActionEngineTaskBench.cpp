// Engine-control tasks: one tempo task event, one link event to an action,
// and one Run Program event through the Linux platform, in a small engine
// and with a large resident set, whose page tables a fork would copy.

#include "app/App.h"
#include "engine/action/Action.h"
#include "engine/action/ActionManager.h"
#include "engine/action/ActionTask.h"
#include "engine/action/Actionlist.h"
#include "engine/core/Engine.h"
#include "engine/fixture/BeatSynthesiser.h"
#include "shell/PlatformLinux.h"

#include <benchmark/benchmark.h>

#include <sys/wait.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

class CEngineTaskBenchEngine : public CEngine {
public:
    CEngineTaskBenchEngine() = default;
};

CAction* BenchAction(CEngine& engine, const std::string& label) {
    CAction* action = engine.GetActionManager()->Add(asUdp, -1, true)->Add(tstUnknown, -1, true);
    action->SetLabel(label);
    return action;
}

void BM_TempoTaskEvent(benchmark::State& state) {
    CEngineTaskBenchEngine engine;
    CActionTask* task = BenchAction(engine, "tempo")->Add(attTempo, -1, true);
    task->SetFunction(atfuControl);
    const CArg slow(120u);
    const CArg fast(121u);
    bool up = false;
    for (auto _ : state) {
        task->OnEvent(up ? fast : slow, 1);
        up = !up;
    }
    if (engine.GetBeatSynthesiser()->GetBpm() != 120u && engine.GetBeatSynthesiser()->GetBpm() != 121u) {
        state.SkipWithError("the tempo was not set");
    }
}
BENCHMARK(BM_TempoTaskEvent);

void BM_LinkTaskEvent(benchmark::State& state) {
    CEngineTaskBenchEngine engine;
    CAction* target = BenchAction(engine, "target");
    CActionTask* link = BenchAction(engine, "caller")->Add(attAction, -1, true);
    CArg reference(target->GetActionlist()->GetLabel() + " - target");
    static_cast<void>(reference.SetType(arAction));
    link->SetParameter1(reference);
    if (link->GetParameter1().GetAction() != target) {
        state.SkipWithError("the link did not bind");
        return;
    }
    const CArg value(0.5f);
    for (auto _ : state) {
        link->OnEvent(value, 1);
    }
}
BENCHMARK(BM_LinkTaskEvent);

// The event returns once the program has started; the started programs are
// the runner's to reap. range(0): MiB kept resident beside the engine.
void BM_RunProgramEvent(benchmark::State& state) {
    std::vector<char> resident(static_cast<size_t>(state.range(0)) << 20);
    std::memset(resident.data(), 1, resident.size());
    const std::filesystem::path home = std::filesystem::temp_directory_path() / "lantara-bench-run";
    std::filesystem::create_directories(home);
    std::unique_ptr<CPlatform> before = std::move(CApp::i_platform);
    CApp::i_platform = std::make_unique<CPlatformLinux>("/opt/app/bin/LantaraPro", apLantaraPro, home.string());
    {
        CEngineTaskBenchEngine engine;
        CActionTask* task = BenchAction(engine, "run")->Add(attSpecial, -1, true);
        task->SetParameter1(CArg(std::filesystem::path("/bin/true")));
        const CArg value(1.0f);
        for (auto _ : state) {
            task->OnEvent(value, 1);
        }
    }
    CApp::i_platform = std::move(before);
    std::filesystem::remove_all(home);
    benchmark::DoNotOptimize(resident.data());
}
BENCHMARK(BM_RunProgramEvent)->Arg(0)->Arg(2048)->Unit(benchmark::kMillisecond)->Iterations(200);

} // namespace
