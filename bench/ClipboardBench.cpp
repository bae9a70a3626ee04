#include "BenchItem.h"

#include "app/CmdMacro.h"
#include "base/IpAddress.h"
#include "engine/core/Engine.h"
#include "proxy/Proxy.h"
#include "proxy/ProxyLantara.h"
#include "proxy/action/PrxActionManager.h"
#include "proxy/clipboard/PrxClip.h"
#include "proxy/clipboard/PrxClipboard.h"
#include "proxy/cue/PrxCueManager.h"
#include "proxy/fixture/PrxFixture.h"
#include "proxy/fixture/PrxFixtureManager.h"
#include "proxy/personality/PrxPersManager.h"
#include "proxy/personality/PrxPersManufacturer.h"
#include "proxy/personality/PrxPersMode.h"
#include "proxy/personality/PrxPersModel.h"
#include "proxy/personality/PrxPersSlot.h"
#include "proxy/personality/PrxPersWheel.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

// The clipboard's copies and pastes at the size of a full show: the patch's
// 512 fixtures copied and pasted back, and a cuelist of 9,600 changes
// fetched from it. The fixture mirrors are filled from replies by hand;
// what the mirrors send waits in the engine's queue and is dropped outside
// the timing.
namespace {

using R = TCmdRecepient;
using C = TCmdCommand;

constexpr unsigned c_clip_bench_fixtures = 512;
constexpr const char* c_clip_bench_personality = "\"Acme\" \"Bar\" \"Eight\" \"-1\"";
// 100 cues of 8 streams of 12 changes.
constexpr unsigned c_clip_bench_cues = 100;
constexpr unsigned c_clip_bench_streams = 8;
constexpr unsigned c_clip_bench_changes = 12;

class CClipBenchEngine : public CEngine {
public:
    CClipBenchEngine() = default;
    void Drop() {
        DrainToEngine([](const CCmdMacro&) {});
    }
};

// The root with a library mirror of one user model with a mode, and the
// patch mirror filled with 512 fixtures of it.
struct SClipBenchShow {
    SClipBenchShow() : root(&engine) {
        CPrxPersManager* library = root.GetPersonalityManager();
        library->Receive(BenchItem(R::PersManager, C::GetCount, {}, CArg(1u)));
        library->Receive(BenchItem(R::PersManufacturer, C::GetCount, {0}, CArg(1u)));
        library->Receive(BenchItem(R::PersManufacturer, C::GetLabel, {0}, CArg("Acme")));
        library->Receive(BenchItem(R::PersManufacturer, C::GetUser, {0}, CArg(true)));
        CPrxPersModel* model = library->GetItem(0u)->GetItem(0u);
        model->Receive(BenchItem(R::PersModel, C::GetLabel, {0, 0}, CArg("Bar")));
        CCmdMacro requests;
        model->SetCountMode(1, requests);
        model->GetItemMode(0)->Receive(BenchItem(R::PersMode, C::GetLabel, {0, 0, 0}, CArg("Eight")));
        Load();
    }

    CPrxFixtureManager* Fixtures() const { return root.GetFixtureManager(); }
    // The patch mirror's count, as the engine's reply sets it.
    void Patch(unsigned count) {
        Fixtures()->Receive(BenchItem(R::FixtureManager, C::GetCount, {}, CArg(count), CArg(0u)));
    }
    // The 512 fixtures as the engine's replies leave them.
    void Load() {
        Patch(c_clip_bench_fixtures);
        for (int f = 0; f < static_cast<int>(c_clip_bench_fixtures); ++f) {
            Fixtures()->Receive(
                BenchItem(R::Fixture, C::ccGetPersonality, {f}, CArg(c_clip_bench_personality), CArg(true)));
            Fixtures()->Receive(BenchItem(R::Fixture, C::GetLabel, {f}, CArg("Bar" + std::to_string(f + 1))));
            Fixtures()->Receive(BenchItem(R::Fixture, C::ccGetInvertPan, {f}, CArg(f % 2 == 0)));
        }
        engine.Drop();
    }
    // What a copy of the whole patch leaves on the clipboard.
    void CopyAll() {
        clipboard.Clear();
        CPrxClip item;
        for (unsigned f = 0; f < c_clip_bench_fixtures; ++f) {
            item = *Fixtures()->GetItem(f, true);
            clipboard.Add(item);
        }
    }

