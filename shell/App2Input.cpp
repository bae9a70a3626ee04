// Input events: SDL's queue turned into calls on the area tree, with the
// modifier, click, tap, drag and suspended state that widgets read.
#include "shell/App2.h"

#include "base/DateAndTime.h"
#include "engine/core/Engine.h"
#include "gui/toolkit/Area2.h"
#include "gui/toolkit/CursorManager.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

// App2HoldModifier keeps these three flags in step with the keys, and a loss of focus clears them.
// Key conversion doesn't use them: it reads the modifiers carried by the event itself.
bool CApp2::i_shift = false;
bool CApp2::i_ctrl = false;
bool CApp2::i_alt = false;
namespace {

// The last X release of the three buttons SDL reports by the same numbers,
// until SDL's own release event takes it.
struct SApp2ServerRelease {
    uint64_t milliseconds = 0;
    // 0 means that no release is waiting.
    unsigned button = 0;
};
SApp2ServerRelease g_app2_server_release;

// A waiting release is used up by the next button release that asks for its time, even if the
// button differs, so an old time can't attach itself to a later click. With button 1 waiting, a
// release of button 3 clears it and gets SDL's own timestamp.
uint64_t App2EventTicks(const SDL_Event& event) {
    if (event.type == SDL_MOUSEBUTTONUP && g_app2_server_release.button != 0) {
        const bool same = g_app2_server_release.button == event.button.button;
        g_app2_server_release.button = 0;
        if (same) {
            return g_app2_server_release.milliseconds;
        }
    }
    return event.common.timestamp;
}

} // namespace

// Both click and tap pairing take their time through this pointer, and it is called without a null
// check, so a replacement must be a real function.
uint64_t (*CApp2::i_event_ticks)(const SDL_Event& event) = &App2EventTicks;
int64_t CApp2::i_previous_double_click_ticks = -1;
// In milliseconds; a gap of exactly this length still counts as a pair.
int64_t CApp2::i_maximum_double_click_ticks = 400;
CPoint CApp2::i_previous_double_click_point;
int64_t CApp2::i_previous_double_tap_ticks = -1;
int64_t CApp2::i_maximum_double_tap_ticks = 5000;
CPoint CApp2::i_previous_double_tap_point;
// While set, finger and gesture events don't reach the areas, though they still renew
// i_time_last_action.
bool CApp2::i_sleep_mode = false;

