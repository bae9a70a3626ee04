#include "app/Arg.h"
#include "engine/core/Engine.h"
#include "engine/fixture/Fixture.h"
#include "engine/fixture/FixtureManager.h"
#include "engine/network/UniverseManager.h"
#include "engine/personality/PersManager.h"
#include "engine/personality/PersManufacturer.h"
#include "engine/personality/PersModel.h"
#include "engine/programmer/Programmer.h"
#include "engine/programmer/ProgrammerStream.h"
#include "engine/programmer/SelectionFixture.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

// The programmer at show scale: its clock over 2000 subs of ten attributes,
// and one value set on a selection of 3500 subs.
namespace {

namespace fs = std::filesystem;

// The patch holds at most 512 fixtures: the subs are fixtures and their
// cells. "Bar": a fixture and seven cells of ten attributes each; "Strip": a
// fixture and six cells of a dimmer each.
constexpr unsigned c_bar_subs = 8;
constexpr unsigned c_strip_subs = 7;

const TAttribute c_attributes[] = {atDimmer, atZoom, atFocus, atIris,         atCtc,
                                   atFan,    atFog,  atFrost, atStrobeLinear, atColourRgb};
const char* const c_names[] = {"Dimmer", "Zoom", "Focus", "Iris", "Ctc", "Fan", "Fog", "Frost", "Strobe linear"};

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

std::string Model(const char* label, unsigned subs, bool all) {
    const unsigned width = all ? 10 : 1;
    std::string model = std::string("<model label=\"") + label + "\" class=\"Yoke spot\"><mode label=\"Cells\">";
    model += Parts(0, all);
    for (unsigned cell = 1; cell < subs; ++cell) {
        model += "<sub>" + Parts(cell * width, all) + "</sub>";
    }
    return model + "</mode></model>";
}

class CBenchEngine : public CEngine {
public:
    CBenchEngine() = default;
};

struct SShow {
    fs::path folder;
    CPersManager library{nullptr};
    CPersManufacturer* manufacturer = nullptr;
    CBenchEngine engine;
    std::vector<CFixtureSub*> subs;

    SShow(const char* label, unsigned fixtures) {
        std::string pattern = (fs::temp_directory_path() / "lantara-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) {
            folder = pattern;
        }
        library.SetPath(folder);
        fs::create_directories(folder / "User");
        std::ofstream(folder / "User" / "Bench.xml", std::ios::binary)
            << "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\" ?>\n"
               "<personalities><manufacturer label=\"Bench\" revision=\"1\">"
            << Model("Bar", c_bar_subs, true) << Model("Strip", c_strip_subs, false)
            << "</manufacturer></personalities>\n";
        manufacturer = new CPersManufacturer(&library, nullptr, nullptr, "xml");
        manufacturer->SetLabel("Bench", true);
        manufacturer->SetUser(true, true);
        manufacturer->LoadBlocking();
        CPersModel* model = manufacturer->GetItem(label);
        const CPersonality personality(manufacturer, model, model->GetItem(0u));
        const unsigned width = personality.GetCountChannel();
        const unsigned per_universe = 512 / width;
        const unsigned universes = (fixtures + per_universe - 1) / per_universe;
        for (unsigned u = 0; u < universes; ++u) {
            engine.GetUniverseManager()->Add(false);
        }
        for (unsigned f = 0; f < fixtures; ++f) {
            CFixture* fixture = engine.GetFixtureManager()->Add(personality, "B", -1, true);
            CDmxAddress address;
            address.universe = static_cast<uint8_t>(f / per_universe);
            address.address = static_cast<uint16_t>(f % per_universe * width + 1);
            fixture->SetAddress(address, true);
            subs.push_back(fixture);
            for (unsigned cell = 0; cell < fixture->GetCount(); ++cell) {
                subs.push_back(fixture->GetItem(cell));
            }
        }
        DrainGui();
    }
    ~SShow() {
        engine.GetProgrammer()->Reset();
        engine.GetFixtureManager()->Clear();
        delete manufacturer;
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }
    SShow(const SShow&) = delete;
    SShow& operator=(const SShow&) = delete;

    void DrainGui() {
        engine.DrainToGui([](const CCmdMacro&) {});
    }
};

// 20,000 changes put their values into the pipes.
void BM_ProgrammerClock(benchmark::State& state) {
    SShow show("Bar", 2000 / c_bar_subs);
    CProgrammer* programmer = show.engine.GetProgrammer();
    for (CFixtureSub* sub : show.subs) {
        CProgrammerStream* stream = programmer->GetOrAdd(sub);
        for (TAttribute attribute : c_attributes) {
            stream->Add(attribute, attribute == atColourRgb ? CArg(CColour16(CColour8(255, 128, 0, 255))) : CArg(0.5f));
        }
    }
    programmer->OnClock(0.025f);
    show.DrainGui();
    for (auto _ : state) {
        programmer->OnClock(0.025f);
    }
    state.counters["streams"] = static_cast<double>(programmer->GetCount());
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
        programmer->Reset();
        show.DrainGui();
        state.ResumeTiming();
    }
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
        value = value > 0.5f ? 0.2f : 0.7f;
        state.PauseTiming();
        show.DrainGui();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SetValueOverwrite)->Unit(benchmark::kMicrosecond);

} // namespace
