#include "shell/App2.h"

#include "app/LanguageManager.h"
#include "app/Logger.h"
#include "app/Platform.h"
#include "base/DateAndTime.h"
#include "engine/common/Options.h"
#include "engine/core/Engine.h"
#include "engine/device/Core.h"
#include "engine/fixture/FxAdmin.h"
#include "gui/toolkit/AudioOutManager.h"
#include "gui/toolkit/CursorManager.h"
#include "gui/toolkit/ScreenPaint.h"
#include "gui/toolkit/Texture.h"
#include "gui/toolkit/ToolkitPages.h"
#include "media/FontManager.h"
#include "proxy/ProxyLantara.h"
#include "shell/AreaMain.h"
#include "shell/PlatformLinux.h"
#include "shell/Schedular2.h"
#include "shell/ShellEngineHost.h"
#include "shell/ShellProxyHost.h"
#include "shell/ShellToolkitHost.h"

#include <SDL.h>
#include <SDL_net.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <new>
#include <string>

CAudioOutManager* CApp2::i_audio_man = nullptr;
std::atomic<bool> CApp2::i_restart_screen_resolution{false};
std::atomic<bool> CApp2::i_suspended{false};
CFrameWaiter CApp2::i_frame_waiter;
std::atomic<bool> CApp2::i_sdl_waiting{false};
uint32_t CApp2::i_wake_event = 0;
CEngine* CApp2::i_engine = nullptr;
CProxyLantara* CApp2::i_proxy = nullptr;
CFontManager CApp2::i_font_man;
bool CApp2::i_repaint_screen = false;
CTime CApp2::i_time_last_action;
uint32_t CApp2::i_debug_counter = 0;
void (*CApp2::i_trace)(const char* step) = nullptr;
int (*CApp2::i_net_init)() = &SDLNet_Init;

namespace {

constexpr float c_app2_frame_rate = 25.0f;

CShellEngineHost g_engine_host;
CShellProxyHost g_proxy_host;

std::unique_ptr<CPlatform> MakeLinuxPlatform(const std::string& programPath, TApplication application) {
    return std::make_unique<CPlatformLinux>(programPath, application);
}

void App2Step(const char* step) {
    if (CApp2::i_trace != nullptr) {
        CApp2::i_trace(step);
    }
}

// The program's file name without its last extension: it names the skin.
std::string App2ProgramName(int argc, char** argv) {
    return CApp::ProgramName(argc > 0 && argv != nullptr && argv[0] != nullptr ? argv[0] : "");
}

// Runs on whichever thread queues an event, just before it is queued; it
// also wakes a resting frame loop. The marker every poll of the queue
// pushes for itself is no event, nor is the loop's own wake-up, whose
// waker counted already.
int App2EventFilter(void* /*user*/, SDL_Event* event) {
    if (event->type != SDL_POLLSENTINEL && event->type != CApp2::i_wake_event) {
        CApp2::WakeFrame(true);
    }
    return CApp2::EventFilter(*event);
}

} // namespace

CApp2::CApp2(const CVersion& version, int argc, char** argv, const std::string& device)
    : CApp2(version, argc, argv, device, &MakeLinuxPlatform) {}

CApp2::CApp2(const CVersion& version, int argc, char** argv, const std::string& device,
             const TPlatformFactory& makePlatform)
    : CApp(version, argc, argv, makePlatform) {
    Init(argc, argv, device);
}

void CApp2::SEngineDelete::operator()(CEngine* engine) const {
    engine->~CEngine();
    ::operator delete(engine, std::align_val_t(alignof(CEngine)));
}

