/*
 * Fills an engine with fixtures and one large palette, carries that show over to the proxies and
 * times how the palette editor paints it. The bench structure does the setup in its constructor,
 * so a benchmark starts with the palette selected and one frame already painted. Data goes from
 * engine to proxy when the console settles, and from proxy to screen when a frame runs, so
 * settling has to come first. One benchmark repaints everything, one follows a single changed
 * value, and one runs the same loop with no change as the baseline.
 */
#include "BenchBudget.h"
#include "BenchConsole.h"
#include "BenchSoftwareScreen.h"

#include "app/CmdMacro.h"
#include "base/Colour16.h"
#include "base/Coordinate.h"
#include "base/DmxRange.h"
#include "engine/core/Engine.h"
#include "engine/fixture/Fixture.h"
#include "engine/fixture/FixtureManager.h"
#include "engine/personality/PersManufacturer.h"
#include "engine/personality/PersModel.h"
#include "engine/personality/PersWheel.h"
#include "engine/personality/Personality.h"
#include "engine/programmer/Palette.h"
#include "engine/programmer/PaletteChange.h"
#include "engine/programmer/PaletteManager.h"
#include "engine/programmer/PaletteStream.h"
#include "engine/universe/UniverseManager.h"
#include "gui/screens/cue/AreaGridAttribute.h"
#include "gui/screens/palette/WindowPalette.h"
#include "gui/toolkit/Area2.h"
#include "proxy/ProxyLantara.h"
#include "proxy/fixture/PrxFixtureManager.h"
#include "proxy/programmer/PrxPalette.h"
#include "proxy/programmer/PrxPaletteChange.h"
#include "proxy/programmer/PrxPaletteManager.h"
#include "proxy/programmer/PrxPaletteStream.h"
#include "proxy/programmer/PrxSelectionPalette.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

