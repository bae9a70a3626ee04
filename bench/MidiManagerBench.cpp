/*
 * Measures a MIDI manager with Google Benchmark on an engine root whose ports are fake and whose
 * devices are only queued as found. MidiBenchEngine prepares the process-wide clock, network
 * settings and fake backend, then builds the engine that the benchmarks use. Timed loops cover the
 * manager's own work, while scripting the fake port and draining the queue towards the GUI happen
 * with the timer paused. The map benchmarks also hold a CMidiMapBenchFolder, which swaps the
 * application's platform for one with a temporary home and must outlive the engine. Each benchmark
 * that builds an engine clears its core manager before the engine goes.
 */
#include "AllocationCount.h"
#include "FakeMidiBackend.h"

#include "app/App.h"
#include "base/Clock.h"
#include "base/Device.h"
#include "engine/action/Action.h"
#include "engine/action/ActionManager.h"
#include "engine/action/ActionTask.h"
#include "engine/action/Actionlist.h"
#include "engine/action/MidiMapActionlists.h"
#include "engine/common/Options.h"
#include "engine/core/Engine.h"
#include "engine/device/CoreManager.h"
#include "engine/device/CoreNetSettings.h"
#include "engine/input/InputContext.h"
#include "engine/input/MidiDevice.h"
#include "engine/input/MidiManager.h"
#include "shell/PlatformLinux.h"

#include <benchmark/benchmark.h>
#include <filesystem>

#include <memory>
#include <string>
#include <vector>

// The MIDI manager's share of building and wiring an engine root, which
// every engine test does: 16 ports, 16 devices that carry MIDI, two slots
// opening ports. And the re-enumeration each change of the device list
// asks for, when nothing changed. And input: one control change polled from
// the fake port, alone and through an action manager holding 10 MIDI lists
// of 50 actions, and a device block of 1,000 control changes. And the map
// library: built from the shipped maps, the map Generic given to slot 0,
// and one control change polled through its 324 actions.