namespace {

// Farther than this from the drag origin the drag is live.
constexpr unsigned c_app2_drag_distance = 5;
// Releases closer than this (CPoint::Distance) may pair up.
constexpr unsigned c_app2_click_distance = 20;
// Taps may lie farther apart than clicks; the limit itself is excluded, so 99 pairs and 100
// doesn't.
constexpr unsigned c_app2_tap_distance = 100;
constexpr unsigned char c_app2_gesture_fingers = 3;

// One keypad key with the character it gives without and with Shift. ConvertCasing uses both
// columns, ConvertNumpad only the plain one.
struct SApp2Keypad {
    int key;
    int plain;
    int shifted;
};

const std::array<SApp2Keypad, 16> c_app2_keypad = {{
    {SDLK_KP_DIVIDE, '/', '?'},
    {SDLK_KP_MULTIPLY, '*', '*'},
    {SDLK_KP_MINUS, '-', '_'},
    {SDLK_KP_PLUS, '+', '+'},
    {SDLK_KP_ENTER, 13, 13},
    {SDLK_KP_1, '1', '!'},
    {SDLK_KP_2, '2', '@'},
    {SDLK_KP_3, '3', '#'},
    {SDLK_KP_4, '4', '$'},
    {SDLK_KP_5, '5', '%'},
    {SDLK_KP_6, '6', '^'},
    {SDLK_KP_7, '7', '&'},
    {SDLK_KP_8, '8', '*'},
    {SDLK_KP_9, '9', '('},
    {SDLK_KP_0, '0', ')'},
    {SDLK_KP_PERIOD, '.', '>'},
}};

// The US layout's shifted characters; letters are handled apart.
const std::array<std::pair<int, int>, 20> c_app2_us_shift = {{
    {'\'', '"'}, {',', '<'}, {'-', '_'}, {'.', '>'}, {'/', '?'},  {'0', ')'}, {'1', '!'},
    {'2', '@'},  {'3', '#'}, {'4', '$'}, {'5', '%'}, {'6', '^'},  {'7', '&'}, {'8', '*'},
    {'9', '('},  {';', ':'}, {'=', '+'}, {'[', '{'}, {'\\', '|'}, {']', '}'},
}};

// A letter pressed with Ctrl or the GUI key, and the user event code to post without and with
// Shift.
struct SApp2Shortcut {
    int letter;
    int code;
    int shifted_code;
};

// Letters are in lower case, as ParseShortcuts looks them up. Z with Shift shares code 9 with Y.
// The codes used here also stand in c_app2_user_codes, which App2OnUser checks before passing a
// code on.
const std::array<SApp2Shortcut, 7> c_app2_shortcuts = {{
    {'a', 10, 10},
    {'c', 5, 5},
    {'s', 13, 13},
    {'v', 6, 6},
    {'x', 4, 4},
    {'y', 9, 9},
    {'z', 8, 9},
}};

// The user event codes that reach the areas.
constexpr std::array<int, 10> c_app2_user_codes = {2, 3, 4, 5, 6, 8, 9, 10, 11, 13};

// Lower case only, which is how SDL's key codes name the letter keys.
bool App2IsLetter(int key) {
    return key >= 'a' && key <= 'z';
}

bool App2Mobile() {
    const TOperatingSystem os = CApp::GetOperatingSystem();
    return os == osIos || os == osAndroid;
}

// The pointer of a touch also arrives as SDL's emulated mouse; only the
// finger events deliver it, so that it acts once.
bool App2IgnoreMouse(Uint32 which) {
    return App2Mobile() || which == SDL_TOUCH_MOUSEID;
}

// If the clock can't be read, the earlier time stays in place.
void App2TouchTime() {
    CDateAndTime now;
    if (CApp::ReadClock(now)) {
        CApp2::i_time_last_action = now.GetTime();
    }
}

// On macOS the left Command key drives i_ctrl just as the Ctrl keys do, so code that reads the
// flag needs no platform case of its own.
void App2HoldModifier(SDL_Keycode key, bool held) {
    if (key == SDLK_LGUI && CApp::GetOperatingSystem() == osMacOs) {
        CApp2::i_ctrl = held;
    }
    if (key == SDLK_LCTRL || key == SDLK_RCTRL) {
        CApp2::i_ctrl = held;
    } else if (key == SDLK_LSHIFT || key == SDLK_RSHIFT) {
        CApp2::i_shift = held;
    } else if (key == SDLK_LALT || key == SDLK_RALT) {
        CApp2::i_alt = held;
    }
}

// The back key is turned into 27, the code of Escape, so areas handle both alike.
int App2ConvertKey(const SDL_Keysym& symbol) {
    if (symbol.sym == SDLK_AC_BACK) {
        return 27;
    }
    return CApp2::ConvertCasing(symbol.sym, (symbol.mod & KMOD_SHIFT) != 0, (symbol.mod & KMOD_CAPS) != 0,
                                (symbol.mod & KMOD_NUM) != 0);
}

// Normalised positions outside 0..1, or not numbers, are held at the edge
// so that the product stays within the screen.
float App2Unit(float value) {
    // The test for NaN has to come first: clamp would pass it through, and converting it to int is
    // undefined.
    return std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
}

CPoint App2TouchPoint(float x, float y) {
    return CApp::i_application == apRemote ? CApp2::ConvertTouchToMousePointForRemote(x, y)
                                           : CApp2::ConvertTouchToMousePoint(x, y);
}

// The keyboard takes positions relative to its own corner: with its top left at (0, 600), the
// point (50, 640) becomes (50, 40). Callers must check i_keyboard for null first.
CPoint App2KeyboardPoint(const CPoint& point) {
    return point - CApp2::i_keyboard->GetTopLeft();
}

// Does nothing without a source, so App2OnButtonUp can call it after each release. The source is
// cleared only after DragDrop has received it; later motion then no longer drives a drag.
void App2EndDrag(const CPoint& point) {
    if (CApp2::i_drag_source == nullptr) {
        return;
    }
    bool handled = false;
    CArea2* source = CApp2::i_drag_source;
    CApp2::i_area->DragDrop(0, point, source, handled);
    CApp2::i_drag_source = nullptr;
    CApp2::i_drag_active = false;
    CCursorManager::Instance()->Set(ptArrow);
}

// A drag goes through three steps on successive motions: the first records the origin, a later one
// farther than the limit makes the drag live, and only the motions after that call DragOver. A
// distance of 5 from the origin isn't enough, 6 is. A default CPoint stands for an origin not yet
// set.
void App2FollowDrag(const CPoint& point) {
    if (CApp2::i_drag_source == nullptr) {
        return;
    }
    if (CApp2::i_drag_active) {
        bool handled = false;
        const TPointerType shape = CApp2::i_area->DragOver(point, CApp2::i_drag_source, handled);
        CCursorManager::Instance()->Set(shape);
    } else if (CApp2::i_drag_origin == CPoint()) {
        CApp2::i_drag_origin = point;
    } else if (point.Distance(CApp2::i_drag_origin) > c_app2_drag_distance) {
        CApp2::i_drag_active = true;
    }
}

// --- one handler per event type; i_area is set when they run ---

void App2OnWindow(const SDL_Event& event, CPoint& /*lastMouse*/) {
    switch (event.window.event) {
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_MOVED:
    case SDL_WINDOWEVENT_MAXIMIZED:
        // The window lost what it showed: everything paints again.
        CApp2::i_repaint_screen = true;
        CApp2::i_area->InvalidateRecursive();
        break;
    case SDL_WINDOWEVENT_RESIZED:
        // The sizes are stored unsigned, where -1 would become 4294967295, so an empty or negative
        // size leaves the present resolution alone.
        if (event.window.data1 <= 0 || event.window.data2 <= 0) {
            break;
        }
        CApp2::i_area->ClosePopup();
        CApp2::i_area->InvalidateRecursive();
        // The new size is only recorded and flagged here; nothing is rebuilt while the event is
        // being handled.
        CApp2::i_resize_screen_resolution = true;
        CApp2::i_repaint_screen = true;
        CApp2::i_screen_resolution.width = static_cast<uint32_t>(event.window.data1);
        CApp2::i_screen_resolution.height = static_cast<uint32_t>(event.window.data2);
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        // Keys released in another window never come back as releases.
        CApp2::i_ctrl = false;
        CApp2::i_shift = false;
        CApp2::i_alt = false;
        break;
    default:
        break;
    }
}

void App2OnKeyDown(const SDL_Event& event, CPoint& /*lastMouse*/) {
    const SDL_Keysym& symbol = event.key.keysym;
    App2HoldModifier(symbol.sym, true);
    bool handled = false;
    // A matching shortcut doesn't stop the key: KeyDown still runs, with handled already true, so
    // the areas can tell that it was taken.
    CApp2::ParseShortcuts(symbol.sym, symbol.mod, handled);
    CApp2::i_area->KeyDown(App2ConvertKey(symbol), handled);
}

void App2OnKeyUp(const SDL_Event& event, CPoint& /*lastMouse*/) {
    const SDL_Keysym& symbol = event.key.keysym;
    App2HoldModifier(symbol.sym, false);
    bool handled = false;
    CApp2::i_area->KeyUp(App2ConvertKey(symbol), handled);
}

void App2OnText(const SDL_Event& event, CPoint& /*lastMouse*/) {
    bool handled = false;
    // SDL delivers text as UTF-8, so one character may take several bytes.
    CApp2::i_area->TextInput(std::string(event.text.text), handled);
}

void App2OnMotion(const SDL_Event& event, CPoint& lastMouse) {
    if (App2IgnoreMouse(event.motion.which)) {
        return;
    }
    const CPoint point(event.motion.x, event.motion.y);
    // Stored before the area check so that the position stays current even without a root area;
    // App2OnWheel uses it as the place of the wheel turn.
    lastMouse = point;
    // This event's row in c_app2_input doesn't ask for an area, so the handler has to check for
    // itself.
    if (CApp2::i_area == nullptr) {
        return;
    }
    CApp2::i_area->MouseMove(0, point);
    App2FollowDrag(point);
    CApp2::i_area->MouseHoover(0, point);
}

void App2OnButtonDown(const SDL_Event& event, CPoint& /*lastMouse*/) {
    if (App2IgnoreMouse(event.button.which)) {
        return;
    }
    const CPoint point(event.button.x, event.button.y);
    const auto button = static_cast<TMouseButton>(event.button.button);
    // The keyboard and the area share one flag: the keyboard goes first, and the area sees whether
    // the press was already taken.
    bool handled = false;
    if (CApp2::i_keyboard != nullptr) {
        CApp2::i_keyboard->MouseDown(0, App2KeyboardPoint(point), button, handled);
    }
    CApp2::i_area->MouseDown(0, point, button, handled);
}

void App2OnButtonUp(const SDL_Event& event, CPoint& /*lastMouse*/) {
    if (App2IgnoreMouse(event.button.which)) {
        return;
    }
    const CPoint point(event.button.x, event.button.y);
    const auto button = static_cast<TMouseButton>(event.button.button);
    bool handled = false;
    if (CApp2::i_keyboard != nullptr) {
        CApp2::i_keyboard->MouseUp(0, App2KeyboardPoint(point), handled);
    }
    CApp2::i_area->MouseUp(0, point, handled);
    // The click is judged afresh, whatever became of the release before it.
    handled = false;
    // IsDoubleClick also stores this release for the next comparison, so it must be called exactly
    // once per release.
    if (CApp2::IsDoubleClick(point, CApp2::i_event_ticks(event))) {
        CApp2::i_area->MouseDblClick(0, point, button, handled);
    } else {
        CApp2::i_area->MouseClick(0, point, button, handled);
    }
    // The drop comes last, so the source of the drag is still set while the release and click
    // handlers run.
    App2EndDrag(point);
}

void App2OnWheel(const SDL_Event& event, CPoint& lastMouse) {
    // With Shift held on macOS, the horizontal amount is passed on in place of the vertical one.
    const bool sideways = CApp2::i_shift && CApp::GetOperatingSystem() == osMacOs;
    bool handled = false;
    CApp2::i_area->MouseWheel(0, lastMouse, sideways ? event.wheel.x : event.wheel.y, handled);
}

// Sleep mode shuts out both kinds of touch. The platform test applies to finger events alone;
// App2OnGesture passes false and so skips it.
bool App2TouchIgnored(bool finger) {
    const TOperatingSystem os = CApp::GetOperatingSystem();
    return CApp2::i_sleep_mode || (finger && os != osLinux && os != osIos && os != osAndroid);
}

// Serves finger down, up and motion. The finger's id goes along with each call, where the mouse
// handlers pass 0, so areas can tell several fingers apart. A single tap brings only MouseDown and
// MouseUp; a second one close enough in time and place adds MouseDblClick.
void App2OnFinger(const SDL_Event& event, CPoint& /*lastMouse*/) {
    if (!App2TouchIgnored(true)) {
        const SDL_TouchFingerEvent& finger = event.tfinger;
        const auto id = static_cast<long>(finger.fingerId);
        const CPoint point = App2TouchPoint(finger.x, finger.y);
        bool handled = false;
        // Motion goes to the area alone: the on-screen keyboard isn't told, and App2FollowDrag
        // isn't called.
        if (event.type == SDL_FINGERMOTION) {
            CApp2::i_area->MouseMove(id, point);
        } else if (event.type == SDL_FINGERDOWN) {
            if (CApp2::i_keyboard != nullptr) {
                CApp2::i_keyboard->MouseDown(id, App2KeyboardPoint(point), mbLeft, handled);
            }
            CApp2::i_area->MouseDown(id, point, mbLeft, handled);
        } else {
            if (CApp2::i_keyboard != nullptr) {
                CApp2::i_keyboard->MouseUp(id, App2KeyboardPoint(point), handled);
            }
            CApp2::i_area->MouseUp(id, point, handled);
            handled = false;
            if (CApp2::IsDoubleTap(point, CApp2::i_event_ticks(event))) {
                if (CApp2::i_keyboard != nullptr) {
                    CApp2::i_keyboard->MouseDblClick(id, App2KeyboardPoint(point), mbLeft, handled);
                }
                CApp2::i_area->MouseDblClick(id, point, mbLeft, handled);
            }
        }
    }
    // Runs for ignored touches too, so a touch during sleep mode still counts as the latest
    // action.
    App2TouchTime();
}

void App2OnGesture(const SDL_Event& event, CPoint& /*lastMouse*/) {
    if (!App2TouchIgnored(false) && event.mgesture.numFingers == c_app2_gesture_fingers) {
        // The gesture's centre arrives as a share of the surface and is scaled to the root area:
        // 0.5 on an area 800 wide gives 400.
        const double x = App2Unit(event.mgesture.x) * static_cast<double>(CApp2::i_area->GetWidth());
        const double y = App2Unit(event.mgesture.y) * static_cast<double>(CApp2::i_area->GetHeight());
        bool handled = false;
        CApp2::i_area->Gesture(CPoint(static_cast<int>(x), static_cast<int>(y)), handled);
    }
    App2TouchTime();
}

void App2OnUser(const SDL_Event& event, CPoint& /*lastMouse*/) {
    // Codes outside the list are dropped without notice; 7, for example, goes no further.
    const int code = event.user.code;
    if (std::find(c_app2_user_codes.begin(), c_app2_user_codes.end(), code) == c_app2_user_codes.end()) {
        return;
    }
    bool handled = false;
    CApp2::i_area->UserEvent(code, handled);
}

void App2OnBackground(const SDL_Event& /*event*/, CPoint& /*lastMouse*/) {
    CApp2::Suspend();
}

void App2OnForeground(const SDL_Event& /*event*/, CPoint& /*lastMouse*/) {
    CApp2::Continue();
}

// The renderer lost its textures: the next frame builds window, renderer
// and root area anew, as a change of resolution does.
void App2OnWindowSystem(const SDL_Event& event, CPoint& /*lastMouse*/) {
    uint64_t milliseconds = 0;
    unsigned button = 0;
    // The wheel's X buttons come as SDL wheel events and SDL numbers the
    // side buttons otherwise: only the first three are the same.
    if (CApp2::ServerRelease(event, milliseconds, button) && button >= SDL_BUTTON_LEFT && button <= SDL_BUTTON_RIGHT) {
        // Only one release is kept: a second one arriving before the first is taken replaces it.
        g_app2_server_release = {milliseconds, button};
    }
}

// Sets a flag and no more, so nothing is torn down while events are still being dispatched. It
// works without a root area.
void App2OnRenderReset(const SDL_Event& /*event*/, CPoint& /*lastMouse*/) {
    CApp2::i_restart_screen_resolution = true;
}

// Ties an SDL event type to its handler. A null handler means that the event is dropped.
struct SApp2InputRow {
    Uint32 type;
    // Dropped while there is no root area.
    bool needs_area;
    void (*handle)(const SDL_Event& event, CPoint& lastMouse);
};

// A handler marked true may use i_area without a check; one marked false must not count on it.
const std::array<SApp2InputRow, 18> c_app2_input = {{
    {SDL_APP_DIDENTERBACKGROUND, false, &App2OnBackground},
    {SDL_APP_DIDENTERFOREGROUND, false, &App2OnForeground},
    {SDL_WINDOWEVENT, true, &App2OnWindow},
    {SDL_KEYDOWN, true, &App2OnKeyDown},
    {SDL_KEYUP, true, &App2OnKeyUp},
    {SDL_TEXTINPUT, true, &App2OnText},
    {SDL_MOUSEMOTION, false, &App2OnMotion},
    {SDL_MOUSEBUTTONDOWN, true, &App2OnButtonDown},
    {SDL_MOUSEBUTTONUP, true, &App2OnButtonUp},
    {SDL_MOUSEWHEEL, true, &App2OnWheel},
    {SDL_FINGERDOWN, true, &App2OnFinger},
    {SDL_FINGERUP, true, &App2OnFinger},
    {SDL_FINGERMOTION, true, &App2OnFinger},
    {SDL_MULTIGESTURE, true, &App2OnGesture},
    {SDL_USEREVENT, true, &App2OnUser},
    {SDL_RENDER_DEVICE_RESET, false, &App2OnRenderReset},
    {SDL_RENDER_TARGETS_RESET, false, nullptr},
    {SDL_SYSWMEVENT, false, &App2OnWindowSystem},
}};

// The first row with a handler for the type decides, and the search ends there even if the event
// is dropped for want of an area. Types without such a row are ignored.
void App2Dispatch(const SDL_Event& event, CPoint& lastMouse) {
    for (const SApp2InputRow& row : c_app2_input) {
        if (row.type != event.type || row.handle == nullptr) {
            continue;
        }
        if (CApp2::i_area != nullptr || !row.needs_area) {
            row.handle(event, lastMouse);
        }
        return;
    }
}

} // namespace