// The palette editor on a real engine root (without its thread) and root
// proxy, filling a 1920 x 1080 window under SDL's software renderer.
namespace {

constexpr unsigned c_palette_window_bench_width = 1920;
constexpr unsigned c_palette_window_bench_height = 1080;
constexpr unsigned c_palette_window_bench_rows = 30;
constexpr unsigned c_palette_window_bench_attributes = 31;

// Positions, colours and gobos first, levels for the rest.
CArg PaletteWindowBenchValue(TAttribute attribute, unsigned row) {
    // The share repeats every ten rows, from 0.0 to 0.9. Row 3 gives 0.3, so its position is
    // (-0.4, 0.4) and its level 0.3.
    const float share = static_cast<float>(row % 10) / 10.0f;
    switch (attribute) {
    case atPosition:
        return CArg(CCoordinate(share * 2.0f - 1.0f, 1.0f - share * 2.0f));
    case atColourRgb:
    case atColourCmy:
        // With 30 rows the largest product is 29 * 8 = 232, which fits a byte and leaves 23 for
        // the third component. From row 32 on the casts would wrap around.
        return CArg(
            CColour16(static_cast<unsigned char>(row * 8), 128, static_cast<unsigned char>(255 - row * 8), 255));
    case atGobo1:
    case atGobo2:
    case atGobo3:
        return CArg(std::string(row % 2 == 0 ? "STD_OPEN" : "STD_STAR"));
    default:
        return CArg(share);
    }
}

// 30 movers, palette 1 giving each of them 31 attributes, shown in the
// editor.
struct SPaletteWindowBench {
    SPaletteWindowBench() {
        // The show is built and mirrored before the window exists, so the window opens on proxies
        // that are already filled.
        BuildShow();
        root = std::make_unique<CArea2>(nullptr, false, c_palette_window_bench_width, c_palette_window_bench_height);
        root->SetColourBrush(CColour8(48, 48, 48, 255));
        root->SetVisible(true);
        window = new CWindowPalette(root.get(), &console.GetProxy());
        root->AddArea(window, false);
        CRect rect;
        rect.Init(0, 0, static_cast<int>(c_palette_window_bench_width),
                  static_cast<int>(c_palette_window_bench_height));
        window->SetRect(rect);
        // Hiding first makes the next call a real change from hidden to shown, whatever state the
        // window was constructed in.
        window->SetVisible(false);
        window->SetVisible(true);
        // The palette is selected in the proxy, by index 0. Settling then lets the messages this
        // causes run before the first frame is painted.
        console.GetProxy().GetSelectionPalette()->Set(console.GetProxy().GetPaletteManager()->GetItem(0u));
        console.Settle();
        Frame();
    }
    void BuildShow() {
        CPersModel* model = manufacturer.Add("Bench Mover", -1, true);
        CPersWheel* position = model->AddWheel(ptPosition, -1, true);
        position->AddRange(CDmxRange(rtControl, 0, 0, 255), true);
        position->AddRange(CDmxRange(rtControl, 1, 0, 255), true);
        console.GetEngine().GetUniverseManager()->Add(false);
        const TAttribute first[] = {atPosition, atColourRgb, atGobo1, atGobo2, atGobo3, atColourCmy};
        std::vector<TAttribute> attributes(std::begin(first), std::end(first));
        // Walks the attribute numbers upward from 2 until 31 are collected, 25 beyond the six
        // above. Those six are passed over when met again, because a repeated attribute would
        // leave fewer distinct columns than the grid check expects.
        for (unsigned a = 2; attributes.size() < c_palette_window_bench_attributes; ++a) {
            const auto attribute = static_cast<TAttribute>(a);
            if (std::find(attributes.begin(), attributes.end(), attribute) == attributes.end() &&
                attribute != atShape && attribute != atIntensityFx) {
                attributes.push_back(attribute);
            }
        }
        CPalette* palette = console.GetEngine().GetPaletteManager()->GetItem(0u);
        for (unsigned row = 0; row < c_palette_window_bench_rows; ++row) {
            CFixture* mover =
                console.GetEngine().GetFixtureManager()->Add(CPersonality(&manufacturer, model, nullptr), "", -1, true);
            // The fixture was added with an empty name, so the label is read back from it and the
            // stream is named after that.
            CPaletteStream* stream = palette->Add(mover->GetLabel(), -1, true);
            for (TAttribute attribute : attributes) {
                stream->Add(attribute, true)->SetArgument(PaletteWindowBenchValue(attribute, row));
            }
        }
        console.Settle();
        Report(TCmdRecepient::FixtureManager);
        Report(TCmdRecepient::PaletteManager);
    }
    // Hands the notification straight to the proxy's manager instead of waiting for the engine to
    // send one, then settles so that the exchange it starts is finished on return. Every recipient
    // other than the fixture manager ends up at the palette manager.
    void Report(TCmdRecepient recipient) {
        CCmdItem notify(recipient, TCmdCommand::Notify);
        notify.SetArgument1(CArg(static_cast<unsigned>(ncAll)));
        if (recipient == TCmdRecepient::FixtureManager) {
            console.GetProxy().GetFixtureManager()->Receive(notify);
        } else {
            console.GetProxy().GetPaletteManager()->Receive(notify);
        }
        console.Settle();
    }
    void Frame() {
        root->Timer(0.025f);
        canvas.Repaint(*root);
    }
    // Guards against timing an empty or half-filled grid. The grid has one column beyond the
    // attributes, so 30 rows and 32 columns are expected.
    bool Shown() const {
        return window->GetPalette() != nullptr && window->GetGrid()->GetRows() == c_palette_window_bench_rows &&
               window->GetGrid()->GetColumns() == c_palette_window_bench_attributes + 1;
    }
    // The models the patched fixtures use outlive the console.
    CPersManufacturer manufacturer{nullptr, nullptr, nullptr, "xml"};
    // Before the areas, which go first.
    CBenchConsole console{"palette-window-bench", 200};
    CBenchSoftwareScreen canvas{c_palette_window_bench_width, c_palette_window_bench_height};
    // Members are destroyed in reverse order, so the areas go before the canvas, the console and
    // the manufacturer declared above. Moving this up would leave the window holding a pointer to
    // a proxy that is gone.
    std::unique_ptr<CArea2> root;
    // A plain pointer for access to the window, which was handed to the root; it must not be used
    // once the root is reset.
    CWindowPalette* window = nullptr;
};

// A full software repaint of the editor: 30 fixtures x 31 attributes of
// positions, colours, gobos and levels. Budget: 15 ms.
void BM_PaletteWindowFullRepaint(benchmark::State& state) {
    SetBudget(state, 15e-3);
    SPaletteWindowBench bench;
    if (!bench.Shown()) {
        state.SkipWithError("palette not shown");
        return;
    }
    state.counters["columns"] = static_cast<double>(bench.window->GetGrid()->GetColumns());
    for (auto _ : state) {
        // Repeated in every pass, since painting leaves the areas valid and the next repaint would
        // otherwise have little to do. Its cost is part of the timing.
        bench.window->InvalidateRecursive();
        benchmark::DoNotOptimize(bench.canvas.Repaint(*bench.root));
    }
}
BENCHMARK(BM_PaletteWindowFullRepaint)->Unit(benchmark::kMillisecond);

// One Dimmer changed in the engine: its notification 56 reaches the change
// mirror, the value is asked for and stored, and the frame repaints that
// row. Budget: 0.5 ms.
void BM_PaletteWindowValueEcho(benchmark::State& state) {
    SetBudget(state, 0.5e-3);
    SPaletteWindowBench bench;
    if (!bench.Shown()) {
        state.SkipWithError("palette not shown");
        return;
    }
    CPaletteChange* change =
        bench.console.GetEngine().GetPaletteManager()->GetItem(0u)->GetItem(7u)->GetItemByAttribute(atDimmer);
    if (change == nullptr) {
        state.SkipWithError("no Dimmer");
        return;
    }
    const CPrxPaletteChange* mirror =
        bench.console.GetProxy().GetPaletteManager()->GetItem(0u)->GetItem(7u)->GetItemByAttribute(atDimmer);
    // A trial run before the timing. Row 7 starts at 0.7, so finding 0.9 in the mirror shows that
    // the change really travelled from the engine to the proxy.
    change->SetArgument(CArg(0.9f));
    bench.console.Settle();
    if (mirror == nullptr || !(mirror->GetArgument() == CArg(0.9f))) {
        state.SkipWithError("the value is not echoed");
        return;
    }
    bool high = false;
    for (auto _ : state) {
        // Alternates 0.75 and 0.25, so each pass sets a value that differs from the one before,
        // including the 0.9 of the trial.
        high = !high;
        change->SetArgument(CArg(high ? 0.75f : 0.25f));
        // Settling comes before the frame, or the frame would paint the value of the pass before.
        bench.console.Settle();
        bench.Frame();
    }
}
BENCHMARK(BM_PaletteWindowValueEcho)->Unit(benchmark::kMicrosecond);

// The same frame with nothing changed: the software screen's own share of
// the echo's figure, for comparison.
void BM_PaletteWindowIdleFrame(benchmark::State& state) {
    SPaletteWindowBench bench;
    for (auto _ : state) {
        // Settles here as well, so that this loop differs from the echo's just by the changed
        // value and the work that follows from it.
        bench.console.Settle();
        bench.Frame();
    }
}
BENCHMARK(BM_PaletteWindowIdleFrame)->Unit(benchmark::kMicrosecond);

} // namespace