    CClipBenchEngine engine;
    CProxyLantara root;
    CPrxClipboard clipboard;
};

SClipBenchShow& ClipBenchShow() {
    static auto* show = new SClipBenchShow();
    return *show;
}

// The patch view's copy of 512 selected fixtures: one item each.
void BM_ClipboardCopyFixtures512(benchmark::State& state) {
    SClipBenchShow& show = ClipBenchShow();
    show.Load();
    for (auto _ : state) {
        show.CopyAll();
    }
    if (show.clipboard.GetCount() != c_clip_bench_fixtures || !show.clipboard.Contains(ctFixture)) {
        state.SkipWithError("the clipboard does not hold the patch");
    }
}
BENCHMARK(BM_ClipboardCopyFixtures512)->Unit(benchmark::kMillisecond);

// The 512 copies pasted into an empty patch in one macro.
void BM_ClipboardPasteFixtures512(benchmark::State& state) {
    SClipBenchShow& show = ClipBenchShow();
    show.Load();
    show.CopyAll();
    // Room for all of them.
    show.Patch(0);
    show.engine.Drop();
    unsigned sent = 0;
    for (auto _ : state) {
        show.Fixtures()->Add(&show.clipboard, 0u);
        state.PauseTiming();
        sent = 0;
        show.engine.DrainToEngine([&sent](const CCmdMacro& macro) { sent += macro.GetCount(); });
        state.ResumeTiming();
    }
    show.Load();
    if (sent != c_clip_bench_fixtures) {
        state.SkipWithError("the paste did not send every fixture");
    }
}
BENCHMARK(BM_ClipboardPasteFixtures512)->Unit(benchmark::kMillisecond);

// A paste's fetch of a cuelist item: a full copy of its 9,600 changes.
void BM_ClipboardGetItemCuelist9600(benchmark::State& state) {
    CPrxClipCueList cuelist("Big");
    for (unsigned s = 0; s < c_clip_bench_streams; ++s) {
        cuelist.AddTarget("Spot " + std::to_string(s + 1));
    }
    for (unsigned q = 0; q < c_clip_bench_cues; ++q) {
        CPrxClipCue cue;
        cue.SetLabel("Cue " + std::to_string(q + 1));
        for (unsigned s = 0; s < c_clip_bench_streams; ++s) {
            std::vector<CPrxClipCueChange> changes;
            for (unsigned a = 0; a < c_clip_bench_changes; ++a) {
                changes.emplace_back(static_cast<TAttribute>(a), CArg(static_cast<float>(q) / 100.0f));
            }
            cue.AddStream(CPrxClipCueStream("Spot " + std::to_string(s + 1), std::move(changes)));
        }
        cuelist.AddCue(std::move(cue));
    }
    CPrxClipboard clipboard;
    CPrxClip item;
    item = cuelist;
    clipboard.Add(item);
    unsigned cues = 0;
    for (auto _ : state) {
        const CPrxClip copy = clipboard.GetItem(0);
        cues = static_cast<unsigned>(copy.GetCueList().GetCues().size());
        benchmark::DoNotOptimize(cues);
    }
    if (cues != c_clip_bench_cues) {
        state.SkipWithError("the item is not the cuelist");
    }
}
BENCHMARK(BM_ClipboardGetItemCuelist9600)->Unit(benchmark::kMillisecond);

// A large model, 4 modes of 12 Gobo wheels with 16 slots of 2 ranges each,
// as the editing benchmark builds it: its snapshot from the mirror, the
// macro that pastes it, and a copy of the snapshot value. The root has no
// engine.
constexpr unsigned c_clip_bench_modes = 4;
constexpr unsigned c_clip_bench_wheels = 12;
constexpr unsigned c_clip_bench_slots = 16;

struct SClipBenchModel {
    SClipBenchModel() : root(nullptr) {
        CPrxPersManager* library = root.GetPersonalityManager();
        library->Receive(BenchItem(R::PersManager, C::GetCount, {}, CArg(1u)));
        library->Receive(BenchItem(R::PersManufacturer, C::GetCount, {0}, CArg(1u)));
        model = library->GetItem(0u)->GetItem(0u);
        CCmdMacro requests;
        model->SetCountMode(c_clip_bench_modes, requests);
        for (unsigned m = 0; m < c_clip_bench_modes; ++m) {
            CPrxPersMode* mode = model->GetItemMode(m);
            mode->SetCountWheel(c_clip_bench_wheels, requests);
            for (unsigned w = 0; w < c_clip_bench_wheels; ++w) {
                CPrxPersWheel* wheel = mode->GetItemWheel(w);
                CCmdItem part(wheel->GetRecepient(), C::ccGetPart);
                part.SetArgument1(CArg(static_cast<unsigned>(ptGobo)));
                part.SetArgument2(CArg(c_clip_bench_slots));
                wheel->Receive(part);
                for (unsigned s = 0; s < c_clip_bench_slots; ++s) {
                    CPrxPersSlot* slot = wheel->GetItemSlot(s);
                    CCmdItem ranges(slot->GetRecepient(), C::ccGetCountRange);
                    ranges.SetArgument1(CArg(2u));
                    slot->Receive(ranges);
                }
            }
        }
        clip = *model;
    }