void CApp2::PollEvents() {
    DispatchEvents(m_last_mouse, m_quit);
}

// Empties the queue, except that a quit event ends the loop at once and leaves what follows it for
// the next call. quit is written only on that event, so the caller must give it a starting value.
void CApp2::DispatchEvents(CPoint& lastMouse, bool& quit) {
    SDL_Event event;
    while (SDL_PollEvent(&event) == 1) {
        if (event.type == SDL_QUIT) {
            bool cancel = false;
            // Without a root area there is nobody to ask and the program quits; otherwise a true
            // result from Exit keeps it running.
            quit = i_area == nullptr || !i_area->Exit(cancel);
            // Further quit events already queued are removed, so one wish to quit doesn't ask the
            // areas repeatedly.
            SDL_FlushEvent(SDL_QUIT);
            return;
        }
        App2Dispatch(event, lastMouse);
    }
}

// Compares this release with the one before it, then stores it for the next call. Releases on one
// spot at 10000 and 10300 have a gap of 300 and pair up; the stored time then becomes 0, so a
// third at 10500 has a gap of 10500 and starts anew.
bool CApp2::IsDoubleClick(const CPoint& point, uint64_t now) {
    // The subtraction is unsigned: a time earlier than a stored positive one wraps to a huge gap
    // and can't pair. The starting value -1 gives now + 1.
    const uint64_t gap = now - static_cast<uint64_t>(i_previous_double_click_ticks);
    i_previous_double_click_ticks = static_cast<int64_t>(now);
    const bool pair = gap <= static_cast<uint64_t>(i_maximum_double_click_ticks) &&
                      point.Distance(i_previous_double_click_point) < c_app2_click_distance;
    if (pair) {
        i_previous_double_click_ticks = 0;
    }
    i_previous_double_click_point = point;
    return pair;
}

