#include "AllocationCount.h"
#include "BenchBudget.h"
#include "BenchScreenSetup.h"
#include "app/App.h"
#include "app/Arg.h"
#include "app/CmdMacro.h"
#include "base/Clock.h"
#include "base/CmdVocabulary.h"
#include "base/Colour16.h"
#include "base/Colour8.h"
#include "base/DmxAddress.h"
#include "base/Time.h"
#include "engine/common/Options.h"
#include "engine/core/Engine.h"
#include "engine/core/FileManager.h"
#include "engine/core/Schedular.h"
#include "engine/fixture/Fixture.h"
#include "engine/fixture/FixtureManager.h"
#include "engine/matrix/Matrix.h"
#include "engine/matrix/MatrixLayer.h"
#include "engine/matrix/MatrixMember.h"
#include "engine/matrix/PatternManager.h"
#include "engine/personality/PersManager.h"
#include "engine/personality/PersManufacturer.h"
#include "engine/personality/PersModel.h"
#include "engine/programmer/Programmer.h"
#include "engine/universe/Universe.h"
#include "engine/universe/UniverseManager.h"
#include "proxy/ProxyLantara.h"

#include <time.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

// The matrix at the size the project aims at: one pattern over 64 universes
// of red-green-blue cells (10,880 cells) at 40 frames a second on at most
// 60 % of one core. 64 bars of 2 x 85 cells ("hlvt"), one per universe with
// sACN on, tile a 128 x 85 matrix as 64 members; one full-size layer at full
// level shows a moving rainbow at full amount, so that every cell changes
// every frame, zoomed, turned and frosted.
//
// First on simulated time, the engine cycle run by this thread: 2,000 frames
// after 200 of warm-up, each with a new layer colour, the processor time of
// each hot path per frame (median and 99th percentile) against its share of
// the 15 ms a frame may cost, and the allocations of the member feed. Then
// the show, saved and loaded as the last show at a start, on the real engine
// thread for 30 s after 5 s of warm-up while this thread drains the
// engine-to-GUI queue through the root proxy every 25 ms: the process's
// processor time over wall time, and the cycles that came late. Prints
// "FAILED" and exits 1 when a target is missed.
namespace {

namespace fs = std::filesystem;
using TMatrixShowClock = std::chrono::steady_clock;

constexpr unsigned c_bars = 64;
constexpr unsigned c_columns = 2;
constexpr unsigned c_rows = 85;
constexpr unsigned c_cells = c_columns * c_rows;
constexpr unsigned c_width = c_bars * c_columns;
constexpr unsigned c_warm_up = 200;
constexpr unsigned c_frames = 2000;
constexpr double c_thread_warm_up = 5.0;
constexpr double c_thread_run = 30.0;
// The start's load of the last show is over by then.
constexpr double c_thread_load = 2.0;
constexpr double c_period = 0.025;
constexpr double c_core_share = 0.60;
// Every cell changes every frame.
constexpr unsigned c_pattern = patRainbowRadial;

// Per frame, in seconds: the 15 ms of a frame shared out.
constexpr double c_budget_render = 2.5e-3;
constexpr double c_budget_feed = 1e-3;
constexpr double c_budget_fixtures = 6e-3;
constexpr double c_budget_drain = 3e-3;
constexpr double c_budget_rest = 2.5e-3;

double MatrixShowThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double MatrixShowProcessSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

class CMatrixShowEngine : public CEngine {
public:
    using CEngine::CEngine;
};

std::string MatrixShowRange(const char* function, unsigned offset) {
    return "<range function=\"" + std::string(function) + "\" offset=\"" + std::to_string(offset) + "\">0,255</range>";
}

std::string MatrixShowBarModel() {
    std::string xml = "<model label=\"Bar 170\" class=\"Led\" matrix_width=\"2\" matrix_mapping=\"hlvt\">";
    for (unsigned c = 0; c < c_cells; ++c) {
        xml += "<sub><part attribute=\"Colour RGB\">" + MatrixShowRange("Red", c * 3) +
               MatrixShowRange("Green", c * 3 + 1) + MatrixShowRange("Blue", c * 3 + 2) + "</part></sub>";
    }
    return xml + "</model>";
}

struct SMatrixShowFigures {
    double median = 0.0;
    double p99 = 0.0;
};

SMatrixShowFigures MatrixShowSummarise(std::vector<double> times) {
    SMatrixShowFigures figures;
    if (times.empty()) {
        return figures;
    }
    std::sort(times.begin(), times.end());
    figures.median = times[times.size() / 2];
    figures.p99 = times[std::min(times.size() - 1, times.size() * 99 / 100)];
    return figures;
}

// Step boundaries of the cycle, in this thread's processor time; negative
// until the step is seen. A stage ends at the next traced step, whatever it
// is: the parts after it are not clocked while they have nothing to do.
double g_at_matrix = -1.0;
double g_at_fixtures = -1.0;
double g_at_after_fixtures = -1.0;
bool g_in_fixtures = false;

void MatrixShowStep(const char* step) {
    const double now = MatrixShowThreadSeconds();
    if (g_in_fixtures) {
        g_at_after_fixtures = now;
        g_in_fixtures = false;
    }
    if (std::strncmp(step, "clock MatrixBegin ", 18) == 0) {
        g_at_matrix = now;
    } else if (std::strncmp(step, "clock FixtureManager ", 21) == 0) {
        g_at_fixtures = now;
        g_in_fixtures = true;
    }
}

void MatrixShowForgetSteps() {
    g_at_matrix = -1.0;
    g_at_fixtures = -1.0;
    g_at_after_fixtures = -1.0;
    g_in_fixtures = false;
}

// The real engine thread's cycles: a cycle whose work (from its start to its
// sleep) outlasts the period has missed its slot, as the engine's pacer
// reports it; a start later than half a period after the one before is only
// counted, since on a loaded machine it is the system's doing.
std::atomic<uint64_t> g_cycles{0};
std::atomic<int64_t> g_cycle_start_ns{0};
std::atomic<int64_t> g_last_start_ns{0};
std::atomic<int64_t> g_longest_gap_ns{0};
std::atomic<int64_t> g_longest_work_ns{0};
std::atomic<uint64_t> g_late{0};
std::atomic<uint64_t> g_missed{0};

int64_t MatrixShowNowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(TMatrixShowClock::now().time_since_epoch()).count();
}

