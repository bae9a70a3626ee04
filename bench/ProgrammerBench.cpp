/*
 * Times the programmer's clock and its setting of one value against a patched show held in memory.
 * Parts and Model write the XML of two fixture models, and SShow patches one of them and keeps a
 * flat list of its subs, which the benchmarks give to the programmer or to the selection. Each
 * benchmark does its set-up and drains the GUI queue before its timed loop. The loops that set
 * values also drain it with the timer paused, so neither patching nor queued messages count in the
 * times.
 */
#include "BenchShow.h"
#include "app/Arg.h"
#include "engine/core/Engine.h"
#include "engine/fixture/Fixture.h"
#include "engine/fixture/FixtureManager.h"
#include "engine/personality/PersManufacturer.h"
#include "engine/personality/PersModel.h"
#include "engine/programmer/Programmer.h"
#include "engine/programmer/ProgrammerStream.h"
#include "engine/programmer/SelectionFixture.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

// The programmer at show scale: its clock over 2000 subs of ten attributes,
// and one value set on a selection of 3500 subs.
namespace {

// The patch holds at most 512 fixtures: the subs are fixtures and their
// cells. "Bar": a fixture and seven cells of ten attributes each; "Strip": a
// fixture and six cells of a dimmer each.
constexpr unsigned c_bar_subs = 8;
constexpr unsigned c_strip_subs = 7;

const TAttribute c_attributes[] = {atDimmer, atZoom, atFocus, atIris,         atCtc,
                                   atFan,    atFog,  atFrost, atStrobeLinear, atColourRgb};
// Labels for the first nine attributes above; the colour is left out because its part has a range
// function of its own. Parts reads this array up to a fixed count of 9, so the two must change
// together.
const char* const c_names[] = {"Dimmer", "Zoom", "Focus", "Iris", "Ctc", "Fan", "Fog", "Frost", "Strobe linear"};

// Writes one channel per part, from offset on: ten with all set, the colour last at offset + 9,
// otherwise the dimmer alone.
std::string Parts(unsigned offset, bool all) {
    std::string parts;
    const unsigned count = all ? 9 : 1;
    for (unsigned i = 0; i < count; ++i) {
        parts += std::string("<part attribute=\"") + c_names[i] + "\"><range function=\"Control\" offset=\"" +
                 std::to_string(offset + i) + "\">0,255</range></part>";
    }
    if (all) {
        parts += "<part attribute=\"Colour RGB\"><range function=\"Red\" offset=\"" + std::to_string(offset + 9) +
                 "\">0,255</range></part>";
    }
    return parts;
}

// The fixture's own parts take the first channels and count as one of the subs, so the loop starts
// at 1: 8 subs give seven sub elements. In "Bar", cell 3 starts at offset 30; in "Strip", at
// offset 3.
std::string Model(const char* label, unsigned subs, bool all) {
    const unsigned width = all ? 10 : 1;
    std::string model = std::string("<model label=\"") + label + "\" class=\"Yoke spot\"><mode label=\"Cells\">";
    model += Parts(0, all);
    for (unsigned cell = 1; cell < subs; ++cell) {
        model += "<sub>" + Parts(cell * width, all) + "</sub>";
    }
    return model + "</mode></model>";
}

struct SShow : SBenchShow {
    std::vector<CFixtureSub*> subs;

    // Both models are loaded whichever is used; label must be one of their two labels, as the
    // model found is dereferenced at once.
    SShow(const char* label, unsigned fixtures)
        : SBenchShow(Model("Bar", c_bar_subs, true) + Model("Strip", c_strip_subs, false)) {
        CPersManufacturer* manufacturer = library.GetManufacturer();
        CPersModel* model = manufacturer->GetItem(label);
        const CPersonality personality(manufacturer, model, model->GetItem(0u));
        const unsigned width = personality.GetCountChannel();
        BenchAddUniverses(engine, fixtures, width);
        for (unsigned f = 0; f < fixtures; ++f) {
            CFixture* fixture = BenchPatch(engine, personality, "B", f, width);
            // A fixture is itself a sub, so it goes into the list ahead of its cells.
            subs.push_back(fixture);
            for (unsigned cell = 0; cell < fixture->GetCount(); ++cell) {
                subs.push_back(fixture->GetItem(cell));
            }
        }
        DrainGui();
    }
    // Runs before the base and its engine are destroyed, so the programmer is emptied while the
    // patch still exists.
    ~SShow() { engine.GetProgrammer()->Reset(); }
};

// 20,000 changes put their values into the pipes.
void BM_ProgrammerClock(benchmark::State& state) {
    // 2000 / 8 is 250 fixtures, again 2000 subs with their cells.
    SShow show("Bar", 2000 / c_bar_subs);
    CProgrammer* programmer = show.engine.GetProgrammer();
    for (CFixtureSub* sub : show.subs) {
        CProgrammerStream* stream = programmer->GetOrAdd(sub);
        for (TAttribute attribute : c_attributes) {
            stream->Add(attribute, attribute == atColourRgb ? CArg(CColour16(CColour8(255, 128, 0, 255))) : CArg(0.5f));
        }
    }
    // One clock ahead of the loop keeps the first pass over the new values, and what it reports,
    // out of the timing.
    programmer->OnClock(0.025f);
    show.DrainGui();
    for (auto _ : state) {
        programmer->OnClock(0.025f);
    }
    state.counters["streams"] = static_cast<double>(programmer->GetCount());
    // The first stream stands for all, since each got the same ten attributes: 2000 * 10 = 20,000.
    state.counters["changes"] = static_cast<double>(programmer->GetCount() * programmer->GetItem(0u)->GetCount());
}
BENCHMARK(BM_ProgrammerClock)->Unit(benchmark::kMicrosecond);

// Every selected sub gets a stream of its own.
void BM_SetValueNewStreams(benchmark::State& state) {
    SShow show("Strip", 3500 / c_strip_subs);
    CProgrammer* programmer = show.engine.GetProgrammer();
    show.engine.GetSelectionFixture()->Set(show.subs);
    show.DrainGui();
    for (auto _ : state) {
        programmer->SetValue(atDimmer, CArg(0.7f));
        state.PauseTiming();
        // Empties the programmer so that the next pass has to create its streams again.
        programmer->Reset();
        show.DrainGui();
        state.ResumeTiming();
    }
    // Read after the last Reset, so a selection lost on the way would show as less than 3500.
    state.counters["selected"] = static_cast<double>(show.engine.GetSelectionFixture()->GetCount());
}
BENCHMARK(BM_SetValueNewStreams)->Unit(benchmark::kMicrosecond);

// The streams exist: every value is overwritten.
void BM_SetValueOverwrite(benchmark::State& state) {
    SShow show("Strip", 3500 / c_strip_subs);
    CProgrammer* programmer = show.engine.GetProgrammer();
    show.engine.GetSelectionFixture()->Set(show.subs);
    programmer->SetValue(atDimmer, CArg(0.1f));
    show.DrainGui();
    float value = 0.2f;
    for (auto _ : state) {
        programmer->SetValue(atDimmer, CArg(value));
        // Alternates 0.2 and 0.7, starting from the 0.1 set above, so no pass writes the value
        // already held.
        value = value > 0.5f ? 0.2f : 0.7f;
        state.PauseTiming();
        show.DrainGui();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SetValueOverwrite)->Unit(benchmark::kMicrosecond);

} // namespace
