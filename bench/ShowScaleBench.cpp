#include "app/App.h"
#include "app/Arg.h"
#include "app/CmdMacro.h"
#include "app/Platform.h"
#include "base/Clock.h"
#include "base/Colour16.h"
#include "base/Colour8.h"
#include "base/Coordinate.h"
#include "base/DmxAddress.h"
#include "base/Time.h"
#include "bench/AllocationCount.h"
#include "bench/BenchBudget.h"
#include "bench/BenchScreenSetup.h"
#include "bench/BenchShow.h"
#include "engine/common/Options.h"
#include "engine/core/Engine.h"
#include "engine/core/FileManager.h"
#include "engine/core/Schedular.h"
#include "engine/cue/Cue.h"
#include "engine/cue/CueChange.h"
#include "engine/cue/CueManager.h"
#include "engine/cue/CueStream.h"
#include "engine/cue/Cuelist.h"
#include "engine/cue/Playback.h"
#include "engine/cue/PlaybackManager.h"
#include "engine/fixture/Fixture.h"
#include "engine/fixture/FixtureManager.h"
#include "engine/network/BaseUdpServer.h"
#include "engine/personality/PersManager.h"
#include "engine/personality/PersManufacturer.h"
#include "engine/personality/PersModel.h"
#include "engine/programmer/Programmer.h"
#include "engine/universe/Universe.h"
#include "engine/universe/UniverseManager.h"
#include "proxy/ProxyLantara.h"

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <new>
#include <string>
#include <thread>
#include <utility>
#include <vector>

// The engine at the size of a real show, within the patch limits: 64 pixel
// bars of 170 red-green-blue cells, one per universe, and 100 moving heads in
// three more universes; 1,000 cues in 50 looping cuelists that fade without
// pause, all 50 on fader playbacks at full; the programmer holding values on
// 200 subs. The engine cycle runs as the engine thread runs it, its sleep
// left out and its time simulated. Reports the cycle's median and 99th
// percentile built in memory and again after the show went through its file,
// the staged load of that file, and the resident memory over a long run.
//
// Own flags, before Google Benchmark's: --full runs the memory check over
// 100,000 cycles instead of the default; --memory-cycles=N over N;
// --trace-slow=MS names the longest steps of each steady cycle over MS.
// Every allocation of the program is counted, new and malloc alike, so that
// the engine cycle can be checked for them.