void MatrixShowThreadStep(const char* step) {
    if (std::strcmp(step, "cycle Post") == 0) {
        const int64_t work = MatrixShowNowNs() - g_cycle_start_ns.load();
        g_longest_work_ns.store(std::max(g_longest_work_ns.load(), work));
        if (work > static_cast<int64_t>(c_period * 1e9)) {
            g_missed.fetch_add(1);
        }
        return;
    }
    if (std::strcmp(step, "cycle Pre") != 0) {
        return;
    }
    const int64_t now = MatrixShowNowNs();
    g_cycle_start_ns.store(now);
    const int64_t last = g_last_start_ns.exchange(now);
    g_cycles.fetch_add(1);
    if (last != 0) {
        const int64_t gap = now - last;
        g_longest_gap_ns.store(std::max(g_longest_gap_ns.load(), gap));
        if (gap > static_cast<int64_t>(c_period * 1.5e9)) {
            g_late.fetch_add(1);
        }
    }
}

std::string MatrixShowLoadAverage() {
    std::ifstream in("/proc/loadavg");
    std::string one, five, fifteen;
    in >> one >> five >> fifteen;
    return one + " " + five + " " + fifteen;
}

// What the GUI thread does once a frame: every queued macro through the
// root proxy, counting the channel-level reports and the frames.
struct SMatrixShowDrain {
    uint64_t items = 0;
    uint64_t levels = 0;
    uint64_t images = 0;
};

void MatrixShowDrain(CEngine& engine, CProxyLantara& root, SMatrixShowDrain& counts) {
    engine.DrainToGui([&](const CCmdMacro& macro) {
        for (unsigned i = 0; i < macro.GetCount(); ++i) {
            const CCmdItem& item = macro.GetItem(i);
            ++counts.items;
            if (item.GetRecepient() == TCmdRecepient::Universe && item.GetCommand() == TCmdCommand::Notify &&
                item.GetArgument1().GetUnsigned() == ncLevel) {
                ++counts.levels;
            } else if (item.GetRecepient() == TCmdRecepient::Matrix && item.GetCommand() == TCmdCommand::ccGetImage) {
                ++counts.images;
            }
        }
        root.SendToProxy(macro);
    });
}

