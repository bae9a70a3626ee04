#include "engine/core/Engine.h"

#include "app/App.h"
#include "app/LanguageManager.h"
#include "app/Logger.h"
#include "base/WeekdayAndTime.h"
#include "engine/action/ActionManager.h"
#include "engine/action/AstronomicClock.h"
#include "engine/action/OscRemote.h"
#include "engine/common/ActionTrigger.h"
#include "engine/common/Options.h"
#include "engine/core/FileManager.h"
#include "engine/core/Schedular.h"
#include "engine/cue/CueManager.h"
#include "engine/cue/PlaybackManager.h"
#include "engine/dashboard/DashboardBank.h"
#include "engine/dashboard/DashboardDisplay.h"
#include "engine/dashboard/DashboardFixture.h"
#include "engine/dashboard/DashboardGroup.h"
#include "engine/dashboard/DashboardPalette.h"
#include "engine/dashboard/DashboardPlaybackButtonGrid.h"
#include "engine/dashboard/DashboardPlaybackFaderGrid.h"
#include "engine/dashboard/DashboardProgrammer.h"
#include "engine/dashboard/DashboardSelection.h"
#include "engine/dashboard/DashboardTempo.h"
#include "engine/device/CoreManager.h"
#include "engine/device/Dumper.h"
#include "engine/fixture/BeatSynthesiser.h"
#include "engine/fixture/FixtureManager.h"
#include "engine/input/AudioInManager.h"
#include "engine/input/MidiManager.h"
#include "engine/input/TimecodeManager.h"
#include "engine/matrix/Matrix.h"
#include "engine/network/ArtNetManager.h"
#include "engine/network/OscManager.h"
#include "engine/network/UdpManager.h"
#include "engine/network/sAcnManager.h"
#include "engine/personality/ColourManager.h"
#include "engine/personality/GoboManager.h"
#include "engine/personality/PersManager.h"
#include "engine/programmer/GroupManager.h"
#include "engine/programmer/Programmer.h"
#include "engine/universe/UniverseManager.h"

#include <SDL.h>

#include <cstdio>
#include <string>

namespace {

const char* const c_engine_thread_source = "EngineThread";
// Seconds between two saves, and between two pairs of clock events.
constexpr float c_engine_save_interval = 10.0f;
constexpr float c_engine_clock_interval = 0.5f;
// Cycles an empty engine sleeps through at most: input that does not wake it
// waits for them.
constexpr unsigned c_engine_rest_cycles = 3;

} // namespace

CEngine::CEngine(int /*argc*/, char** /*argv*/) : CEngine() {
    m_thread = SDL_CreateThread(&CEngine::ThreadHandler, "EngineThread", this);
    if (m_thread == nullptr) {
        CApp::Log(c_engine_thread_source, std::string("ERROR SDL_CreateThread: ") + SDL_GetError(), 1);
    }
}

int CEngine::ThreadHandler(void* data) {
    if (data != nullptr) {
        static_cast<CEngine*>(data)->Execute();
    }
    return 0;
}

void CEngine::WakeForInput() {
    m_rest.Wake();
}

void CEngine::StopThread() {
    // Traced before the flag is raised: the thread may trace its shutdown as
    // soon as it sees the flag.
    if (m_thread != nullptr) {
        Trace("join EngineThread");
    }
    m_stop = true;
    m_rest.Wake();
    if (m_thread != nullptr) {
        SDL_WaitThread(m_thread, nullptr);
        m_thread = nullptr;
    }
}

void CEngine::Execute() {
    // Destroyed last: it logs the average rate once the shutdown is done.
    CSchedular schedular(static_cast<float>(g_hertz_engine));
    schedular.SetRest([this](uint32_t miliseconds) { Rest(miliseconds); });
    StartUp();
    float save_timer = 0.0f;
    while (!m_stop) {
        Cycle(schedular, save_timer);
    }
    ShutDown();
}

// The parts are reached through their pointers, not the getters: a stop
// requested during the loading leaves the getters answering null.
void CEngine::StartUp() {
    if (CLanguageManager* languages = CApp::GetLanguageManager(); languages != nullptr && m_Options != nullptr) {
        Trace("select Language");
        languages->SetSelected(m_Options->GetLanguage());
    }
    if (m_ColourManager != nullptr) {
        Trace("load ColourManager");
        m_ColourManager->Load();
    }
    if (m_GoboManager != nullptr) {
        Trace("load GoboManager");
        m_GoboManager->Load();
    }
    if (m_PersManager != nullptr) {
        Trace("load PersManager");
        m_PersManager->Load();
    }
    if (m_FileManager != nullptr && m_Options != nullptr) {
        Trace("load FileManager");
        // Silent; the show arrives in stages from the file manager's clock.
        m_FileManager->Load(m_Options->GetLastSaved(), true);
    }
}

