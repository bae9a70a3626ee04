#include "engine/core/Engine.h"

#include "FakeMidiBackend.h"
#include "FakeTime.h"
#include "app/AppTestSupport.h"
#include "app/LanguageManager.h"
#include "app/Logger.h"
#include "app/OscItem.h"
#include "base/MidiAddress.h"
#include "base/Timecode.h"
#include "base/UdpMessage.h"
#include "base/WeekdayAndTime.h"
#include "engine/TestEngine.h"
#include "engine/action/ActionManager.h"
#include "engine/action/ActionTestSupport.h"
#include "engine/action/OscRemote.h"
#include "engine/common/Options.h"
#include "engine/core/FileManager.h"
#include "engine/core/OscTestSupport.h"
#include "engine/cue/CueManager.h"
#include "engine/dashboard/DashboardBank.h"
#include "engine/dashboard/DashboardFixture.h"
#include "engine/dashboard/DashboardGroup.h"
#include "engine/dashboard/DashboardPalette.h"
#include "engine/dashboard/DashboardPlaybackButtonGrid.h"
#include "engine/dashboard/DashboardPlaybackFaderGrid.h"
#include "engine/dashboard/DashboardProgrammer.h"
#include "engine/dashboard/DashboardSelection.h"
#include "engine/dashboard/DashboardTempo.h"
#include "engine/device/Dumper.h"
#include "engine/fixture/BeatSynthesiser.h"
#include "engine/input/AudioInManager.h"
#include "engine/input/MidiManager.h"
#include "engine/input/TimecodeManager.h"
#include "engine/matrix/Matrix.h"
#include "engine/network/OscManager.h"
#include "engine/network/UdpManager.h"
#include "engine/personality/PersManager.h"
#include "engine/personality/PersManufacturer.h"
#include "engine/universe/UniverseManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace engine_thread_test {

// The engine's steps, from whichever thread reports them.
std::mutex g_lock;
std::vector<std::string> g_steps;
// Called with each step as it is reported, on the reporting thread.
void (*g_on_step)(const std::string& step) = nullptr;

void Record(const char* step) {
    std::lock_guard<std::mutex> lock(g_lock);
    g_steps.emplace_back(step);
    if (g_on_step != nullptr) {
        g_on_step(g_steps.back());
    }
}

std::vector<std::string> Steps() {
    std::lock_guard<std::mutex> lock(g_lock);
    return g_steps;
}

size_t CountOf(const std::vector<std::string>& steps, const std::string& step) {
    return static_cast<size_t>(std::count(steps.begin(), steps.end(), step));
}

std::string Clock(const char* part, float delta) {
    char step[96];
    std::snprintf(step, sizeof(step), "clock %s %g", part, static_cast<double>(delta));
    return step;
}

std::string Event(unsigned source, unsigned type, const CArg& value) {
    return "event " + std::to_string(source) + " " + std::to_string(type) + " 1 " + ArgumentToString(value);
}

const std::vector<std::string> c_start_up = {"load ColourManager", "load GoboManager", "load PersManager",
                                             "load FileManager"};

const std::vector<std::string> c_shut_down = {
    Event(5, 34, CArg(0.0f)), "save Options",       "save PersManager",       "save FileManager",     "clear fixtures",
    "refresh GroupManager",   "refresh CueManager", "refresh PaletteManager", "refresh ActionManager"};

class EngineThread : public CAppEnvironment {
protected:
    void SetUp() override {
        CAppEnvironment::SetUp();
        g_steps.clear();
        g_on_step = nullptr;
        m_time = std::make_unique<CFakeTime>();
    }

    void TearDown() override {
        CEngine::i_trace = nullptr;
        g_on_step = nullptr;
        CAppEnvironment::TearDown();
    }

    // Cycles of no work, each sleeping the rest of its period; the steps
    // they reported, one list per cycle.
    std::vector<std::vector<std::string>> Run(CEngine& engine, unsigned cycles) {
        CSchedular schedular = m_time->Make();
        float save_timer = 0.0f;
        std::vector<std::vector<std::string>> reported;
        CEngine::i_trace = &Record;
        for (unsigned i = 0; i < cycles; ++i) {
            g_steps.clear();
            engine.Cycle(schedular, save_timer);
            reported.push_back(g_steps);
        }
        CEngine::i_trace = nullptr;
        return reported;
    }

    std::unique_ptr<CFakeTime> m_time;
};

// Remembers the label it was asked to select.
class CRecordingLanguages : public CLanguageManager {
public:
    CRecordingLanguages() : CLanguageManager(true) {}
    void SetSelected(const std::string& label) override { selected.push_back(label); }
    std::vector<std::string> selected;
};

TEST_F(EngineThread, StartUpSelectsTheStoredLanguageThenLoadsLibrariesAndTheLastShow) {
    CTestEngine engine;
    engine.GetOptions()->SetLanguage("Deutsch");
    CRecordingLanguages languages;
    CApp::i_language_man = &languages;
    CEngine::i_trace = &Record;
    engine.StartUp();
    CApp::i_language_man = nullptr;

    std::vector<std::string> expected = {"select Language"};
    expected.insert(expected.end(), c_start_up.begin(), c_start_up.end());
    EXPECT_EQ(Steps(), expected);
    EXPECT_EQ(languages.selected, (std::vector<std::string>{"Deutsch"}));
}