// Works as IsDoubleClick does, with its own stored time and point and wider limits, so taps and
// clicks never pair with each other.
bool CApp2::IsDoubleTap(const CPoint& point, uint64_t now) {
    const uint64_t gap = now - static_cast<uint64_t>(i_previous_double_tap_ticks);
    i_previous_double_tap_ticks = static_cast<int64_t>(now);
    const bool pair = gap <= static_cast<uint64_t>(i_maximum_double_tap_ticks) &&
                      point.Distance(i_previous_double_tap_point) < c_app2_tap_distance;
    if (pair) {
        i_previous_double_tap_ticks = 0;
    }
    i_previous_double_tap_point = point;
    return pair;
}

// Gives the character for a key under the US layout. Caps Lock affects letters only: 'a' (97) with
// Shift becomes 65, with Shift and Caps Lock it stays 97, and '1' becomes '!' through Shift alone.
int CApp2::ConvertCasing(int key, bool shift, bool capsLock, bool /*numLock*/) {
    if (key == SDLK_TAB) {
        return key;
    }
    // The keypad must be looked up before the range check below, because SDL numbers its keys far
    // above 255 and they would be returned unconverted.
    for (const SApp2Keypad& pad : c_app2_keypad) {
        if (pad.key == key) {
            return shift ? pad.shifted : pad.plain;
        }
    }
    // Arrows, function keys and the like have no character and keep their SDL code.
    if (key >= 256 || key < 0) {
        return key;
    }
    if (App2IsLetter(key)) {
        // Shift and Caps Lock together give lower case.
        return shift != capsLock ? key - 32 : key;
    }
    if (!shift) {
        return key;
    }
    for (const auto& [plain, shifted] : c_app2_us_shift) {
        if (plain == key) {
            return shifted;
        }
    }
    return key;
}

