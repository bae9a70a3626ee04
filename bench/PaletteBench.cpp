#include "app/Arg.h"
#include "engine/core/Engine.h"
#include "engine/programmer/Palette.h"
#include "engine/programmer/PaletteChange.h"
#include "engine/programmer/PaletteManager.h"
#include "engine/programmer/PaletteStream.h"

#include <benchmark/benchmark.h>

#include <tinyxml.h>

#include <string>

// Palette lookups as cue and programmer changes make them every cycle, and
// the show-file section of a full bank.
namespace {

constexpr TAttribute c_attributes[] = {atDimmer, atZoom, atFocus, atIris, atCtc, atFan, atFog, atColourRgb};

class CBenchEngine : public CEngine {
public:
    CBenchEngine() = default;
};

// Every palette with `streams` unbound streams of eight values.
void Fill(CPaletteManager& palettes, unsigned streams) {
    for (unsigned p = 0; p < palettes.GetCount(); ++p) {
        CPalette* palette = palettes.GetItem(p);
        palette->SetLabel("Look " + std::to_string(p));
        for (unsigned s = 0; s < streams; ++s) {
            CPaletteStream* stream = palette->Add("Fixture " + std::to_string(s), -1, true);
            for (TAttribute attribute : c_attributes) {
                stream->Add(attribute, true)->SetArgument(CArg(0.5f));
            }
        }
    }
}

// 500 changes resolving a value whose fixture has no stream of its own: the
// longest search, through a full palette, then the first stream.
void BM_ResolveThroughFullPalettes(benchmark::State& state) {
    CBenchEngine engine;
    CPaletteManager& palettes = *engine.GetPaletteManager();
    Fill(palettes, 256);
    // Compared only, never read.
    const auto* absent = reinterpret_cast<const CFixtureSub*>(&state);
    for (auto _ : state) {
        float sum = 0.0f;
        for (unsigned i = 0; i < 500; ++i) {
            const CPalette* palette = palettes.GetItem(i % 256);
            const CPaletteStream* stream = palette->GetBestItem(absent);
            const CPaletteChange* change = stream->GetItemByAttribute(atColourRgb);
            sum += static_cast<float>(change->GetAttribute());
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_ResolveThroughFullPalettes);

// Writing and reading a bank of 256 palettes of 16 streams each.
void BM_SaveAndLoadBank(benchmark::State& state) {
    CBenchEngine engine;
    CPaletteManager& palettes = *engine.GetPaletteManager();
    Fill(palettes, 16);
    for (auto _ : state) {
        TiXmlElement section("palettes");
        palettes.Save(&section);
        palettes.Load(&section);
        // The GUI takes the reports, as the engine thread hands them over.
        engine.DrainToGui([](const CCmdMacro& macro) { benchmark::DoNotOptimize(macro.GetCount()); });
    }
}
BENCHMARK(BM_SaveAndLoadBank)->Unit(benchmark::kMillisecond);

} // namespace