// Whether a step is clocked with the recording's frame length while the
// dumper records (the others always get the nominal 0.025 s), and whether a
// cycle clocks it with nothing to do: those keep time or feed the outputs.
struct SStep {
    const char* part;
    bool recorded;
    bool idle;
};

const SStep c_clocked[] = {{"ClockActions", false, true},
                           {"AstronomicClock", false, true},
                           {"MidiManager", false, false},
                           {"ActionManager", false, false},
                           {"AudioInManager", true, false},
                           {"BeatSynthesiser", true, true},
                           {"OscRemote", false, false},
                           {nullptr, false, true},
                           {"PlaybackManager", true, true},
                           {"Programmer", false, false},
                           {"MatrixBegin", true, false},
                           {"Matrix", true, false},
                           {"FixtureManager", true, true},
                           {"TimecodeManager", false, false},
                           {"OscManager", false, false},
                           {"UdpManager", false, false},
                           {"DashboardFixture", false, false},
                           {"DashboardGroup", false, false},
                           {"DashboardPalette", false, false},
                           {"DashboardProgrammer", false, false},
                           {"DashboardTempo", false, false},
                           {"DashboardSelection", false, false},
                           {"DashboardDisplay", false, false},
                           {"DashboardBankFader", false, false},
                           {"DashboardBankButton", false, false},
                           {"DashboardPlaybackButtonGrid", false, false},
                           {"DashboardPlaybackFaderGrid", false, false},
                           {"UniverseManager", false, false},
                           {"CoreManager", false, true},
                           {"ArtNetManager", false, true},
                           {"sAcnManager", false, true},
                           {"FileManager", false, false}};

// The steps without a delta, in the gaps of the table above.
const char* const c_unclocked[] = {"clock CueManager"};

// The steps of a cycle that clocks the parts `clocked` lets through.
std::vector<std::string> CycleSteps(float recorded, const std::function<bool(const SStep&)>& clocked) {
    std::vector<std::string> steps = {"cycle Pre", "cycle GetCommands"};
    size_t gap = 0;
    for (const SStep& step : c_clocked) {
        const std::string text =
            step.part == nullptr ? c_unclocked[gap++] : Clock(step.part, step.recorded ? recorded : 0.025f);
        if (clocked(step)) {
            steps.push_back(text);
        }
    }
    steps.push_back("cycle Post");
    return steps;
}

// Parts a fresh engine cannot give work from here: the programmer wakes for
// a stream, the display never. The remote's lists start lit.
bool Busy(const SStep& step) {
    static const std::vector<std::string> c_left = {"Programmer", "DashboardDisplay"};
    return step.part == nullptr || std::find(c_left.begin(), c_left.end(), step.part) == c_left.end();
}

bool Idle(const SStep& step) {
    return step.idle;
}

// Work for every part that has a way in from outside, as it arrives between
// two cycles: commands, input, presses and a running clock.
void GiveEveryPartWork(CTestEngine& engine) {
    CCmdItem add_layer(TCmdRecepient::Matrix, TCmdCommand::ccAddLayer);
    engine.GetMatrix()->Receive(add_layer);
    engine.GetMidiManager()->SetReceiving();
    CCmdItem add_list(TCmdRecepient::ActionManager, TCmdCommand::Add);
    add_list.SetArgument1(CArg(unsigned{asOsc}));
    engine.GetActionManager()->Receive(add_list);
    engine.GetAudioInManager()->SetSpectrumBin(0, 1.0f);
    engine.GetTimecodeManager()->Play();
    engine.GetOscManager()->AddToIncomingData(COscItem(CTime(), CIpAddress("127.0.0.1:1"), "/go", 0, CArg(1u)));
    engine.GetUdpManager()->AddToIncomingData(CUdpMessage(CTime(), CIpAddress("127.0.0.1:1"), "go"));
    for (CDashboardGrid* grid : std::initializer_list<CDashboardGrid*>{
             engine.GetDashboardFixture(), engine.GetDashboardGroup(), engine.GetDashboardPalette()}) {
        grid->SetDown(static_cast<TDashGridButton>(0), true);
    }
    engine.GetDashboardProgrammer()->SetDown(static_cast<TDashProgButton>(0), true);
    engine.GetDashboardTempo()->SetDown(dtbBreak, true);
    engine.GetDashboardSelection()->SetDown(static_cast<TDashSelectionButton>(0), true);
    engine.GetDashboardBankFader()->SetDown(static_cast<TDashBankButton>(0), true);
    engine.GetDashboardBankButton()->SetDown(static_cast<TDashBankButton>(0), true);
    engine.GetDashboardPlaybackButtonGrid()->SetDown(static_cast<TDashPlaybackButtonGrid>(0), true);
    engine.GetDashboardPlaybackFaderGrid()->SetDown(static_cast<TDashPlaybackFaderGrid>(0), true);
    engine.GetFileManager()->StartLoading(std::filesystem::path("missing.show"), true);
    engine.GetUniverseManager()->Add(false);
}