// Rewrites a keypad key in place, without regard to Shift. Codes below 256 count as converted
// already. For other keys converted isn't touched, so the caller must set it beforehand.
void CApp2::ConvertNumpad(int& key, bool /*numLock*/, bool& converted) {
    for (const SApp2Keypad& pad : c_app2_keypad) {
        if (pad.key == key) {
            key = pad.plain;
            converted = true;
            return;
        }
    }
    if (key < 256) {
        converted = true;
    }
}

// Ctrl and the GUI key work alike on each platform. handled is only ever set to true, on a match.
// Ctrl+Shift+Z posts 9, the same as Ctrl+Y.
void CApp2::ParseShortcuts(int key, int modifiers, bool& handled) {
    if ((modifiers & (KMOD_CTRL | KMOD_GUI)) == 0) {
        return;
    }
    const int letter = key >= 'A' && key <= 'Z' ? key + 32 : key;
    for (const SApp2Shortcut& shortcut : c_app2_shortcuts) {
        if (shortcut.letter == letter) {
            PostUserEvent((modifiers & KMOD_SHIFT) != 0 ? shortcut.shifted_code : shortcut.code);
            handled = true;
            return;
        }
    }
}

CPoint CApp2::ConvertTouchToMousePoint(float x, float y) {
    // Starts at zero, so if the query fails and leaves it untouched, the point comes out as (0,
    // 0).
    SDL_DisplayMode mode{};
    if (i_resizable && i_window != nullptr) {
        SDL_GetWindowDisplayMode(i_window, &mode);
    } else {
        SDL_GetCurrentDisplayMode(0, &mode);
    }
    // On a display 1080 wide, 0.5 gives 540 and 1.0 gives 1080, which is the width itself and not
    // the last column.
    return CPoint(static_cast<int>(static_cast<float>(mode.w) * App2Unit(x)),
                  static_cast<int>(static_cast<float>(mode.h) * App2Unit(y)));
}

