#pragma once

#include "app/App.h"
#include "base/OrvelImage.h"
#include "base/Point.h"
#include "base/Rect.h"
#include "base/Time.h"
#include "engine/device/CoreTypes.h"
#include "gui/toolkit/ScreenPaint.h"
#include "shell/FrameWaiter.h"

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class CArea2;
class CAudioOutManager;
class CEngine;
class CFontManager;
class CProxyLantara;
class CSchedular2;
class CTexture;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;
union SDL_Event;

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
// environment, then SDL, the frame pacer, the display-device kind, the
// language manager, the UI sound player, the engine, the fonts, the window
// and its renderer, the root of the GUI-side mirror tree and the root screen
// area, and checks for an update last; each frame carries the engine's
// reports to the mirrors, dispatches SDL's events, lets the areas tick and
// repaints what is invalid, until a quit is accepted.
class CApp2 : public CApp {
public:
    // The device name chooses the display-device kind of the remote variant
    // only; the program passes an empty one.
    CApp2(const CVersion& version, int argc, char** argv, const std::string& device);
    // The same with a platform layer of the caller's making.
    CApp2(const CVersion& version, int argc, char** argv, const std::string& device,
          const TPlatformFactory& makePlatform);
    // Deletes the root area, the screen texture, the renderer and the
    // window, then the engine (its thread ends and its last cycle saves what
    // is modified), the mirror root and the sound player, and shuts SDL down
    // before the pacer and the environment go. The engine still runs actions
    // that play sounds and reach SDL until it is deleted. SDL's signal
    // handlers, which turn Ctrl-C and termination into quit events, stay
    // until SDL is shut down; the program ignores both signals from the end
    // of its loop on.
    ~CApp2() override;
    CApp2(const CApp2&) = delete;
    CApp2& operator=(const CApp2&) = delete;

    // SDL's platform, processor count and display modes, then the
    // environment's folders and addresses.
    void PrintLogInfo() override;

    // False when start-up found no renderer: the program then shuts down
    // without a loop and ends with exit code 1.
    bool GetStarted() const { return m_started; }
    // The frame loop; returns after the frame in which a quit was accepted,
    // at once without a renderer.
    void Loop();
    // Dispatches every queued SDL event; a quit that no area vetoes sets the
    // quit flag, and the events behind it wait for the next frame.
    void PollEvents();
    bool GetQuit() const { return m_quit; }
    // One pass of the loop; the first makes the screen image and texture.
    // Loop calls it; benchmarks drive it one frame at a time.
    void Frame();
    // Benchmarks: a pacer of their own, one that does not sleep.
    void ReplacePacer(std::unique_ptr<CSchedular2> pacer);

    // Set by tests and benchmarks only: told every step of start-up, frame
    // and shutdown.
    static void (*i_trace)(const char* step);
    // Starts SDL's networking; tests put a failing one in its place.
    static int (*i_net_init)();

    static CVersion GetUpdateVersion() { return i_update_version; }
    static std::string GetUpdateUrl() { return i_update_url; }

    // The one engine root; null before it exists and after it is deleted.
    // Written before the engine thread starts and cleared after it ended, so
    // that the engine thread may read it without a lock.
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

    // The fonts of the process, installed as the font manager of the engine
    // thread's text patterns; listed once the engine exists.
    static CFontManager i_font_man;

    // Set from the engine thread; the frame loop rebuilds the window when it
    // finds it set.
    static std::atomic<bool> i_restart_screen_resolution;
    static void RestartScreenResolution() {
        i_restart_screen_resolution = true;
        WakeFrame();
    }
    // Any thread: an idle frame loop wakes for work that came from outside
    // it (the engine's reports, a pushed event, a flag set for it).
    // On a window system the loop rests in SDL's wait, which an event ends:
    // one is pushed for a wake-up that finds it there.
    static void WakeFrame(bool event = false);
    // The event type that ends that wait; the dispatch knows no handler of
    // it. Written at start-up, before the event filter is set.
    static uint32_t i_wake_event;
    // A new window size for the frame loop to apply after its event dispatch.
    static void RestartScreenResolution(unsigned width, unsigned height);
    static bool i_resize_screen_resolution;
    // In the background: the clocks and events go on, area timers and paint stop.
    static std::atomic<bool> i_suspended;
    // A full repaint is wanted in this frame; cleared at the end of every frame.
    static bool i_repaint_screen;
    // Local time of the last touch action; the start-up's time at first.
    static CTime i_time_last_action;
    // Logged at shutdown; nothing advances it.
    static uint32_t i_debug_counter;

    // --- window, renderer and screen resolution ---