// A cycle's own steps, without those its parts report meanwhile.
std::vector<std::string> CycleStepsOf(const std::vector<std::string>& reported) {
    std::vector<std::string> steps;
    std::copy_if(reported.begin(), reported.end(), std::back_inserter(steps),
                 [](const std::string& step) { return step.rfind("cycle ", 0) == 0 || step.rfind("clock ", 0) == 0; });
    return steps;
}

TEST_F(EngineThread, ACycleClocksThePartsInOrder) {
    CTestEngine engine;
    GiveEveryPartWork(engine);
    EXPECT_EQ(CycleStepsOf(Run(engine, 1).at(0)), CycleSteps(0.025f, &Busy));
}

TEST_F(EngineThread, AnIdleCycleClocksOnlyThePartsThatKeepTimeOrFeedTheOutputs) {
    CTestEngine engine;
    // The first cycles settle what a fresh engine has left to show, and the
    // remote's lists end the pulse they start with.
    EXPECT_EQ(Run(engine, 30).back(), CycleSteps(0.025f, &Idle));
}

TEST_F(EngineThread, WhileTheDumperRecordsTheShowAdvancesOneFramePerCycle) {
    CTestEngine engine;
    engine.GetDumper()->SetRecordingIndex(0);
    engine.GetDumper()->SetSampleRate(30);
    GiveEveryPartWork(engine);
    EXPECT_EQ(CycleStepsOf(Run(engine, 1).at(0)), CycleSteps(1.0f / 30, &Busy));
    // A rate of 0 is no frame length: the nominal one stays.
    engine.GetDumper()->SetSampleRate(0);
    GiveEveryPartWork(engine);
    EXPECT_EQ(CycleStepsOf(Run(engine, 1).at(0)), CycleSteps(0.025f, &Busy));
}

// How work reaches a part the idle cycles pass by.
struct SWakeCase {
    const char* part;
    std::function<void(CTestEngine&)> give;
};

CCmdMacro Macro(TCmdRecepient recipient, TCmdCommand command, const CArg& argument = CArg()) {
    CCmdItem item(recipient, command);
    item.SetArgument1(argument);
    CCmdMacro macro;
    macro.Add(item);
    return macro;
}

TEST_F(EngineThread, APartPassedByIsClockedInTheCycleItsWorkArrives) {
    const std::vector<SWakeCase> cases = {
        // A command, taken at the start of the cycle.
        {"Matrix", [](CTestEngine& e) { e.Receive(Macro(TCmdRecepient::Matrix, TCmdCommand::ccAddLayer)); }},
        {"ActionManager",
         [](CTestEngine& e) {
             e.Receive(Macro(TCmdRecepient::ActionManager, TCmdCommand::Add, CArg(unsigned{asOsc})));
         }},
        {"UniverseManager", [](CTestEngine& e) { e.Receive(Macro(TCmdRecepient::UniverseManager, TCmdCommand::Add)); }},
        // Input from another thread.
        {"UdpManager",
         [](CTestEngine& e) {
             e.GetUdpManager()->AddToIncomingData(CUdpMessage(CTime(), CIpAddress("127.0.0.1:1"), "go"));
         }},
        {"OscManager",
         [](CTestEngine& e) {
             e.GetOscManager()->AddToIncomingData(COscItem(CTime(), CIpAddress("127.0.0.1:1"), "/go", 0, CArg(1u)));
         }},
        {"AudioInManager",
         [](CTestEngine& e) {
             const std::vector<float> block(128, 0.5f);
             CAudioInManager::Callback(block.data(), 64, e.GetAudioInManager());
         }},
        {"MidiManager", [](CTestEngine& e) { e.GetMidiManager()->SetReceiving(); }},
        // A press, a running clock.
        {"DashboardTempo", [](CTestEngine& e) { e.GetDashboardTempo()->SetDown(dtbBreak, true); }},
        {"TimecodeManager", [](CTestEngine& e) { e.GetTimecodeManager()->Play(); }},
    };
    for (const SWakeCase& c : cases) {
        SCOPED_TRACE(c.part);
        CTestEngine engine;
        const std::string step = Clock(c.part, 0.025f);
        const auto idle = Run(engine, 30);
        ASSERT_EQ(CountOf(idle.back(), step), 0u);
        c.give(engine);
        EXPECT_EQ(CountOf(Run(engine, 1).at(0), step), 1u);
    }
}