    CProxyLantara root;
    CPrxPersModel* model = nullptr;
    CPrxClipModel clip;
};

void BM_ClipboardModelSnapshot(benchmark::State& state) {
    SClipBenchModel bench;
    CPrxClip item;
    for (auto _ : state) {
        item = *bench.model;
        benchmark::DoNotOptimize(item);
    }
}
BENCHMARK(BM_ClipboardModelSnapshot)->Unit(benchmark::kMillisecond);

void BM_ClipboardModelPaste(benchmark::State& state) {
    SClipBenchModel bench;
    for (auto _ : state) {
        CCmdMacro macro;
        bench.clip.SetCommands(macro, 0, 1);
        benchmark::DoNotOptimize(macro);
    }
}
BENCHMARK(BM_ClipboardModelPaste)->Unit(benchmark::kMillisecond);

void BM_ClipboardModelCopy(benchmark::State& state) {
    SClipBenchModel bench;
    for (auto _ : state) {
        CPrxClipModel copy(bench.clip);
        benchmark::DoNotOptimize(copy);
    }
}
BENCHMARK(BM_ClipboardModelCopy)->Unit(benchmark::kMillisecond);

// A full action, 256 OSC tasks each with a text parameter and an address
// for identifier, mirrored from replies by hand: its snapshot from the
// mirror and the macro that pastes it into an actionlist. The root has no
// engine.
struct SClipBenchAction {
    SClipBenchAction() : root(nullptr) {
        CPrxActionManager* actions = root.GetActionManager();
        actions->Receive(BenchItem(R::ActionManager, C::GetCount, {}, CArg(1u)));
        actions->Receive(BenchItem(R::Actionlist, C::GetCount, {0}, CArg(1u)));
        actions->Receive(BenchItem(R::Action, C::GetLabel, {0, 0}, CArg("Go")));
        actions->Receive(BenchItem(R::Action, C::GetCount, {0, 0}, CArg(CBaseAction::c_max_tasks)));
        for (int t = 0; t < static_cast<int>(CBaseAction::c_max_tasks); ++t) {
            actions->Receive(BenchItem(R::ActionTask, C::ccGetType, {0, 0, t}, CArg(static_cast<unsigned>(attOsc))));
            actions->Receive(
                BenchItem(R::ActionTask, C::ccGetParameter1, {0, 0, t}, CArg("/bench/" + std::to_string(t))));
            actions->Receive(BenchItem(R::ActionTask, C::ccGetIdentifier, {0, 0, t}, CArg(CIpAddress("10.0.0.9"))));
        }
        action = actions->GetItem(0u) != nullptr ? actions->GetItem(0u)->GetItem(0) : nullptr;
    }
    // Whether the mirror holds the full action.
    bool Full() const {
        return action != nullptr && action->GetCount() == CBaseAction::c_max_tasks &&
               action->GetItem(CBaseAction::c_max_tasks - 1)->GetType() == attOsc;
    }

