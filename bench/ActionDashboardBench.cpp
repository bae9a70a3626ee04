// Dashboard tasks: a strip level from an OSC list, a fader bank page turned
// over strips that show playbacks, the grand master over 512 fixtures of 8
// cells, a keypad press and release, and a programmer page with its wheels,
// each driven through its task as an action runs it.

#include "BenchShow.h"
#include "engine/action/Action.h"
#include "engine/action/ActionManager.h"
#include "engine/action/ActionTask.h"
#include "engine/action/Actionlist.h"
#include "engine/core/Engine.h"
#include "engine/cue/CueManager.h"
#include "engine/cue/Cuelist.h"
#include "engine/cue/Playback.h"
#include "engine/cue/PlaybackManager.h"
#include "engine/dashboard/CommandLine.h"
#include "engine/dashboard/DashboardBank.h"
#include "engine/dashboard/DashboardMaster.h"
#include "engine/dashboard/DashboardPlayback.h"
#include "engine/dashboard/DashboardProgrammer.h"
#include "engine/fixture/Fixture.h"
#include "engine/fixture/FixtureManager.h"
#include "engine/network/OscManager.h"
#include "engine/universe/Universe.h"
#include "engine/universe/UniverseManager.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// Two fader banks whose sixteen playbacks each run a cuelist of their own,
// with levels that differ from page to page.
struct SStripShow : SBenchShow {
    SStripShow() : SBenchShow("") {
        CPlaybackManager& playbacks = *engine.GetPlaybackManager();
        playbacks.Clear();
        playbacks.Add(ptFader, -1, false);
        CCueManager& cues = *engine.GetCueManager();
        for (unsigned n = 0; n < 16; ++n) {
            CCuelist* list = cues.Add("List " + std::to_string(n), -1, true);
            list->AddCue(0, false, true);
            CPlayback* playback = playbacks.GetItemPlayback(ptFader, n);
            playback->Assign(list);
            playback->SetIntensity(n < 8 ? 0.25f : 0.75f);
            playback->SetSpeed(n < 8 ? 0.25f : -0.25f);
        }
        engine.GetDashboardBankFader()->SetPage(0);
        DrainGui();
    }
};

CActionTask* AddTask(CAction* action, TActionTaskType type, TActionTaskFeature feature, TActionTaskFunction function) {
    CActionTask* task = action->Add(type, -1, true);
    task->SetFeature(feature);
    task->SetFunction(function);
    return task;
}

CAction* AddAction(CEngine& engine, TActionSource source) {
    return engine.GetActionManager()->Add(source, -1, true)->Add(tstUnknown, -1, true);
}