// A skipped cycle would shorten what counts time: each runs its full span.
TEST_F(EngineThread, TimersStartedInAnIdleEngineRunTheirWholeTime) {
    CTestEngine engine;
    Run(engine, 30);

    // The tap's long press is due one second after the press.
    engine.GetDashboardTempo()->SetDown(dtbTap, true);
    const bool midi = engine.GetBeatSynthesiser()->GetMidi();
    Run(engine, 39);
    EXPECT_EQ(engine.GetBeatSynthesiser()->GetMidi(), midi);
    Run(engine, 1);
    EXPECT_NE(engine.GetBeatSynthesiser()->GetMidi(), midi);
    // Fired and held: nothing is left to count.
    EXPECT_EQ(CountOf(Run(engine, 1).at(0), Clock("DashboardTempo", 0.025f)), 0u);

    // The internal timecode advances a cycle's time in every cycle it plays.
    engine.GetTimecodeManager()->Play();
    Run(engine, 40);
    EXPECT_EQ(engine.GetTimecodeManager()->GetTimecode(), CTimecode(CTime(1.0)));
    engine.GetTimecodeManager()->Pause();
    Run(engine, 1);
    EXPECT_EQ(CountOf(Run(engine, 1).at(0), Clock("TimecodeManager", 0.025f)), 0u);
    EXPECT_EQ(engine.GetTimecodeManager()->GetTimecode(), CTimecode(CTime(1.0)));

    // The receiving indicator goes off after its time, as when clocked by hand.
    unsigned lit_cycles = 0;
    for (float left = CMidiManager::c_receive_time; left > 0.0f; left -= 0.025f) {
        ++lit_cycles;
    }
    engine.GetMidiManager()->SetReceiving();
    Run(engine, lit_cycles - 1);
    EXPECT_TRUE(engine.GetMidiManager()->GetReceiving());
    Run(engine, 1);
    EXPECT_FALSE(engine.GetMidiManager()->GetReceiving());
}

// The cycles (counted from 1) that reported the step.
std::vector<unsigned> CyclesWith(const std::vector<std::vector<std::string>>& cycles, const std::string& step) {
    std::vector<unsigned> found;
    for (unsigned i = 0; i < cycles.size(); ++i) {
        if (CountOf(cycles[i], step) > 0) {
            found.push_back(i + 1);
        }
    }
    return found;
}

TEST_F(EngineThread, SavesOnEvery401stCycleAndTheShowOnlyWithAutomaticSaving) {
    for (bool automatic : {true, false}) {
        CTestEngine engine;
        engine.GetOptions()->SetAutoSave(automatic);
        const auto cycles = Run(engine, 802);
        EXPECT_EQ(CyclesWith(cycles, "save Options"), (std::vector<unsigned>{401, 802})) << automatic;
        const std::vector<unsigned> show_saves = automatic ? std::vector<unsigned>{401, 802} : std::vector<unsigned>{};
        EXPECT_EQ(CyclesWith(cycles, "save FileManager"), show_saves) << automatic;
        // The show first, then the settings, before the cycle's sleep.
        std::vector<std::string> expected_tail = {"save Options", "cycle Post"};
        if (automatic) {
            expected_tail.insert(expected_tail.begin(), "save FileManager");
        }
        const std::vector<std::string>& last = cycles.back();
        ASSERT_GE(last.size(), expected_tail.size());
        EXPECT_EQ(std::vector<std::string>(last.end() - static_cast<long>(expected_tail.size()), last.end()),
                  expected_tail)
            << automatic;
    }
}

// The GUI's frame pacer refreshes the shared process clock at any moment;
// here an hour on, right after the engine took its cycle's instant.
CFakeTime* g_time = nullptr;
std::vector<CDateAndTime> g_instants;

void GuiRefreshesTheClock(const std::string& step) {
    if (step == "cycle Pre") {
        CDateAndTime instant;
        ASSERT_TRUE(CApp::ReadClock(instant));
        g_instants.push_back(instant);
    } else if (step == "cycle GetCommands") {
        CApp::i_clock->SetTime(CFakeTime::TimeOf(g_time->Now() + 3600000));
    }
}

TEST_F(EngineThread, ClockEventsEveryTwentiethCycleCarryTheInstantOfThatCycle) {
    CTestEngine engine;
    g_time = m_time.get();
    g_instants.clear();
    g_on_step = &GuiRefreshesTheClock;
    const auto cycles = Run(engine, 40);
    g_on_step = nullptr;
    ASSERT_EQ(g_instants.size(), 40u);

    for (unsigned i = 0; i < cycles.size(); ++i) {
        std::vector<std::string> events;
        std::copy_if(cycles[i].begin(), cycles[i].end(), std::back_inserter(events),
                     [](const std::string& step) { return step.rfind("event ", 0) == 0; });
        if (i == 19 || i == 39) {
            const CDateAndTime& instant = g_instants[i];
            EXPECT_EQ(events, (std::vector<std::string>{Event(4, 3, CArg(instant)),
                                                        Event(4, 2, CArg(CWeekdayAndTime(instant)))}))
                << i;
        } else {
            EXPECT_TRUE(events.empty()) << i;
        }
    }
}

