// Output tasks: one DMX task event, the clock of 512 DMX tasks that do not
// bump, one OSC and one UDP task's datagram to a loopback socket, and MIDI
// tasks writing to a scripted port: a control change, a Launchpad pad's
// colour, and a strip's state change answered by 8 pads.

#include "FakeMidiBackend.h"
#include "base/Colour16.h"
#include "base/DmxAddress.h"
#include "bench/BenchDrivenServer.h"
#include "engine/action/Action.h"
#include "engine/action/ActionManager.h"
#include "engine/action/ActionTaskDmx.h"
#include "engine/action/ActionTaskMidi.h"
#include "engine/action/Actionlist.h"
#include "engine/common/Options.h"
#include "engine/core/Engine.h"
#include "engine/input/MidiManager.h"
#include "engine/network/OscManager.h"
#include "engine/network/UdpManager.h"
#include "engine/universe/UniverseManager.h"

#include <benchmark/benchmark.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

class COutputBenchEngine : public CEngine {
public:
    COutputBenchEngine() = default;
};

// Adds a task of the type to the action and sets feature, function and parameter 1 in that order.
// The identifier stays as Add() left it; SendToLoopback() sets one afterwards. The callers keep
// the returned pointer without deleting it, and it must not be used once the engine is gone.
CActionTask* OutputTask(CAction* action, TActionTaskType type, TActionTaskFeature feature, TActionTaskFunction function,
                        const CArg& parameter1) {
    CActionTask* task = action->Add(type, -1, true);
    task->SetFeature(feature);
    task->SetFunction(function);
    task->SetParameter1(parameter1);
    return task;
}

// Sets the channel and leaves the universe at the default of CDmxAddress. The cast narrows to 16
// bits, which the callers' values, 1 to 512, fit.
CDmxAddress Channel(unsigned channel) {
    CDmxAddress address;
    address.address = static_cast<uint16_t>(channel);
    return address;
}

void Drain(int fd) {
    char buffer[4096];
    // MSG_DONTWAIT makes recv() return -1 once the queue is empty, which ends the loop instead of
    // blocking. One call takes one datagram off the queue, even one longer than the buffer.
    while (::recv(fd, buffer, sizeof buffer, MSG_DONTWAIT) > 0) {
    }
}

