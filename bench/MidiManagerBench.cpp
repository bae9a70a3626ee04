#include "AllocationCount.h"
#include "FakeMidiBackend.h"

#include "app/App.h"
#include "base/Clock.h"
#include "base/Device.h"
#include "engine/action/Action.h"
#include "engine/action/ActionManager.h"
#include "engine/action/ActionTask.h"
#include "engine/action/Actionlist.h"
#include "engine/core/Engine.h"
#include "engine/core/Options.h"
#include "engine/device/CoreManager.h"
#include "engine/device/CoreNetSettings.h"
#include "engine/input/MidiDevice.h"
#include "engine/input/MidiManager.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

// The MIDI manager's share of building and wiring an engine root, which
// every engine test does: 16 ports, 16 devices that carry MIDI, two slots
// opening ports. And the re-enumeration each change of the device list
// asks for, when nothing changed. And input: one control change polled from
// the fake port, alone and through an action manager holding 10 MIDI lists
// of 50 actions, and a device block of 1,000 control changes.

namespace {

constexpr unsigned c_midi_bench_ports = 16;
constexpr unsigned c_midi_bench_devices = 16;

class CMidiBenchEngine : public CEngine {
public:
    CMidiBenchEngine() = default;
};

std::unique_ptr<CMidiBenchEngine> MidiBenchEngine() {
    if (!CApp::i_clock) {
        CApp::i_clock = std::make_unique<CClock>();
        CApp::i_clock->SetDate(CDate(2024, 6, 1));
        CApp::i_clock->SetTime(CTime(12, 0, 0));
    }
    // The links' broadcasts stay on loopback, at a port nobody listens on.
    CCoreNetSettings& net = CCoreNetSettings::i_settings;
    net.broadcast_address = CIpAddress::c_local_host;
    net.broadcast_port = 9;
    net.discovery_destinations = {CIpAddress::c_local_host};
    net.discovery_port = 9;
    net.discovery_local_broadcasts = false;
    std::vector<CFakeMidiBackend::SPort> ports;
    for (unsigned n = 0; n < c_midi_bench_ports; ++n) {
        ports.push_back({.name = "Bench Port " + std::to_string(n), .input = n % 2 == 0, .output = n % 2 == 1});
    }
    CMidiBackend::SetFactory(&CFakeMidiBackend::Create);
    CFakeMidiBackend::Reset(ports);
    auto engine = std::make_unique<CMidiBenchEngine>();
    CBaseMidiDevice slot0;
    slot0.SetInput("bench port 14");
    slot0.SetOutput("bench port 15");
    engine->GetOptions()->SetMidiDevice(0, slot0);
    CBaseMidiDevice slot1;
    slot1.SetInput("127.0.13.1");
    slot1.SetOutput("127.0.13.2");
    engine->GetOptions()->SetMidiDevice(1, slot1);
    CCoreManager& devices = *engine->GetCoreManager();
    for (unsigned n = 0; n < c_midi_bench_devices; ++n) {
        devices.QueueFoundDevice(
            CDevice{CIpAddress("127.0.13." + std::to_string(n + 1) + ":7000"), CVersion(1, 2, 3), "Vennix2"});
    }
    while (devices.GetCount() < c_midi_bench_devices) {
        devices.OnClock(0.025f);
    }
    engine->DrainToGui([](const CCmdMacro&) {});
    return engine;
}

void MidiManagerBenchBuildAndWire(benchmark::State& state) {
    std::unique_ptr<CMidiBenchEngine> engine = MidiBenchEngine();
    for (auto _ : state) {
        auto midi = std::make_unique<CMidiManager>(engine.get());
        midi->SetManagers();
        benchmark::DoNotOptimize(midi->GetInputs().size());
        midi.reset();
        state.PauseTiming();
        engine->DrainToGui([](const CCmdMacro&) {});
        state.ResumeTiming();
    }
    state.counters["inputs"] = static_cast<double>(engine->GetMidiManager()->GetInputs().size());
    engine->GetCoreManager()->Clear();
}
BENCHMARK(MidiManagerBenchBuildAndWire)->Unit(benchmark::kMicrosecond);

void MidiManagerBenchRefreshCoresUnchanged(benchmark::State& state) {
    std::unique_ptr<CMidiBenchEngine> engine = MidiBenchEngine();
    CMidiManager& midi = *engine->GetMidiManager();
    midi.Refresh();
    engine->DrainToGui([](const CCmdMacro&) {});
    for (auto _ : state) {
        midi.RefreshCores();
    }
    state.counters["inputs"] = static_cast<double>(midi.GetInputs().size());
    engine->GetCoreManager()->Clear();
}
BENCHMARK(MidiManagerBenchRefreshCoresUnchanged)->Unit(benchmark::kMicrosecond);

void MidiManagerBenchPollOneControlChange(benchmark::State& state) {
    std::unique_ptr<CMidiBenchEngine> engine = MidiBenchEngine();
    CMidiManager& midi = *engine->GetMidiManager();
    midi.Refresh();
    engine->DrainToGui([](const CCmdMacro&) {});
    const std::vector<int32_t> change = {0x6407B0};
    for (auto _ : state) {
        state.PauseTiming();
        CFakeMidiBackend::Script(14, change);
        state.ResumeTiming();
        midi.OnClock(0.025f);
        state.PauseTiming();
        engine->DrainToGui([](const CCmdMacro&) {});
        state.ResumeTiming();
    }
    state.counters["monitor"] = static_cast<double>(midi.GetCountMonitorIn());
    engine->GetCoreManager()->Clear();
}
BENCHMARK(MidiManagerBenchPollOneControlChange)->Unit(benchmark::kMicrosecond);

// 10 MIDI lists of 50 actions, each on a control change of its list's
// channel and its own index, flank Change, driving the grand master; the
// polled change (channel 0, index 7) matches one action.
void AddTenMidiLists(CActionManager& actions) {
    for (unsigned l = 0; l < 10; ++l) {
        CActionlist* list = actions.Add(asMidi, -1, true);
        for (unsigned a = 0; a < 50; ++a) {
            CMidiAddress address;
            address.SetMessageType(mtControlChange);
            address.SetChannel(static_cast<int>(l));
            address.SetIndex(static_cast<unsigned char>(a));
            CActionTrigger trigger(address);
            trigger.SetFlank(afChange);
            CAction* action = list->Add(tstUnknown, -1, true);
            action->SetTrigger(trigger);
            CActionTask* task = action->Add(attDashboardMaster);
            task->SetFeature(atfeLevelPrimair);
            task->SetFunction(atfuControl);
        }
    }
}

void MidiManagerBenchPollOneControlChangeThroughTenLists(benchmark::State& state) {
    std::unique_ptr<CMidiBenchEngine> engine = MidiBenchEngine();
    CMidiManager& midi = *engine->GetMidiManager();
    midi.Refresh();
    AddTenMidiLists(*engine->GetActionManager());
    engine->DrainToGui([](const CCmdMacro&) {});
    const std::vector<int32_t> change = {0x6407B0};
    for (auto _ : state) {
        state.PauseTiming();
        CFakeMidiBackend::Script(14, change);
        state.ResumeTiming();
        midi.OnClock(0.025f);
        state.PauseTiming();
        engine->DrainToGui([](const CCmdMacro&) {});
        state.ResumeTiming();
    }
    state.counters["actions"] = 500;
    engine->GetCoreManager()->Clear();
}
BENCHMARK(MidiManagerBenchPollOneControlChangeThroughTenLists)->Unit(benchmark::kMicrosecond);

void MidiManagerBenchBlockOfAThousandMessages(benchmark::State& state) {
    std::unique_ptr<CMidiBenchEngine> engine = MidiBenchEngine();
    CMidiManager& midi = *engine->GetMidiManager();
    midi.Refresh();
    engine->DrainToGui([](const CCmdMacro&) {});
    std::vector<unsigned char> block;
    for (unsigned n = 0; n < 1000; ++n) {
        block.insert(block.end(), {0xB0, static_cast<unsigned char>(n % 128), static_cast<unsigned char>(n % 100)});
    }
    CMidiDevice& slot = *midi.GetItem(0);
    uint64_t allocations = 0;
    for (auto _ : state) {
        const uint64_t before = Allocations();
        slot.FeedIncommingMidi(block.data(), static_cast<unsigned>(block.size()));
        allocations += Allocations() - before;
        state.PauseTiming();
        engine->DrainToGui([](const CCmdMacro&) {});
        state.ResumeTiming();
    }
    // Per message; the reports to the mirror are the rest.
    state.counters["allocations"] = static_cast<double>(allocations) / 1000.0 / static_cast<double>(state.iterations());
    engine->GetCoreManager()->Clear();
}
BENCHMARK(MidiManagerBenchBlockOfAThousandMessages)->Unit(benchmark::kMicrosecond);

} // namespace
