#include "app/Observer.h"
#include "engine/core/Engine.h"
#include "proxy/Proxy.h"
#include "proxy/device/PrxMidiManager.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

// The GUI's share of the MIDI mirrors: a count report of 64 input ports
// (each new port mirror asks for its label) with the 64 label replies, and
// one monitor push told to the four observers a monitor screen and its
// neighbours would attach. What the mirror sends waits in the engine's real
// queue, which is emptied outside the timing.
namespace {

constexpr unsigned c_midi_bench_ports = 64;

class CMidiBenchEngine : public CEngine {
public:
    CMidiBenchEngine() = default;
};

class CMidiBenchObserver : public CObserver {
public:
    void UpdateObserver(CSubject* /*subject*/, unsigned code) override { m_last = code; }
    unsigned m_last = 0;
};

CCmdItem MidiBenchItem(TCmdRecepient recipient, TCmdCommand command, const CArg& value, int index = -1) {
    CCmdItem item(recipient, command);
    item.SetIndex(index);
    item.SetArgument1(value);
    return item;
}

std::vector<CCmdItem> MidiBenchLabels() {
    std::vector<CCmdItem> labels;
    for (unsigned n = 0; n < c_midi_bench_ports; ++n) {
        labels.push_back(MidiBenchItem(TCmdRecepient::MidiInput, TCmdCommand::GetLabel,
                                       CArg("USB MIDI Interface " + std::to_string(n)), static_cast<int>(n)));
    }
    return labels;
}

void MidiBenchDrain(CEngine& engine, size_t& requests) {
    engine.DrainToEngine([&requests](const CCmdMacro& macro) { requests += macro.GetCount(); });
}

// A new port list: 64 port mirrors are made, ask and take their labels.
void BM_MidiMirrorInputsFill(benchmark::State& state) {
    CMidiBenchEngine engine;
    CProxy root(&engine);
    const CCmdItem count =
        MidiBenchItem(TCmdRecepient::MidiManager, TCmdCommand::GetCountInput, CArg(c_midi_bench_ports));
    const std::vector<CCmdItem> labels = MidiBenchLabels();
    size_t requests = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto manager = std::make_unique<CPrxMidiManager>(&root);
        state.ResumeTiming();
        manager->Receive(count);
        for (const CCmdItem& label : labels) {
            manager->Receive(label);
        }
        state.PauseTiming();
        MidiBenchDrain(engine, requests);
        manager.reset();
        state.ResumeTiming();
    }
    state.counters["requests_per_fill"] =
        state.iterations() > 0 ? static_cast<double>(requests) / static_cast<double>(state.iterations()) : 0.0;
}
BENCHMARK(BM_MidiMirrorInputsFill)->Unit(benchmark::kMicrosecond);

// The same list reported again: the mirrors stay, ask and take their labels.
void BM_MidiMirrorInputsRefresh(benchmark::State& state) {
    CMidiBenchEngine engine;
    CProxy root(&engine);
    const CCmdItem count =
        MidiBenchItem(TCmdRecepient::MidiManager, TCmdCommand::GetCountInput, CArg(c_midi_bench_ports));
    const std::vector<CCmdItem> labels = MidiBenchLabels();
    CPrxMidiManager manager(&root);
    size_t requests = 0;
    for (auto _ : state) {
        manager.Receive(count);
        for (const CCmdItem& label : labels) {
            manager.Receive(label);
        }
        state.PauseTiming();
        MidiBenchDrain(engine, requests);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MidiMirrorInputsRefresh)->Unit(benchmark::kMicrosecond);

// One message pushed onto a full incoming monitor watched by four observers.
void BM_MidiMirrorMonitorPush(benchmark::State& state) {
    CMidiBenchEngine engine;
    CProxy root(&engine);
    CPrxMidiManager manager(&root);
    CMidiBenchObserver observers[4];
    for (CMidiBenchObserver& observer : observers) {
        observer.AddSubject(&manager);
    }
    CMidiAddress address;
    address.SetMessageType(mtControlChange);
    address.SetIndex(7);
    CMidiMessage message;
    message.SetAddress(address);
    const CCmdItem push = MidiBenchItem(TCmdRecepient::MidiManager, TCmdCommand::ccMonitorIn, CArg(message));
    for (unsigned n = 0; n < CBaseMidiManager::c_max_monitor; ++n) {
        manager.Receive(push);
    }
    for (auto _ : state) {
        manager.Receive(push);
    }
    benchmark::DoNotOptimize(observers[0].m_last);
    for (CMidiBenchObserver& observer : observers) {
        observer.RemoveSubject(&manager);
    }
}
BENCHMARK(BM_MidiMirrorMonitorPush);

} // namespace
