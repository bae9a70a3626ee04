#include "BenchBudget.h"
#include "BenchConsole.h"
#include "BenchSoftwareScreen.h"

#include "gui/screens/options/ViewOptionsMidiDevice.h"
#include "gui/screens/options/WindowOptionsCommMidi.h"
#include "gui/toolkit/Area2.h"
#include "gui/toolkit/AreaGrid.h"
#include "proxy/ProxyLantara.h"
#include "proxy/device/PrxMidiManager.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

// The MIDI options page on a real engine root (without its thread) and root
// proxy, its mirror given 64 inputs, 64 outputs and 64 maps and both slots
// by hand, at 1920 x 1080 on the frame loop's software path. What the
// mirrors ask waits in the engine's queue, never answered.
namespace {

constexpr unsigned c_midi_bench_width = 1920;
constexpr unsigned c_midi_bench_height = 1080;
constexpr unsigned c_midi_bench_entries = 64;

CCmdItem MidiPageBenchLabel(TCmdRecepient recipient, unsigned n, const std::string& text) {
    CCmdItem item(recipient, TCmdCommand::GetLabel);
    item.SetIndex(static_cast<int>(n));
    item.SetArgument1(CArg(text + " " + std::to_string(n)));
    return item;
}

struct SMidiPageBenchScreen {
    SMidiPageBenchScreen() {
        CPrxMidiManager* manager = console.GetProxy().GetMidiManager();
        manager->SetCountDevice(2);
        manager->SetCountInput(c_midi_bench_entries);
        manager->SetCountOutput(c_midi_bench_entries);
        manager->SetCountMap(c_midi_bench_entries);
        for (unsigned n = 0; n < c_midi_bench_entries; ++n) {
            manager->Receive(MidiPageBenchLabel(TCmdRecepient::MidiInput, n, "USB MIDI Interface In"));
            manager->Receive(MidiPageBenchLabel(TCmdRecepient::MidiOutput, n, "USB MIDI Interface Out"));
            manager->Receive(MidiPageBenchLabel(TCmdRecepient::MidiMap, n, "Controller map"));
        }
        root = std::make_unique<CArea2>(nullptr, false, c_midi_bench_width, c_midi_bench_height);
        root->SetColourBrush(CColour8(48, 48, 48, 255));
        root->SetVisible(true);
        page = new CWindowOptionsCommMidi(root.get(), &console.GetProxy());
        root->AddArea(page, false);
        CRect rect;
        rect.Init(0, 0, c_midi_bench_width, c_midi_bench_height);
        page->SetRect(rect);
        page->SetVisible(false);
        page->SetVisible(true);
    }
    ~SMidiPageBenchScreen() { root.reset(); }

    // Every list shows every entry with its slot's device.
    bool Filled() const {
        for (unsigned slot = 0; slot < 2; ++slot) {
            const CViewOptionsMidiDevice* view = page->GetView(slot);
            for (const auto list :
                 {CViewOptionsMidiDevice::liInput, CViewOptionsMidiDevice::liOutput, CViewOptionsMidiDevice::liMap}) {
                if (view->GetDevice() == nullptr || view->GetList(list)->GetRows() != c_midi_bench_entries) {
                    return false;
                }
            }
        }
        return true;
    }

    // Before the areas, which go first.
    CBenchConsole console{"options-midi-bench"};
    CBenchSoftwareScreen canvas{c_midi_bench_width, c_midi_bench_height};
    std::unique_ptr<CArea2> root;
    CWindowOptionsCommMidi* page = nullptr;
};

// One view told that the input list changed: its 64 port subjects let go
// and observed again, its rows set. Budget: 1 ms.
void BM_MidiViewInputListChange(benchmark::State& state) {
    SetBudget(state, 1e-3);
    SMidiPageBenchScreen screen;
    if (!screen.Filled()) {
        state.SkipWithError("the lists were not mirrored");
        return;
    }
    CViewOptionsMidiDevice* view = screen.page->GetView(0);
    for (auto _ : state) {
        view->UpdateObserverManager(ncMidiInputs);
        benchmark::DoNotOptimize(view->GetInputSubjects().GetCount());
    }
}
BENCHMARK(BM_MidiViewInputListChange)->Unit(benchmark::kMicrosecond);

// The whole MIDI page, six lists of 64 entries, repainted. Budget: 10 ms.
void BM_MidiPageRepaint(benchmark::State& state) {
    SetBudget(state, 10e-3);
    SMidiPageBenchScreen screen;
    if (!screen.Filled()) {
        state.SkipWithError("the lists were not mirrored");
        return;
    }
    screen.canvas.Repaint(*screen.root);
    for (auto _ : state) {
        screen.page->InvalidateRecursive();
        benchmark::DoNotOptimize(screen.canvas.Repaint(*screen.root));
    }
}
BENCHMARK(BM_MidiPageRepaint)->Unit(benchmark::kMillisecond);

} // namespace