void CApp2::Init(int argc, char** argv, const std::string& device) {
    // From here on a crash loses no entry of the log.
    if (i_logger) {
        i_logger->StartWriter();
    }
    CToolkitPages::Load(App2ProgramName(argc, argv));
    CShellToolkitHost::Install();
    m_sdl = SDL_Init(SDL_INIT_VIDEO) >= 0;
    if (!m_sdl) {
        std::printf("ERROR SDL_Init: %s\n", SDL_GetError());
        // Without the event queue a quit, Ctrl-C included, would never reach
        // the frame loop, and the show would not be saved.
        m_sdl = SDL_Init(SDL_INIT_EVENTS) >= 0;
    }
    App2Step("SDL_Init");
    // The X server's times of button releases pair double clicks
    // (App2ServerTime.cpp).
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
    m_sdl_net = i_net_init() == 0;
    if (!m_sdl_net) {
        std::printf("ERROR SDLNet_Init\n");
    }
    std::fflush(stdout);
    App2Step("SDLNet_Init");
    UpdateIpAddress();
    App2Step("addresses");
    PrintLogInfo();
    App2Step("log info");
    m_pacer = std::make_unique<CSchedular2>(c_app2_frame_rate, [this](uint32_t ms) { return RestFrame(ms); });
    App2Step("pacer");
    GetDisplayMode();
    App2Step("display mode");
    DetermineDevice(device);
    Log("CApp", iDeviceToString(i_idevice) + " device detected.", 3);
    App2Step("device");
    i_language_man = new CLanguageManager(IsSandbox());
    App2Step("languages");
    i_audio_man = new CAudioOutManager(true);
    i_audio_man->Load();
    App2Step("sounds");
    // The settings' reset at construction already asks the host.
    CEngineHost::Install(&g_engine_host);
    CProxyHost::Install(&g_proxy_host);
    CreateEngine(argc, argv);
    CFxAdmin::SetBeatSynthesiser(m_engine->GetBeatSynthesiser());
    App2Step("engine");
    CDateAndTime now;
    if (ReadClock(now)) {
        i_time_last_action = now.GetTime();
    }
    App2Step("last action");
    i_language_man->SetHost(m_engine->GetOptions());
    App2Step("language managers");
    CFontManager::Install(&i_font_man);
    i_font_man.Load();
    App2Step("fonts");
    DetermineMonitorSize(i_monitor_width, i_monitor_height);
    App2Step("monitor size");
    if (!CreateWindowAndRenderer()) {
        return;
    }
    App2Step("window");
    // A window system brings input that no filter sees until it is read:
    // there the loop rests in SDL's wait, which reads it.
    const char* driver = SDL_GetCurrentVideoDriver();
    m_rests = driver != nullptr && (std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0);
    if (i_wake_event == 0) {
        const Uint32 registered = SDL_RegisterEvents(1);
        i_wake_event = registered != static_cast<Uint32>(-1) ? registered : 0;
    }
    m_rests_in_sdl = !m_rests && driver != nullptr && i_wake_event != 0;
    m_proxy = std::make_unique<CProxyLantara>(m_engine.get());
    i_proxy = m_proxy.get();
    m_engine->SetProxy(m_proxy.get());
    App2Step("proxy");
    CreateRootArea();
    App2Step("root area");
    SDL_SetEventFilter(&App2EventFilter, this);
    App2Step("event filter");
    if (UpdateCheckWanted()) {
        CheckForUpdate();
    } else {
        Log("App", "Update check switched off", 2);
    }
    App2Step("update check");
    m_started = true;
}

// Made in place so that i_engine is written before the constructor starts
// the engine thread, which reads it: the thread's start orders the write
// before everything the thread does.
void CApp2::CreateEngine(int argc, char** argv) {
    void* memory = ::operator new(sizeof(CEngine), std::align_val_t(alignof(CEngine)));
    i_engine = static_cast<CEngine*>(memory);
    try {
        m_engine.reset(new (memory) CEngine(argc, argv));
    } catch (...) {
        i_engine = nullptr;
        ::operator delete(memory, std::align_val_t(alignof(CEngine)));
        throw;
    }
}

bool CApp2::CreateWindowAndRenderer() {
    int width = 0;
    int height = 0;
    int flags = 0;
    GetResolution(width, height, flags);
    SetResizable(flags);
    return CreateSDLWindow(width, height, flags);
}

void CApp2::CreateRootArea() {
    i_area = new CAreaMain(nullptr, i_screen_resolution.width, i_screen_resolution.height, m_proxy.get());
    i_area->Resize(false);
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
    delete i_area;
    i_area = nullptr;
    App2Step("root area deleted");
    m_kept = CScreenPaint::SKeptPicture();
    m_kept_texture.reset();
    m_screen.reset();
    App2Step("screen texture deleted");
    // SDL frees the pointers it still has when it shuts down; the manager
    // must not free its own a second time later.
    CCursorManager::Instance().reset();
    DestroySDLWindow();
    // The engine goes before the sound player and SDL: until its thread
    // ends it runs actions, SDL timers and the player's switch, and its last
    // cycle saves what is modified.
    if (m_engine != nullptr) {
        m_engine->SetProxy(nullptr);
    }
    CFxAdmin::SetBeatSynthesiser(nullptr);
    m_engine.reset();
    i_engine = nullptr;
    CEngineHost::Install(nullptr);
    App2Step("engine deleted");
    i_proxy = nullptr;
    m_proxy.reset();
    CProxyHost::Install(nullptr);
    App2Step("proxy deleted");
    delete i_audio_man;
    i_audio_man = nullptr;
    App2Step("sounds deleted");
    if (m_sdl_net) {
        SDLNet_Quit();
    }
    App2Step("SDLNet_Quit");
    if (m_sdl) {
        SDL_SetEventFilter(nullptr, nullptr);
        SDL_Quit();
    }
    App2Step("SDL_Quit");
    m_pacer.reset();
    App2Step("pacer deleted");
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
                std::snprintf(text, sizeof(text), "Display #%d (%dx%d) offers mode #%d (%dx%d).", i, bounds.w, bounds.h,
                              m, mode.w, mode.h);
                Log("App", text, 1);
            }
        }
    }
    CApp::PrintLogInfo();
}