template <class TPart> void CEngine::ClockPart(const std::unique_ptr<TPart>& part, const char* name, float delta) {
    if (part == nullptr) {
        return;
    }
    // An idle part is not even called: its code and most of its data stay
    // out of the cache, which is most of what an idle cycle costs.
    if constexpr (requires(const TPart& each) { each.NeedsClock(); }) {
        if (!part->NeedsClock()) {
            return;
        }
        ++m_clocked_for_work;
    }
    TraceClock(name, delta);
    part->OnClock(delta);
}

void CEngine::Cycle(CSchedular& schedular, float& save_timer) {
    schedular.Pre();
    Trace("cycle Pre");
    // The clock events carry this instant even when the GUI refreshes the
    // process clock meanwhile.
    m_cycle_instant = schedular.GetCycleStart();
    m_clocked_for_work = 0;
    const uint32_t macros = m_macros.load(std::memory_order_relaxed);
    for (unsigned late = schedular.GetLate(); late > 0; --late) {
        Trace("cycle Late");
        RunCycle(save_timer, false);
    }
    RunCycle(save_timer, true);
    if (CanRest(macros)) {
        schedular.RestNext(CountRestCycles());
    }
    Trace("cycle Post");
    schedular.Post();
}

void CEngine::RunCycle(float& save_timer, bool take_commands) {
    const float nominal = static_cast<float>(g_delta_time_engine);
    // The cycle's reports gather without the queue lock and go to the GUI
    // together at its end.
    m_staging_thread.store(std::this_thread::get_id(), std::memory_order_relaxed);
    if (take_commands) {
        Trace("cycle GetCommands");
        RefreshDeferred();
        GetCommands();
    }

    // Personality files read in the background are taken over here, on the
    // engine thread, soon after their loader finished.
    if (m_PersManager != nullptr && m_PersManager->NeedsClock()) {
        Trace("clock PersManager");
        m_PersManager->OnClock();
    }

    // While a playback is recorded into a device, each cycle advances the
    // show by exactly one recorded frame.
    float delta = nominal;
    if (m_Dumper != nullptr && m_Dumper->GetActive() && m_Dumper->GetSampleRate() > 0) {
        delta = static_cast<float>(1.0 / m_Dumper->GetSampleRate());
    }

    TraceClock("ClockActions", nominal);
    CreateClockActions(nominal);
    ClockPart(m_AstronomicClock, "AstronomicClock", nominal);
    ClockPart(m_MidiManager, "MidiManager", nominal);
    ClockPart(m_ActionManager, "ActionManager", nominal);
    ClockPart(m_AudioInManager, "AudioInManager", delta);
    ClockPart(m_BeatSynthesiser, "BeatSynthesiser", delta);
    ClockPart(m_OscRemote, "OscRemote", nominal);
    if (m_CueManager != nullptr) {
        Trace("clock CueManager");
        m_CueManager->SetHasRunThisCycle(false);
    }
    if (m_PlaybackManager != nullptr && m_BeatSynthesiser != nullptr) {
        TraceClock("PlaybackManager", delta);
        m_PlaybackManager->OnClock(delta, m_BeatSynthesiser->GetBreak());
    }
    ClockPart(m_Programmer, "Programmer", nominal);
    if (m_Matrix != nullptr && m_Matrix->NeedsClock()) {
        TraceClock("MatrixBegin", delta);
        m_Matrix->OnClockBegin(delta);
        TraceClock("Matrix", delta);
        m_Matrix->OnClock(delta);
    }
    ClockPart(m_FixtureManager, "FixtureManager", delta);
    ClockPart(m_TimecodeManager, "TimecodeManager", nominal);
    ClockPart(m_OscManager, "OscManager", nominal);
    ClockPart(m_UdpManager, "UdpManager", nominal);
    ClockPart(m_DashboardFixture, "DashboardFixture", nominal);
    ClockPart(m_DashboardGroup, "DashboardGroup", nominal);
    ClockPart(m_DashboardPalette, "DashboardPalette", nominal);
    ClockPart(m_DashboardProgrammer, "DashboardProgrammer", nominal);
    ClockPart(m_DashboardTempo, "DashboardTempo", nominal);
    ClockPart(m_DashboardSelection, "DashboardSelection", nominal);
    ClockPart(m_DashboardDisplay, "DashboardDisplay", nominal);
    ClockPart(m_DashboardBankFader, "DashboardBankFader", nominal);
    ClockPart(m_DashboardBankButton, "DashboardBankButton", nominal);
    ClockPart(m_DashboardPlaybackButtonGrid, "DashboardPlaybackButtonGrid", nominal);
    ClockPart(m_DashboardPlaybackFaderGrid, "DashboardPlaybackFaderGrid", nominal);
    ClockPart(m_UniverseManager, "UniverseManager", nominal);
    ClockPart(m_CoreManager, "CoreManager", nominal);
    ClockPart(m_ArtNetManager, "ArtNetManager", nominal);
    ClockPart(m_sAcnManager, "sAcnManager", nominal);
    ClockPart(m_FileManager, "FileManager", nominal);

    // 400 cycles of 0.025 do not rise above 10 in float: the save runs on the 401st.
    save_timer = static_cast<float>(save_timer + g_delta_time_engine);
    if (save_timer > c_engine_save_interval) {
        if (m_Options != nullptr && m_Options->GetAutoSave() && m_FileManager != nullptr) {
            Trace("save FileManager");
            m_FileManager->SaveIfModified();
        }
        if (m_Options != nullptr) {
            Trace("save Options");
            m_Options->SaveIfModified();
        }
        save_timer = 0.0f;
    }

    FlushStaging();
}