namespace {

namespace fs = std::filesystem;
using TClock = std::chrono::steady_clock;

constexpr unsigned c_bars = 64;
constexpr unsigned c_cells = 170;
constexpr unsigned c_spots = 100;
constexpr unsigned c_spot_width = 11;
constexpr unsigned c_spots_per_universe = 512 / c_spot_width;
constexpr unsigned c_universes = c_bars + (c_spots + c_spots_per_universe - 1) / c_spots_per_universe;
constexpr unsigned c_cuelists = 50;
constexpr unsigned c_cues = 20;
// The first lists hold two bars' cells each, the others ten heads each.
constexpr unsigned c_bar_lists = c_bars / 2;
constexpr unsigned c_spots_per_list = 10;
constexpr unsigned c_programmer_subs = 200;
constexpr double c_fade = 2.0;

constexpr double c_period = g_delta_time_engine;
constexpr unsigned c_warm_up = 200;
constexpr unsigned c_steady = 2000;
constexpr unsigned c_memory_default = 20000;
constexpr unsigned c_memory_full = 100000;
constexpr unsigned c_memory_warm_up = 2000;
constexpr long c_memory_limit = 1L << 20;
constexpr double c_target_median = 2.5e-3;
constexpr double c_target_p99 = 5e-3;
constexpr double c_target_load_overrun = 2 * c_period;

unsigned g_memory_cycles = c_memory_default;
bool g_memory_failed = false;
// Any figure over its budget makes the program fail at its end.
bool g_budget_missed = false;

void ScaleBudget(const std::string& figure, double seconds, double budget) {
    g_budget_missed |= !CheckTimeBudget("ShowScale " + figure, seconds, budget);
}

// --trace-slow=MS: for every steady cycle longer than that, the steps of
// the cycle that took longest.
double g_trace_slow = 0.0;
std::vector<std::pair<std::string, TClock::time_point>> g_steps;

void RecordStep(const char* step) {
    g_steps.emplace_back(step, TClock::now());
}

void ReportSlowCycle(double seconds) {
    if (seconds * 1e3 < g_trace_slow || g_steps.size() < 2) {
        g_steps.clear();
        return;
    }
    std::vector<std::pair<double, std::string>> gaps;
    for (size_t i = 1; i < g_steps.size(); ++i) {
        gaps.emplace_back(std::chrono::duration<double>(g_steps[i].second - g_steps[i - 1].second).count(),
                          g_steps[i - 1].first);
    }
    std::sort(gaps.begin(), gaps.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::printf("slow cycle %.2f ms:", seconds * 1e3);
    for (size_t i = 0; i < gaps.size() && i < 4; ++i) {
        std::printf(" [%s] %.2f ms", gaps[i].second.c_str(), gaps[i].first * 1e3);
    }
    std::printf("\n");
    g_steps.clear();
}

// The load's progress turns negative once, on the cycle the load ends.
constexpr float c_progress_end = 0.0f;

std::string LoadAverage() {
    std::ifstream in("/proc/loadavg");
    std::string one, five, fifteen;
    in >> one >> five >> fifteen;
    return one + " " + five + " " + fifteen;
}

// Seconds of processor time this thread used: other programs on the machine
// lengthen the wall-clock figures, not these.
double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// What the program holds of the heap, without what glibc keeps of freed
// memory: steadier than the resident size, which the order of loading and
// freeing moves by tens of megabytes.
double HeapInUseMB() {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd) / 1048576.0;
}

long ResidentBytes() {
    std::ifstream in("/proc/self/statm");
    long size = 0;
    long resident = 0;
    in >> size >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

class CBenchEngine : public CEngine {
public:
    CBenchEngine() = default;
};

std::string Range(const char* function, unsigned offset, const char* values = "0,255") {
    return "<range function=\"" + std::string(function) + "\" offset=\"" + std::to_string(offset) + "\">" + values +
           "</range>";
}

std::string BarModel() {
    std::string xml = "<model label=\"Bar 170\" class=\"Led\">";
    for (unsigned c = 0; c < c_cells; ++c) {
        xml += "<sub><part attribute=\"Colour RGB\">" + Range("Red", c * 3) + Range("Green", c * 3 + 1) +
               Range("Blue", c * 3 + 2) + "</part></sub>";
    }
    return xml + "</model>";
}

std::string Slot(const char* kind, const char* name, unsigned offset, unsigned slot) {
    const std::string values = std::to_string(slot * 16) + "," + std::to_string(slot * 16 + 15);
    return std::string("<slot><") + kind + ">" + name + "</" + kind + ">" + Range("On", offset, values.c_str()) +
           "</slot>";
}

// A moving-head spot of eleven channels: 16-bit pan and tilt, dimmer,
// shutter, colour wheel, gobo wheel with rotation, prism and focus.
std::string SpotModel() {
    return "<model label=\"Spot 11\" class=\"Yoke spot\" angle_pan=\"540\" angle_tilt=\"270\">"
           "<part attribute=\"Position\">" +
           Range("Pan", 0) + Range("Pan LSB", 1) + Range("Tilt", 2) + Range("Tilt LSB", 3) +
           "</part><part attribute=\"Dimmer\">" + Range("Control", 4) + "</part><part attribute=\"Shutter\">" +
           Range("Closed", 5, "0,7") + Range("Linear", 5, "16,131") + "</part><part attribute=\"Colour\">" +
           Slot("colour", "White", 6, 0) + Slot("colour", "Red", 6, 1) + Slot("colour", "Green", 6, 2) +
           Slot("colour", "Blue", 6, 3) + "</part><part attribute=\"Gobo\">" + Range("Rotate CW", 8, "128,191") +
           Slot("gobo", "STD_OPEN", 7, 0) + "</part><part attribute=\"Prism\"><slot><prism>3</prism>" +
           Range("On", 9, "10,255") + "</slot></part><part attribute=\"Focus\">" + Range("Control", 10) +
           "</part></model>";
}

CDmxAddress Address(unsigned universe, unsigned channel) {
    CDmxAddress address;
    address.universe = static_cast<uint8_t>(universe);
    address.address = static_cast<uint16_t>(channel);
    return address;
}

struct SFigures {
    double median = 0.0;
    double p99 = 0.0;
    double max = 0.0;
};

SFigures Summarise(std::vector<double> times) {
    SFigures figures;
    if (times.empty()) {
        return figures;
    }
    std::sort(times.begin(), times.end());
    figures.median = times[times.size() / 2];
    figures.p99 = times[std::min(times.size() - 1, times.size() * 99 / 100)];
    figures.max = times.back();
    return figures;
}

// The process environment of a first start on a fresh data folder, the
// engine without its thread and the show; the benchmark is the engine
// thread and the GUI thread in turn.
class CScaleShow {
public:
    CScaleShow() {
        m_home = BenchScreenHome("lantara-scale", LANTARA_SOURCE_DIR "/resources");
        // Nothing of the real home is read or written.
        setenv("HOME", m_home.c_str(), 1);
        CApp::i_clock = std::make_unique<CClock>();
        CApp::RefreshClock();
        CApp::i_clock->SetTime(CTime());

        const fs::path user = CApp::GetPathCommonData() / "Personalities" / "User";
        fs::create_directories(user);
        std::ofstream(user / "Bench.xml", std::ios::binary)
            << "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\" ?>\n"
               "<personalities><manufacturer label=\"Bench\" revision=\"1\">"
            << BarModel() << SpotModel() << "</manufacturer></personalities>\n";

        m_engine = std::make_unique<CBenchEngine>();
        m_engine->StartUp();
        m_file = CApp::GetPathApplicationData() / "scale.xml";
        // The start-up's load of the last show runs out first: its worker
        // shares the pinned cores, and a Save As sent while it runs is
        // refused.
        const CFileManager& files = *m_engine->GetFileManager();
        for (unsigned i = 0; i < 50 || (files.IsLoading() && i < 5000); ++i) {
            files.WaitForDocument();
            Cycle();
        }
    }
    ~CScaleShow() {
        m_engine->SetProxy(nullptr);
        m_mirrors.reset();
        m_engine->GetProgrammer()->Reset();
        m_engine.reset();
        CApp::i_clock.reset();
        CApp::i_platform.reset();
        std::error_code ignored;
        fs::remove_all(m_home, ignored);
    }
    CScaleShow(const CScaleShow&) = delete;
    CScaleShow& operator=(const CScaleShow&) = delete;

    bool Build() {
        CPersManufacturer* bench = m_engine->GetPersonalityManager()->GetItemUser("Bench");
        if (bench == nullptr) {
            return false;
        }
        bench->LoadBlocking();
        CPersModel* bar_model = bench->GetItem("Bar 170");
        CPersModel* spot_model = bench->GetItem("Spot 11");
        if (bar_model == nullptr || spot_model == nullptr) {
            return false;
        }
        const CPersonality bar(bench, bar_model, nullptr);
        const CPersonality spot(bench, spot_model, nullptr);

        CUniverseManager& universes = *m_engine->GetUniverseManager();
        while (universes.GetCount() < c_universes) {
            universes.Add(false);
        }
        CFixtureManager& fixtures = *m_engine->GetFixtureManager();
        std::vector<CFixture*> bars;
        std::vector<CFixture*> spots;
        for (unsigned b = 0; b < c_bars; ++b) {
            CFixture* fixture = fixtures.Add(bar, std::string(), -1, true);
            if (fixture == nullptr || fixture->GetCount() != c_cells) {
                return false;
            }
            fixture->SetAddress(Address(b, 1), true);
            bars.push_back(fixture);
        }
        for (unsigned s = 0; s < c_spots; ++s) {
            CFixture* fixture = fixtures.Add(spot, std::string(), -1, true);
            if (fixture == nullptr) {
                return false;
            }
            fixture->SetAddress(Address(c_bars + s / c_spots_per_universe, s % c_spots_per_universe * c_spot_width + 1),
                                true);
            spots.push_back(fixture);
        }

        CCueManager& cues = *m_engine->GetCueManager();
        for (unsigned l = 0; l < c_cuelists; ++l) {
            CCuelist* list = cues.Add("List " + std::to_string(l + 1), -1, true);
            list->SetRepeat(rpLoop);
            if (l < c_bar_lists) {
                BuildBarList(*list, bars[2 * l], bars[2 * l + 1], l);
            } else {
                std::vector<CFixture*> heads;
                for (unsigned k = 0; k < c_spots_per_list; ++k) {
                    heads.push_back(spots[((l - c_bar_lists) * 6 + k) % c_spots]);
                }
                BuildSpotList(*list, heads, l);
            }
        }

        CPlaybackManager& playbacks = *m_engine->GetPlaybackManager();
        playbacks.Clear();
        while (playbacks.GetCount(ptFader) * CBasePlaybackManager::c_bank_size < c_cuelists) {
            playbacks.Add(ptFader, -1, true);
        }
        for (unsigned l = 0; l < c_cuelists; ++l) {
            CPlayback* playback = playbacks.GetItemPlayback(ptFader, l);
            if (playback == nullptr) {
                return false;
            }
            playback->Assign(cues.GetItem(l));
        }
        Drain();
        return fixtures.GetCountPatched() == c_bars + c_spots && cues.GetCount() == c_cuelists;
    }

    // What a running show has that its file does not: the playbacks going
    // and the programmer's values. False when a playback is missing.
    bool Run() {
        CPlaybackManager& playbacks = *m_engine->GetPlaybackManager();
        for (unsigned l = 0; l < c_cuelists; ++l) {
            CPlayback* playback = playbacks.GetItemPlayback(ptFader, l);
            // A show file that lost its playbacks.
            if (playback == nullptr) {
                std::fprintf(stderr, "FAILED: playback %u is missing\n", l + 1);
                return false;
            }
            playback->SetIntensity(1.0f);
            playback->GoForward();
        }
        CFixtureManager& fixtures = *m_engine->GetFixtureManager();
        CProgrammer& programmer = *m_engine->GetProgrammer();
        unsigned held = 0;
        for (unsigned s = 0; s < c_spots && held < c_programmer_subs; ++s, ++held) {
            CFixture* head = fixtures.GetItem(c_bars + s);
            programmer.SetAttribute(head, atDimmer, CArg(0.8f));
            programmer.SetAttribute(head, atPosition, CArg(CCoordinate(0.5f, 0.25f)));
        }
        for (unsigned c = 0; held < c_programmer_subs; ++c, ++held) {
            CFixture* bar = fixtures.GetItem(c % c_bars);
            programmer.SetAttribute(bar->GetItem(c / c_bars), atColourRgb, CArg(CColour16(CColour8(255, 0, 128, 255))));
        }
        Drain();
        return true;
    }

    // One engine cycle; answers the seconds of its work. The GUI's share,
    // taking the reports, is not counted.
    double Cycle() {
        const bool options_modified = m_engine->GetOptions()->GetModified();
        const double processor = ThreadSeconds();
        const uint64_t allocations = ::Allocations();
        const auto start = TClock::now();
        m_engine->Cycle(m_time.schedular, m_save_timer);
        const auto end = TClock::now();
        m_options_saved = options_modified && !m_engine->GetOptions()->GetModified();
        m_allocations = ::Allocations() - allocations;
        m_processor = ThreadSeconds() - processor;
        Drain();
        return std::chrono::duration<double>(end - start).count();
    }
    // A cycle, then the rest of its period slept as the engine thread
    // sleeps it: the workers that read and write the show files get the
    // core meanwhile, as in the program, and a load's cycles count as many
    // as they would there. Answers the seconds of the cycle's work.
    double PacedCycle() {
        const auto start = TClock::now();
        const double work = Cycle();
        std::this_thread::sleep_until(
            start + std::chrono::duration_cast<TClock::duration>(std::chrono::duration<double>(c_period)));
        return work;
    }
    // Hangs the GUI's mirrors below the engine, as the program does: from
    // then on each drain hands the engine's reports to them, timed.
    void AttachMirrors() {
        m_mirrors = std::make_unique<CProxyLantara>(m_engine.get());
        m_engine->SetProxy(m_mirrors.get());
    }
    // Folds every universe's levels into `digest` (FNV-1a): two builds that
    // output the same bytes in every cycle end with the same digest.
    void AddOutputDigest(uint64_t& digest) const {
        const CUniverseManager& universes = *m_engine->GetUniverseManager();
        for (unsigned u = 0; u < universes.GetCount(); ++u) {
            const unsigned char* levels = universes.GetItem(u)->GetLevels();
            for (unsigned i = 0; i < 512; ++i) {
                digest = (digest ^ levels[i]) * 0x100000001b3ULL;
            }
        }
    }
    // How long the last drain took the mirrors.
    double MirrorSeconds() const { return m_mirror_seconds; }
    // The processor time and the allocations of the last cycle.
    double Processor() const { return m_processor; }
    uint64_t Allocations() const { return m_allocations; }
    // The last cycle wrote the settings: a save, as the load of a show
    // changes them (the last show saved) and they are written within 10 s.
    bool OptionsSaved() const { return m_options_saved; }

    bool SaveAs() {
        CCmdItem item(TCmdRecepient::FileManager, TCmdCommand::SaveAs);
        item.SetArgument1(CArg(m_file));
        CCmdMacro macro;
        macro.Add(item);
        m_engine->Receive(macro);
        m_save_time = Cycle();
        // The file is written on the writer thread while the engine cycles.
        while (m_engine->GetFileManager()->IsSaving()) {
            m_save_time = std::max(m_save_time, Cycle());
        }
        std::error_code error;
        m_file_size = fs::file_size(m_file, error);
        return !error;
    }

    // From the load command until the cycle that reports the load's end, at
    // most `limit` paced cycles. Unpaced, the limit raced the worker that
    // parses the file: on a busy machine it ran out before the parse ended.
    bool Load(unsigned limit) {
        CCmdItem item(TCmdRecepient::FileManager, TCmdCommand::Load);
        item.SetArgument1(CArg(m_file));
        CCmdMacro macro;
        macro.Add(item);
        m_load_ended = false;
        m_engine->Receive(macro);
        m_load_cycles.clear();
        if (g_trace_slow > 0.0) {
            CEngine::i_trace = &RecordStep;
        }
        while (!m_load_ended && m_load_cycles.size() < limit) {
            m_load_cycles.push_back(PacedCycle());
            if (g_trace_slow > 0.0) {
                ReportSlowCycle(m_load_cycles.back());
            }
        }
        CEngine::i_trace = nullptr;
        return m_load_ended;
    }

    // Cycles until no load runs.
    void FinishLoad() {
        const CFileManager& files = *m_engine->GetFileManager();
        while (files.IsLoading()) {
            files.WaitForDocument();
            Cycle();
        }
    }

    CEngine& Engine() { return *m_engine; }
    const std::vector<double>& LoadCycles() const { return m_load_cycles; }
    double SaveTime() const { return m_save_time; }
    uintmax_t FileSize() const { return m_file_size; }
    unsigned Reports() const { return m_reports; }

private:
    // Each cue sets every cell of one of the two bars, in turn.
    void BuildBarList(CCuelist& list, CFixture* first, CFixture* second, unsigned number) {
        for (CFixture* bar : {first, second}) {
            for (unsigned c = 0; c < c_cells; ++c) {
                list.AddTarget(bar->GetItem(c), true);
            }
        }
        for (unsigned q = 0; q < c_cues; ++q) {
            CCue* cue = AddCue(list, q);
            const unsigned offset = (q % 2) * c_cells;
            for (unsigned c = 0; c < c_cells; ++c) {
                const auto v = static_cast<unsigned char>((number * 37 + q * 53 + c * 3) % 256);
                const CColour16 colour(
                    CColour8(v, static_cast<unsigned char>(255 - v), static_cast<unsigned char>((v * 7) % 256), 255));
                cue->GetItem(offset + c)->Add(atColourRgb, true)->SetArgument(CArg(colour));
            }
        }
    }

    void BuildSpotList(CCuelist& list, const std::vector<CFixture*>& heads, unsigned number) {
        for (CFixture* head : heads) {
            list.AddTarget(head, true);
        }
        for (unsigned q = 0; q < c_cues; ++q) {
            CCue* cue = AddCue(list, q);
            for (unsigned h = 0; h < heads.size(); ++h) {
                CCueStream* stream = cue->GetItem(h);
                const float step = static_cast<float>((number + q + h) % 10) / 10.0f;
                stream->Add(atDimmer, true)->SetArgument(CArg(q % 4 == 3 ? 0.0f : 1.0f - step / 2.0f));
                stream->Add(atPosition, true)->SetArgument(CArg(CCoordinate(step, 1.0f - step)));
                stream->Add(atColour1, true)->SetArgument(CArg((q + h) % 4));
                stream->Add(atGobo1Rotation, true)->SetArgument(CArg(step));
            }
        }
    }

    // Every cue follows the one before as soon as its fade is done.
    static CCue* AddCue(CCuelist& list, unsigned position) {
        CCue* cue = list.AddCue(position, false, true);
        cue->SetCondition(ccFollow);
        cue->SetDelay(CTime(), true);
        cue->SetFadeIn(CTime(c_fade), true);
        cue->SetFadeOut(CTime(c_fade), true);
        return cue;
    }

    // The GUI's share of a frame: everything the engine reported.
    void Drain() {
        const auto start = TClock::now();
        if (m_mirrors != nullptr) {
            m_mirrors->BeginGathering();
        }
        m_engine->DrainToGui([this](const CCmdMacro& macro) {
            ++m_reports;
            if (m_mirrors != nullptr) {
                m_mirrors->SendToProxy(macro);
            }
            for (unsigned i = 0; i < macro.GetCount(); ++i) {
                const CCmdItem& item = macro.GetItem(i);
                if (item.GetRecepient() == TCmdRecepient::FileManager &&
                    item.GetCommand() == TCmdCommand::ccGetProgress && item.GetArgument1().GetType() == arFloat &&
                    static_cast<float>(item.GetArgument1()) < c_progress_end) {
                    m_load_ended = true;
                }
            }
        });
        if (m_mirrors != nullptr) {
            m_mirrors->EndGathering();
        }
        m_mirror_seconds = std::chrono::duration<double>(TClock::now() - start).count();
    }

    fs::path m_home;
    fs::path m_file;
    std::unique_ptr<CBenchEngine> m_engine;
    SBenchSimulatedTime m_time;
    float m_save_timer = 0.0f;
    double m_processor = 0.0;
    uint64_t m_allocations = 0;
    bool m_options_saved = false;
    bool m_load_ended = false;
    std::vector<double> m_load_cycles;
    double m_save_time = 0.0;
    uintmax_t m_file_size = 0;
    unsigned m_reports = 0;
    std::unique_ptr<CProxyLantara> m_mirrors;
    double m_mirror_seconds = 0.0;
};

std::unique_ptr<CScaleShow> g_show;
bool g_loaded = false;

// Ends the program on a failure. The show goes first: left to the exit's
// destructors, it would be destroyed after the statics its engine still
// uses, which crashed the program.
[[noreturn]] void ScaleFail(const char* why) {
    std::fprintf(stderr, "FAILED: %s\n", why);
    g_show.reset();
    std::exit(1);
}

// Built on first use and running.
CScaleShow* Show() {
    if (g_show == nullptr) {
        g_show = std::make_unique<CScaleShow>();
        if (!g_show->Build()) {
            ScaleFail("the show could not be built");
        }
        if (!g_show->Run()) {
            ScaleFail("the built show does not run");
        }
    }
    return g_show.get();
}

// The show after it went through its file, running again.
CScaleShow* LoadedShow(benchmark::State* state) {
    CScaleShow* show = Show();
    if (g_loaded) {
        return show;
    }
    g_loaded = true;
    if (!show->SaveAs()) {
        ScaleFail("the show was not saved");
    }
    if (!show->Load(1000)) {
        ScaleFail("the load did not end within 1,000 cycles");
    }
    const std::vector<double>& cycles = show->LoadCycles();
    double work = 0.0;
    double paced = 0.0;
    double longest = 0.0;
    for (double t : cycles) {
        work += t;
        paced += std::max(t, c_period);
        longest = std::max(longest, t);
    }
    const double overrun = std::max(0.0, paced - static_cast<double>(cycles.size()) * c_period);
    std::string long_cycles;
    for (size_t i = 0; i < cycles.size(); ++i) {
        if (cycles[i] > c_period) {
            char text[48];
            std::snprintf(text, sizeof(text), " #%zu %.1f ms", i, cycles[i] * 1e3);
            long_cycles += text;
        }
    }
    std::printf("ShowScale load: file %.2f MB saved in %.1f ms; %zu cycles, %.3f s paced at 40 Hz (%.3f s of work), "
                "longest cycle %.1f ms, cycles over 25 ms:%s; load average %s\n",
                static_cast<double>(show->FileSize()) / 1048576.0, show->SaveTime() * 1e3, cycles.size(), paced, work,
                longest * 1e3, long_cycles.empty() ? " none" : long_cycles.c_str(), LoadAverage().c_str());
    ScaleBudget("load overrun", overrun, c_target_load_overrun);
    if (state != nullptr) {
        state->counters["load_s"] = paced;
        state->counters["load_cycles"] = static_cast<double>(cycles.size());
        state->counters["overrun_ms"] = overrun * 1e3;
        state->counters["longest_ms"] = longest * 1e3;
        state->counters["save_ms"] = show->SaveTime() * 1e3;
        state->counters["file_MB"] = static_cast<double>(show->FileSize()) / 1048576.0;
    }
    if (!show->Run()) {
        ScaleFail("the loaded show does not run");
    }
    return show;
}

void SteadyCycles(benchmark::State& state, CScaleShow& show, const char* name) {
    for (unsigned i = 0; i < c_warm_up; ++i) {
        show.Cycle();
    }
    std::vector<double> times;
    std::vector<double> processor;
    uint64_t allocations = 0;
    unsigned allocating = 0;
    times.reserve(c_steady);
    processor.reserve(c_steady);
    if (g_trace_slow > 0.0) {
        CEngine::i_trace = &RecordStep;
    }
    // The automatic save runs every 10 s while the show is modified: a show
    // that only plays is not, so a save here writes edits made before the run
    // (the built show has never been saved; the programmer and the faders at
    // full are set once in Run). Its cycles are counted apart, as the writer
    // thread shares the pinned core and the document is built a slice a
    // cycle; so is the cycle that writes the settings.
    const CFileManager& files = *show.Engine().GetFileManager();
    unsigned saves = 0;
    unsigned saving_cycles = 0;
    uint64_t saving_allocations = 0;
    unsigned saving_allocating = 0;
    std::vector<double> quiet_times;
    quiet_times.reserve(c_steady);
    uint64_t digest = 0xcbf29ce484222325ULL;
    for (auto _ : state) {
        const bool was_saving = files.IsSaving();
        const double t = show.Cycle();
        show.AddOutputDigest(digest);
        if (g_trace_slow > 0.0) {
            ReportSlowCycle(t);
        }
        times.push_back(t);
        processor.push_back(show.Processor());
        allocations += show.Allocations();
        allocating += show.Allocations() > 0 ? 1 : 0;
        if (was_saving || files.IsSaving() || show.OptionsSaved()) {
            saves += was_saving || !files.IsSaving() ? 0 : 1;
            ++saving_cycles;
            saving_allocations += show.Allocations();
            saving_allocating += show.Allocations() > 0 ? 1 : 0;
        } else {
            quiet_times.push_back(t);
        }
        state.SetIterationTime(t);
    }
    CEngine::i_trace = nullptr;
    const SFigures figures = Summarise(times);
    const SFigures cpu = Summarise(processor);
    state.counters["median_ms"] = figures.median * 1e3;
    state.counters["p99_ms"] = figures.p99 * 1e3;
    state.counters["max_ms"] = figures.max * 1e3;
    state.counters["cpu_median_ms"] = cpu.median * 1e3;
    state.counters["cpu_p99_ms"] = cpu.p99 * 1e3;
    state.counters["allocs_per_cycle"] = static_cast<double>(allocations) / static_cast<double>(times.size());
    state.counters["saves"] = saves;
    // The steady cycles' own allocations, which should be none.
    state.counters["quiet_allocating"] = allocating - saving_allocating;
    const SFigures quiet = Summarise(quiet_times);
    std::printf("ShowScale cycle %s: %u automatic saves, %u cycles with a save in flight or writing the settings "
                "(%llu allocations in %u of them); without them median %.3f ms, p99 %.3f ms over %zu cycles, %llu "
                "allocations in %u of them\n",
                name, saves, saving_cycles, static_cast<unsigned long long>(saving_allocations), saving_allocating,
                quiet.median * 1e3, quiet.p99 * 1e3, quiet_times.size(),
                static_cast<unsigned long long>(allocations - saving_allocations), allocating - saving_allocating);
    std::printf("ShowScale cycle %s: output digest %016llx over %zu cycles\n", name,
                static_cast<unsigned long long>(digest), times.size());
    std::printf("ShowScale cycle %s: max %.3f ms over %zu cycles; processor time median %.3f ms, p99 %.3f ms; %llu "
                "allocations in %u cycles; load average %s\n",
                name, figures.max * 1e3, times.size(), cpu.median * 1e3, cpu.p99 * 1e3,
                static_cast<unsigned long long>(allocations), allocating, LoadAverage().c_str());
    ScaleBudget(std::string("cycle ") + name + ", median", figures.median, c_target_median);
    ScaleBudget(std::string("cycle ") + name + ", p99", figures.p99, c_target_p99);
}

void BM_ShowCycleInMemory(benchmark::State& state) {
    SteadyCycles(state, *Show(), "in memory");
}
BENCHMARK(BM_ShowCycleInMemory)->Iterations(c_steady)->UseManualTime()->Unit(benchmark::kMillisecond);

// The in-memory cycle as the engine thread meets it after its sleep, when the
// rest of the machine has taken the caches: before each cycle a buffer larger
// than the last-level cache is written. Cycles during a save are left out, as
// above; the figure is the median of the rest.
void BM_ShowCycleColdCache(benchmark::State& state) {
    CScaleShow& show = *Show();
    const CFileManager& files = *show.Engine().GetFileManager();
    constexpr size_t c_evict_bytes = size_t{64} << 20;
    std::vector<unsigned char> evict(c_evict_bytes);
    std::vector<double> quiet_times;
    quiet_times.reserve(c_steady);
    unsigned char pass = 0;
    for (auto _ : state) {
        ++pass;
        for (size_t at = 0; at < evict.size(); at += 64) {
            evict[at] = pass;
        }
        benchmark::DoNotOptimize(evict.data());
        const bool was_saving = files.IsSaving();
        const double t = show.Cycle();
        if (!(was_saving || files.IsSaving() || show.OptionsSaved())) {
            quiet_times.push_back(t);
        }
        state.SetIterationTime(t);
    }
    const SFigures quiet = Summarise(quiet_times);
    state.counters["median_ms"] = quiet.median * 1e3;
    state.counters["p99_ms"] = quiet.p99 * 1e3;
    std::printf("ShowScale cycle with cold caches: median %.3f ms, p99 %.3f ms over %zu cycles; load average %s\n",
                quiet.median * 1e3, quiet.p99 * 1e3, quiet_times.size(), LoadAverage().c_str());
}
BENCHMARK(BM_ShowCycleColdCache)->Iterations(500)->UseManualTime()->Unit(benchmark::kMillisecond);

// The save (command 45) and the staged load (command 13) of the show.
void BM_ShowLoad(benchmark::State& state) {
    for (auto _ : state) {
        LoadedShow(&state);
        state.SetIterationTime(state.counters["load_s"]);
    }
}
BENCHMARK(BM_ShowLoad)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_ShowCycleLoaded(benchmark::State& state) {
    SteadyCycles(state, *LoadedShow(nullptr), "after load");
}
BENCHMARK(BM_ShowCycleLoaded)->Iterations(c_steady)->UseManualTime()->Unit(benchmark::kMillisecond);

// Resident memory may not grow after the warm-up by more than 1 MB.
void BM_ShowMemory(benchmark::State& state) {
    CScaleShow& show = *LoadedShow(nullptr);
    for (auto _ : state) {
        const auto start = TClock::now();
        for (unsigned i = 0; i < c_memory_warm_up; ++i) {
            show.Cycle();
        }
        const long baseline = ResidentBytes();
        const double heap = HeapInUseMB();
        long peak = baseline;
        // The warm-up spans a whole pass of the cuelists, so every cycle
        // after it repeats one already seen and should allocate nothing; a
        // save's cycles (and the settings' writing) are left out, as in the
        // steady runs.
        const CFileManager& files = *show.Engine().GetFileManager();
        uint64_t allocations = 0;
        unsigned allocating = 0;
        for (unsigned i = c_memory_warm_up; i < g_memory_cycles; ++i) {
            const bool was_saving = files.IsSaving();
            show.Cycle();
            if (!was_saving && !files.IsSaving() && !show.OptionsSaved()) {
                allocations += show.Allocations();
                allocating += show.Allocations() > 0 ? 1 : 0;
            }
            if (i % 1000 == 0) {
                peak = std::max(peak, ResidentBytes());
            }
        }
        const long end = ResidentBytes();
        const double heap_end = HeapInUseMB();
        peak = std::max(peak, end);
        const long growth = peak - baseline;
        g_memory_failed = growth > c_memory_limit;
        state.SetIterationTime(std::chrono::duration<double>(TClock::now() - start).count());
        state.counters["cycles"] = g_memory_cycles;
        state.counters["baseline_MB"] = static_cast<double>(baseline) / 1048576.0;
        state.counters["growth_kB"] = static_cast<double>(growth) / 1024.0;
        state.counters["heap_MB"] = heap;
        state.counters["allocating"] = allocating;
        std::printf("ShowScale memory: %u cycles (%u warm-up), resident %.1f MB after warm-up (heap in use %.1f MB), "
                    "%.1f MB at the end (heap in use %.1f MB); %llu allocations in %u cycles after the warm-up; load "
                    "average %s\n",
                    g_memory_cycles, c_memory_warm_up, static_cast<double>(baseline) / 1048576.0, heap,
                    static_cast<double>(end) / 1048576.0, heap_end, static_cast<unsigned long long>(allocations),
                    allocating, LoadAverage().c_str());
        CheckBudget("ShowScale memory growth", static_cast<double>(growth) / 1024.0,
                    static_cast<double>(c_memory_limit) / 1024.0, "kB");
    }
}
BENCHMARK(BM_ShowMemory)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

// ---------------------------------------------------------------- saving and loading per cycle

// The show's save and load again, each cycle measured both on the clock and
// as the engine thread's processor time: pinned to one core, the parsing
// worker and the writer take turns with the engine thread, while a real
// engine thread sleeps most of its 25 ms and leaves them the core.

constexpr unsigned c_file_runs = 5;
constexpr double c_target_save_cycle = 0.1;
constexpr double c_target_load_cycle = 0.05;

void SendFileCommand(CScaleShow& show, TCmdCommand command, const fs::path& file) {
    CCmdItem item(TCmdRecepient::FileManager, command);
    item.SetArgument1(CArg(file));
    CCmdMacro macro;
    macro.Add(item);
    show.Engine().Receive(macro);
}

double Median(std::vector<double> values) {
    return Summarise(std::move(values)).median;
}

// Command 45 to a second file: the cycle that builds the document, and the
// time until the writer thread has put the file in place.
void BM_ShowSaveAs(benchmark::State& state) {
    CScaleShow& show = *LoadedShow(nullptr);
    const fs::path file = CApp::GetPathApplicationData() / "scale-copy.xml";
    std::vector<double> longest;
    std::vector<double> longest_cpu;
    std::vector<double> landed;
    std::vector<double> cycles;
    for (auto _ : state) {
        SendFileCommand(show, TCmdCommand::SaveAs, file);
        const auto start = TClock::now();
        double wall = show.Cycle();
        double cpu = show.Processor();
        unsigned count = 1;
        while (show.Engine().GetFileManager()->IsSaving()) {
            wall = std::max(wall, show.Cycle());
            cpu = std::max(cpu, show.Processor());
            ++count;
        }
        landed.push_back(std::chrono::duration<double>(TClock::now() - start).count());
        longest.push_back(wall);
        longest_cpu.push_back(cpu);
        cycles.push_back(count);
        state.SetIterationTime(landed.back());
    }
    const double cycle = Median(longest);
    state.counters["save_cycle_ms"] = cycle * 1e3;
    state.counters["save_cycle_cpu_ms"] = Median(longest_cpu) * 1e3;
    state.counters["saveas_ms"] = Median(landed) * 1e3;
    std::printf("ShowScale save: longest saving cycle median %.1f ms, processor %.1f ms; SaveAs landed after median "
                "%.0f ms over %.0f cycles; %zu saves; load average %s\n",
                cycle * 1e3, Median(longest_cpu) * 1e3, Median(landed) * 1e3, Median(cycles), landed.size(),
                LoadAverage().c_str());
    ScaleBudget("longest saving cycle, median", cycle, c_target_save_cycle);
}
BENCHMARK(BM_ShowSaveAs)->Iterations(c_file_runs)->UseManualTime()->Unit(benchmark::kMillisecond);

// Command 13 of the copy, cycled until the load is over, the show running again.
void BM_ShowLoadPerCycle(benchmark::State& state) {
    CScaleShow& show = *LoadedShow(nullptr);
    const fs::path file = CApp::GetPathApplicationData() / "scale-copy.xml";
    if (!fs::exists(file)) {
        SendFileCommand(show, TCmdCommand::SaveAs, file);
        do {
            show.Cycle();
        } while (show.Engine().GetFileManager()->IsSaving());
    }
    std::vector<double> longest;
    std::vector<double> longest_cpu;
    std::vector<double> overrun;
    std::vector<double> overrun_cpu;
    std::vector<double> cycles;
    for (auto _ : state) {
        SendFileCommand(show, TCmdCommand::Load, file);
        double wall = 0.0;
        double cpu = 0.0;
        double paced = 0.0;
        double paced_cpu = 0.0;
        unsigned count = 0;
        do {
            const double t = show.PacedCycle();
            wall = std::max(wall, t);
            cpu = std::max(cpu, show.Processor());
            paced += std::max(t, c_period);
            paced_cpu += std::max(show.Processor(), c_period);
            ++count;
        } while (show.Engine().GetFileManager()->IsLoading() && count < 5000);
        show.FinishLoad();
        longest.push_back(wall);
        longest_cpu.push_back(cpu);
        // Never below nothing: the sums of whole periods round either way.
        overrun.push_back(std::max(0.0, paced - count * c_period));
        overrun_cpu.push_back(std::max(0.0, paced_cpu - count * c_period));
        cycles.push_back(count);
        state.SetIterationTime(paced);
        if (!show.Run()) {
            ScaleFail("the loaded copy does not run");
        }
    }
    const double cycle = Median(longest);
    const double late = Median(overrun);
    state.counters["longest_ms"] = cycle * 1e3;
    state.counters["longest_cpu_ms"] = Median(longest_cpu) * 1e3;
    state.counters["overrun_ms"] = late * 1e3;
    state.counters["overrun_cpu_ms"] = Median(overrun_cpu) * 1e3;
    std::printf("ShowScale load per cycle: longest cycle median %.1f ms, processor %.1f ms; overrun median %.1f ms, "
                "by processor time %.1f ms; %.0f cycles; %zu loads; load average %s\n",
                cycle * 1e3, Median(longest_cpu) * 1e3, late * 1e3, Median(overrun_cpu) * 1e3, Median(cycles),
                longest.size(), LoadAverage().c_str());
    ScaleBudget("longest loading cycle, median", cycle, c_target_load_cycle);
    ScaleBudget("loading overrun, median", late, c_target_load_overrun);
}
BENCHMARK(BM_ShowLoadPerCycle)->Iterations(c_file_runs)->UseManualTime()->Unit(benchmark::kMillisecond);

// The fixture manager's share of a cycle once every playback has stopped:
// the loaded show sits still, and only subs with work may be visited.
constexpr double c_target_stopped = 0.1e-3;

void BM_ShowFixturesStopped(benchmark::State& state) {
    CScaleShow& show = *LoadedShow(nullptr);
    CPlaybackManager& playbacks = *show.Engine().GetPlaybackManager();
    for (unsigned l = 0; l < c_cuelists; ++l) {
        if (CPlayback* playback = playbacks.GetItemPlayback(ptFader, l)) {
            playback->StopInstantly();
        }
    }
    for (unsigned i = 0; i < 20; ++i) {
        show.Cycle();
    }
    CFixtureManager& fixtures = *show.Engine().GetFixtureManager();
    std::vector<double> times;
    double processor = 0.0;
    for (auto _ : state) {
        const double cpu = ThreadSeconds();
        const auto start = TClock::now();
        fixtures.OnClock(c_period);
        const double t = std::chrono::duration<double>(TClock::now() - start).count();
        processor += ThreadSeconds() - cpu;
        times.push_back(t);
        state.SetIterationTime(t);
    }
    const double median = Median(times);
    state.counters["median_us"] = median * 1e6;
    state.counters["cpu_mean_us"] = processor / static_cast<double>(times.size()) * 1e6;
    std::printf("ShowScale stopped: fixture manager processor mean %.1f us over %zu subs; load average %s\n",
                processor / static_cast<double>(times.size()) * 1e6, static_cast<size_t>(fixtures.GetCountAll()),
                LoadAverage().c_str());
    ScaleBudget("stopped show's fixture manager cycle, median", median, c_target_stopped);
}
// After the file benchmarks: it stops the show they run.
BENCHMARK(BM_ShowFixturesStopped)->Iterations(2000)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace

// The GUI's share of the running show: each cycle's reports through the
// real mirrors (routing, their requests and the replies they store), after
// the mirrors' first fill. Runs last: the mirrors stay attached.
void BM_ShowReportsThroughMirrors(benchmark::State& state) {
    CScaleShow& show = *Show();
    show.AttachMirrors();
    // Going again: the stopped show of the benchmark before reports nothing,
    // and the figure was an empty drain's.
    if (!show.Run()) {
        ScaleFail("the show does not run again");
    }
    for (unsigned i = 0; i < 200; ++i) {
        show.Cycle();
    }
    std::vector<double> times;
    times.reserve(c_steady);
    for (auto _ : state) {
        show.Cycle();
        times.push_back(show.MirrorSeconds());
        state.SetIterationTime(show.MirrorSeconds());
    }
    const SFigures figures = Summarise(times);
    state.counters["median_ms"] = figures.median * 1e3;
    state.counters["p99_ms"] = figures.p99 * 1e3;
    state.counters["max_ms"] = figures.max * 1e3;
    std::printf(
        "ShowScale mirrors: median %.3f ms, p99 %.3f ms, max %.3f ms a cycle over %zu cycles; load average %s\n",
        figures.median * 1e3, figures.p99 * 1e3, figures.max * 1e3, times.size(), LoadAverage().c_str());
}
BENCHMARK(BM_ShowReportsThroughMirrors)->Iterations(c_steady)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    CApp::PrepareProcess();
    // The engine roots built here open no network servers.
    CBaseUdpServer::i_servers_allowed = false;
    std::vector<char*> arguments;
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], "--full") == 0) {
            g_memory_cycles = c_memory_full;
        } else if (std::strncmp(argv[i], "--memory-cycles=", 16) == 0) {
            g_memory_cycles =
                std::max(static_cast<unsigned>(std::strtoul(argv[i] + 16, nullptr, 10)), c_memory_warm_up + 1000);
        } else if (std::strncmp(argv[i], "--trace-slow=", 13) == 0) {
            g_trace_slow = std::strtod(argv[i] + 13, nullptr);
        } else {
            arguments.push_back(argv[i]);
        }
    }
    int count = static_cast<int>(arguments.size());
    std::printf("ShowScale start: load average %s\n", LoadAverage().c_str());
    benchmark::Initialize(&count, arguments.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_show.reset();
    if (g_memory_failed || g_budget_missed) {
        std::printf("ShowScale FAILED: a figure missed its budget\n");
        return 1;
    }
    return 0;
}
