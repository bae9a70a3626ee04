#include "shell/App2.h"

#include "app/LanguageManager.h"
#include "engine/core/Engine.h"
#include "gui/toolkit/AudioOutManager.h"
#include "gui/toolkit/FontManager.h"
#include "proxy/ProxyLantara.h"

#include <SDL.h>
#include <SDL_net.h>

CAudioOutManager* CApp2::i_audio_man = nullptr;
std::atomic<bool> CApp2::i_restart_screen_resolution{false};
CEngine* CApp2::i_engine = nullptr;
CFontManager CApp2::i_font_man;

CApp2::CApp2(const CVersion& version, int argc, char** argv) : CApp(version, argc, argv) {
    Init(argc, argv);
}

CApp2::CApp2(const CVersion& version, int argc, char** argv, const TPlatformFactory& makePlatform)
    : CApp(version, argc, argv, makePlatform) {
    Init(argc, argv);
}

CApp2::~CApp2() {
    i_engine = nullptr;
    // The mirror root goes after the engine, which must no longer reach it.
    if (m_engine != nullptr) {
        m_engine->SetProxy(nullptr);
    }
    m_engine.reset();
    m_proxy.reset();
    // After the engine, whose thread may still switch the sounds until it ends.
    delete i_audio_man;
    i_audio_man = nullptr;
    if (m_sdl_net) {
        SDLNet_Quit();
    }
    if (m_sdl) {
        SDL_Quit();
    }
}

void CApp2::Init(int argc, char** argv) {
    m_sdl = SDL_Init(SDL_INIT_VIDEO) == 0;
    if (!m_sdl) {
        Log("App", std::string("SDL could not start: ") + SDL_GetError(), 0);
    }
    m_sdl_net = SDLNet_Init() == 0;
    if (!m_sdl_net) {
        Log("App", std::string("SDL_net could not start: ") + SDLNet_GetError(), 0);
    }
    UpdateIpAddress();
    PrintLogInfo();
    i_language_man = new CLanguageManager(IsSandbox());
    i_audio_man = new CAudioOutManager(true);
    i_audio_man->Load();
    m_engine = std::make_unique<CEngine>(argc, argv);
    i_engine = m_engine.get();
    i_font_man.Load();
    i_language_man->SetManagers(m_engine.get());
    DetermineMonitorSize(i_monitor_width, i_monitor_height);
    m_proxy = std::make_unique<CProxyLantara>(m_engine.get());
    m_engine->SetProxy(m_proxy.get());
    CheckForUpdate();
}

void CApp2::ExitApplication() {
    SDL_Event event{};
    event.type = SDL_QUIT;
    SDL_PushEvent(&event);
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
