/*
 * Times painting the cue window and the cuelist manager window, and the manager window's handling
 * of a show load. SCueWindowsBench builds the show in the engine, reports it to the proxies that
 * mirror it, and only then creates the root area on which Show puts a window. Each benchmark runs
 * one Frame off the clock and checks that the expected rows or cuelists arrived, skipping with an
 * error otherwise, since an empty window would give a meaninglessly low time. The repaint
 * benchmarks invalidate the window before each paint; the load benchmark notifies the window and
 * lets Frame do the rest.
 */
#include "BenchBudget.h"
#include "BenchConsole.h"
#include "BenchSoftwareScreen.h"

#include "app/App.h"
#include "app/CmdMacro.h"
#include "base/Colour16.h"
#include "base/Coordinate.h"
#include "base/DmxRange.h"
#include "engine/core/Engine.h"
#include "engine/cue/Cue.h"
#include "engine/cue/CueChange.h"
#include "engine/cue/CueManager.h"
#include "engine/cue/CueStream.h"
#include "engine/cue/Cuelist.h"
#include "engine/fixture/Fixture.h"
#include "engine/fixture/FixtureManager.h"
#include "engine/personality/PersManufacturer.h"
#include "engine/personality/PersModel.h"
#include "engine/personality/PersWheel.h"
#include "engine/personality/Personality.h"
#include "engine/universe/UniverseManager.h"
#include "gui/screens/cue/AreaGridAttribute.h"
#include "gui/screens/cue/WindowCue.h"
#include "gui/screens/cue/WindowCuelistManager.h"
#include "gui/toolkit/Area2.h"
#include "gui/toolkit/AreaGridSmart.h"
#include "proxy/ProxyLantara.h"
#include "proxy/cue/PrxCue.h"
#include "proxy/cue/PrxCueManager.h"
#include "proxy/cue/PrxCuelist.h"
#include "proxy/cue/PrxSelectionCue.h"
#include "proxy/fixture/PrxFixtureManager.h"
#include "shell/App2.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

