/*
 * Builds a running show, removes its patch with one macro and measures the engine cycles that
 * follow. BM_RemoveWholePatch makes a new CRemovalShow for each iteration, since a patch can be
 * removed only once. SendRemoval has to come before the measured Cycle, and its own time is not
 * part of the result. The first cycle's seconds become the iteration time; the later cycles only
 * feed the counters and the printed verdict.
 */
#include "app/App.h"
#include "app/Arg.h"
#include "app/CmdMacro.h"
#include "base/Clock.h"
#include "base/DmxRange.h"
#include "base/Time.h"
#include "bench/BenchScreenSetup.h"
#include "bench/BenchShow.h"
#include "engine/core/Engine.h"
#include "engine/core/Schedular.h"
#include "engine/cue/Cue.h"
#include "engine/cue/CueChange.h"
#include "engine/cue/CueManager.h"
#include "engine/cue/CueStream.h"
#include "engine/cue/CueTarget.h"
#include "engine/cue/Cuelist.h"
#include "engine/cue/Playback.h"
#include "engine/cue/PlaybackManager.h"
#include "engine/fixture/Fixture.h"
#include "engine/fixture/FixtureManager.h"
#include "engine/personality/PersManufacturer.h"
#include "engine/personality/PersModel.h"
#include "engine/personality/PersSub.h"
#include "engine/personality/PersWheel.h"
#include "engine/personality/Personality.h"
#include "engine/programmer/Group.h"
#include "engine/programmer/GroupManager.h"
#include "engine/programmer/Palette.h"
#include "engine/programmer/PaletteChange.h"
#include "engine/programmer/PaletteManager.h"
#include "engine/programmer/PaletteStream.h"
#include "engine/programmer/Programmer.h"
#include "engine/programmer/SelectionFixture.h"
#include "engine/universe/UniverseManager.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

// The whole patch of a show-scale show removed by one command macro, as the
// patch view's Clear sends it: 512 fixtures (the most a patch holds) of 21
// cells, 10,752 cells in all; every cell is a member of a group, a target of
// a running cuelist and a stream of a palette, and one in five also holds
// programmer values and is selected. Reports the engine time of the cycle
// that routes the removal and the longest of the cycles after it.