// Starts the server on a free port and waits for it to run. Returns false if it is still not
// running after about 2 seconds: 400 polls of 5 ms.
bool StartServer(CBaseUdpServer& server) {
    CBaseUdpServer::i_servers_allowed = true;
    server.SetPort(BenchFreePort());
    server.SetEnabled(true);
    for (int i = 0; i < 400 && server.GetState() != udpRunning; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // The permission is static and so shared by all UDP servers. It is withdrawn on success and
    // failure alike, so that engines built by later benchmarks do not inherit it.
    CBaseUdpServer::i_servers_allowed = false;
    return server.GetState() == udpRunning;
}

void BM_DmxTaskEvent(benchmark::State& state) {
    COutputBenchEngine engine;
    // The task needs a universe to write to; one is added only if the new engine has none.
    if (engine.GetUniverseManager()->GetCount() == 0) {
        engine.GetUniverseManager()->Add(false);
    }
    CAction* action = engine.GetActionManager()->Add(asUdp, -1, true)->Add(tstUnknown, -1, true);
    CActionTask* task = OutputTask(action, attDmx, atfeSetValue, atfuControl, CArg(Channel(5)));
    const CArg low(0.25f);
    const CArg high(0.75f);
    bool up = false;
    for (auto _ : state) {
        task->OnEvent(up ? high : low, 1);
        up = !up;
    }
    // Both values are above zero, so a zero on channel 5 after the loop means that the events did
    // not reach the universe.
    if (engine.GetUniverseManager()->GetChannel(Channel(5), 0) == 0) {
        state.SkipWithError("the channel was not written");
    }
}
BENCHMARK(BM_DmxTaskEvent);

void BM_ClockOf512DmxTasks(benchmark::State& state) {
    COutputBenchEngine engine;
    if (engine.GetUniverseManager()->GetCount() == 0) {
        engine.GetUniverseManager()->Add(false);
    }
    // An action holds 256 tasks at most.
    CActionlist* list = engine.GetActionManager()->Add(asUdp, -1, true);
    CAction* actions[] = {list->Add(tstUnknown, -1, true), list->Add(tstUnknown, -1, true)};
    std::vector<CActionTask*> tasks;
    for (unsigned i = 0; i < 512; ++i) {
        // Integer division splits the tasks at the limit: i = 255 goes to the first action, i =
        // 256 to the second. With i + 1 the channels run from 1 to 512, so no two tasks share one.
        tasks.push_back(OutputTask(actions[i / 256], attDmx, atfeSetValue, atfuControl, CArg(Channel(i + 1))));
    }
    for (auto _ : state) {
        for (CActionTask* task : tasks) {
            task->OnClock(0.025f);
        }
    }
}
BENCHMARK(BM_ClockOf512DmxTasks)->Unit(benchmark::kMicrosecond);

// One task of the type sending to a loopback socket nobody reads in time.
void SendToLoopback(benchmark::State& state, TActionTaskType type, TActionTaskFeature feature,
                    const std::string& parameter1) {
    COutputBenchEngine engine;
    CBaseUdpServer& server = type == attOsc ? static_cast<CBaseUdpServer&>(*engine.GetOscManager())
                                            : static_cast<CBaseUdpServer&>(*engine.GetUdpManager());
    if (!StartServer(server)) {
        state.SkipWithError("the server did not start");
        return;
    }
    const int sink = ::socket(AF_INET, SOCK_DGRAM, 0);
    const uint16_t port = BenchBindLoopback(sink);
    CAction* action = engine.GetActionManager()->Add(asUdp, -1, true)->Add(tstUnknown, -1, true);
    CActionTask* task = OutputTask(action, type, feature, atfuControl, CArg(parameter1));
    // The identifier carries the destination, so the sink has to be bound first: its port is known
    // only then.
    task->SetIdentifier(CArg(CIpAddress("127.0.0.1:" + std::to_string(port))));
    const CArg value(0.5f);
    unsigned since_drain = 0;
    for (auto _ : state) {
        task->OnEvent(value, 1);
        // Unread datagrams would fill the sink's receive buffer and messages for the GUI would
        // pile up, so both are emptied after each 64 events with the timer stopped.
        if (++since_drain == 64) {
            state.PauseTiming();
            Drain(sink);
            engine.DrainToGui([](const CCmdMacro&) {});
            since_drain = 0;
            state.ResumeTiming();
        }
    }
    server.SetEnabled(false);
    ::close(sink);
}

void BM_OscTaskMessage(benchmark::State& state) {
    SendToLoopback(state, attOsc, atfeSendMessageFloat, "/out/level");
}
BENCHMARK(BM_OscTaskMessage)->Unit(benchmark::kMicrosecond);

void BM_UdpTaskText(benchmark::State& state) {
    SendToLoopback(state, attUdp, atfeSendMessageUnsigned, "level ");
}
BENCHMARK(BM_UdpTaskText)->Unit(benchmark::kMicrosecond);

// An engine whose MIDI slot 0 opened the fake's output port.
std::unique_ptr<COutputBenchEngine> MidiBenchEngine() {
    // The factory and the scripted port are put in place before the engine is built and Refresh()
    // runs. The name in option slot 0 has to be spelled as in Reset(), or there is no such port to
    // open.
    CMidiBackend::SetFactory(&CFakeMidiBackend::Create);
    CFakeMidiBackend::Reset({{.name = "Bench Out", .output = true}});
    auto engine = std::make_unique<COutputBenchEngine>();
    CBaseMidiDevice names;
    names.SetOutput("Bench Out");
    engine->GetOptions()->SetMidiDevice(0, names);
    engine->GetMidiManager()->Refresh();
    return engine;
}

CMidiAddress MidiAddress(TMidiMessageType type, unsigned char index) {
    CMidiAddress address;
    address.SetMessageType(type);
    address.SetIndex(index);
    return address;
}

// Every 64 events the mirror's queue and the fake's record of written words
// are emptied, outside the timing.
void MidiEvents(benchmark::State& state, COutputBenchEngine& engine, const std::function<void(unsigned)>& event) {
    unsigned n = 0;
    for (auto _ : state) {
        // n counts from 0, and the callers pick one of two values by its parity, so consecutive
        // events differ. The timer stops after events 64, 128 and so on.
        event(n);
        if (++n % 64 == 0) {
            state.PauseTiming();
            engine.DrainToGui([](const CCmdMacro&) {});
            CFakeMidiBackend::Forget();
            state.ResumeTiming();
        }
    }
    // Empties what is left of an unfinished batch: after 100 events, that of the last 36.
    engine.DrainToGui([](const CCmdMacro&) {});
    CFakeMidiBackend::Forget();
}

void BM_MidiTaskControlChange(benchmark::State& state) {
    std::unique_ptr<COutputBenchEngine> engine = MidiBenchEngine();
    CAction* action = engine->GetActionManager()->Add(asMidi, -1, true)->Add(tstUnknown, -1, true);
    CActionTask* task = OutputTask(action, attMidi, atfeSend, atfuControl, CArg(MidiAddress(mtControlChange, 7)));
    const CArg low(0.25f);
    const CArg high(0.75f);
    MidiEvents(state, *engine, [&](unsigned n) { task->OnEvent(n % 2 == 0 ? high : low, 1); });
    // Asks the manager for its own count, since MidiEvents() has already emptied the fake's
    // record.
    if (engine->GetMidiManager()->GetCountMonitorOut() == 0) {
        state.SkipWithError("nothing was sent");
    }
}
BENCHMARK(BM_MidiTaskControlChange)->Unit(benchmark::kMicrosecond);

void BM_MidiTaskLaunchpadPad(benchmark::State& state) {
    std::unique_ptr<COutputBenchEngine> engine = MidiBenchEngine();
    CAction* action = engine->GetActionManager()->Add(asMidi, -1, true)->Add(tstUnknown, -1, true);
    CActionTask* task = OutputTask(action, attMidi, atfeSend, atfuControlLaunchpad, CArg(MidiAddress(mtNoteOn, 36)));
    // The last row of the table and a colour outside it: the longest lookups.
    const CArg playing(psPlaying);
    CArg other;
    other = CColour16(CColour8(1, 2, 3, 255));
    MidiEvents(state, *engine, [&](unsigned n) { task->OnEvent(n % 2 == 0 ? playing : other, 1); });
}
BENCHMARK(BM_MidiTaskLaunchpadPad)->Unit(benchmark::kMicrosecond);

// Strip 1's state event, as the strip raises it, runs one action of 8 pad
// tasks in a list of the fader strips' events.
void BM_StripStateAnsweredByEightPads(benchmark::State& state) {
    std::unique_ptr<COutputBenchEngine> engine = MidiBenchEngine();
    CActionManager& actions = *engine->GetActionManager();
    CAction* action = actions.Add(asDashboardPlaybackFader, -1, true)->Add(tstUnknown, -1, true);
    CActionTrigger on_state(attState, afChange);
    // The action's trigger and the event raised below carry the same type, change and value, so
    // that the event finds the action. The 0 is strip 1, counted from zero.
    on_state.SetValue(CArg(0u));
    action->SetTrigger(on_state);
    // Notes 0 to 7, one task each, so one state event leads to eight pad messages.
    for (unsigned char pad = 0; pad < 8; ++pad) {
        OutputTask(action, attMidi, atfeSend, atfuControlLaunchpad, CArg(MidiAddress(mtNoteOn, pad)));
    }
    CActionTrigger event(attState, afChange);
    event.SetValue(CArg(0u));
    const CArg playing(psPlaying);
    const CArg stopped(psStopped);
    MidiEvents(state, *engine, [&](unsigned n) {
        // The list type passed here has to be the one the list was added with. The play state
        // travels as the event's value, on which the pads' colour depends.
        actions.OnEvent(asDashboardPlaybackFader, event, n % 2 == 0 ? playing : stopped, 0);
    });
    if (engine->GetMidiManager()->GetCountMonitorOut() == 0) {
        state.SkipWithError("nothing was sent");
    }
}
BENCHMARK(BM_StripStateAnsweredByEightPads)->Unit(benchmark::kMicrosecond);

} // namespace