// One OSC message through an OSC list to the first strip's level, with the
// strip's and its playback's events.
void BM_OscMessageToStripLevel(benchmark::State& state) {
    SStripShow show;
    COscManager& osc = *show.engine.GetOscManager();
    osc.SetManagers();
    CAction* action = show.engine.GetActionManager()->Add(asOsc, -1, true)->Add(tstUnknown, -1, true);
    CActionTrigger trigger(attString, afChange);
    trigger.SetValue(CArg(std::string("/strip")));
    action->SetTrigger(trigger, true);
    AddTask(action, attDashboardPlaybackFader, atfeLevelPrimair, atfuControl);
    const COscItem low(CTime(12, 0, 0), CIpAddress("127.0.0.1:9000"), "/strip", 0, CArg(0.25f));
    const COscItem high(CTime(12, 0, 0), CIpAddress("127.0.0.1:9000"), "/strip", 0, CArg(0.75f));
    CPlayback* playback = show.engine.GetPlaybackManager()->GetItemPlayback(ptFader, 0);
    osc.AddToIncomingData(high);
    osc.OnClock(0.025f);
    if (playback->GetIntensity() != 0.75f) {
        state.SkipWithError("the message did not reach the strip's playback");
        return;
    }
    bool up = false;
    unsigned since_drain = 0;
    for (auto _ : state) {
        osc.AddToIncomingData(up ? high : low);
        osc.OnClock(0.025f);
        up = !up;
        if (++since_drain == 256) {
            state.PauseTiming();
            show.DrainGui();
            since_drain = 0;
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_OscMessageToStripLevel)->Unit(benchmark::kMicrosecond);

// One "Page" event turning the fader bank between its two pages: every
// strip follows with its events.
void BM_BankPageEvent(benchmark::State& state) {
    SStripShow show;
    CDashboardBank& bank = *show.engine.GetDashboardBankFader();
    CActionTask* task = AddTask(AddAction(show.engine, asUdp), attDashboardBankFader, atfePage, atfuControl);
    const CActionManager& actions = *show.engine.GetActionManager();
    const size_t events = actions.GetEventTotal();
    unsigned page = 0;
    for (auto _ : state) {
        page = 1 - page;
        task->OnEvent(CArg(page + 1), 0);
        state.PauseTiming();
        show.DrainGui();
        state.ResumeTiming();
    }
    if (bank.GetPage() != page || bank.GetItem(7)->GetLabel() != "List " + std::to_string(page * 8 + 7)) {
        state.SkipWithError("the strips did not follow the page");
    }
    state.counters["events"] =
        static_cast<double>(actions.GetEventTotal() - events) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_BankPageEvent)->Unit(benchmark::kMicrosecond);

constexpr unsigned c_master_fixtures = 512;
constexpr unsigned c_master_cells = 8;

const char* const c_bar_model = R"(<model label="Bar" class="Led">
    <sub><part attribute="Dimmer"><range function="Control" offset="0">0,255</range></part></sub>
    <sub><part attribute="Dimmer"><range function="Control" offset="1">0,255</range></part></sub>
    <sub><part attribute="Dimmer"><range function="Control" offset="2">0,255</range></part></sub>
    <sub><part attribute="Dimmer"><range function="Control" offset="3">0,255</range></part></sub>
    <sub><part attribute="Dimmer"><range function="Control" offset="4">0,255</range></part></sub>
    <sub><part attribute="Dimmer"><range function="Control" offset="5">0,255</range></part></sub>
    <sub><part attribute="Dimmer"><range function="Control" offset="6">0,255</range></part></sub>
    <sub><part attribute="Dimmer"><range function="Control" offset="7">0,255</range></part></sub>
</model>)";

// 512 fixtures of 8 dimmer cells, every cell at full.
struct SBarShow : SBenchShow {
    SBarShow() : SBenchShow(c_bar_model) {
        BenchAddUniverses(engine, c_master_fixtures, c_master_cells);
        const CPersonality bar = library.Personality("Bar");
        for (unsigned f = 0; f < c_master_fixtures; ++f) {
            CFixture* fixture = BenchPatch(engine, bar, "B", f, c_master_cells);
            for (unsigned c = 0; c < fixture->GetCount(); ++c) {
                fixture->GetItem(c)->SendPipe(&engine, atDimmer, CArg(1.0f), CArg(1.0f), prLtp);
            }
        }
        engine.GetFixtureManager()->OnClock(0.025);
        DrainGui();
    }
};

// One "LevelPrimair" event of the master task, between two levels so that
// every event rewrites every dimmer's byte.
void BM_MasterLevelEvent(benchmark::State& state) {
    SBarShow show;
    CActionTask* task = AddTask(AddAction(show.engine, asUdp), attDashboardMaster, atfeLevelPrimair, atfuControl);
    const CUniverse& first = *show.engine.GetUniverseManager()->GetItem(0);
    bool half = false;
    for (auto _ : state) {
        half = !half;
        task->OnEvent(CArg(half ? 0.5f : 0.75f), 0);
        benchmark::DoNotOptimize(first.GetChannel(0));
        state.PauseTiming();
        show.DrainGui();
        state.ResumeTiming();
    }
    if (first.GetChannel(0) != (half ? 127 : 191)) {
        state.SkipWithError("the grand master did not reach the output");
    }
}
BENCHMARK(BM_MasterLevelEvent)->Unit(benchmark::kMicrosecond);

// A press and a release of a keypad key; every other one is Back, which
// takes the typed key off again, so the line keeps its length.
void BM_KeypadPressAndRelease(benchmark::State& state) {
    SStripShow show;
    CAction* action = AddAction(show.engine, asUdp);
    CActionTask* one = AddTask(action, attDashboardCommand, atfeKey1, atfuControl);
    CActionTask* back = AddTask(action, attDashboardCommand, atfeBack, atfuControl);
    CCommandLine& line = *show.engine.GetCommandLine();
    line.Enter();
    const std::string prompt = line.GetItem(0);
    const CArg down(1.0f);
    const CArg up(0.0f);
    bool typed = false;
    unsigned since_drain = 0;
    for (auto _ : state) {
        CActionTask* key = typed ? back : one;
        key->OnEvent(down, 0);
        key->OnEvent(up, 0);
        typed = !typed;
        if (++since_drain == 256) {
            state.PauseTiming();
            show.DrainGui();
            since_drain = 0;
            state.ResumeTiming();
        }
    }
    if (line.GetItem(0) != (typed ? prompt + "1" : prompt)) {
        state.SkipWithError("the keys did not reach the command line");
    }
}
BENCHMARK(BM_KeypadPressAndRelease)->Unit(benchmark::kMicrosecond);

// One "Page" event of the programmer task between two pages, which lays out
// the fourteen wheels anew.
void BM_ProgrammerPageEvent(benchmark::State& state) {
    SStripShow show;
    CDashboardProgrammer& dashboard = *show.engine.GetDashboardProgrammer();
    CActionTask* task = AddTask(AddAction(show.engine, asUdp), attDashboardProgrammer, atfePage, atfuControl);
    if (dashboard.GetCount() != 14) {
        state.SkipWithError("the dashboard has not its fourteen wheels");
        return;
    }
    unsigned page = 0;
    for (auto _ : state) {
        page = 2 - page;
        task->OnEvent(CArg(page), 0);
        state.PauseTiming();
        show.DrainGui();
        state.ResumeTiming();
    }
    if (dashboard.GetPage() != static_cast<TProgrammerPage>(page)) {
        state.SkipWithError("the page did not change");
    }
}
BENCHMARK(BM_ProgrammerPageEvent)->Unit(benchmark::kMicrosecond);

} // namespace
