#include "app/Arg.h"
#include "engine/core/Engine.h"
#include "engine/fixture/Fixture.h"
#include "engine/fixture/FixtureManager.h"
#include "engine/network/UniverseManager.h"
#include "engine/personality/PersManager.h"
#include "engine/personality/PersManufacturer.h"
#include "engine/personality/PersModel.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

// One engine cycle of the fixture path at show scale: 512 fixtures of 16
// red-green-blue cells each, 24,576 channels, dimmed through the virtual
// dimmer. A fixture of 48 channels does not cross a universe, so ten share
// one universe and the show spans 52 of them.
namespace {

namespace fs = std::filesystem;

constexpr unsigned c_fixtures = 512;
constexpr unsigned c_cells = 16;
constexpr unsigned c_width = c_cells * 3;
constexpr unsigned c_per_universe = 512 / c_width;
constexpr unsigned c_universes = (c_fixtures + c_per_universe - 1) / c_per_universe;

std::string Range(const char* function, unsigned offset) {
    return "<range function=\"" + std::string(function) + "\" offset=\"" + std::to_string(offset) + "\">0,255</range>";
}

std::string Strip() {
    std::string xml = "<model label=\"Strip\" class=\"Led\">";
    for (unsigned c = 0; c < c_cells; ++c) {
        xml += "<sub><part attribute=\"Colour RGB\">" + Range("Red", c * 3) + Range("Green", c * 3 + 1) +
               Range("Blue", c * 3 + 2) + "</part></sub>";
    }
    return xml + "</model>";
}

// The engine root without its thread: the benchmark is the engine thread.
class CBenchEngine : public CEngine {
public:
    CBenchEngine() = default;
};

int g_cue;

struct SShow {
    fs::path folder;
    CPersManager library{nullptr};
    CPersManufacturer* manufacturer = nullptr;
    CBenchEngine engine;
    std::vector<CFixtureSub*> cells;

    SShow() {
        std::string pattern = (fs::temp_directory_path() / "lantara-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) {
            folder = pattern;
        }
        library.SetPath(folder);
        fs::create_directories(folder / "User");
        std::ofstream(folder / "User" / "Bench.xml", std::ios::binary)
            << "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\" ?>\n"
               "<personalities><manufacturer label=\"Bench\" revision=\"1\">"
            << Strip() << "</manufacturer></personalities>\n";
        manufacturer = new CPersManufacturer(&library, nullptr, nullptr, "xml");
        manufacturer->SetLabel("Bench", true);
        manufacturer->SetUser(true, true);
        manufacturer->LoadBlocking();

        for (unsigned u = 0; u < c_universes; ++u) {
            engine.GetUniverseManager()->Add(false);
        }
        const CPersonality strip(manufacturer, manufacturer->GetItem("Strip"), nullptr);
        for (unsigned f = 0; f < c_fixtures; ++f) {
            CFixture* fixture = engine.GetFixtureManager()->Add(strip, "D", -1, true);
            CDmxAddress address;
            address.universe = static_cast<uint8_t>(f / c_per_universe);
            address.address = static_cast<uint16_t>(f % c_per_universe * c_width + 1);
            fixture->SetAddress(address, true);
            for (unsigned c = 0; c < fixture->GetCount(); ++c) {
                cells.push_back(fixture->GetItem(c));
            }
        }
        // Queues and lists grow to a cycle's worth once; afterwards their
        // slots are reused.
        for (unsigned step = 0; step < 8; ++step) {
            Post(step);
            engine.GetFixtureManager()->OnClock(0.025);
            DrainGui();
        }
    }
    ~SShow() {
        engine.GetFixtureManager()->Clear();
        delete manufacturer;
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }
    SShow(const SShow&) = delete;
    SShow& operator=(const SShow&) = delete;

    // What a running cue sends: a new colour and level for every cell.
    void Post(unsigned step) {
        for (std::size_t i = 0; i < cells.size(); ++i) {
            const unsigned char v = static_cast<unsigned char>(step * 7 + i);
            const CArg colour(
                CColour16(v, static_cast<unsigned char>(255 - v), static_cast<unsigned char>(v * 3), 255));
            const CArg level(static_cast<float>((step * 13 + i) % 256) / 255.0f);
            cells[i]->SendPipe(&g_cue, atColourRgb, colour, colour, prLtp);
            cells[i]->SendPipe(&g_cue, atDimmer, level, level, prLtp);
        }
    }
    // The GUI thread's share: it takes the reports once per frame.
    unsigned DrainGui() {
        unsigned reports = 0;
        engine.DrainToGui([&reports](const CCmdMacro&) { ++reports; });
        return reports;
    }
};

// Every Colour RGB and Dimmer list changes in every cycle; the universes
// report each changed level.
void BM_CycleColourShow(benchmark::State& state) {
    SShow show;
    if (show.cells.size() != c_fixtures * c_cells) {
        state.SkipWithError("cells missing");
        return;
    }
    unsigned step = 8;
    double reports = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        show.Post(step++);
        state.ResumeTiming();
        show.engine.GetFixtureManager()->OnClock(0.025);
        state.PauseTiming();
        reports += show.DrainGui();
        state.ResumeTiming();
    }
    state.counters["reports"] = benchmark::Counter(reports, benchmark::Counter::kAvgIterations);
    state.counters["channels"] = static_cast<double>(c_fixtures * c_width);
    state.counters["universes"] = static_cast<double>(c_universes);
}
BENCHMARK(BM_CycleColourShow)->Unit(benchmark::kMillisecond);

} // namespace