TEST_F(EngineThread, ALongDeltaRaisesOnePairPerCall) {
    CTestEngine engine;
    CEngine::i_trace = &Record;
    std::vector<size_t> pairs;
    const auto pairs_so_far = [] { return Steps().size() / 2; };
    for (float delta : {1.2f, 0.0f, 0.0f}) {
        engine.CreateClockActions(delta);
        pairs.push_back(pairs_so_far());
    }
    // What the first call left over counts on.
    engine.OnClock(0.31f);
    pairs.push_back(pairs_so_far());
    EXPECT_EQ(pairs, (std::vector<size_t>{1, 2, 2, 3}));
}

TEST_F(EngineThread, StoppedBeforeTheFirstCycleItStillLoadsRaisesSavesAndClears) {
    CTestEngine engine;
    engine.StopThread();
    CEngine::i_trace = &Record;
    engine.Execute();
    CEngine::i_trace = nullptr;
    std::vector<std::string> expected = c_start_up;
    expected.insert(expected.end(), c_shut_down.begin(), c_shut_down.end());
    EXPECT_EQ(Steps(), expected);
}

// Reached from the step hook, which takes no state.
CPersManager* g_library = nullptr;

void EditLibrary(const std::string& step) {
    if (step != "load FileManager") {
        return;
    }
    for (const char* label : {"Edited", "Untouched"}) {
        CCmdItem add(TCmdRecepient::PersManager, TCmdCommand::Add);
        add.SetArgument1(CArg(std::string(label)));
        g_library->Receive(add);
    }
    g_library->GetItemUser("Edited")->SetModified(true);
    g_library->GetItemUser("Untouched")->SetModified(false);
}

TEST_F(EngineThread, TheShutDownWritesEditedUserPersonalities) {
    CTestEngine engine;
    g_library = engine.GetPersonalityManager();
    ASSERT_NE(g_library, nullptr);
    engine.StopThread();
    g_on_step = &EditLibrary;
    CEngine::i_trace = &Record;
    engine.Execute();
    CEngine::i_trace = nullptr;
    g_on_step = nullptr;
    ASSERT_FALSE(g_library->GetPath().empty());
    EXPECT_TRUE(std::filesystem::is_regular_file(g_library->GetItemUser("Edited")->GetPath("xml")));
    EXPECT_FALSE(std::filesystem::exists(g_library->GetItemUser("Untouched")->GetPath("xml")));
    EXPECT_FALSE(g_library->GetItemUser("Edited")->GetModified());
    g_library = nullptr;
}

