/*
 * Times a full software repaint of the playback assignment dialog and a control update of the
 * bundle dialog, both over large mirrored data. Each benchmark builds its own fixture, fills the
 * engine, reports the result to the proxy's mirrors and settles the two sides. Only then does it
 * open the dialog as a popup of the root area. Before timing starts, it checks that the data
 * arrived on the proxy side and skips with an error if not, so an empty dialog cannot pass as a
 * fast one.
 */
#include "BenchBudget.h"
#include "BenchConsole.h"
#include "BenchSoftwareScreen.h"

#include "app/CmdMacro.h"
#include "base/NotifyCode.h"
#include "engine/core/Engine.h"
#include "engine/cue/Cue.h"
#include "engine/cue/CueManager.h"
#include "engine/cue/CueStream.h"
#include "engine/cue/Cuelist.h"
#include "engine/cue/Playback.h"
#include "engine/cue/PlaybackBank.h"
#include "engine/cue/PlaybackManager.h"
#include "engine/fixture/Fixture.h"
#include "engine/fixture/FixtureManager.h"
#include "engine/personality/PersManufacturer.h"
#include "engine/personality/PersModel.h"
#include "engine/personality/PersWheel.h"
#include "engine/personality/Personality.h"
#include "engine/universe/UniverseManager.h"
#include "gui/screens/playback/DialogPlaybackAssignment.h"
#include "gui/screens/playback/DialogPlaybackBundle.h"
#include "gui/toolkit/Area2.h"
#include "gui/toolkit/AreaGridSmart.h"
#include "proxy/ProxyLantara.h"
#include "proxy/cue/PrxCueManager.h"
#include "proxy/cue/PrxPlaybackManager.h"
#include "proxy/cue/PrxSelectionCuelist.h"
#include "proxy/fixture/PrxFixtureManager.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