bool CEngine::CanRest(uint32_t macros) const {
    // Commands just taken may have started what the checks below cannot see.
    if (m_clocked_for_work > 0 || m_macros.load(std::memory_order_relaxed) != macros || !m_held.empty()) {
        return false;
    }
    // A show keeps every cycle: its cues, fixtures and playbacks count time
    // with no way to tell that they do not.
    if ((m_FixtureManager != nullptr && m_FixtureManager->GetCountAll() > 0) ||
        (m_CueManager != nullptr && m_CueManager->GetCount() > 0) ||
        (m_CoreManager != nullptr && m_CoreManager->GetCount() > 0)) {
        return false;
    }
    return !(m_Matrix != nullptr && m_Matrix->NeedsClock()) &&
           !(m_PersManager != nullptr && m_PersManager->NeedsClock()) &&
           !(m_Dumper != nullptr && m_Dumper->GetActive());
}

unsigned CEngine::CountRestCycles() const {
    if (m_BeatSynthesiser == nullptr) {
        return c_engine_rest_cycles;
    }
    return m_BeatSynthesiser->CountCyclesWithoutStep(static_cast<float>(g_delta_time_engine), c_engine_rest_cycles);
}

// With the stop flag set the guarded getters answer null, also to what the
// tasks of the shutdown event ask.
void CEngine::ShutDown() {
    // Run once the stop flag is set: what the parts reach through their
    // contexts is now what the getters answer during the shutdown.
    FillContexts();
    CActionTrigger shutdown;
    shutdown.SetType(attShutdown);
    RaiseEvent(asSystem, shutdown, CArg(0.0f));
    // Whatever the automatic saving says.
    if (m_Options != nullptr) {
        Trace("save Options");
        m_Options->SaveIfModified();
    }
    // Edited user personalities, which only the GUI's save wrote otherwise.
    if (m_PersManager != nullptr) {
        Trace("save PersManager");
        m_PersManager->SaveIfModified();
    }
    if (m_FileManager != nullptr) {
        Trace("save FileManager");
        m_FileManager->SaveIfModified();
        // The show is on disk before the program goes on to end.
        m_FileManager->WaitForSave();
    }
    // While every part the fixtures are removed from still exists.
    if (m_FixtureManager != nullptr) {
        Trace("clear fixtures");
        m_FixtureManager->Clear();
    }
}

void CEngine::OnClock(float delta) {
    CreateClockActions(delta);
}

// At most one pair per call: after a long delta the next calls catch up.
void CEngine::CreateClockActions(float delta) {
    m_clock_actions += delta;
    if (!(m_clock_actions > c_engine_clock_interval)) {
        return;
    }
    const CWeekdayAndTime weekday(m_cycle_instant);
    CActionTrigger trigger;
    trigger = m_cycle_instant;
    RaiseEvent(asScheduler, trigger, CArg(m_cycle_instant));
    trigger = weekday;
    RaiseEvent(asScheduler, trigger, CArg(weekday));
    m_clock_actions -= c_engine_clock_interval;
}

void CEngine::RaiseEvent(TActionSource source, CActionTrigger& trigger, const CArg& value) {
    if (i_trace != nullptr) {
        const std::string step = "event " + std::to_string(source) + " " + std::to_string(trigger.GetType()) + " " +
                                 std::to_string(trigger.GetFlank()) + " " + ArgumentToString(value);
        Trace(step.c_str());
    }
    if (m_ActionManager != nullptr) {
        m_ActionManager->OnEvent(source, trigger, value, 0);
    }
}

void CEngine::TraceClock(const char* part, float delta) const {
    if (i_trace != nullptr) {
        char step[96];
        std::snprintf(step, sizeof(step), "clock %s %g", part, static_cast<double>(delta));
        Trace(step);
    }
}