// A real engine thread paced by the real clock, fed from a second thread.
TEST_F(EngineThread, RunsOnItsOwnThreadAndStopsWithinOneCycle) {
    CApp::i_clock = std::make_unique<CClock>();
    CApp::RefreshClock();
    CApp::i_logger = std::make_unique<CLogger>(2);
    constexpr unsigned c_macros = 80;
    CEngine::i_trace = &Record;
    auto engine = std::make_unique<CEngine>(0, nullptr);

    std::thread gui([&engine] {
        for (unsigned n = 0; n < c_macros; ++n) {
            CCmdItem item(TCmdRecepient::Cue, TCmdCommand::Notify);
            item.SetArgument1(CArg(n));
            CCmdMacro macro;
            macro.Add(item);
            engine->Receive(macro);
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
        }
    });
    gui.join();
    // Two more cycles take whatever is still queued.
    const size_t cycles = CountOf(Steps(), "cycle Pre");
    for (int wait = 0; wait < 2000 && CountOf(Steps(), "cycle Pre") < cycles + 2; ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    engine.reset();
    CEngine::i_trace = nullptr;

    const std::vector<std::string> steps = Steps();
    // The thread starts once the parts are wired.
    const auto start = std::find(steps.begin(), steps.end(), "wire AudioInManager") + 1;
    ASSERT_GE(steps.end() - start, static_cast<long>(c_start_up.size()));
    EXPECT_EQ(std::vector<std::string>(start, start + c_start_up.size()), c_start_up);
    EXPECT_EQ(*(start + c_start_up.size()), "cycle Pre");
    EXPECT_GE(CountOf(steps, "cycle Pre"), cycles + 2);
    EXPECT_EQ(CountOf(steps, "cycle Pre"), CountOf(steps, "cycle Post"));

    // At most the cycle under way when the flag was set, then the shutdown,
    // then the unwiring.
    // The flag is raised before the join is traced, so on a loaded machine
    // the thread's shutdown may come first in the trace.
    const auto join = std::find(steps.begin(), steps.end(), "join EngineThread");
    ASSERT_NE(join, steps.end());
    const auto shutdown = std::find(start, steps.end(), c_shut_down.front());
    ASSERT_NE(shutdown, steps.end());
    EXPECT_LE(std::count(std::min(join, shutdown), shutdown, std::string("cycle Pre")), 1);
    // The join is the main thread's step: it may also fall anywhere within
    // the engine thread's shutdown, whose own order is what counts here.
    std::vector<std::string> own(shutdown, steps.end());
    own.erase(std::remove(own.begin(), own.end(), "join EngineThread"), own.end());
    ASSERT_GE(own.size(), c_shut_down.size() + 1);
    EXPECT_EQ(std::vector<std::string>(own.begin(), own.begin() + static_cast<long>(c_shut_down.size())), c_shut_down);
    EXPECT_EQ(own[c_shut_down.size()], "clear Matrix");

    CApp::i_logger->Save();
    const std::vector<std::string> lines = ReadLines(LogFolder() / CApp::i_logger->GetFileName());
    const auto logged = [&lines](const std::string& tail) {
        return std::any_of(lines.begin(), lines.end(), [&tail](const std::string& line) {
            return line.size() >= tail.size() && line.compare(line.size() - tail.size(), tail.size(), tail) == 0;
        });
    };
    EXPECT_TRUE(logged("[EngineThread] Engine received 80 macros"));
    EXPECT_TRUE(logged("[Schedular] Schedular set to 40 Hz"));
}

// The engine's own reports of a cycle gather apart and reach the GUI
// together when the cycle ends, in their order; another thread's reports,
// and the engine's outside a cycle, go to the GUI queue at once.
CTestEngine* g_staging_engine = nullptr;
std::vector<unsigned> g_staging_seen;

std::vector<unsigned> DrainCodes(CEngine& engine) {
    std::vector<unsigned> codes;
    engine.DrainToGui([&](const CCmdMacro& macro) {
        for (unsigned i = 0; i < macro.GetCount(); ++i) {
            codes.push_back(macro.GetItem(i).GetArgument1().GetUnsigned());
        }
    });
    return codes;
}

void ReportDuringTheCycle(const std::string& step) {
    if (step == "cycle GetCommands") {
        g_staging_engine->Notify(ncState);
        g_staging_engine->Notify(ncList);
        std::thread other([] { g_staging_engine->Notify(ncLabel); });
        other.join();
        g_staging_seen = DrainCodes(*g_staging_engine);
    }
}

TEST_F(EngineThread, ACyclesReportsReachTheGuiTogetherAtItsEnd) {
    CTestEngine engine;
    Run(engine, 1);
    DrainCodes(engine);
    g_staging_engine = &engine;
    g_on_step = &ReportDuringTheCycle;
    Run(engine, 1);
    g_on_step = nullptr;
    EXPECT_EQ(g_staging_seen, std::vector<unsigned>{ncLabel});
    EXPECT_EQ(DrainCodes(engine), (std::vector<unsigned>{ncState, ncList}));

    engine.Notify(ncModified);
    EXPECT_EQ(DrainCodes(engine), std::vector<unsigned>{ncModified});
    // A cycle whose reports find the queue already holding another's join
    // behind them.
    g_on_step = [](const std::string& step) {
        if (step == "cycle GetCommands") {
            std::thread other([] { g_staging_engine->Notify(ncLabel); });
            other.join();
            g_staging_engine->Notify(ncState);
        }
    };
    Run(engine, 2);
    g_on_step = nullptr;
    // The engine's own parts report on their clocks too (the dashboards'
    // first refresh); only the order of this test's reports matters.
    std::vector<unsigned> ours;
    for (unsigned code : DrainCodes(engine)) {
        if (code == ncLabel || code == ncState) {
            ours.push_back(code);
        }
    }
    EXPECT_EQ(ours, (std::vector<unsigned>{ncLabel, ncState, ncLabel, ncState}));
    g_staging_engine = nullptr;
}

// A cycle's reports shift from cycle to cycle, so a fixture's packed values
// and a universe's levels land on slots that held other kinds. The staged
// list, its slots and its kept pictures change hands at each cycle's end;
// once warmed up, no picture is allocated and every report reads back whole.
std::vector<CCmdItem> g_shifting;
unsigned g_shifting_pictures = 0;
unsigned g_shifting_cycle = 0;

std::vector<CCmdItem> ShiftingReports(unsigned cycle) {
    std::vector<CCmdItem> items;
    const auto plain = [cycle] {
        CCmdItem item(TCmdRecepient::Cue, TCmdCommand::Notify);
        item.SetArgument1(CArg(100000u + cycle));
        return item;
    };
    items.insert(items.end(), cycle % 4, plain());
    CCmdItem packed(TCmdRecepient::Fixture, TCmdCommand::GetAttribute);
    packed.SetArgument1(CArg(COrvelImage(cycle % 3 == 0 ? 128 : 256, 1, CColour8(cycle, 1, 2, 255))));
    items.push_back(packed);
    CCmdItem levels(TCmdRecepient::Universe, TCmdCommand::Notify);
    levels.SetArgument1(CArg(1200u));
    levels.SetArgument2(CArg(COrvelImage(144, 1, CColour8(3, cycle, 4, 255))));
    items.push_back(levels);
    if (cycle % 5 == 0) {
        items.push_back(plain());
    }
    return items;
}

void SendShiftingReports(const std::string& step) {
    if (step == "cycle GetCommands") {
        COrvelImage::i_fail_allocation = [] {
            ++g_shifting_pictures;
            return false;
        };
        for (const CCmdItem& item : g_shifting) {
            g_staging_engine->NotifyUpwards(item);
        }
        COrvelImage::i_fail_allocation = nullptr;
    }
}

// Runs `cycles` cycles through runOne, each sending reports(cycle) from
// inside the cycle, and checks that every report of ours reads back whole
// and in order. Gives the pictures allocated from cycle `warm` on.
template <class TReports, class TRunOne>
unsigned RunShiftingCycles(CTestEngine& engine, unsigned cycles, unsigned warm, TReports reports, TRunOne runOne) {
    g_staging_engine = &engine;
    g_on_step = &SendShiftingReports;
    unsigned allocations = 0;
    for (unsigned cycle = 0; cycle < cycles; ++cycle) {
        g_shifting = reports(cycle);
        g_shifting_pictures = 0;
        runOne();
        if (cycle >= warm) {
            allocations += g_shifting_pictures;
        }
        std::vector<std::string> ours;
        engine.DrainToGui([&](const CCmdMacro& macro) {
            const CCmdItem& item = macro.GetItem(0);
            const bool plain = item.GetRecepient() == TCmdRecepient::Cue && item.GetArgument1().GetUnsigned() >= 100000;
            if (plain || item.GetRecepient() == TCmdRecepient::Fixture ||
                item.GetRecepient() == TCmdRecepient::Universe) {
                ours.push_back(item.Marshal());
            }
        });
        EXPECT_EQ(ours.size(), g_shifting.size()) << cycle;
        for (size_t i = 0; i < ours.size() && i < g_shifting.size(); ++i) {
            EXPECT_EQ(ours[i], g_shifting[i].Marshal()) << cycle << " " << i;
        }
    }
    g_on_step = nullptr;
    g_staging_engine = nullptr;
    return allocations;
}

TEST_F(EngineThread, PicturesOfACyclesShiftingReportsReuseKeptPixels) {
    CTestEngine engine;
    Run(engine, 1);
    DrainCodes(engine);
    // The reports repeat every 60 cycles: the second round is warm.
    EXPECT_EQ(RunShiftingCycles(engine, 180, 120, ShiftingReports, [&] { Run(engine, 1); }), 0u);
}

// Most cycles report one picture and every seventh five, so the peaks land
// on each of the lists that take turns as the cycles' staging list. Only
// the first peak allocates beyond a picture a list: the pictures it left
// serve the peaks that fill the other lists.
std::vector<CCmdItem> PeakReports(unsigned cycle) {
    std::vector<CCmdItem> items;
    for (unsigned i = 0; i < (cycle % 7 == 0 ? 5u : 1u); ++i) {
        CCmdItem packed(TCmdRecepient::Fixture, TCmdCommand::GetAttribute);
        packed.SetIndex(static_cast<int>(i));
        packed.SetArgument1(CArg(COrvelImage(256, 1, CColour8(cycle, i, 2, 255))));
        items.push_back(packed);
    }
    return items;
}

TEST_F(EngineThread, APeakOfPicturesReusesWhatEarlierCyclesLetGo) {
    CTestEngine engine;
    Run(engine, 1);
    DrainCodes(engine);
    EXPECT_EQ(RunShiftingCycles(engine, 60, 3, PeakReports, [&] { Run(engine, 1); }), 0u);
}

// What an engine's beat did over four seconds of cycles of no work: the
// instant (from the start) of each cycle whose step changed the beat
// number, with that number; and how often the engine slept.
struct SBeatRun {
    std::vector<std::pair<int64_t, unsigned>> steps;
    size_t sleeps = 0;
};

SBeatRun RunBeat(CTestEngine& engine, CFakeTime& time, bool rest) {
    CSchedular schedular = time.Make();
    if (rest) {
        // A rest no one wakes: the clock moves by all it asked for.
        schedular.SetRest([&time](uint32_t ms) {
            time.sleeps.push_back(ms);
            time.Advance(ms);
        });
    }
    float save_timer = 0.0f;
    SBeatRun run;
    unsigned beat = engine.GetBeatSynthesiser()->GetBeatNumber();
    const int64_t start = time.Now();
    const size_t sleeps = time.sleeps.size();
    while (time.Now() - start < 4000) {
        const int64_t at = time.Now() - start;
        engine.Cycle(schedular, save_timer);
        if (const unsigned now = engine.GetBeatSynthesiser()->GetBeatNumber(); now != beat) {
            run.steps.emplace_back(at, now);
            beat = now;
        }
    }
    run.sleeps = time.sleeps.size() - sleeps;
    return run;
}

TEST_F(EngineThread, AnEmptyEngineSleepsThroughTheCyclesBetweenStepsAndStepsOnTime) {
    // The remote's lists start lit: a fresh engine settles first.
    CTestEngine every;
    Run(every, 30);
    const SBeatRun reference = RunBeat(every, *m_time, false);
    CTestEngine resting;
    Run(resting, 30);
    const SBeatRun rested = RunBeat(resting, *m_time, true);
    ASSERT_EQ(reference.steps.size(), 64u);
    EXPECT_EQ(rested.steps, reference.steps);
    EXPECT_EQ(reference.sleeps, 160u);
    // The first cycle's sleep, then one per step.
    EXPECT_EQ(rested.sleeps, 65u);
}

TEST_F(EngineThread, AnEngineHoldingAShowSleepsEveryCycle) {
    CTestEngine engine;
    ASSERT_NE(engine.GetCueManager()->AddAndStore("Cuelist"), nullptr);
    EXPECT_EQ(RunBeat(engine, *m_time, true).sleeps, 160u);
}

// With no show an idle engine rests through cycles. An input that the
// remote's or a MIDI map's lists act on, handed over by a receiver's thread
// while it rests, or polled, acts in the next cycle: at most one period after
// it came.
TEST_F(EngineThread, InputTheBuiltInListsTakeActsWithinOneCycleOfAnIdleEngine) {
    struct SInput {
        const char* what;
        // The action that takes the input.
        std::function<CAction*(CTestEngine&)> listen;
        std::function<void(CTestEngine&)> send;
    };
    CMidiAddress note;
    note.SetMessageType(mtNoteOn);
    note.SetChannel(0);
    note.SetIndex(60);
    const auto remote_address = [](CTestEngine& e) -> std::string {
        return e.GetOscRemote()->GetItem(0)->GetItem(0u)->GetTrigger().GetValue();
    };
    const std::vector<SInput> inputs = {
        {"an OSC datagram for the remote", [](CTestEngine& e) { return e.GetOscRemote()->GetItem(0)->GetItem(0u); },
         [&remote_address](CTestEngine& e) {
             const std::string datagram = OscMessage(remote_address(e), "f", OscFloat(1.0f));
             e.GetOscManager()->HandleIncommingOsc(reinterpret_cast<const unsigned char*>(datagram.data()),
                                                   static_cast<unsigned>(datagram.size()), CIpAddress("127.0.0.1:1"));
         }},
        {"an OSC message for the remote", [](CTestEngine& e) { return e.GetOscRemote()->GetItem(0)->GetItem(0u); },
         [&remote_address](CTestEngine& e) {
             e.GetOscManager()->AddToIncomingData(
                 COscItem(CTime(), CIpAddress("127.0.0.1:1"), remote_address(e), 0, CArg(1.0f)));
         }},
        {"a datagram for a map's list",
         [](CTestEngine& e) {
             CAction* action = e.GetActionManager()->GetMidiMapLists().Add(0, asUdp)->Add();
             CActionTrigger trigger(attString, afChange);
             trigger.SetValue(CArg(std::string("go")));
             action->SetTrigger(trigger);
             return action;
         },
         [](CTestEngine& e) {
             e.GetUdpManager()->AddToIncomingData(CUdpMessage(CTime(), CIpAddress("127.0.0.1:1"), "go"));
         }},
        {"a MIDI message for a map's list",
         [&note](CTestEngine& e) {
             CBaseMidiDevice names;
             names.SetInput("Fake In");
             e.GetOptions()->SetMidiDevice(0, names);
             e.GetMidiManager()->Refresh();
             CAction* action = e.GetActionManager()->GetMidiMapLists().Add(0, asMidi)->Add();
             CActionTrigger trigger;
             trigger = note;
             trigger.SetFlank(afChange);
             action->SetTrigger(trigger);
             return action;
         },
         // Note On, channel 1, key 60, velocity 1.
         [](CTestEngine&) { CFakeMidiBackend::Script(0, {0x013C90}); }},
    };
    CMidiBackend::SetFactory(&CFakeMidiBackend::Create);
    for (const SInput& input : inputs) {
        SCOPED_TRACE(input.what);
        CFakeMidiBackend::Reset({{.name = "Fake In", .input = true}});
        CTestEngine engine;
        int64_t ran_at = -1;
        AddTestTask(input.listen(engine))->m_on_event = [this, &ran_at](const CArg&, unsigned) {
            ran_at = ran_at < 0 ? m_time->Now() : ran_at;
        };
        Run(engine, 30);
        // A wake left from the start would end the first rest whatever came.
        engine.Rest(0);

        CSchedular schedular = m_time->Make();
        int64_t sent_at = -1;
        const auto send = [&] {
            if (sent_at < 0) {
                sent_at = m_time->Now();
                input.send(engine);
            }
        };
        // The input comes during the first rest, or after the first cycle
        // when there is none; a rest no one ends lasts all it asked.
        schedular.SetRest([&](uint32_t ms) {
            send();
            m_time->Advance(engine.Rest(ms) ? 0 : ms);
        });
        float save_timer = 0.0f;
        for (unsigned cycle = 0; cycle < 10 && ran_at < 0; ++cycle) {
            engine.Cycle(schedular, save_timer);
            send();
        }
        ASSERT_GE(ran_at, 0);
        EXPECT_LE(ran_at - sent_at, 25);
    }
    CMidiBackend::SetFactory(nullptr);
    CFakeMidiBackend::Reset();
}

} // namespace engine_thread_test
