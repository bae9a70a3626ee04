#include "shell/App2.h"

#include "app/LanguageManager.h"
#include "app/Logger.h"
#include "base/DateAndTime.h"
#include "engine/core/Engine.h"
#include "engine/core/Options.h"
#include "gui/toolkit/AudioOutManager.h"
#include "gui/toolkit/FontManager.h"
#include "proxy/ProxyLantara.h"
#include "shell/Schedular2.h"

#include <SDL.h>
#include <SDL_net.h>

#include <cstdio>

CAudioOutManager* CApp2::i_audio_man = nullptr;
std::atomic<bool> CApp2::i_restart_screen_resolution{false};
CEngine* CApp2::i_engine = nullptr;
CProxyLantara* CApp2::i_proxy = nullptr;
CFontManager CApp2::i_font_man;
bool CApp2::i_repaint_screen = false;
CTime CApp2::i_time_last_action;
uint32_t CApp2::i_debug_counter = 0;

namespace {

constexpr float c_app2_frame_rate = 25.0f;

} // namespace

CApp2::CApp2(const CVersion& version, int argc, char** argv, const std::string& device)
    : CApp(version, argc, argv) {
    Init(argc, argv, device);
}

CApp2::CApp2(const CVersion& version, int argc, char** argv, const std::string& device,
             const TPlatformFactory& makePlatform)
    : CApp(version, argc, argv, makePlatform) {
    Init(argc, argv, device);
}

void CApp2::Init(int argc, char** argv, const std::string& /*device*/) {
    m_sdl = SDL_Init(SDL_INIT_VIDEO) >= 0;
    if (!m_sdl) {
        std::printf("ERROR SDL_Init: %s\n", SDL_GetError());
        // Without the event queue a quit, Ctrl-C included, would never reach
        // the frame loop, and the show would not be saved.
        m_sdl = SDL_Init(SDL_INIT_EVENTS) >= 0;
    }
    m_sdl_net = SDLNet_Init() == 0;
    if (!m_sdl_net) {
        std::printf("ERROR SDLNet_Init\n");
    }
    std::fflush(stdout);
    UpdateIpAddress();
    PrintLogInfo();
    m_pacer = std::make_unique<CSchedular2>(c_app2_frame_rate);
    // The display mode and the display-device kind come with the window.
    i_language_man = new CLanguageManager(IsSandbox());
    i_audio_man = new CAudioOutManager(true);
    i_audio_man->Load();
    m_engine = std::make_unique<CEngine>(argc, argv);
    i_engine = m_engine.get();
    CDateAndTime now;
    if (ReadClock(now)) {
        i_time_last_action = now.GetTime();
    }
    i_language_man->SetManagers(m_engine.get());
    i_font_man.Load();
    DetermineMonitorSize(i_monitor_width, i_monitor_height);
    // The window and the renderer are made here, once they exist.
    m_proxy = std::make_unique<CProxyLantara>(m_engine.get());
    i_proxy = m_proxy.get();
    m_engine->SetProxy(m_proxy.get());
    // The root screen area and the event filter follow the mirror root here.
    if (UpdateCheckWanted()) {
        CheckForUpdate();
    } else {
        Log("App", "Update check switched off", 2);
    }
}

// The user's switch in the settings: a check that the user turned off never
// asks the update server.
bool CApp2::UpdateCheckWanted() const {
    const COptions* options = m_engine != nullptr ? m_engine->GetOptions() : nullptr;
    return options == nullptr || options->GetCheckUpdates();
}

CApp2::~CApp2() {
    char text[64];
    std::snprintf(text, sizeof(text), "debug counter = %u", i_debug_counter);
    Log("App", text, 1);
    // The root screen area, the renderer and the window go here, once they exist.
    i_engine = nullptr;
    // The engine goes first: its thread switches the sound player, and
    // its last saves run while SDL still catches signals.
    if (m_engine != nullptr) {
        m_engine->SetProxy(nullptr);
    }
    m_engine.reset();
    i_proxy = nullptr;
    m_proxy.reset();
    delete i_audio_man;
    i_audio_man = nullptr;
    if (m_sdl_net) {
        SDLNet_Quit();
    }
    if (m_sdl) {
        SDL_Quit();
    }
    m_pacer.reset();
}

void CApp2::PrintLogInfo() {
    Log("App", std::string("Platform: ") + SDL_GetPlatform(), 1);
    char text[128];
    std::snprintf(text, sizeof(text), "Number of logical CPU cores: %d", SDL_GetCPUCount());
    Log("App", text, 1);
    const int displays = SDL_GetNumVideoDisplays();
    for (int i = 0; i < displays; ++i) {
        SDL_Rect bounds{};
        SDL_GetDisplayBounds(i, &bounds);
        const int modes = SDL_GetNumDisplayModes(i);
        for (int m = 0; m < modes; ++m) {
            SDL_DisplayMode mode{};
            if (SDL_GetDisplayMode(i, m, &mode) == 0) {
                std::snprintf(text, sizeof(text), "Display #%d (%dx%d) offers mode #%d (%dx%d).", i, bounds.w,
                              bounds.h, m, mode.w, mode.h);
                Log("App", text, 1);
            }
        }
    }
    CApp::PrintLogInfo();
}

void CApp2::Loop() {
    // The screen image and its texture are sized here, once the window exists.
    while (!m_quit) {
        m_pacer->Pre();
        // A requested rebuild of window, renderer and root area comes here.
        const float delta = m_pacer->GetDelta();
        if (m_engine != nullptr) {
            m_engine->OnClockUi(delta);
        }
        if (m_proxy != nullptr) {
            m_proxy->OnClock(delta);
        }
        if (i_logger) {
            i_logger->OnClock(delta);
        }
        PollEvents();
        // The window's resize, the root area's timer and the repaint come here.
        i_repaint_screen = false;
        m_pacer->Post();
    }
}

void CApp2::PollEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event) == 1) {
        if (event.type == SDL_QUIT) {
            // No root area can cancel it yet.
            m_quit = true;
            SDL_FlushEvent(SDL_QUIT);
            return;
        }
        // Every other event is for the root area, which does not exist yet.
    }
}

void CApp2::ExitApplication() {
    SDL_Event event{};
    event.type = SDL_QUIT;
    SDL_PushEvent(&event);
}

void CApp2::Play(const std::string& name, bool flag) {
    if (i_audio_man != nullptr) {
        i_audio_man->Play(name, flag);
    }
}

TOem CApp2::GetOemApplication() {
    switch (i_application) {
    case apDuriraroz:
    case apKManager:
    case apVevevazuvUva:
        return omOem;
    case apNManager:
        return omNorvane;
    default:
        return omMaker;
    }
}