class CMatrixShow {
public:
    CMatrixShow() {
        std::string pattern = (fs::temp_directory_path() / "lantara-matrixshow-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            std::fprintf(stderr, "FAILED: no temporary folder\n");
            std::exit(1);
        }
        m_home = pattern;
        setenv("HOME", m_home.c_str(), 1);
        auto platform = std::make_unique<CBenchPlatform>();
        platform->DeterminePaths(m_home.string(), LANTARA_SOURCE_DIR "/resources/LantaraPro", "LantaraPro");
        CApp::i_platform = std::move(platform);
        // Newer than the missing version file: the factory library is copied.
        CApp::i_version = CVersion(1, 0, 0);
        CApp::i_clock = std::make_unique<CClock>();
        CApp::RefreshClock();
        const fs::path user = CApp::GetPathCommonData() / "Personalities" / "User";
        fs::create_directories(user);
        std::ofstream(user / "Bench.xml", std::ios::binary)
            << "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\" ?>\n"
               "<personalities><manufacturer label=\"Bench\" revision=\"1\">"
            << MatrixShowBarModel() << "</manufacturer></personalities>\n";
        m_file = CApp::GetPathApplicationData() / "matrix-show.xml";
    }
    ~CMatrixShow() {
        CApp::i_clock.reset();
        CApp::i_platform.reset();
        std::error_code ignored;
        fs::remove_all(m_home, ignored);
    }
    CMatrixShow(const CMatrixShow&) = delete;
    CMatrixShow& operator=(const CMatrixShow&) = delete;