CPoint CApp2::ConvertTouchToMousePointForRemote(float x, float y) {
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(0, &mode);
    int width = mode.w;
    int height = mode.h;
    // These kinds use a fixed size in place of the display's own: on idIPhone4 a touch at (0.5,
    // 0.5) becomes (320, 480). The remaining kinds keep the display mode's size.
    if (i_idevice == idPhoneXr5 || i_idevice == idPhoneXr6) {
        width = 828;
        height = 1792;
    } else if (i_idevice == idIPhone6 || i_idevice == idIPhone6Plus) {
        width = 640;
        height = 1136;
    } else if (i_idevice == idIPhone4) {
        width = 640;
        height = 960;
    }
    return CPoint(static_cast<int>(static_cast<float>(width) * App2Unit(x)),
                  static_cast<int>(static_cast<float>(height) * App2Unit(y)));
}

bool CApp2::IsTextInputActive() {
    return SDL_IsTextInputActive() == SDL_TRUE;
}

// Without a keyboard the position is dropped, not kept for one created later.
void CApp2::SetKeyboardPosition(unsigned x, unsigned y) {
    if (i_keyboard != nullptr) {
        i_keyboard->SetTopLeft(CPoint(static_cast<int>(x), static_cast<int>(y)));
    }
}

void CApp2::SetSleepMode(bool on) {
    if (i_sleep_mode != on) {
        i_sleep_mode = on;
    }
}