void CApp2::MakeScreen() {
    int width = 0;
    int height = 0;
    int flags = 0;
    GetResolution(width, height, flags);
    // A display without a mode gives no size: the window's own stands in.
    if (width <= 0 || height <= 0) {
        width = static_cast<int>(i_screen_resolution.width);
        height = static_cast<int>(i_screen_resolution.height);
    }
    i_render_cache.Resize(static_cast<unsigned short>(width), static_cast<unsigned short>(height), false);
    m_screen = std::make_unique<CTexture>(i_renderer, i_render_cache);
    MakeKept();
}

void CApp2::MakeKept() {
    m_kept = CScreenPaint::SKeptPicture();
    m_kept_texture.reset();
    m_kept_made = false;
    m_kept_fresh = true;
    int width = 0;
    int height = 0;
    if (!i_accelerated || SDL_GetRendererOutputSize(i_renderer, &width, &height) != 0 || width <= 0 || height <= 0) {
        return;
    }
    // The offscreen driver draws into a pixel buffer, which a present does
    // not swap.
    if (const char* driver = SDL_GetCurrentVideoDriver(); driver != nullptr && std::strcmp(driver, "offscreen") == 0) {
        m_kept_made = true;
        return;
    }
    m_kept.show_parts = GetShowParts();
    if (m_kept.show_parts) {
        m_kept_made = true;
        return;
    }
    m_kept_texture = {SDL_CreateTexture(i_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height),
                      &SDL_DestroyTexture};
    m_kept.texture = m_kept_texture.get();
    m_kept_made = m_kept.texture != nullptr;
}

void CApp2::Loop() {
    if (i_renderer == nullptr) {
        return;
    }
    while (!m_quit) {
        Frame();
    }
    m_kept = CScreenPaint::SKeptPicture();
    m_kept_texture.reset();
    m_screen.reset();
}

void CApp2::ReplacePacer(std::unique_ptr<CSchedular2> pacer) {
    if (pacer != nullptr) {
        m_pacer = std::move(pacer);
    }
}

void CApp2::Frame() {
    if (m_screen == nullptr && i_renderer != nullptr) {
        MakeScreen();
    }
    m_pacer->Pre();
    App2Step("pacer pre");
    m_wake_mark = i_frame_waiter.GetWakes();
    const uint64_t events = i_frame_waiter.GetEventWakes();
    m_events_woke = events != m_event_mark;
    m_event_mark = events;
    if (i_restart_screen_resolution.exchange(false)) {
        RestartWindow();
    }
    App2Step("restart check");
    const float delta = m_pacer->GetDelta();
    // The areas had nothing to do while the loop rested; these clocks count time.
    const float clock_delta = delta + static_cast<float>(m_rested_ms) / 1000.0f;
    m_rested_ms = 0;
    if (m_engine != nullptr) {
        m_engine->OnClockUi(delta);
    }
    App2Step("engine clock");
    if (m_proxy != nullptr) {
        m_proxy->OnClock(clock_delta);
    }
    App2Step("proxy clock");
    if (i_logger) {
        i_logger->OnClock(clock_delta);
    }
    App2Step("logger clock");
    PollEvents();
    App2Step("events");
    ApplyResize();
    App2Step("resize");
    bool repainted = false;
    if (i_area != nullptr && !i_suspended) {
        i_area->Timer(delta);
        App2Step("timer");
        // The keyboard lies over the tree but is not part of it. Nothing
        // changed since a frame that found nothing to paint: no walk.
        if (const uint64_t generation = CArea2::GetPaintGeneration(); generation != m_painted_generation) {
            if (i_area->GetInvalidatedRecursive() || (i_keyboard != nullptr && i_keyboard->GetInvalidatedRecursive())) {
                Repaint();
                repainted = true;
                App2Step("repaint");
            } else {
                m_painted_generation = generation;
            }
        }
    }
    if (i_audio_man != nullptr) {
        i_audio_man->OnClock(clock_delta);
    }
    i_repaint_screen = false;
    if (MayRest(repainted)) {
        m_rested_ms += m_pacer->Rest();
    } else {
        m_pacer->Post();
    }
    App2Step("pacer post");
}