    // Simulated time; false when a target is missed.
    // With `save` the show becomes the last show of the next start.
    bool RunSimulated(unsigned pattern, const char* name, bool save) {
        CMatrixShowEngine engine;
        CProxyLantara root(&engine);
        engine.SetProxy(&root);
        engine.StartUp();
        CSchedular schedular(
            40.0f, [] { CApp::RefreshClock(); }, [](uint32_t) {});
        float save_timer = 0.0f;
        SMatrixShowDrain counts;
        for (unsigned i = 0; i < 50; ++i) {
            engine.Cycle(schedular, save_timer);
            MatrixShowDrain(engine, root, counts);
        }
        CMatrixLayer* layer = Build(engine, pattern);
        if (layer == nullptr) {
            std::printf("FAILED: the show could not be built\n");
            return false;
        }
        CProgrammer& programmer = *engine.GetProgrammer();
        CMatrix& matrix = *engine.GetMatrix();
        std::vector<double> render, feed, fixtures, drain, rest, total;
        uint64_t feed_allocations = 0;
        uint64_t cycle_allocations = 0;
        uint64_t levels = 0;
        uint64_t items = 0;
        unsigned impossible_frames = 0;
        CEngine::i_trace = &MatrixShowStep;
        for (unsigned frame = 0; frame < c_warm_up + c_frames; ++frame) {
            const auto v = static_cast<unsigned char>(frame % 256);
            programmer.SetAttribute(layer, atColourRgb, CArg(CColour16(CColour8(255, v, 255 - v, 255))));
            const uint64_t allocations_before = g_allocations.load();
            MatrixShowForgetSteps();
            const double start = MatrixShowThreadSeconds();
            engine.Cycle(schedular, save_timer);
            const double end = MatrixShowThreadSeconds();
            const uint64_t allocations_cycle = g_allocations.load() - allocations_before;
            // The member feed of this frame once more, alone: placement and
            // SendPipe of every cell.
            const uint64_t allocations_feed = g_allocations.load();
            const double feed_start = MatrixShowThreadSeconds();
            matrix.DoOutput();
            const double feed_time = MatrixShowThreadSeconds() - feed_start;
            const uint64_t allocations_fed = g_allocations.load() - allocations_feed;
            SMatrixShowDrain frame_counts;
            const double drain_start = MatrixShowThreadSeconds();
            MatrixShowDrain(engine, root, frame_counts);
            const double drain_time = MatrixShowThreadSeconds() - drain_start;
            if (frame < c_warm_up) {
                continue;
            }
            const double matrix_time = g_at_fixtures - g_at_matrix;
            const double fixture_time = g_at_after_fixtures - g_at_fixtures;
            // Each stage lies within its frame, or the clock read the wrong steps.
            const double frame_time = end - start;
            const bool seen = g_at_matrix >= start && g_at_fixtures >= g_at_matrix &&
                              g_at_after_fixtures >= g_at_fixtures && g_at_after_fixtures <= end;
            if (!seen || matrix_time - feed_time < 0.0 || matrix_time > frame_time || fixture_time > frame_time) {
                ++impossible_frames;
                continue;
            }
            render.push_back(matrix_time - feed_time);
            feed.push_back(feed_time);
            fixtures.push_back(fixture_time);
            drain.push_back(drain_time);
            rest.push_back((end - start) - matrix_time - fixture_time);
            total.push_back(end - start + drain_time);
            cycle_allocations += allocations_cycle;
            feed_allocations += allocations_fed;
            levels += frame_counts.levels;
            items += frame_counts.items;
        }
        CEngine::i_trace = nullptr;
        // What one more frame reports, by kind, largest first.
        programmer.SetAttribute(layer, atColourRgb, CArg(CColour16(CColour8(1, 2, 3, 255))));
        engine.Cycle(schedular, save_timer);
        std::map<std::string, unsigned> kinds;
        engine.DrainToGui([&](const CCmdMacro& macro) {
            for (unsigned i = 0; i < macro.GetCount(); ++i) {
                const CCmdItem& item = macro.GetItem(i);
                std::string kind =
                    CmdRecepientToString(item.GetRecepient()) + " " + CmdCommandToString(item.GetCommand());
                if (item.GetCommand() == TCmdCommand::Notify) {
                    kind += " " + std::to_string(item.GetArgument1().GetUnsigned());
                }
                ++kinds[kind];
            }
            root.SendToProxy(macro);
        });
        std::vector<std::pair<unsigned, std::string>> largest;
        for (const auto& [kind, count] : kinds) {
            largest.emplace_back(count, kind);
        }
        std::sort(largest.rbegin(), largest.rend());

        bool ok = true;
        if (impossible_frames > 0) {
            std::printf("FAILED: %u frames had a stage outside the frame or missing from the trace\n",
                        impossible_frames);
            ok = false;
        }
        std::printf("simulated, %s: %u frames after %u of warm-up, %u members over %u cells, matrix %u x %u\n", name,
                    c_frames, c_warm_up, matrix.GetCountMember(), c_bars * c_cells, matrix.GetWidth(),
                    matrix.GetHeight());
        ok &= Check("pattern draw and layer blend (matrix step less feed)", render, c_budget_render);
        ok &= Check("member feed: placement and SendPipe, 10,880 cells", feed, c_budget_feed);
        ok &= Check("fixture manager: pipes to 32,640 DMX channels", fixtures, c_budget_fixtures);
        ok &= Check("GUI side: drain through the root proxy", drain, c_budget_drain);
        ok &= Check("rest of the cycle", rest, c_budget_rest);
        const SMatrixShowFigures whole = MatrixShowSummarise(total);
        std::printf("  %-56s median %6.3f ms  p99 %6.3f ms  (15 ms a frame)\n", "whole frame", whole.median * 1e3,
                    whole.p99 * 1e3);
        std::printf("  level reports: %.0f a frame, %.1f %% of %.0f queue items a frame\n",
                    static_cast<double>(levels) / c_frames,
                    items > 0 ? 100.0 * static_cast<double>(levels) / static_cast<double>(items) : 0.0,
                    static_cast<double>(items) / c_frames);
        for (size_t i = 0; i < largest.size() && i < 3; ++i) {
            std::printf("  reports of one frame: %u x %s\n", largest[i].first, largest[i].second.c_str());
        }
        std::printf("  allocations a frame: member feed %.2f, engine cycle %.2f\n",
                    static_cast<double>(feed_allocations) / c_frames,
                    static_cast<double>(cycle_allocations) / c_frames);
        ok &= CheckBudget("  matrix show: member feed allocations in steady frames",
                          static_cast<double>(feed_allocations), 0.0, "allocations");
        if (save && !Save(engine, root, schedular, save_timer)) {
            std::printf("FAILED: the show was not saved\n");
            ok = false;
        }
        engine.SetProxy(nullptr);
        return ok;
    }