// May run twice for one move to the background, from EventFilter and again from App2OnBackground,
// so the engine's Suspend has to bear repetition.
void CApp2::Suspend() {
    std::printf("Suspend()\n");
    // Written out at once, since a suspended process may not get another chance to empty its
    // buffer.
    std::fflush(stdout);
    i_suspended = true;
    if (i_engine != nullptr) {
        i_engine->Suspend();
    }
}

// The counterpart of Suspend, likewise reachable both from EventFilter and from App2OnForeground.
// The flag is cleared before the engine resumes.
void CApp2::Continue() {
    std::printf("Continue()\n");
    std::fflush(stdout);
    i_suspended = false;
    if (i_engine != nullptr) {
        i_engine->Continue();
    }
}

int CApp2::EventFilter(SDL_Event& event) {
    // The flag decides which events count: while suspended, the first foreground event resumes and
    // a later one no longer enters this branch; while running, only the coming move to the
    // background matters.
    if (i_suspended) {
        if (event.type == SDL_APP_WILLENTERFOREGROUND || event.type == SDL_APP_DIDENTERFOREGROUND) {
            Continue();
        } else if (event.type == SDL_APP_LOWMEMORY) {
            std::printf("Low memory\n");
            std::fflush(stdout);
        }
    } else if (event.type == SDL_APP_WILLENTERBACKGROUND) {
        Suspend();
    }
    // SDL reads 1 from an event filter as keeping the event, so nothing is held back from the
    // queue here.
    return 1;
}