// The playback assignment and bundle dialogs on a real engine root (without
// its thread) and root proxy, each the popup of a 1920 x 1080 area under
// SDL's software renderer.
namespace {

constexpr unsigned c_dialogs_bench_width = 1920;
constexpr unsigned c_dialogs_bench_height = 1080;
constexpr unsigned c_dialogs_bench_fixtures = 64;
constexpr unsigned c_dialogs_bench_cuelists = 256;
constexpr unsigned c_dialogs_bench_targets = 32;
constexpr unsigned c_dialogs_bench_attributes = 8;
constexpr unsigned c_dialogs_bench_banks = 32;
// Playback numbers run flat across the banks of a type, so 32 banks of 8 give numbers 0 to 255,
// and number 16 is the first playback of bank index 2.
constexpr unsigned c_dialogs_bench_bank_size = 8;

// The engine's report of `code` for a recipient, handed to a mirror.
CCmdItem DialogsBenchNotify(TCmdRecepient recipient, unsigned code, int index = -1, int sub = -1) {
    // Both indices stay at -1 for a report about a whole manager. A report about one playback
    // carries its bank as the index and its place in the bank as the sub index.
    CCmdItem notify(recipient, TCmdCommand::Notify);
    notify.SetIndex(index);
    notify.SetIndexSub(sub);
    notify.SetArgument1(CArg(code));
    return notify;
}

// Holds everything one benchmark needs. The constructor makes only the empty root area; a
// benchmark calls the build method for its data first and then Open, so that the dialog is
// constructed over filled mirrors.
struct SDialogsBench {
    SDialogsBench() {
        root = std::make_unique<CArea2>(nullptr, false, c_dialogs_bench_width, c_dialogs_bench_height);
        root->SetColourBrush(CColour8(0, 0, 0, 255));
        root->SetVisible(true);
    }
    // 64 movers; 256 cuelists of 32 targets, each with one cue giving its
    // first target 8 attributes.
    void BuildCuelists() {
        CPersModel* model = manufacturer.Add("Bench Mover", -1, true);
        CPersWheel* position = model->AddWheel(ptPosition, -1, true);
        position->AddRange(CDmxRange(rtControl, 0, 0, 255), true);
        console.GetEngine().GetUniverseManager()->Add(false);
        std::vector<CFixtureSub*> movers;
        for (unsigned i = 0; i < c_dialogs_bench_fixtures; ++i) {
            movers.push_back(console.GetEngine().GetFixtureManager()->Add(CPersonality(&manufacturer, model, nullptr),
                                                                          "", -1, true));
        }
        CCueManager* cues = console.GetEngine().GetCueManager();
        const TAttribute attributes[c_dialogs_bench_attributes] = {atDimmer, atPosition, atColourRgb, atGobo1,
                                                                   atZoom,   atFocus,    atIris,      atShutter};
        for (unsigned i = 0; i < c_dialogs_bench_cuelists; ++i) {
            CCuelist* list = cues->Add("List " + std::to_string(i), -1, true);
            for (unsigned t = 0; t < c_dialogs_bench_targets; ++t) {
                // Each list starts one mover later than the one before and wraps around: list 40
                // takes movers 40 to 63 and then 0 to 7. With 32 targets out of 64 movers, no list
                // gets the same fixture twice.
                list->AddTarget(movers[(i + t) % movers.size()], true);
            }
            CCue* cue = list->AddCue(0, false, true);
            for (TAttribute attribute : attributes) {
                cue->GetItem(0)->Add(attribute, true);
            }
        }
        // What the additions left pending is worked off before the mirrors are told to refresh,
        // and the second call lets the exchange started by the reports finish.
        console.Settle();
        console.GetProxy().GetFixtureManager()->Receive(DialogsBenchNotify(TCmdRecepient::FixtureManager, ncAll));
        console.GetProxy().GetCueManager()->Receive(DialogsBenchNotify(TCmdRecepient::CueManager, ncAll));
        console.Settle();
    }
    // 32 fader and 32 button banks of 8 playbacks, every 16th playback in a
    // bundle of its own, mirrored.
    void BuildBanks() {
        CPlaybackManager* playbacks = console.GetEngine().GetPlaybackManager();
        unsigned bundle = 0;
        for (const TPlaybackType type : {ptFader, ptButton}) {
            while (playbacks->GetCount(type) < c_dialogs_bench_banks) {
                playbacks->Add(type, -1, false);
            }
            for (unsigned number = 0; number < c_dialogs_bench_banks * c_dialogs_bench_bank_size; number += 16) {
                // The counter runs on from faders to buttons, and bundle numbers repeat after 12.
                // The 16 marked faders get 1 to 12 and then 1 to 4; the buttons go on with 5.
                // Bundle 12 is first given to fader 176, and the bundle benchmark relies on it
                // being in use.
                playbacks->GetItemPlayback(type, number)->SetBundle(bundle % 12 + 1);
                ++bundle;
            }
        }
        console.Settle();
        CPrxPlaybackManager* mirror = console.GetProxy().GetPlaybackManager();
        mirror->Receive(DialogsBenchNotify(TCmdRecepient::PlaybackManager, ncAll));
        console.Settle();
        for (const auto& [type, recipient] :
             {std::pair{ptFader, TCmdRecepient::PlaybackFader}, std::pair{ptButton, TCmdRecepient::PlaybackButton}}) {
            for (unsigned bank = 0; bank < c_dialogs_bench_banks; ++bank) {
                for (unsigned i = 0; i < c_dialogs_bench_bank_size; ++i) {
                    // The manager's report is followed by one for each playback, 2 x 32 x 8 = 512
                    // in all, sent after the manager's own exchange has settled.
                    mirror->Receive(DialogsBenchNotify(recipient, ncAll, static_cast<int>(bank), static_cast<int>(i)));
                }
            }
        }
        console.Settle();
    }
    template <class TDialog> TDialog* Open() {
        auto* dialog = new TDialog(root.get(), &console.GetProxy());
        // The popup belongs to the root from here on, so the returned pointer is for use only
        // while the root holds it.
        root->AddPopup(dialog, false);
        console.Settle();
        Frame();
        return dialog;
    }
    void Frame() {
        // Advances the area timers by one 25 ms step before painting.
        root->Timer(0.025f);
        canvas.Repaint(*root);
    }
    // The models the patched fixtures use outlive the console.
    CPersManufacturer manufacturer{nullptr, nullptr, nullptr, "xml"};
    // Before the areas, which go first.
    CBenchConsole console{"playback-dialogs-bench", 200};
    CBenchSoftwareScreen canvas{c_dialogs_bench_width, c_dialogs_bench_height};
    std::unique_ptr<CArea2> root;
};

// A full software repaint of the assignment dialog over 256 cuelists of 32
// targets and 8 attributes, one row marked. Budget: 10 ms.
void BM_PlaybackAssignmentRepaint(benchmark::State& state) {
    SetBudget(state, 10e-3);
    SDialogsBench bench;
    bench.BuildCuelists();
    auto* dialog = bench.Open<CDialogPlaybackAssignment>();
    bench.console.GetProxy().GetSelectionCuelist()->Set(bench.console.GetProxy().GetCueManager()->GetItem(1u));
    bench.console.Settle();
    bench.Frame();
    // Needs both the full row count and a chosen cuelist, since the marked row is part of what is
    // measured.
    if (dialog->GetGrid()->GetRows() != c_dialogs_bench_cuelists || dialog->Get() == nullptr) {
        state.SkipWithError("cuelists not mirrored");
        return;
    }
    state.counters["rows_visible"] = static_cast<double>(dialog->GetGrid()->GetVisibleRows());
    for (auto _ : state) {
        // Marks the whole dialog for painting on each pass, as the previous repaint has already
        // brought it up to date. The canvas is called directly instead of through Frame, which
        // keeps the timers out of the measured time.
        dialog->InvalidateRecursive();
        benchmark::DoNotOptimize(bench.canvas.Repaint(*bench.root));
    }
}
BENCHMARK(BM_PlaybackAssignmentRepaint)->Unit(benchmark::kMillisecond);

// The bundle dialog's on states and red marks over 2 x 32 banks of 8
// playbacks. Budget: 1 ms.
void BM_PlaybackBundleMarks(benchmark::State& state) {
    SetBudget(state, 1e-3);
    SDialogsBench bench;
    bench.BuildBanks();
    auto* dialog = bench.Open<CDialogPlaybackBundle>();
    if (!bench.console.GetProxy().GetPlaybackManager()->IsBundleInUse(12)) {
        state.SkipWithError("bundles not mirrored");
        return;
    }
    for (auto _ : state) {
        // Only the control update is timed, without a repaint. The memory barrier after it keeps
        // the compiler from dropping the writes as unused.
        dialog->UpdateControls();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PlaybackBundleMarks)->Unit(benchmark::kMicrosecond);

} // namespace