    // The real engine thread; false when a target is missed.
    bool RunThread() {
        char name[] = "LantaraPro";
        char* arguments[] = {name, nullptr};
        auto engine = std::make_unique<CMatrixShowEngine>(1, arguments);
        CProxyLantara root(engine.get());
        engine->SetProxy(&root);
        CEngine::i_trace = &MatrixShowThreadStep;
        SMatrixShowDrain counts;
        // The programmer is not part of the show: the layer's level and
        // pattern come as the GUI sends them, and a new colour every frame.
        unsigned frame = 0;
        const auto drain_for = [&](double seconds) {
            const auto until = TMatrixShowClock::now() + std::chrono::duration<double>(seconds);
            auto next = TMatrixShowClock::now();
            while (TMatrixShowClock::now() < until) {
                const auto v = static_cast<unsigned char>(++frame % 256);
                CCmdMacro colour;
                colour.Add(ProgrammerItem(atColourRgb, CArg(CColour16(CColour8(255, v, 255 - v, 255)))));
                engine->Receive(colour);
                MatrixShowDrain(*engine, root, counts);
                next += std::chrono::duration_cast<TMatrixShowClock::duration>(std::chrono::duration<double>(c_period));
                std::this_thread::sleep_until(next);
            }
        };
        // Once the show is loaded, which empties the programmer; the layer's
        // first frames build what it keeps, within the warm-up.
        drain_for(c_thread_load);
        CCmdMacro setting;
        for (const auto& [attribute, value] : LayerValues(c_pattern)) {
            setting.Add(ProgrammerItem(attribute, value));
        }
        engine->Receive(setting);
        drain_for(c_thread_warm_up - c_thread_load);
        counts = SMatrixShowDrain();
        g_late.store(0);
        g_missed.store(0);
        g_longest_gap_ns.store(0);
        g_longest_work_ns.store(0);
        const uint64_t cycles_before = g_cycles.load();
        const double processor_before = MatrixShowProcessSeconds();
        const auto wall_before = TMatrixShowClock::now();
        drain_for(c_thread_run);
        const double processor = MatrixShowProcessSeconds() - processor_before;
        const double wall = std::chrono::duration<double>(TMatrixShowClock::now() - wall_before).count();
        const uint64_t cycles = g_cycles.load() - cycles_before;
        const uint64_t late = g_late.load();
        const uint64_t missed = g_missed.load();
        const double longest = static_cast<double>(g_longest_gap_ns.load()) * 1e-6;
        const double longest_work = static_cast<double>(g_longest_work_ns.load()) * 1e-6;
        CEngine::i_trace = nullptr;
        engine->SetProxy(nullptr);
        engine.reset();

        const double share = processor / wall;
        std::printf("engine thread: %.1f s, %llu cycles (%.1f a second), %llu missed (longest cycle %.1f ms), %llu "
                    "started late (longest gap %.1f ms), load average %s\n",
                    wall, static_cast<unsigned long long>(cycles), static_cast<double>(cycles) / wall,
                    static_cast<unsigned long long>(missed), longest_work, static_cast<unsigned long long>(late),
                    longest, MatrixShowLoadAverage().c_str());
        std::printf("  frames reported %llu, level reports %.0f a second\n",
                    static_cast<unsigned long long>(counts.images), static_cast<double>(counts.levels) / wall);
        bool ok = true;
        if (counts.images < cycles / 2) {
            std::printf("FAILED: the loaded show did not draw a new frame every cycle\n");
            ok = false;
        }
        ok &= CheckBudget("  matrix show: process share of one core", share * 100.0, c_core_share * 100.0, "%");
        ok &= CheckBudget("  matrix show: cycles that outlasted their period", static_cast<double>(missed), 0.0,
                          "cycles");
        return ok;
    }

private:
    // The universes, bars, members and the layer; the layer or null.
    CMatrixLayer* Build(CEngine& engine, unsigned pattern) {
        CPersManufacturer* bench = engine.GetPersonalityManager()->GetItemUser("Bench");
        if (bench == nullptr) {
            return nullptr;
        }
        bench->LoadBlocking();
        CPersModel* model = bench->GetItem("Bar 170");
        if (model == nullptr) {
            return nullptr;
        }
        engine.GetPatternManager()->New();
        CUniverseManager& universes = *engine.GetUniverseManager();
        while (universes.GetCount() < c_bars) {
            universes.Add(false);
        }
        for (unsigned u = 0; u < c_bars; ++u) {
            universes.GetItem(u)->SetsAcnUniverse(u + 1);
            universes.GetItem(u)->SetsAcnEnabled(true);
        }
        CMatrix& matrix = *engine.GetMatrix();
        matrix.SetWidth(c_width);
        matrix.SetHeight(c_rows);
        CFixtureManager& fixtures = *engine.GetFixtureManager();
        for (unsigned b = 0; b < c_bars; ++b) {
            CFixture* bar = fixtures.Add(CPersonality(bench, model, nullptr), std::string(), -1, true);
            if (bar == nullptr || bar->GetCount() != c_cells) {
                return nullptr;
            }
            CDmxAddress address;
            address.universe = static_cast<uint8_t>(b);
            address.address = 1;
            bar->SetAddress(address, true);
            const std::string label = "Bar " + std::to_string(b + 1);
            bar->SetLabel(label, true);
            CMatrixMember* member = matrix.AddMember(label, true);
            if (member == nullptr || member->GetFixtureSub() != bar) {
                return nullptr;
            }
            member->SetX(static_cast<int>(b * c_columns));
        }
        CMatrixLayer* layer = matrix.AddLayer();
        layer->SetWidth(c_width);
        layer->SetHeight(c_rows);
        CProgrammer& programmer = *engine.GetProgrammer();
        for (const auto& [attribute, value] : LayerValues(pattern)) {
            programmer.SetAttribute(layer, attribute, value);
        }
        return layer;
    }