    CProxyLantara root;
    CPrxAction* action = nullptr;
};

// The copy from the mirror: a fresh task list each time, as a copy into a
// clipboard item takes it.
void BM_ClipboardCopyAction256(benchmark::State& state) {
    SClipBenchAction bench;
    if (!bench.Full()) {
        state.SkipWithError("the action mirror is not full");
        return;
    }
    for (auto _ : state) {
        CPrxClipAction snapshot;
        snapshot = *bench.action;
        benchmark::DoNotOptimize(snapshot);
    }
}
BENCHMARK(BM_ClipboardCopyAction256)->Unit(benchmark::kMillisecond);

// The snapshot's items appended to a macro: six settings, then an add and
// five settings per task.
void BM_ClipboardPasteAction256(benchmark::State& state) {
    SClipBenchAction bench;
    CPrxClipAction snapshot;
    if (bench.Full()) {
        snapshot = *bench.action;
    }
    unsigned items = 0;
    for (auto _ : state) {
        CCmdMacro macro;
        snapshot.SetCommands(macro, 0, 1);
        items = macro.GetCount();
        benchmark::DoNotOptimize(macro);
    }
    if (items != 6 + 6 * CBaseAction::c_max_tasks) {
        state.SkipWithError("the paste did not append every task");
    }
}
BENCHMARK(BM_ClipboardPasteAction256)->Unit(benchmark::kMillisecond);

// A cuelist mirror of 100 cues over 24 targets with 4 changes per stream
// (9,600 changes, each with its times and a palette on every fourth), filled
// as the engine's replies fill it: its snapshot as the cuelist manager
// window copies it, the macro that pastes it as a new cuelist, and one of
// its cues pasted with AddCue, stream map included.
constexpr unsigned c_clip_bench_list_cues = 100;
constexpr unsigned c_clip_bench_list_targets = 24;
constexpr unsigned c_clip_bench_list_changes = 4;

struct SClipBenchCuelist {
    SClipBenchCuelist() : root(&engine), manager(&root) {
        manager.Receive(BenchItem(R::CueManager, C::GetCount, {}, CArg(1u)));
        manager.Receive(BenchItem(R::CueList, C::GetCount, {0}, CArg(c_clip_bench_list_cues)));
        manager.Receive(BenchItem(R::CueList, C::GetCountTarget, {0}, CArg(c_clip_bench_list_targets)));
        for (int t = 0; t < static_cast<int>(c_clip_bench_list_targets); ++t) {
            manager.Receive(BenchItem(R::CueTarget, C::GetLabel, {0, t}, CArg("Spot " + std::to_string(t + 1))));
        }
        for (int q = 0; q < static_cast<int>(c_clip_bench_list_cues); ++q) {
            manager.Receive(BenchItem(R::Cue, C::GetCount, {0, q}, CArg(c_clip_bench_list_targets)));
            for (int s = 0; s < static_cast<int>(c_clip_bench_list_targets); ++s) {
                manager.Receive(BenchItem(R::CueStream, C::GetCount, {0, q, s}, CArg(c_clip_bench_list_changes)));
                for (int c = 0; c < static_cast<int>(c_clip_bench_list_changes); ++c) {
                    const std::initializer_list<int> path{0, q, s, c};
                    manager.Receive(BenchItem(R::CueChange, C::GetAttribute, path, CArg(static_cast<unsigned>(c))));
                    manager.Receive(
                        BenchItem(R::CueChange, C::GetArgument, path, CArg(static_cast<float>(q) / 100.0f)));
                    manager.Receive(BenchItem(R::CueChange, C::GetFadeIn, path, CArg(CTime(1.5))));
                    if (c == 0) {
                        manager.Receive(BenchItem(R::CueChange, C::ccGetPaletteIndex, path, CArg(3.0f)));
                    }
                }
            }
            engine.Drop();
        }
        engine.Drop();
    }
    CPrxCuelist* Cuelist() const { return manager.GetItem(0u); }

    CClipBenchEngine engine;
    CProxy root;
    CPrxCueManager manager;
};

SClipBenchCuelist& ClipBenchCuelist() {
    static auto* show = new SClipBenchCuelist();
    return *show;
}

void BM_ClipboardCuelistSnapshot9600(benchmark::State& state) {
    SClipBenchCuelist& show = ClipBenchCuelist();
    CPrxClip item;
    for (auto _ : state) {
        item = *show.Cuelist();
        benchmark::DoNotOptimize(item);
    }
    if (item.GetCueList().GetCues().size() != c_clip_bench_list_cues) {
        state.SkipWithError("the snapshot lacks cues");
    }
}
BENCHMARK(BM_ClipboardCuelistSnapshot9600)->Unit(benchmark::kMillisecond);

void BM_ClipboardCuelistPaste9600(benchmark::State& state) {
    SClipBenchCuelist& show = ClipBenchCuelist();
    const CPrxClipCueList snapshot(*show.Cuelist());
    unsigned items = 0;
    for (auto _ : state) {
        CCmdMacro macro;
        snapshot.SetCommands(macro, 1);
        items = macro.GetCount();
        benchmark::DoNotOptimize(macro);
    }
    // Settings, targets, then per cue its add, 7 settings, and per stream
    // its label and 5 items a change.
    constexpr unsigned c_expected =
        5 + c_clip_bench_list_targets +
        c_clip_bench_list_cues * (8 + c_clip_bench_list_targets * (1 + 5 * c_clip_bench_list_changes));
    if (items != c_expected) {
        state.SkipWithError("the paste lacks items");
    }
}
BENCHMARK(BM_ClipboardCuelistPaste9600)->Unit(benchmark::kMillisecond);

void BM_ClipboardCuePasteWithMap(benchmark::State& state) {
    SClipBenchCuelist& show = ClipBenchCuelist();
    const CPrxClipCue snapshot(*show.Cuelist()->GetItemCue(50));
    for (auto _ : state) {
        show.Cuelist()->AddCue(snapshot, -1);
        state.PauseTiming();
        show.engine.Drop();
        show.root.ClearUndoAndRedo();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ClipboardCuePasteWithMap)->Unit(benchmark::kMicrosecond);

} // namespace