namespace {

// Even ports are inputs and odd ports are outputs, so 16 ports give 8 of each. Port 14 is the last
// input and port 15 the last output; slot 0 names these two and the polling benchmarks script port
// 14, so a smaller count would break them.
constexpr unsigned c_midi_bench_ports = 16;
constexpr unsigned c_midi_bench_devices = 16;

class CMidiBenchEngine : public CEngine {
public:
    CMidiBenchEngine() = default;
};

std::unique_ptr<CMidiBenchEngine> MidiBenchEngine() {
    // The clock is shared by the whole process, so the first benchmark to get here sets it to a
    // fixed date and time and the later ones keep it.
    if (!CApp::i_clock) {
        CApp::i_clock = std::make_unique<CClock>();
        CApp::i_clock->SetDate(CDate(2024, 6, 1));
        CApp::i_clock->SetTime(CTime(12, 0, 0));
    }
    // The links' broadcasts stay on loopback, at a port nobody listens on.
    CCoreNetSettings& net = CCoreNetSettings::i_settings;
    // These settings are a shared static, written before the engine is constructed and left in
    // place afterwards.
    net.broadcast_address = CIpAddress::c_local_host;
    net.broadcast_port = 9;
    net.discovery_destinations = {CIpAddress::c_local_host};
    net.discovery_port = 9;
    net.discovery_local_broadcasts = false;
    std::vector<CFakeMidiBackend::SPort> ports;
    for (unsigned n = 0; n < c_midi_bench_ports; ++n) {
        ports.push_back({.name = "Bench Port " + std::to_string(n), .input = n % 2 == 0, .output = n % 2 == 1});
    }
    // Factory and port list are in place before the engine exists, so a backend created during its
    // construction is already the fake one. Reset runs on each call, giving every benchmark the
    // same 16 ports.
    CMidiBackend::SetFactory(&CFakeMidiBackend::Create);
    CFakeMidiBackend::Reset(ports);
    auto engine = std::make_unique<CMidiBenchEngine>();
    CBaseMidiDevice slot0;
    slot0.SetInput("bench port 14");
    slot0.SetOutput("bench port 15");
    engine->GetOptions()->SetMidiDevice(0, slot0);
    CBaseMidiDevice slot1;
    // Slot 1 names devices instead of ports: these are the addresses of the first two devices
    // queued below, n = 0 and n = 1.
    slot1.SetInput("127.0.13.1");
    slot1.SetOutput("127.0.13.2");
    engine->GetOptions()->SetMidiDevice(1, slot1);
    CCoreManager& devices = *engine->GetCoreManager();
    for (unsigned n = 0; n < c_midi_bench_devices; ++n) {
        devices.QueueFoundDevice(
            CDevice{CIpAddress("127.0.13." + std::to_string(n + 1) + ":7000"), CVersion(1, 2, 3), "Vennix2"});
    }
    // Found devices are queued, not added at once, so the clock is stepped in 25 ms ticks until
    // the manager counts all 16. Benchmarks therefore start with the full device list.
    while (devices.GetCount() < c_midi_bench_devices) {
        devices.OnClock(0.025f);
    }
    // Drops what the setup reported to the GUI, so that it is not left for a benchmark's first
    // drain.
    engine->DrainToGui([](const CCmdMacro&) {});
    return engine;
}

void MidiManagerBenchBuildAndWire(benchmark::State& state) {
    std::unique_ptr<CMidiBenchEngine> engine = MidiBenchEngine();
    // What the engine hands its MIDI manager, with map lists of its own.
    CMidiMapActionlists lists(&engine->GetActionContext());
    // The second manager works on the engine's own parts but on separate map lists. Those lists
    // are declared after the engine and so are destroyed before the action context they point to.
    const SInputContext context{.root = engine.get(),
                                .options = engine->GetOptions(),
                                .events = engine->GetActionManager(),
                                .beat = engine->GetBeatSynthesiser(),
                                .timecode = engine->GetTimecodeManager(),
                                .midi_cores = engine->GetCoreManager(),
                                .midi_maps = &lists};
    for (auto _ : state) {
        auto midi = std::make_unique<CMidiManager>(context);
        midi->SetManagers();
        benchmark::DoNotOptimize(midi->GetInputs().size());
        // Destroying the manager is part of the measured time, as are its construction and wiring;
        // only the drain that follows is left out.
        midi.reset();
        state.PauseTiming();
        engine->DrainToGui([](const CCmdMacro&) {});
        state.ResumeTiming();
    }
    // Read from the engine's own manager, because the measured one is destroyed in every pass.
    state.counters["inputs"] = static_cast<double>(engine->GetMidiManager()->GetInputs().size());
    engine->GetCoreManager()->Clear();
}
BENCHMARK(MidiManagerBenchBuildAndWire)->Unit(benchmark::kMicrosecond);

void MidiManagerBenchRefreshCoresUnchanged(benchmark::State& state) {
    std::unique_ptr<CMidiBenchEngine> engine = MidiBenchEngine();
    CMidiManager& midi = *engine->GetMidiManager();
    // One full refresh before the loop brings the manager up to date, so the timed calls meet a
    // device list that has not changed.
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
    // The message is packed with its first byte lowest: 0xB0 is a control change on channel 0,
    // 0x07 the index and 0x64 the value 100.
    const std::vector<int32_t> change = {0x6407B0};
    for (auto _ : state) {
        state.PauseTiming();
        // The script is used up by polling, so it is laid down again before each tick, on the
        // input that slot 0 names.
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
            // The channel sets the lists apart. Index 7 occurs in all ten, but the polled 0x6407B0
            // is on channel 0, so it fits only l = 0, a = 7; the other 499 actions are there to be
            // passed over.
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
    // The lists are added before the drain, so whatever the 500 new actions report is gone before
    // timing starts.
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
    // A fixed figure, 10 lists of 50 actions; it has to follow AddTenMidiLists when the loops
    // there change.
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
        // Every message carries its own status byte, which makes the block 3,000 bytes. The
        // remainders keep both data bytes below 128, as MIDI requires: n = 130 gives index 2 and
        // value 30.
        block.insert(block.end(), {0xB0, static_cast<unsigned char>(n % 128), static_cast<unsigned char>(n % 100)});
    }
    CMidiDevice& slot = *midi.GetItem(0);
    uint64_t allocations = 0;
    for (auto _ : state) {
        // The counter is read right around the call, so allocations made by the drain below are
        // not included.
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

// A data folder of its own whose "Factory" holds the shipped maps, read from
// the resources of the worktree the benchmark runs in.
class CMidiMapBenchFolder {
public:
    // The path is the same for every instance and is emptied first, so maps left by an interrupted
    // run cannot mix in. For the same reason only one instance may exist at a time.
    CMidiMapBenchFolder() : m_home(std::filesystem::temp_directory_path() / "lantara-bench-midimaps") {
        namespace fs = std::filesystem;
        fs::remove_all(m_home);
        fs::create_directories(m_home);
        // The platform in use is kept, even if it is null, and handed back by the destructor.
        m_before = std::move(CApp::i_platform);
        const fs::path resources = fs::current_path() / "resources";
        CApp::i_platform =
            std::make_unique<CPlatformLinux>((resources / "LantaraPro").string(), apLantaraPro, m_home.string());
        const fs::path factory = CApp::GetPathApplicationData() / "Midimaps" / "Factory";
        fs::create_directories(factory);
        std::error_code error;
        // With the error code given, a folder that cannot be opened yields an empty range instead
        // of an exception. m_shipped then stays 0, which MidiManagerBenchBuildMapLibrary tests
        // for.
        for (const fs::directory_entry& entry : fs::directory_iterator(resources / "midimaps", error)) {
            fs::copy_file(entry.path(), factory / entry.path().filename(), error);
            ++m_shipped;
        }
    }
    ~CMidiMapBenchFolder() {
        // Handing the old platform back destroys the temporary one before its home folder is
        // deleted.
        CApp::i_platform = std::move(m_before);
        std::filesystem::remove_all(m_home);
    }
    CMidiMapBenchFolder(const CMidiMapBenchFolder&) = delete;
    CMidiMapBenchFolder& operator=(const CMidiMapBenchFolder&) = delete;
    unsigned GetShipped() const { return m_shipped; }

private:
    std::filesystem::path m_home;
    std::unique_ptr<CPlatform> m_before;
    unsigned m_shipped = 0;
};

void MidiManagerBenchBuildMapLibrary(benchmark::State& state) {
    // Declared before the engine, so the temporary platform and its files are still there while
    // the engine is built, used and destroyed.
    CMidiMapBenchFolder folder;
    if (folder.GetShipped() == 0) {
        state.SkipWithError("run from the worktree's top: no resources/midimaps");
        return;
    }
    std::unique_ptr<CMidiBenchEngine> engine = MidiBenchEngine();
    CMidiManager& midi = *engine->GetMidiManager();
    for (auto _ : state) {
        midi.LoadMidiMaps();
        state.PauseTiming();
        engine->DrainToGui([](const CCmdMacro&) {});
        state.ResumeTiming();
    }
    state.counters["maps"] = static_cast<double>(midi.GetCountMap() - 1);
    engine->GetCoreManager()->Clear();
}
BENCHMARK(MidiManagerBenchBuildMapLibrary)->Unit(benchmark::kMicrosecond);

void MidiManagerBenchSetMapGeneric(benchmark::State& state) {
    CMidiMapBenchFolder folder;
    std::unique_ptr<CMidiBenchEngine> engine = MidiBenchEngine();
    CMidiManager& midi = *engine->GetMidiManager();
    midi.Refresh();
    CMidiDevice& slot = *midi.GetItem(0);
    for (auto _ : state) {
        slot.SetMap("Generic");
        state.PauseTiming();
        // Taking the map away untimed makes each timed call a change from None to Generic, not a
        // repeat of the map already set.
        slot.SetMap("None");
        engine->DrainToGui([](const CCmdMacro&) {});
        state.ResumeTiming();
    }
    // The loop leaves the slot on None, so the map is set once more to count its actions over all
    // its lists.
    slot.SetMap("Generic");
    unsigned actions = 0;
    for (unsigned n = 0; n < slot.GetCountMidimap(); ++n) {
        actions += slot.GetItemMidimap(n)->GetCount();
    }
    state.counters["actions"] = actions;
    // No folder check is made beforehand, so a total of zero is what marks the run as failed,
    // after the loop has ended.
    if (actions == 0) {
        state.SkipWithError("the map Generic was not found");
    }
    engine->GetCoreManager()->Clear();
}
BENCHMARK(MidiManagerBenchSetMapGeneric)->Unit(benchmark::kMillisecond);

void MidiManagerBenchPollOneControlChangeThroughGeneric(benchmark::State& state) {
    CMidiMapBenchFolder folder;
    std::unique_ptr<CMidiBenchEngine> engine = MidiBenchEngine();
    CMidiManager& midi = *engine->GetMidiManager();
    midi.Refresh();
    midi.GetItem(0)->SetMap("Generic");
    engine->DrainToGui([](const CCmdMacro&) {});
    // Playback fader 1.1 to half, through the map's first list.
    const std::vector<int32_t> change = {0x4000B0};
    for (auto _ : state) {
        state.PauseTiming();
        CFakeMidiBackend::Script(14, change);
        state.ResumeTiming();
        midi.OnClock(0.025f);
        state.PauseTiming();
        engine->DrainToGui([](const CCmdMacro&) {});
        state.ResumeTiming();
    }
    state.counters["lists"] = midi.GetItem(0)->GetCountMidimap();
    engine->GetCoreManager()->Clear();
}
BENCHMARK(MidiManagerBenchPollOneControlChangeThroughGeneric)->Unit(benchmark::kMicrosecond);

} // namespace