    // Full level and amount, the pattern zoomed, turning and frosted.
    static std::vector<std::pair<TAttribute, CArg>> LayerValues(unsigned pattern) {
        return {
            {atDimmer, CArg(1.0f)},        {atShutter, CArg(false)}, {atColourRgb, CArg(CColour16(255, 128, 0, 255))},
            {atGobo1, CArg(0u)},           {atGobo2, CArg(pattern)}, {atCustom1, CArg(0.5f)},
            {atCustom2, CArg(0.5f)},       {atCustom3, CArg(1.0f)},  {atZoom, CArg(0.7f)},
            {atGobo1Rotation, CArg(0.3f)}, {atFrost, CArg(0.3f)}};
    }

    // A value for the first fixture of the GUI's numbering: the layer.
    static CCmdItem ProgrammerItem(TAttribute attribute, const CArg& value) {
        CCmdItem item(TCmdRecepient::Programmer, TCmdCommand::Add);
        item.SetIndex(static_cast<int>(attribute));
        item.SetIndexSub(0);
        item.SetArgument1(value);
        return item;
    }

    bool Save(CEngine& engine, CProxyLantara& root, CSchedular& schedular, float& save_timer) {
        CCmdItem item(TCmdRecepient::FileManager, TCmdCommand::SaveAs);
        item.SetArgument1(CArg(m_file));
        CCmdMacro macro;
        macro.Add(item);
        engine.Receive(macro);
        SMatrixShowDrain counts;
        engine.Cycle(schedular, save_timer);
        while (engine.GetFileManager()->IsSaving()) {
            engine.Cycle(schedular, save_timer);
            MatrixShowDrain(engine, root, counts);
        }
        engine.GetOptions()->SetLastSaved(m_file);
        engine.GetOptions()->SaveIfModified();
        std::error_code error;
        return fs::file_size(m_file, error) > 0 && !error;
    }

    static bool Check(const char* name, const std::vector<double>& times, double budget) {
        const SMatrixShowFigures figures = MatrixShowSummarise(times);
        std::printf("  %-56s p99 %6.3f ms\n", name, figures.p99 * 1e3);
        return CheckTimeBudget(std::string("  matrix show: ") + name + ", median", figures.median, budget);
    }

    fs::path m_home;
    fs::path m_file;
};

} // namespace

int main() {
    bool ok = true;
    {
        CMatrixShow show;
        ok &= show.RunSimulated(c_pattern, "Rainbow Radial at amount 1", true);
        ok &= show.RunThread();
    }
    if (!ok) {
        std::printf("FAILED\n");
        return 1;
    }
    return 0;
}