// The cue window and the cuelist manager window on a real engine root
// (without its thread) and root proxy, each filling a 1920 x 1080 window
// under SDL's software renderer.
namespace {

constexpr unsigned c_cue_windows_bench_width = 1920;
constexpr unsigned c_cue_windows_bench_height = 1080;
constexpr unsigned c_cue_windows_bench_rows = 60;
constexpr unsigned c_cue_windows_bench_attributes = 31;
constexpr unsigned c_cue_windows_bench_cuelists = 256;
constexpr unsigned c_cue_windows_bench_targets = 32;

// The value a benchmark cell holds: positions, colours and gobos first,
// levels for the rest.
CArg CueWindowsBenchValue(TAttribute attribute, unsigned row) {
    // Ten steps from 0.0 to 0.9, so neighbouring rows differ: row 7 gives 0.7 and row 10 starts
    // again at 0.0.
    const float share = static_cast<float>(row % 10) / 10.0f;
    switch (attribute) {
    case atPosition:
        // Runs along a diagonal: row 0 gives (-1, 1), row 5 gives (0, 0) and row 9 about (0.8,
        // -0.8).
        return CArg(CCoordinate(share * 2.0f - 1.0f, 1.0f - share * 2.0f));
    case atColourRgb:
    case atColourCmy:
        // The last row, 59, gives 236 and 19. The casts hold up to row 63 (252 and 3); from row 64
        // on they would wrap.
        return CArg(
            CColour16(static_cast<unsigned char>(row * 4), 128, static_cast<unsigned char>(255 - row * 4), 255));
    case atGobo1:
    case atGobo2:
    case atGobo3:
        return CArg(std::string(row % 2 == 0 ? "STD_OPEN" : "STD_STAR"));
    default:
        return CArg(share);
    }
}

// Both windows over one show: 60 movers, a cuelist "Looks" whose first cue
// gives each of them 31 attributes, and `cuelists` - 1 more cuelists of 32
// targets each.
struct SCueWindowsBench {
    // The show goes in while root is still null, so there is no area yet to react to the building
    // and reporting.
    explicit SCueWindowsBench(unsigned cuelists) {
        BuildShow(cuelists);
        root = std::make_unique<CArea2>(nullptr, false, c_cue_windows_bench_width, c_cue_windows_bench_height);
        root->SetColourBrush(CColour8(48, 48, 48, 255));
        root->SetVisible(true);
    }
    void BuildShow(unsigned cuelists) {
        CPersModel* model = manufacturer.Add("Bench Mover", -1, true);
        CPersWheel* position = model->AddWheel(ptPosition, -1, true);
        position->AddRange(CDmxRange(rtControl, 0, 0, 255), true);
        position->AddRange(CDmxRange(rtControl, 1, 0, 255), true);
        console.GetEngine().GetUniverseManager()->Add(false);
        std::vector<CFixtureSub*> movers;
        for (unsigned i = 0; i < c_cue_windows_bench_rows; ++i) {
            movers.push_back(console.GetEngine().GetFixtureManager()->Add(CPersonality(&manufacturer, model, nullptr),
                                                                          "", -1, true));
        }
        CCueManager* cues = console.GetEngine().GetCueManager();
        CCuelist* looks = cues->Add("Looks", -1, true);
        for (CFixtureSub* mover : movers) {
            looks->AddTarget(mover, true);
        }
        CCue* cue = looks->AddCue(0, false, true);
        const TAttribute first[] = {atPosition, atColourRgb, atGobo1, atGobo2, atGobo3, atColourCmy};
        std::vector<TAttribute> attributes(std::begin(first), std::end(first));
        // The six attributes above come first; the loop adds 25 more by casting numbers from 2
        // upwards, passing over those already listed and the two excluded by name. Only the size
        // ends it, so TAttribute must have enough values.
        for (unsigned a = 2; attributes.size() < c_cue_windows_bench_attributes; ++a) {
            const auto attribute = static_cast<TAttribute>(a);
            if (std::find(attributes.begin(), attributes.end(), attribute) == attributes.end() &&
                attribute != atShape && attribute != atIntensityFx) {
                attributes.push_back(attribute);
            }
        }
        // Targets were added in mover order, so the stream at index row belongs to that mover. 60
        // rows x 31 attributes make 1,860 changes.
        for (unsigned row = 0; row < c_cue_windows_bench_rows; ++row) {
            for (TAttribute attribute : attributes) {
                cue->GetItem(row)->Add(attribute, true)->SetArgument(CueWindowsBenchValue(attribute, row));
            }
        }
        // Starts at 1 because "Looks" is the first cuelist: 256 gives 255 more, 1 gives none.
        for (unsigned i = 1; i < cuelists; ++i) {
            CCuelist* list = cues->Add("List " + std::to_string(i), -1, true);
            for (unsigned t = 0; t < c_cue_windows_bench_targets; ++t) {
                // Each list starts one mover further on and wraps at 60: list 40 takes movers 40
                // to 59, then 0 to 11. As 32 is less than 60, no list gets the same mover twice.
                list->AddTarget(movers[(i + t) % movers.size()], true);
            }
            CCue* each = list->AddCue(0, false, true);
            each->GetItem(0)->Add(atDimmer, true)->SetArgument(CArg(0.5f));
            each->GetItem(1)->Add(atPosition, true)->SetArgument(CArg(CCoordinate(0.0f, 0.0f)));
        }
        console.Settle();
        // Fixtures are reported ahead of the cuelists that target them.
        Report(TCmdRecepient::FixtureManager);
        Report(TCmdRecepient::CueManager);
    }
    // Passes a Notify with ncAll directly to the proxy's manager instead of waiting for the engine
    // to send one. Anything but FixtureManager goes to the cue manager, so a further recipient
    // needs its own branch.
    void Report(TCmdRecepient recipient) {
        CCmdItem notify(recipient, TCmdCommand::Notify);
        notify.SetArgument1(CArg(static_cast<unsigned>(ncAll)));
        if (recipient == TCmdRecepient::FixtureManager) {
            console.GetProxy().GetFixtureManager()->Receive(notify);
        } else {
            console.GetProxy().GetCueManager()->Receive(notify);
        }
        console.Settle();
    }
    // TWindow needs a constructor taking the parent area and the root proxy. The window gets its
    // full size before it is shown.
    template <class TWindow> TWindow* Show() {
        auto* window = new TWindow(root.get(), &console.GetProxy());
        root->AddArea(window, false);
        CRect rect;
        rect.Init(0, 0, static_cast<int>(c_cue_windows_bench_width), static_cast<int>(c_cue_windows_bench_height));
        window->SetRect(rect);
        // Hiding first makes the next call a real change from hidden to shown, whatever state the
        // window started in.
        window->SetVisible(false);
        window->SetVisible(true);
        console.Settle();
        return window;
    }
    // The timer goes before the repaint, so what it updates is painted in the same frame.
    void Frame() {
        root->Timer(0.025f);
        canvas.Repaint(*root);
    }
    // The models the patched fixtures use outlive the console.
    CPersManufacturer manufacturer{nullptr, nullptr, nullptr, "xml"};
    // Before the areas, which go first.
    CBenchConsole console{"cue-windows-bench", 200};
    CBenchSoftwareScreen canvas{c_cue_windows_bench_width, c_cue_windows_bench_height};
    std::unique_ptr<CArea2> root;
};

// A full software repaint of the cue window: 60 targets x 31 attributes
// (32 columns) of positions, colours, gobos and levels. Budget: 10 ms.
void BM_CueWindowFullRepaint(benchmark::State& state) {
    SetBudget(state, 10e-3);
    SCueWindowsBench bench(1);
    CWindowCue* window = bench.Show<CWindowCue>();
    // "Looks" was added first, so it is item 0. If its mirror is missing or has no cue, nothing is
    // selected here and the check below ends the run.
    CPrxCuelist* looks = bench.console.GetProxy().GetCueManager()->GetItem(0u);
    if (looks != nullptr && looks->GetCountCue() > 0) {
        bench.console.GetProxy().GetSelectionCue()->Set(looks->GetItemCue(0));
        bench.console.Settle();
    }
    bench.Frame();
    if (window->GetCue() == nullptr || window->GetGrid()->GetRows() != c_cue_windows_bench_rows) {
        state.SkipWithError("no cue shown");
        return;
    }
    // The 31 attributes and one more column give 32. The visible rows are reported as well, since
    // the window may show fewer than the 60 the grid holds.
    state.counters["columns"] = static_cast<double>(window->GetGrid()->GetColumns());
    state.counters["rows_visible"] = static_cast<double>(window->GetGrid()->GetVisibleRows());
    for (auto _ : state) {
        // Without this the repaint would find the window still valid from the pass before and
        // measure little but the fixed cost of a frame.
        window->InvalidateRecursive();
        benchmark::DoNotOptimize(bench.canvas.Repaint(*bench.root));
    }
}
BENCHMARK(BM_CueWindowFullRepaint)->Unit(benchmark::kMillisecond);

// A full software repaint of the manager with 256 cuelists of 32 targets.
// Budget: 10 ms.
void BM_CuelistManagerFullRepaint(benchmark::State& state) {
    SetBudget(state, 10e-3);
    SCueWindowsBench bench(c_cue_windows_bench_cuelists);
    CWindowCuelistManager* window = bench.Show<CWindowCuelistManager>();
    bench.Frame();
    // One row per cuelist, "Looks" included.
    if (window->GetGrid()->GetRows() != c_cue_windows_bench_cuelists) {
        state.SkipWithError("cuelists not mirrored");
        return;
    }
    for (auto _ : state) {
        window->InvalidateRecursive();
        benchmark::DoNotOptimize(bench.canvas.Repaint(*bench.root));
    }
}
BENCHMARK(BM_CuelistManagerFullRepaint)->Unit(benchmark::kMillisecond);

// The manager's share of a show load: every one of 256 cuelists (32
// targets each) notifies 0, then one frame rebuilds the target list and
// repaints. Budget: 30 ms.
void BM_CuelistManagerShowLoad(benchmark::State& state) {
    SetBudget(state, 30e-3);
    SCueWindowsBench bench(c_cue_windows_bench_cuelists);
    CWindowCuelistManager* window = bench.Show<CWindowCuelistManager>();
    bench.Frame();
    CPrxCueManager* manager = bench.console.GetProxy().GetCueManager();
    // Checks the proxy's count and not the grid's rows, because the timed loop walks the proxies.
    if (manager->GetCount() != c_cue_windows_bench_cuelists) {
        state.SkipWithError("cuelists not mirrored");
        return;
    }
    for (auto _ : state) {
        // The observer is called directly, so 1 + 256 notifications are timed without the engine
        // sending anything. Nothing is invalidated by hand: the frame paints what the
        // notifications and the timer left to paint.
        window->UpdateObserver(manager, ncAll);
        for (unsigned i = 0; i < manager->GetCount(); ++i) {
            window->UpdateObserver(manager->GetItem(i), ncAll);
        }
        // Outside the inner loop, so work the window puts off until the frame is paid for once per
        // load and not once per cuelist.
        bench.Frame();
    }
    state.counters["targets"] = static_cast<double>(window->GetTargetList().GetCount());
}
BENCHMARK(BM_CuelistManagerShowLoad)->Unit(benchmark::kMillisecond);

} // namespace