// A frame that painted rests only after the next one, which finds nothing
// left: what the paint did may want one more frame.
bool CApp2::MayRest(bool repainted) const {
    if (!(m_rests || m_rests_in_sdl) || m_quit || repainted || m_events_woke || i_area == nullptr ||
        i_restart_screen_resolution || i_resize_screen_resolution) {
        return false;
    }
    return i_suspended || i_area->GetTimersQuiet();
}

uint32_t CApp2::RestFrame(uint32_t ms) {
    if (!m_rests_in_sdl) {
        return i_frame_waiter.WaitPast(m_wake_mark, ms);
    }
    const uint64_t start = SDL_GetTicks64();
    i_sdl_waiting = true;
    // A wake-up before the flag was set is counted; one after it pushes
    // the event that ends the wait. Events stay queued for the next frame.
    if (i_frame_waiter.GetWakes() == m_wake_mark) {
        SDL_WaitEventTimeout(nullptr, static_cast<int>(ms));
    }
    i_sdl_waiting = false;
    return static_cast<uint32_t>(SDL_GetTicks64() - start);
}

void CApp2::WakeFrame(bool event) {
    i_frame_waiter.Wake(event);
    if (i_sdl_waiting.exchange(false)) {
        SDL_Event wake{};
        wake.type = i_wake_event;
        SDL_PushEvent(&wake);
    }
}

// Everything made for the old window goes with it: its textures belong to
// its renderer, and every popup to the old tree.
void CApp2::RestartWindow() {
    delete i_area;
    i_area = nullptr;
    m_kept = CScreenPaint::SKeptPicture();
    m_kept_texture.reset();
    m_screen.reset();
    DestroySDLWindow();
    if (!CreateWindowAndRenderer()) {
        // Nothing to show on: the program ends as after a quit.
        m_quit = true;
        return;
    }
    CreateRootArea();
    static_cast<CAreaMain*>(i_area)->UpdateResolution();
    MakeScreen();
    App2Step("window restarted");
}

void CApp2::ApplyResize() {
    if (!i_resize_screen_resolution) {
        return;
    }
    if (i_resizable) {
        ResizeScreen(static_cast<int>(i_screen_resolution.width), static_cast<int>(i_screen_resolution.height),
                     i_render_cache);
    }
    i_resize_screen_resolution = false;
    if (m_screen != nullptr) {
        m_screen->Resize(i_render_cache.GetWidth(), i_render_cache.GetHeight(), i_renderer);
    }
    if (i_accelerated) {
        MakeKept();
    }
}

void CApp2::Repaint() {
    if (i_accelerated) {
        // A repaint of the whole screen asked for (the window lost what it
        // showed) draws all of the kept picture.
        if (m_kept_made) {
            CScreenPaint::RepaintAccelerated(i_renderer, m_kept, *i_area, i_keyboard, m_kept_fresh || i_repaint_screen);
        } else {
            CScreenPaint::RepaintAccelerated(i_renderer, *i_area, i_keyboard);
        }
        m_kept_fresh = false;
    } else if (m_screen != nullptr) {
        CScreenPaint::RepaintSoftware(i_renderer, *m_screen, *i_area, i_keyboard, i_render_cache);
    }
}

void CApp2::ExitApplication() {
    SDL_Event event{};
    event.type = SDL_QUIT;
    SDL_PushEvent(&event);
}

void CApp2::Play(const std::string& name, bool flag) {
    if (i_trace != nullptr) {
        i_trace(("play " + name).c_str());
    }
    if (i_audio_man != nullptr) {
        i_audio_man->Play(name, flag);
    }
}

TOem CApp2::GetOemApplication() {
    return CCore::GetOemApplication();
}

void CApp2::OpenUrl(const std::string& url) {
    if (i_platform) {
        i_platform->OpenUrl(url);
    }
}

void CApp2::OpenFolder() {
    OpenFolder(std::string());
}

void CApp2::OpenFolder(const std::string& name) {
    if (i_platform) {
        i_platform->OpenFolder(name);
    }
}

void CApp2::OpenFolderCommon(const std::string& name) {
    if (i_platform) {
        i_platform->OpenFolderCommon(name);
    }
}

void CApp2::OpenFolderResources(const std::string& name) {
    if (i_platform) {
        i_platform->OpenFolderResources(name);
    }
}

void CApp2::ImportFile() {
    ImportFile(std::string());
}

void CApp2::ImportFile(const std::string& name) {
    if (i_platform) {
        i_platform->ImportFile(name);
    }
}

void CApp2::ExportFile(const std::string& name) {
    if (i_platform) {
        i_platform->ExportFile(name);
    }
}