    // The window's size in pixels as SDL reported it.
    struct SScreenResolution {
        uint32_t width = 800;
        uint32_t height = 600;
    };
    static SDL_Window* i_window;
    static SScreenResolution i_screen_resolution;
    // Width and height of the display mode read at start; (0, 0) when SDL
    // cannot tell.
    static CPoint i_display_mode;
    // The root screen area, a CAreaMain; owned.
    static CArea2* i_area;

    // Reads the display mode of display 0, or for the programmer variant
    // on several displays the largest of the first displays' modes.
    static void GetDisplayMode();
    // The window size and flags of the variant, the operating system, the
    // display-device kind and the screen-size option.
    static void GetResolution(int& width, int& height, int& flags);
    static void GetDeviceResolution(int& width, int& height, int& flags);
    static void GetLantaraProResolution(int& width, int& height, int& flags);
    static void GetLantaraResolution(int& width, int& height, int& flags);
    static void GetBuilderResolution(int& width, int& height);
    static void GetManagerResolution(int& width, int& height);
    static void GetPossetResolution(int& width, int& height);
    static void GetIosResolution(int& width, int& height, int& flags);
    static void GetAndroidResolution(int& width, int& height, int& flags);
    static void GetResizeableResolution(int& width, int& height, int& flags);
    // The window, its title and icon, and a hardware renderer or else a
    // software one. False, with the line logged, when no renderer exists.
    static bool CreateSDLWindow(int width, int height, int flags);
    // How the renderer's window shows parts of its buffer without a swap
    // (Mesa's GLX copies a part of the back buffer to the window and keeps
    // the buffer); empty where it cannot.
    static std::function<void(const std::vector<CRect>& parts, int height)> GetShowParts();
    static void DestroySDLWindow();
    static std::string ApplicationToTitle(TApplication application);
    static void SetResizable(int flags);
    static CPoint GetWindowSize();
    static void SetWindowTitle(const std::string& title);
    // The frame loop's resize step: for a resizable window the image, the
    // root area and the display mode follow the new size.
    static void ResizeScreen(int width, int height, COrvelImage& image);

    // --- display-device kinds ---

    static std::string iDeviceToString(TiDevice device);
    // Case-insensitive; 11 when no kind from 0 to 10 has that name.
    static TiDevice StringToiDevice(const std::string& name);
    static bool DetermineRetina(TiDevice device);
    // Sets i_idevice and CApp::i_retina for the platform's operating system.
    static void DetermineDevice(const std::string& device);
    static void DetermineDeviceOnIos();
    static void DetermineDeviceOnAndroid(const std::string& device);
    // The skin image file of the name for the kind in force.
    static std::filesystem::path AppendDeviceAndPng(const std::string& name);

    // --- platform pass-throughs ---

    static void OpenUrl(const std::string& url);
    static void OpenFolder();
    static void OpenFolder(const std::string& name);
    static void OpenFolderCommon(const std::string& name);
    static void OpenFolderResources(const std::string& name);
    static void ImportFile();
    static void ImportFile(const std::string& name);
    static void ExportFile(const std::string& name);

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
    // The first mouse position after DragStart; (0, 0) until then.
    static CPoint i_drag_origin;
    static bool i_drag_active;
    static CArea2* GetDragSource() { return i_drag_source; }
    static bool GetDragIsActive() { return i_drag_active; }
    // Held keys, kept by the event loop; losing the keyboard focus clears them.
    static bool i_shift;
    static bool i_ctrl;
    static bool i_alt;
    static bool GetShift() { return i_shift; }
    static bool GetCtrl() { return i_ctrl; }
    static bool GetAlt() { return i_alt; }

    // --- input events ---

