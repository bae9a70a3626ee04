#include "app/Arg.h"
#include "engine/core/Engine.h"
#include "engine/cue/Cue.h"
#include "engine/cue/CueChange.h"
#include "engine/cue/CueManager.h"
#include "engine/cue/CueStream.h"
#include "engine/cue/Cuelist.h"
#include "engine/cue/Playback.h"
#include "engine/cue/PlaybackBank.h"
#include "engine/cue/PlaybackManager.h"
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

// One engine cycle of the playbacks at show scale: 32 fader and 32 button
// banks, every playback assigned to one of 100 playing cuelists (the faders
// to the first half, the buttons to the second), each cuelist holding four
// fixtures at full.
namespace {

namespace fs = std::filesystem;

constexpr unsigned c_banks = 32;
constexpr unsigned c_cuelists = 100;
constexpr unsigned c_fixtures_per_list = 4;
constexpr unsigned c_width = 4;
constexpr unsigned c_per_universe = 512 / c_width;

const char* const c_model = R"(<model label="Par" class="Par">
    <part attribute="Dimmer"><range function="Control" offset="0">0,255</range></part>
    <part attribute="Colour RGB">
        <range function="Red" offset="1">0,255</range>
        <range function="Green" offset="2">0,255</range>
        <range function="Blue" offset="3">0,255</range>
    </part>
</model>)";

class CBenchEngine : public CEngine {
public:
    CBenchEngine() = default;
};

struct SShow {
    fs::path folder;
    CPersManager library{nullptr};
    CPersManufacturer* manufacturer = nullptr;
    CBenchEngine engine;
    CPlaybackManager* playbacks = engine.GetPlaybackManager();
    CCueManager* cuelists = engine.GetCueManager();
    float level = 0.5f;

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
            << c_model << "</manufacturer></personalities>\n";
        manufacturer = new CPersManufacturer(&library, nullptr, nullptr, "xml");
        manufacturer->SetLabel("Bench", true);
        manufacturer->SetUser(true, true);
        manufacturer->LoadBlocking();
        const unsigned fixtures = c_cuelists * c_fixtures_per_list;
        for (unsigned u = 0; u < (fixtures + c_per_universe - 1) / c_per_universe; ++u) {
            engine.GetUniverseManager()->Add(false);
        }
        const CPersonality par(manufacturer, manufacturer->GetItem("Par"), nullptr);
        std::vector<CCuelist*> lists;
        for (unsigned l = 0; l < c_cuelists; ++l) {
            CCuelist* list = cuelists->Add("List" + std::to_string(l), -1, true);
            CCue* cue = list->AddCue(0, false, true);
            cue->SetDelay(CTime(), true);
            cue->SetFadeIn(CTime(), true);
            cue->SetFadeOut(CTime(), true);
            for (unsigned f = 0; f < c_fixtures_per_list; ++f) {
                const unsigned n = l * c_fixtures_per_list + f;
                CFixture* fixture = engine.GetFixtureManager()->Add(par, "P", -1, true);
                CDmxAddress address;
                address.universe = static_cast<uint8_t>(n / c_per_universe);
                address.address = static_cast<uint16_t>(n % c_per_universe * c_width + 1);
                fixture->SetAddress(address, true);
                list->AddTarget(fixture, true);
                CCueStream* stream = cue->GetItem(f);
                stream->Add(atDimmer, true)->SetArgument(CArg(1.0f));
                stream->Add(atColourRgb, true)->SetArgument(CArg(CColour16(CColour8(255, 128, 0, 255))));
            }
            lists.push_back(list);
        }
        playbacks->Clear();
        for (TPlaybackType type : {ptFader, ptButton}) {
            while (playbacks->GetCount(type) < c_banks) {
                playbacks->Add(type, -1, true);
            }
            for (unsigned n = 0; n < c_banks * CBasePlaybackManager::c_bank_size; ++n) {
                CPlayback* playback = playbacks->GetItemPlayback(type, n);
                // Faders and buttons on lists of their own, so that the fader
                // levels reach the output.
                const unsigned half = c_cuelists / 2;
                playback->Assign(lists[(type == ptFader ? 0 : half) + n % half]);
                playback->SetIntensity(level);
            }
        }
        for (CCuelist* list : lists) {
            list->GoForward();
        }
        // Lists and queues grow to a cycle's worth once.
        for (unsigned step = 0; step < 8; ++step) {
            Cycle();
            DrainGui();
        }
    }
    ~SShow() {
        playbacks->Clear();
        cuelists->Clear();
        engine.GetFixtureManager()->Clear();
        delete manufacturer;
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }
    SShow(const SShow&) = delete;
    SShow& operator=(const SShow&) = delete;

    // As the engine cycle does it.
    void Cycle() {
        cuelists->SetHasRunThisCycle(false);
        playbacks->OnClock(0.025, false);
    }
    void MoveFaders() {
        level = level > 0.5f ? 0.25f : 0.75f;
        for (unsigned n = 0; n < c_banks * CBasePlaybackManager::c_bank_size; ++n) {
            playbacks->GetItemPlayback(ptFader, n)->SetIntensity(level);
        }
    }
    void DrainGui() {
        engine.DrainToGui([](const CCmdMacro&) {});
    }
};

// Nothing moves: every playback runs its cuelist, which has already run or
// outputs unchanged values.
void BM_PlaybacksIdle(benchmark::State& state) {
    SShow show;
    for (auto _ : state) {
        show.Cycle();
    }
    state.counters["playbacks"] = 2.0 * c_banks * CBasePlaybackManager::c_bank_size;
}
BENCHMARK(BM_PlaybacksIdle)->Unit(benchmark::kMicrosecond);

// Every fader moves in the cycle: its reports and events, then the cuelists
// send their values at the new levels.
void BM_PlaybacksAllFadersMoving(benchmark::State& state) {
    SShow show;
    for (auto _ : state) {
        show.MoveFaders();
        show.Cycle();
        state.PauseTiming();
        show.DrainGui();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PlaybacksAllFadersMoving)->Unit(benchmark::kMicrosecond);

} // namespace
