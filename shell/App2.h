#pragma once

#include "app/App.h"
#include "base/OrvelImage.h"
#include "base/Point.h"
#include "base/Rect.h"
#include "base/Time.h"
#include "device/CoreTypes.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

class CArea2;
class CAudioOutManager;
class CEngine;
class CFontManager;
class CProxyLantara;
class CSchedular2;
struct SDL_Renderer;
struct SDL_Texture;

// The display-device kind; it chooses the suffix of skin image names.
enum TiDevice : int32_t {
    idIPhone3 = 0,
    idIPhone4 = 1,
    idIPhone5 = 2,
    idIPhone6 = 3,
    idIPhone6Plus = 4,
    idPhoneXr5 = 5,
    idPhoneXr6 = 6,
    idPhoneXr7 = 7,
    idIPad = 8,
    idIPadRetina = 9,
    idDesktop = 10,
    idUnknown = 11,
};

// The application shell and the main thread's frame loop. It builds the
// environment, then SDL, the frame pacer, the language manager, the UI sound
// player, the engine, the fonts and the root of the GUI-side mirror tree, and
// checks for an update last; each frame carries the engine's reports to the
// mirrors and dispatches SDL's events until a quit is accepted. The window,
// the renderer and the root screen area have their places in the start-up,
// the frame and the shutdown; they are not built yet.
class CApp2 : public CApp {
public:
    // The device name chooses the display-device kind of the remote variant
    // only; the program passes an empty one.
    CApp2(const CVersion& version, int argc, char** argv, const std::string& device);
    // The same with a platform layer of the caller's making.
    CApp2(const CVersion& version, int argc, char** argv, const std::string& device,
          const TPlatformFactory& makePlatform);
    // Deletes the engine (its thread ends and it saves what is modified),
    // then the mirror root and the sound player, and shuts SDL down before
    // the environment goes. SDL's signal handlers, which turn Ctrl-C and
    // termination into quit events, stay until SDL is shut down; the
    // program ignores both signals from the end of its loop on.
    ~CApp2() override;
    CApp2(const CApp2&) = delete;
    CApp2& operator=(const CApp2&) = delete;

    // SDL's platform, processor count and display modes, then the
    // environment's folders and addresses.
    void PrintLogInfo() override;

    // The frame loop; returns after the frame in which a quit was accepted.
    void Loop();
    // Dispatches every queued SDL event; a quit sets the quit flag and
    // leaves the events behind it for the next frame.
    void PollEvents();
    bool GetQuit() const { return m_quit; }

    static CVersion GetUpdateVersion() { return i_update_version; }
    static std::string GetUpdateUrl() { return i_update_url; }

    // The one engine root; null before it exists and after it is deleted.
    static CEngine* i_engine;
    static CEngine* GetEngine() { return i_engine; }
    // The root of the mirror tree; null before it exists and after it is deleted.
    static CProxyLantara* i_proxy;
    static CProxyLantara* GetProxy() { return i_proxy; }
    // Asks the main loop to quit; any thread.
    static void ExitApplication();
    // The brand family of the running application variant.
    static TOem GetOemApplication();

    // The user-interface sound player, owned; null while there is none.
    static CAudioOutManager* i_audio_man;
    static CAudioOutManager* GetAudioOutManager() { return i_audio_man; }
    // Plays the named sound through the player, when there is one.
    static void Play(const std::string& name, bool flag);

    // The fonts of the process, shared with the engine thread's text
    // patterns; listed once the engine exists.
    static CFontManager i_font_man;

    // Set from the engine thread; the frame loop rebuilds the window when it
    // finds it set.
    static std::atomic<bool> i_restart_screen_resolution;
    static void RestartScreenResolution() { i_restart_screen_resolution = true; }
    // A full repaint is wanted in this frame; cleared at the end of every frame.
    static bool i_repaint_screen;
    // Local time of the last touch action; the start-up's time at first.
    static CTime i_time_last_action;
    // Logged at shutdown; nothing advances it.
    static uint32_t i_debug_counter;

    // --- what the area tree reads of the shell ---

    // The hardware paint path (one cached texture per area) is in use.
    static bool i_accelerated;
    static bool GetAccelerated() { return i_accelerated; }
    // The window was made resizable: popups are repainted with their owners.
    static bool i_resizable;
    static bool IsResizable() { return i_resizable; }
    // The current display mode's size; (0, 0) when SDL cannot tell.
    static CPoint GetMonitorSize();
    // The on-screen keyboard area; null while there is none. Not owned here.
    static CArea2* i_keyboard;
    static bool HasKeyboard() { return i_keyboard != nullptr; }
    // Starts SDL text input; then shows or hides the on-screen keyboard.
    static void ShowKeyboard(bool show);
    static void StartTextInput();
    // The software path's copy of the screen, darkened under a new popup.
    static COrvelImage i_render_cache;
    // Darkens the render cache for the variants that dim behind popups.
    static void DimBackground();
    // The renderer the areas' textures are copied to; null without a window.
    static SDL_Renderer* i_renderer;
    // The whole texture at its own size, its top-left at the point.
    static void PaintRect(const CPoint& point, SDL_Texture* texture);
    static void PaintRect(const CRect& destination, const CRect& source, SDL_Texture* texture);
    // The display-device kind in force; unknown until start-up decides.
    static TiDevice i_idevice;
    // The name with the suffix of the kind's skin images.
    static std::string AppendDevice(const std::string& name);
    // The same for button images.
    static std::string AppendDeviceForButton(const std::string& name);
    // Remembers the area a drag may start from; the drag is active once the
    // pointer left the origin by more than 5 pixels.
    static void DragStart(CArea2* area);
    static CArea2* i_drag_source;
    static CPoint i_drag_origin;
    static bool i_drag_active;
    static CArea2* GetDragSource() { return i_drag_source; }
    // Held keys, kept by the event loop.
    static bool i_shift;
    static bool i_ctrl;
    static bool GetShift() { return i_shift; }
    static bool GetCtrl() { return i_ctrl; }

private:
    void Init(int argc, char** argv, const std::string& device);
    // The settings' switch, read while the engine thread runs.
    bool UpdateCheckWanted() const;

    std::unique_ptr<CSchedular2> m_pacer;
    std::unique_ptr<CEngine> m_engine;
    // Made after the engine, deleted after it: the engine hands it its
    // reports until it is told otherwise.
    std::unique_ptr<CProxyLantara> m_proxy;
    bool m_sdl = false;
    bool m_sdl_net = false;
    // Set by the quit handling of PollEvents; ends the frame loop.
    bool m_quit = false;
};