namespace {

namespace fs = std::filesystem;
using TClock = std::chrono::steady_clock;

constexpr unsigned c_fixtures = 512;
constexpr unsigned c_cells = 21;
// 512 / 21 rounds down to 24 fixtures, or 504 channels; the last 8 channels of a universe stay
// free, because no fixture is laid across two universes.
constexpr unsigned c_per_universe = 512 / c_cells;
constexpr unsigned c_fixtures_per_group = 8;
// Gives 32 cuelists of 16 * 21 = 336 cells each.
constexpr unsigned c_fixtures_per_list = 16;
constexpr unsigned c_cues = 4;
constexpr unsigned c_every_held = 5;
constexpr unsigned c_after = 40;
constexpr double c_target_cycle = 25e-3;

// If the file cannot be read, the three strings stay empty and the answer is two spaces, so the
// printed line loses its figures but the benchmark goes on.
std::string LoadAverage() {
    std::ifstream in("/proc/loadavg");
    std::string one, five, fifteen;
    in >> one >> five >> fifteen;
    return one + " " + five + " " + fifteen;
}

class CBenchEngine : public CEngine {
public:
    CBenchEngine() = default;
};

class CRemovalShow {
public:
    // The order matters: the cells must be patched before groups, cuelists and palettes can refer
    // to them, by label or by pointer.
    CRemovalShow() {
        CPersModel* model = m_manufacturer.Add("Bar", -1, true);
        for (unsigned i = 0; i < c_cells; ++i) {
            CPersSub* sub = model->AddSub(TCmdRecepient::PersModelSub, -1, true);
            // Each cell has a single dimmer channel at its own index, so a fixture covers offsets
            // 0 to 20.
            sub->AddWheel(ptDimmer, -1, true)->AddRange(CDmxRange(rtControl, i, 0, 255), true);
        }
        const CPersonality personality(&m_manufacturer, model, nullptr);
        CEngine& engine = *m_engine;
        // Rounds up: (512 + 23) / 24 gives 22 universes. Those the engine already holds count
        // towards it.
        while (engine.GetUniverseManager()->GetCount() < (c_fixtures + c_per_universe - 1) / c_per_universe) {
            engine.GetUniverseManager()->Add(false);
        }
        CFixtureManager& fixtures = *engine.GetFixtureManager();
        std::vector<CFixtureSub*> cells;
        for (unsigned f = 0; f < c_fixtures; ++f) {
            CFixture* fixture = fixtures.Add(personality, "", -1, true);
            CDmxAddress address;
            address.universe = static_cast<uint8_t>(f / c_per_universe);
            // DMX addresses start at 1. Fixture 25 lands in universe 1 at 1 * 21 + 1 = 22, and the
            // last fixture of a full universe at 484, ending on channel 504.
            address.address = static_cast<uint16_t>(f % c_per_universe * c_cells + 1);
            fixture->SetAddress(address, true);
            // Kept because SendRemoval names the fixtures by label; the labels are read here,
            // after the address is set.
            m_labels.push_back(fixture->GetLabel());
            for (unsigned c = 0; c < fixture->GetCount(); ++c) {
                cells.push_back(fixture->GetItem(c));
            }
        }
        // 8 * 21 = 168 cells a group, so the 10,752 cells fill groups 0 to 63.
        const unsigned group_size = c_fixtures_per_group * c_cells;
        for (size_t i = 0; i < cells.size(); ++i) {
            engine.GetGroupManager()
                ->GetItem(static_cast<unsigned>(i / group_size))
                ->Add(cells[i]->GetLabel(), -1, true);
        }
        BuildCuelists(cells);
        CPaletteManager& palettes = *engine.GetPaletteManager();
        for (size_t i = 0; i < cells.size(); ++i) {
            // Integer division fills one palette up to c_max_stream cells before it moves on to
            // the next.
            CPalette* palette = palettes.GetItem(static_cast<unsigned>(i / CPalette::c_max_stream));
            palette->Add(cells[i]->GetLabel(), -1, true)->Add(atDimmer, true)->SetArgument(CArg(0.5f));
        }
        for (size_t i = 0; i < cells.size(); i += c_every_held) {
            engine.GetProgrammer()->SetAttribute(cells[i], atDimmer, CArg(0.8f));
            engine.GetSelectionFixture()->Add(cells[i]);
        }
        // Four cycles run before any removal is sent, so that work left over from building the
        // show has a chance to finish outside the measured cycle.
        for (unsigned i = 0; i < 4; ++i) {
            Cycle();
        }
    }
    // The engine is taken down here by hand, after the programmer has let go of its values. Left
    // to the members' own order, m_time and m_labels would be destroyed before the engine.
    ~CRemovalShow() {
        m_engine->GetProgrammer()->Reset();
        m_engine.reset();
    }
    CRemovalShow(const CRemovalShow&) = delete;
    CRemovalShow& operator=(const CRemovalShow&) = delete;

    // The whole patch, by label, in one macro.
    void SendRemoval() {
        CCmdMacro macro;
        for (const std::string& label : m_labels) {
            CCmdItem item(TCmdRecepient::FixtureManager, TCmdCommand::Remove);
            item.SetArgument1(CArg(label));
            macro.Add(item);
        }
        m_engine->Receive(macro);
    }
    // One engine cycle; answers the seconds of its work. The GUI's share is
    // not counted.
    double Cycle() {
        const auto start = TClock::now();
        m_engine->Cycle(m_time.schedular, m_save_timer);
        // The clock is read before the drain, which keeps the GUI's share out of the answer.
        // Draining after every cycle also stops reports from piling up into the next one.
        const double seconds = std::chrono::duration<double>(TClock::now() - start).count();
        m_engine->DrainToGui([](const CCmdMacro&) {});
        return seconds;
    }
    unsigned Patched() const { return m_engine->GetFixtureManager()->GetCountPatched(); }

private:
    void BuildCuelists(const std::vector<CFixtureSub*>& cells) {
        CEngine& engine = *m_engine;
        const unsigned list_size = c_fixtures_per_list * c_cells;
        const unsigned lists = static_cast<unsigned>((cells.size() + list_size - 1) / list_size);
        CPlaybackManager& playbacks = *engine.GetPlaybackManager();
        // A playback holds c_bank_size slots, so the loop adds playbacks until there is a slot for
        // each list; the index l below relies on this.
        while (playbacks.GetCount(ptFader) * CBasePlaybackManager::c_bank_size < lists) {
            playbacks.Add(ptFader, -1, true);
        }
        for (unsigned l = 0; l < lists; ++l) {
            CCuelist* list = engine.GetCueManager()->Add("List " + std::to_string(l + 1), -1, true);
            list->SetRepeat(rpLoop);
            const size_t first = l * list_size;
            const size_t last = std::min(cells.size(), first + list_size);
            for (size_t i = first; i < last; ++i) {
                list->AddTarget(cells[i], true);
            }
            for (unsigned q = 0; q < c_cues; ++q) {
                CCue* cue = list->AddCue(q, false, true);
                cue->SetCondition(ccFollow);
                cue->SetFadeIn(CTime(1.0), true);
                for (unsigned t = 0; t < list->GetCountTarget(); ++t) {
                    // Neighbouring cells get different levels, and each cell changes at every cue:
                    // target 0 runs through 0, 0.25, 0.5 and 0.75 and falls back to 0 when the
                    // list loops.
                    cue->GetItem(t)->Add(atDimmer, true)->SetArgument(CArg(static_cast<float>((q + t) % 4) / 4.0f));
                }
            }
            CPlayback* playback = playbacks.GetItemPlayback(ptFader, l);
            // The list is started only now, when its targets and cues are complete.
            playback->Assign(list);
            playback->SetIntensity(1.0f);
            playback->GoForward();
        }
    }