    // Dispatches every queued event to i_area (and first to i_keyboard for
    // presses and releases); stops at a quit, whose answer goes to quit.
    // Wheel events act at lastMouse, which mouse motions update.
    static void DispatchEvents(CPoint& lastMouse, bool& quit);
    // When the event happened, in milliseconds of a monotonic clock: the
    // stamp SDL gave it when it was queued, so that a slow frame between
    // the two clicks of a double click does not split them.
    static uint64_t (*i_event_ticks)(const SDL_Event& event);
    // Release times and places of the last click and the last finger lift.
    // A gap is taken unsigned from the stored time, so the -1 at start and
    // the 0 stored after a double make the next one single.
    static int64_t i_previous_double_click_ticks;
    static int64_t i_maximum_double_click_ticks;
    static CPoint i_previous_double_click_point;
    static int64_t i_previous_double_tap_ticks;
    static int64_t i_maximum_double_tap_ticks;
    static CPoint i_previous_double_tap_point;
    // Records this release; true when it ends a double click (within the
    // gap and at most 19 pixels away) or a double tap (99 pixels).
    static bool IsDoubleClick(const CPoint& point, uint64_t at);
    // The X server's time and button of the X release that a window-system
    // event carries; false for any other event and off X11.
    static bool ServerRelease(const SDL_Event& event, uint64_t& milliseconds, unsigned& button);
    static bool IsDoubleTap(const CPoint& point, uint64_t at);
    // Key code to character code: Shift by the US layout, Caps Lock for
    // letters, keypad keys to their characters; other keys unchanged.
    static int ConvertCasing(int key, bool shift, bool capsLock, bool numLock);
    // A keypad key to its unshifted character; keys below 256 count as
    // converted unchanged, other keys leave converted false.
    static void ConvertNumpad(int& key, bool numLock, bool& converted);
    // Posts the user event of a Ctrl (or GUI) shortcut letter and sets handled.
    static void ParseShortcuts(int key, int modifiers, bool& handled);
    // A normalised touch position in pixels of the display mode (the
    // window's when resizable).
    static CPoint ConvertTouchToMousePoint(float x, float y);
    static CPoint ConvertTouchToMousePointForRemote(float x, float y);
    // Text input stays on once started.
    static void StopTextInput() {}
    static bool IsTextInputActive();
    static void SetKeyboardPosition(unsigned x, unsigned y);
    // While on, touches only refresh the time of the last action.
    static bool i_sleep_mode;
    static void SetSleepMode(bool on);
    static bool GetSleepMode() { return i_sleep_mode; }
    static CTime GetTimeLastAction() { return i_time_last_action; }
    // The background and foreground changes; any thread.
    static void Suspend();
    static void Continue();
    // Follows the background and foreground changes as events are queued;
    // keeps every event (returns 1).
    static int EventFilter(SDL_Event& event);

private:
    // Frees the engine's storage after its destructor: it was made in place
    // so that CApp2::i_engine points at it before its thread starts.
    struct SEngineDelete {
        void operator()(CEngine* engine) const;
    };

    void Init(int argc, char** argv, const std::string& device);
    // Start-up steps 10 and 15 to 17: engine, window, mirror root, root area.
    void CreateEngine(int argc, char** argv);
    bool CreateWindowAndRenderer();
    void CreateRootArea();
    // The settings' switch, read while the engine thread runs.
    bool UpdateCheckWanted() const;
    // The steps of a frame.
    void RestartWindow();
    void ApplyResize();
    void Repaint();
    // The screen image and its texture at the window size, and the
    // hardware path's kept picture.
    void MakeScreen();
    void MakeKept();
    // Whether the loop may rest after this frame: the driver brings no input
    // of its own, and the frame left nothing to do that the next would.
    bool MayRest(bool repainted) const;
    // The rest of the pacer: until a wake-up after the frame's start.
    uint32_t RestFrame(uint32_t ms);

    static CFrameWaiter i_frame_waiter;
    // Set while the loop rests in SDL's wait; any thread clears it.
    static std::atomic<bool> i_sdl_waiting;

    std::unique_ptr<CSchedular2> m_pacer;
    std::unique_ptr<CEngine, SEngineDelete> m_engine;
    // Made after the engine, deleted after it: the engine hands it its
    // reports until it is told otherwise.
    std::unique_ptr<CProxyLantara> m_proxy;
    // The software path's target: the screen image as a texture.
    std::unique_ptr<CTexture> m_screen;
    // The hardware path's picture, kept between frames so that a frame
    // draws only what changed: in the window's buffer where a present
    // leaves it there, or else in a texture of m_kept_texture's.
    CScreenPaint::SKeptPicture m_kept;
    std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)> m_kept_texture{nullptr, nullptr};
    // Whether there is a kept picture; without one every repaint draws all.
    bool m_kept_made = false;
    // The kept picture holds nothing yet: the next repaint draws all of it.
    bool m_kept_fresh = false;
    bool m_sdl = false;
    bool m_sdl_net = false;
    bool m_started = false;
    // Position of the last mouse motion; wheel events use it.
    CPoint m_last_mouse;
    // Set by the quit handling of PollEvents; ends the frame loop.
    bool m_quit = false;
    // The areas' paint count at the last frame that found nothing to paint.
    uint64_t m_painted_generation = 0;
    // The driver's events all arrive through the queue (no window system
    // reads input meanwhile), so a wake-up by the event filter sees each one.
    bool m_rests = false;
    // A window system's input is read by SDL's wait for events, which the
    // rest then is: the event filter sees each event as it is read.
    bool m_rests_in_sdl = false;
    // The wake-ups counted when the frame started; a later one ends the rest.
    uint64_t m_wake_mark = 0;
    // The event wake-ups counted at the last frame's start; a frame that
    // finds more does not rest, so that the next finds the events queued.
    uint64_t m_event_mark = 0;
    bool m_events_woke = false;
    // Milliseconds the loop rested since the last frame: the clocks of the
    // logger, sounds and mirrors are owed them.
    uint32_t m_rested_ms = 0;
};