    // Outlives the fixtures that point into it.
    CPersManufacturer m_manufacturer{nullptr, nullptr, nullptr, "xml"};
    std::unique_ptr<CBenchEngine> m_engine = std::make_unique<CBenchEngine>();
    std::vector<std::string> m_labels;
    SBenchSimulatedTime m_time;
    float m_save_timer = 0.0f;
};

void BM_RemoveWholePatch(benchmark::State& state) {
    const fs::path home = BenchScreenHome("lantara-removal", fs::path());
    // The clock is shared through CApp, so it is set before the first show is built and released
    // only after the last one is gone.
    CApp::i_clock = std::make_unique<CClock>();
    std::vector<double> removal;
    std::vector<double> longest_after;
    unsigned left = 0;
    for (auto _ : state) {
        // The reported time is the one given to SetIterationTime; the pauses keep building and
        // tearing down the show out of the CPU time.
        state.PauseTiming();
        auto show = std::make_unique<CRemovalShow>();
        state.ResumeTiming();
        show->SendRemoval();
        const double first = show->Cycle();
        double longest = 0.0;
        for (unsigned i = 0; i < c_after; ++i) {
            longest = std::max(longest, show->Cycle());
        }
        // Added up over all iterations, so a single fixture left behind in any of them turns the
        // verdict to MISSED.
        left += show->Patched();
        removal.push_back(first);
        longest_after.push_back(longest);
        state.SetIterationTime(first);
        state.PauseTiming();
        show.reset();
        state.ResumeTiming();
    }
    std::sort(removal.begin(), removal.end());
    std::sort(longest_after.begin(), longest_after.end());
    // Five sorted values make index 2 the median. The vectors must not be empty here, or this and
    // the back() calls would read out of bounds.
    const double median = removal[removal.size() / 2];
    // The verdict takes the slowest cycle of any iteration, removal or later, and not the median.
    const double worst = std::max(removal.back(), longest_after.back());
    state.counters["removal_cycle_ms"] = median * 1e3;
    state.counters["longest_after_ms"] = longest_after[longest_after.size() / 2] * 1e3;
    std::printf("FixtureRemoval: %u fixtures, %u cells; removal cycle median %.2f ms, worst %.2f ms; longest cycle "
                "of %u after it median %.2f ms, worst %.2f ms; worst cycle %.2f ms (target <= %.0f ms) %s; %u "
                "fixtures left; load average %s\n",
                c_fixtures, c_fixtures * c_cells, median * 1e3, removal.back() * 1e3, c_after,
                longest_after[longest_after.size() / 2] * 1e3, longest_after.back() * 1e3, worst * 1e3,
                c_target_cycle * 1e3, worst <= c_target_cycle && left == 0 ? "met" : "MISSED", left,
                LoadAverage().c_str());
    CApp::i_clock.reset();
    CApp::i_platform.reset();
    std::error_code ignored;
    fs::remove_all(home, ignored);
}
// The count is fixed because each iteration builds a whole show and runs 45 cycles on it.
BENCHMARK(BM_RemoveWholePatch)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
