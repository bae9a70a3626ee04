/*
 * Drives the event dispatch of CApp2 with handmade SDL events and compares what comes out with
 * lists of text lines. The small builders fill an SDL_Event, Run queues the events and calls
 * CApp2::DispatchEvents, and a recording root area turns the calls it gets into lines that the
 * tests compare in order. The state under test is static in CApp2 and CCursorManager, so the
 * fixture installs a fake clock and a fake cursor backend before each test and puts the statics
 * back afterwards. The last test does without the fixture: it starts a whole CApp2 on a temporary
 * home directory and pushes events between real frames.
 */
#include "shell/App2.h"

#include "app/AppTestSupport.h"
#include "gui/toolkit/Area2.h"
#include "gui/toolkit/CursorManager.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace app2_input_test {

// A root area that writes every call of the dispatch into a list.
class CInputRecorder : public CArea2 {
public:
    CInputRecorder(unsigned width, unsigned height) : CArea2(nullptr, false, width, height) {}

    static std::string P(const CPoint& p) { return std::to_string(p.GetX()) + "," + std::to_string(p.GetY()); }
    void Add(const std::string& line) { log.push_back(line); }

    // The line shows the handled flag as it was on entry. This method leaves the flag alone, while
    // MouseUp, MouseClick and MouseDblClick set it after logging, so an "h0" logged right after
    // one of those proves that the dispatch handed out a fresh flag.
    void MouseDown(long id, const CPoint& p, TMouseButton b, bool& h) override {
        Add("Down " + std::to_string(id) + " " + P(p) + " b" + std::to_string(b) + " h" + std::to_string(h));
    }
    void MouseMove(long id, const CPoint& p) override { Add("Move " + std::to_string(id) + " " + P(p)); }
    void MouseUp(long id, const CPoint& p, bool& h) override {
        Add("Up " + std::to_string(id) + " " + P(p) + " h" + std::to_string(h));
        h = true;
    }
    void MouseDblClick(long id, const CPoint& p, TMouseButton b, bool& h) override {
        Add("Dbl " + std::to_string(id) + " " + P(p) + " b" + std::to_string(b) + " h" + std::to_string(h));
        h = true;
    }
    void MouseClick(long id, const CPoint& p, TMouseButton b, bool& h) override {
        Add("Click " + std::to_string(id) + " " + P(p) + " b" + std::to_string(b) + " h" + std::to_string(h));
        h = true;
    }
    void MouseWheel(long id, const CPoint& p, int delta, bool&) override {
        Add("Wheel " + std::to_string(id) + " " + P(p) + " " + std::to_string(delta));
    }
    void MouseHoover(long id, const CPoint& p) override { Add("Hoover " + std::to_string(id) + " " + P(p)); }
    // Logs "source" only when the dragged area is the one the test stored in drag_source, so a
    // drop that carries the wrong area shows up as "other".
    void DragDrop(long id, const CPoint& p, CArea2* source, bool& h) override {
        Add("Drop " + std::to_string(id) + " " + P(p) + (source == drag_source ? " source" : " other") + " h" +
            std::to_string(h));
    }
    // The return value is the pointer shape the dispatch is to show during a live drag; tests
    // change drag_answer to see another cursor requested.
    TPointerType DragOver(const CPoint& p, CArea2*, bool&) override {
        Add("Over " + P(p));
        return drag_answer;
    }
    void Gesture(const CPoint& p, bool&) override { Add("Gesture " + P(p)); }
    void KeyDown(int key, bool& h) override { Add("KeyDown " + std::to_string(key) + " h" + std::to_string(h)); }
    void KeyUp(int key, bool& h) override { Add("KeyUp " + std::to_string(key) + " h" + std::to_string(h)); }
    void TextInput(std::string text, bool&) override { Add("Text " + text); }
    // Records the call and still passes it on, so the base class keeps its own bookkeeping and the
    // root behaves like a normal area when it is invalidated.
    void InvalidateRecursive() override {
        Add("Invalidate");
        CArea2::InvalidateRecursive();
    }
    void OnClose(CArea2*, TModalResult result) override { Add("Close " + std::to_string(result)); }

    std::vector<std::string> log;
    CArea2* drag_source = nullptr;
    TPointerType drag_answer = ptTrash;
};

// The fake clock. InputTicks ignores the event, so events queued in one Run all carry the same
// time, and a test makes a gap by raising this value between two Runs.
uint64_t i_input_now = 100000;
uint64_t InputTicks(const SDL_Event& /*event*/) {
    return i_input_now;
}

// What the cursor manager asked of the platform.
std::vector<std::string> i_input_cursor_calls;
// Hands out a made-up, non-null pointer for each id, such as 0x100b for id 11. It must never be
// dereferenced or reach SDL, which holds because InputSet and InputFree do nothing with it.
SDL_Cursor* InputCreateSystem(int id) {
    i_input_cursor_calls.push_back("system " + std::to_string(id));
    return reinterpret_cast<SDL_Cursor*>(static_cast<uintptr_t>(0x1000 + id));
}
// Null is how SDL reports a cursor it could not create, so image cursors fail here and only system
// cursors leave a trace in the call list.
SDL_Cursor* InputCreate(const uint8_t*, const uint8_t*, int, int, int, int) {
    return nullptr;
}
void InputSet(SDL_Cursor*) {}
void InputFree(SDL_Cursor*) {}

// The zeroed event leaves "which" at 0, so it counts as a real mouse; a test that wants an
// emulated touch event sets SDL_TOUCH_MOUSEID itself. The button is ignored for motion.
SDL_Event Mouse(Uint32 type, int x, int y, int button = 1) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
    } else {
        e.button.x = x;
        e.button.y = y;
        e.button.button = static_cast<Uint8>(button);
    }
    return e;
}
SDL_Event Key(Uint32 type, SDL_Keycode sym, Uint16 mod = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    e.key.keysym.mod = mod;
    return e;
}
// SDL gives finger positions as fractions of the window, not as pixels: x 0.5 on a width of 1024
// is pixel 512.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}
SDL_Event Gesture(Uint16 fingers, float x, float y) {
    SDL_Event e{};
    e.type = SDL_MULTIGESTURE;
    e.mgesture.numFingers = fingers;
    e.mgesture.x = x;
    e.mgesture.y = y;
    return e;
}
SDL_Event User(int code) {
    SDL_Event e{};
    e.type = SDL_USEREVENT;
    e.user.code = code;
    return e;
}
// For a resize, data1 and data2 are the new width and height; the other window events tested here
// leave them at 0.
SDL_Event Window(Uint8 what, int data1 = 0, int data2 = 0) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    e.window.data1 = data1;
    e.window.data2 = data2;
    return e;
}
// Sets no position, so a test that cares where the wheel acts has to send a motion first.
SDL_Event Wheel(int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.y = y;
    return e;
}

class App2Input : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        // Starting the video subsystem can queue events of its own; they are dropped here so that
        // the first Run sees only what its test pushed.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        CApp::i_operating_system = osLinux;
        CApp2::i_area = &m_root;
        // Kept for two uses: TearDown restores it, and the test of queued stamps puts it back
        // early to read the real event times.
        m_event_ticks = CApp2::i_event_ticks;
        CApp2::i_event_ticks = &InputTicks;
        i_input_now = 100000;
        CCursorManager::i_backend = {&InputCreateSystem, &InputCreate, &InputSet, &InputFree};
        i_input_cursor_calls.clear();
        m_root.SetVisible(true);
    }
    void TearDown() override {
        // The manager goes while the fake backend is still installed. The other way round, any
        // cursor it frees on its way out would be a made-up pointer handed to the real backend.
        CCursorManager::Instance().reset();
        CCursorManager::i_backend = m_backend;
        CApp2::i_area = nullptr;
        CApp2::i_keyboard = nullptr;
        CApp2::i_event_ticks = m_event_ticks;
        // -1 means that there is no earlier release. SetUp puts the clock back to 100000, so a
        // stamp left over from one test could otherwise pair with the first click of the next.
        CApp2::i_previous_double_click_ticks = -1;
        CApp2::i_previous_double_tap_ticks = -1;
        CApp2::i_drag_source = nullptr;
        CApp2::i_drag_active = false;
        CApp2::i_ctrl = CApp2::i_shift = CApp2::i_alt = false;
        CApp2::i_repaint_screen = false;
        CApp2::i_resize_screen_resolution = false;
        CApp2::i_restart_screen_resolution = false;
        CApp2::i_screen_resolution = CApp2::SScreenResolution();
        CApp2::i_suspended = false;
        // Events that were posted but not dispatched would otherwise stay in SDL's queue for the
        // next test.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    // Pushes the events and runs the dispatch of two frames; returns what
    // the root saw. An event posted while SDL polls waits for the next
    // frame's poll.
    std::vector<std::string> Run(std::vector<SDL_Event> events, int frames = 2) {
        // Cleared first, so the result covers this call only. It is returned as a copy, and a
        // later Run does not change a log that a test has kept.
        m_root.log.clear();
        for (SDL_Event& event : events) {
            EXPECT_EQ(SDL_PushEvent(&event), 1);
        }
        for (int frame = 0; frame < frames; ++frame) {
            CApp2::DispatchEvents(m_last_mouse, m_quit);
        }
        return m_root.log;
    }

    // Initialised when the fixture is constructed, which is before SetUp replaces the backend, so
    // it holds the original one.
    CCursorManager::SBackend m_backend = CCursorManager::i_backend;
    uint64_t (*m_event_ticks)(const SDL_Event&) = nullptr;
    // The size matters: gesture centres are scaled by it, while finger positions are scaled by the
    // screen.
    CInputRecorder m_root{800, 600};
    CPoint m_last_mouse;
    bool m_quit = false;
};

using TInputLog = std::vector<std::string>;

TEST_F(App2Input, EveryEventTypeReachesTheRootArea) {
    struct SInputCase {
        const char* name;
        std::vector<SDL_Event> events;
        TInputLog expected;
    };
    // Worked numbers: finger down gives 0.5 * 1024 = 512 and 0.25 * 768 = 192, and finger motion
    // is clamped from 1.5 to 1 and from -0.5 to 0, giving 1024,0. Of the three gestures only the
    // one with three fingers arrives, at 0.5 * 800 = 400 and 0.5 * 600 = 300.
    const SInputCase cases[] = {
        {"motion", {Mouse(SDL_MOUSEMOTION, 10, 20)}, {"Move 0 10,20", "Hoover 0 10,20"}},
        {"press", {Mouse(SDL_MOUSEBUTTONDOWN, 5, 6, 3)}, {"Down 0 5,6 b3 h0"}},
        {"release", {Mouse(SDL_MOUSEBUTTONUP, 5, 6, 2)}, {"Up 0 5,6 h0", "Click 0 5,6 b2 h0"}},
        // The wheel acts where the last motion left the pointer.
        {"wheel", {Mouse(SDL_MOUSEMOTION, 30, 40), Wheel(-2)}, {"Move 0 30,40", "Hoover 0 30,40", "Wheel 0 30,40 -2"}},
        // Scaled by the dummy driver's 1024 x 768; positions outside 0..1 stay on the screen.
        {"finger down", {Finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f)}, {"Down 7 512,192 b1 h0"}},
        {"finger motion", {Finger(SDL_FINGERMOTION, 8, 1.5f, -0.5f)}, {"Move 8 1024,0"}},
        {"finger up", {Finger(SDL_FINGERUP, 9, 0.0f, 1.0f)}, {"Up 9 0,768 h0"}},
        // The centre times the root area's size (800 x 600).
        {"gesture", {Gesture(3, 0.5f, 0.5f), Gesture(2, 0.5f, 0.5f), Gesture(4, 0.1f, 0.1f)}, {"Gesture 400,300"}},
        {"text", {}, {}},
        {"unknown", {User(0)}, {}},
    };
    for (const SInputCase& test : cases) {
        EXPECT_EQ(Run(test.events), test.expected) << test.name;
    }
    // An event type the dispatch does not know must not hold up the queue: the key pushed behind
    // it still arrives, 'q' being 113.
    SDL_Event unknown{};
    unknown.type = SDL_LASTEVENT - 1;
    EXPECT_EQ(Run({unknown, Key(SDL_KEYDOWN, 'q')}), TInputLog({"KeyDown 113 h0"}));
}

TEST_F(App2Input, UserEventsAreFilteredByCode) {
    std::vector<SDL_Event> events;
    // Tries every code from 0 to 15 and one far outside on either side. Codes 0, 1, 7, 12, 14 and
    // 15 are dropped, the others arrive in the order they were pushed. A new user event code has
    // to be let through by the dispatch and added to the expected list.
    for (int code = 0; code <= 15; ++code) {
        events.push_back(User(code));
    }
    events.push_back(User(-1));
    events.push_back(User(100000));
    std::vector<int> seen;
    class CUserRecorder : public CArea2 {
    public:
        explicit CUserRecorder(std::vector<int>& seen) : CArea2(nullptr, 10, 10), m_seen(seen) {}
        void OnUserEvent(int code, bool&) override { m_seen.push_back(code); }
        std::vector<int>& m_seen;
    } root(seen);
    root.SetVisible(true);
    CApp2::i_area = &root;
    Run(events);
    EXPECT_EQ(seen, std::vector<int>({2, 3, 4, 5, 6, 8, 9, 10, 11, 13}));
}

TEST_F(App2Input, WindowEventsRepaintAndResize) {
    for (Uint8 what : std::initializer_list<Uint8>{SDL_WINDOWEVENT_SHOWN, SDL_WINDOWEVENT_EXPOSED,
                                                   SDL_WINDOWEVENT_MOVED, SDL_WINDOWEVENT_MAXIMIZED}) {
        // Cleared in each pass, so every event type has to raise the flag by itself.
        CApp2::i_repaint_screen = false;
        EXPECT_EQ(Run({Window(what)}), TInputLog({"Invalidate"})) << int(what);
        EXPECT_TRUE(CApp2::i_repaint_screen) << int(what);
    }
    CApp2::i_repaint_screen = false;
    EXPECT_EQ(Run({Window(SDL_WINDOWEVENT_ENTER), Window(SDL_WINDOWEVENT_HIDDEN)}), TInputLog());
    EXPECT_FALSE(CApp2::i_repaint_screen);

    // A resize closes the popup with Cancel, also for a window that is not
    // resizable, and leaves the rest to the frame loop.
    m_root.AddPopup(new CArea2(&m_root, 50, 50), false);
    // The order is part of the check: the popup is closed before the tree is invalidated.
    EXPECT_EQ(Run({Window(SDL_WINDOWEVENT_RESIZED, 640, 480)}), TInputLog({"Close 2", "Invalidate"}));
    EXPECT_EQ(m_root.GetPopup(), nullptr);
    EXPECT_TRUE(CApp2::i_resize_screen_resolution);
    EXPECT_TRUE(CApp2::i_repaint_screen);
    EXPECT_EQ(CApp2::i_screen_resolution.width, 640u);
    EXPECT_EQ(CApp2::i_screen_resolution.height, 480u);
    // A size of nothing is no size.
    CApp2::i_resize_screen_resolution = false;
    Run({Window(SDL_WINDOWEVENT_RESIZED, -5, 0)});
    EXPECT_FALSE(CApp2::i_resize_screen_resolution);
    EXPECT_EQ(CApp2::i_screen_resolution.width, 640u);
}

TEST_F(App2Input, ClicksPairWithinTheGapAndDistance) {
    struct SClickCase {
        uint64_t gap;
        int dx;
        const char* second;
    };
    // The limits from both sides: a gap of 400 still pairs and 401 does not, a distance of 19
    // pairs in either direction and 20 does not, even with no gap at all.
    const SClickCase cases[] = {
        {400, 19, "Dbl"},
        {401, 0, "Click"},
        {0, 20, "Click"},
        {400, -19, "Dbl"},
    };
    for (const SClickCase& test : cases) {
        // Far more than the gap of 400, so the first release of a case cannot pair with the last
        // one of the case before.
        i_input_now += 10000;
        Run({Mouse(SDL_MOUSEBUTTONUP, 100, 100)});
        i_input_now += test.gap;
        const TInputLog log = Run({Mouse(SDL_MOUSEBUTTONUP, 100 + test.dx, 100)});
        ASSERT_EQ(log.size(), 2u);
        // Searching backwards from position 0 can only match at the very start, so this asks
        // whether the line begins with the expected word.
        EXPECT_EQ(log[1].rfind(test.second, 0), 0u) << test.gap << " " << test.dx << ": " << log[1];
        // Each call gets a fresh handled flag, though the one before set it.
        EXPECT_EQ(log[1].back(), '0');
    }
    // A third release right after a double click is single.
    i_input_now += 10000;
    Run({Mouse(SDL_MOUSEBUTTONUP, 1, 1)});
    // A double click uses up its pair. The releases come at 0, 100 and 200: the second pairs with
    // the first, and the third is single although it is only 100 after the second.
    i_input_now += 100;
    EXPECT_EQ(Run({Mouse(SDL_MOUSEBUTTONUP, 1, 1)})[1], "Dbl 0 1,1 b1 h0");
    i_input_now += 100;
    EXPECT_EQ(Run({Mouse(SDL_MOUSEBUTTONUP, 1, 1)})[1], "Click 0 1,1 b1 h0");
}

// A frame that runs late between the two clicks must not split them: the
// program pairs them by the stamps SDL gave them when they were queued.
TEST_F(App2Input, ClicksPairByTheStampsTheyWereQueuedWith) {
    CApp2::i_event_ticks = m_event_ticks;
    struct SStampCase {
        Uint32 gap;
        const char* second;
    };
    for (const SStampCase test : {SStampCase{350, "Dbl"}, SStampCase{600, "Click"}}) {
        // Queued as they were stamped, then handled together at once.
        SDL_Event clicks[] = {Mouse(SDL_MOUSEBUTTONUP, 50, 50), Mouse(SDL_MOUSEBUTTONUP, 50, 50)};
        clicks[0].button.timestamp = 20000;
        clicks[1].button.timestamp = 20000 + test.gap;
        // SDL_PushEvent would overwrite the timestamps with the current time, so the events are
        // added with SDL_PeepEvents, which queues them as they are.
        ASSERT_EQ(SDL_PeepEvents(clicks, 2, SDL_ADDEVENT, 0, 0), 2);
        // Both cases start at stamp 20000, so the release of the previous case has to be forgotten
        // first.
        CApp2::i_previous_double_click_ticks = -1;
        const TInputLog log = Run({});
        // Two lines for each release: "Up" and "Click" for the first, then "Up" and the line that
        // tells whether the second paired.
        ASSERT_EQ(log.size(), 4u);
        EXPECT_EQ(log[3].rfind(test.second, 0), 0u) << test.gap << ": " << log[3];
    }
}

TEST_F(App2Input, FingerLiftsPairAsDoubleTaps) {
    Run({Finger(SDL_FINGERUP, 3, 0.5f, 0.5f)});
    // Taps pair over a much longer gap than mouse clicks: 4900 is still a double tap here, while
    // 5001 further down is not. A single lift gives only "Up", with no "Click" after it.
    i_input_now += 4900;
    // 99 pixels away of 1024: 0.5 + 99 / 1024.
    EXPECT_EQ(Run({Finger(SDL_FINGERUP, 3, 0.5f + 99.5f / 1024.0f, 0.5f)}),
              TInputLog({"Up 3 611,384 h0", "Dbl 3 611,384 b1 h0"}));
    i_input_now += 100;
    EXPECT_EQ(Run({Finger(SDL_FINGERUP, 3, 0.5f, 0.5f)}), TInputLog({"Up 3 512,384 h0"}));
    i_input_now += 5001;
    EXPECT_EQ(Run({Finger(SDL_FINGERUP, 3, 0.5f, 0.5f)}).size(), 1u);
    // Sleep mode keeps touches from the areas.
    CApp2::SetSleepMode(true);
    EXPECT_EQ(Run({Finger(SDL_FINGERDOWN, 3, 0.5f, 0.5f), Gesture(3, 0.5f, 0.5f)}), TInputLog());
    // TearDown does not reset sleep mode, so it is switched off here; left on, it would keep
    // touches from the areas in later tests.
    CApp2::SetSleepMode(false);
    // Emulated mouse events of a touch do not deliver it a second time.
    SDL_Event touch = Mouse(SDL_MOUSEBUTTONDOWN, 1, 1);
    touch.button.which = SDL_TOUCH_MOUSEID;
    EXPECT_EQ(Run({touch}), TInputLog());
}

TEST_F(App2Input, ConvertCasing) {
    struct SCasingCase {
        int key;
        bool shift;
        bool caps;
        int expected;
    };
    // Caps Lock acts on letters only and cancels out with Shift. Keypad keys first become their
    // plain character and are then shifted like it: SDLK_KP_7 becomes '7' and with Shift '&'.
    // Codes without a mapping, among them -3, 256, arrows and function keys, come back unchanged.
    const SCasingCase cases[] = {
        {'a', false, true, 'A'},
        {'a', true, true, 'a'},
        {'a', true, false, 'A'},
        {'a', false, false, 'a'},
        {'1', true, false, '!'},
        {'\'', true, false, '"'},
        {'\\', true, false, '|'},
        {'`', true, false, '`'},
        {' ', true, false, ' '},
        {'1', false, true, '1'},
        {255, true, false, 255},
        {SDLK_KP_7, true, false, '&'},
        {SDLK_KP_7, false, false, '7'},
        {SDLK_KP_0, false, false, '0'},
        {SDLK_KP_0, true, false, ')'},
        {SDLK_KP_DIVIDE, false, false, '/'},
        {SDLK_KP_DIVIDE, true, false, '?'},
        {SDLK_KP_MINUS, true, false, '_'},
        {SDLK_KP_ENTER, false, false, 13},
        {SDLK_KP_PERIOD, true, false, '>'},
        {SDLK_KP_MULTIPLY, false, false, '*'},
        {SDLK_TAB, true, true, SDLK_TAB},
        {SDLK_LEFT, true, false, SDLK_LEFT},
        {SDLK_UP, false, true, SDLK_UP},
        {SDLK_F5, true, false, SDLK_F5},
        {256, true, false, 256},
        {-3, true, false, -3},
    };
    for (const SCasingCase& test : cases) {
        EXPECT_EQ(CApp2::ConvertCasing(test.key, test.shift, test.caps, false), test.expected)
            << test.key << " shift " << test.shift << " caps " << test.caps;
    }
    // The key is changed in place and the flag tells whether it was a keypad key. The flag is
    // preset to false both times, so the test relies only on its being raised for SDLK_KP_9 and
    // left alone for SDLK_F1.
    int key = SDLK_KP_9;
    bool converted = false;
    CApp2::ConvertNumpad(key, false, converted);
    EXPECT_EQ(key, '9');
    EXPECT_TRUE(converted);
    key = SDLK_F1;
    converted = false;
    CApp2::ConvertNumpad(key, false, converted);
    EXPECT_FALSE(converted);
}

TEST_F(App2Input, KeysShortcutsAndModifiers) {
    EXPECT_EQ(Run({Key(SDL_KEYDOWN, SDLK_AC_BACK), Key(SDL_KEYUP, SDLK_AC_BACK)}),
              TInputLog({"KeyDown 27 h0", "KeyUp 27 h0"}));
    struct SShortcutCase {
        SDL_Keycode key;
        Uint16 mod;
        int code;
    };
    // Left or right Ctrl and the GUI key all trigger shortcuts. Ctrl+Y and Ctrl+Shift+Z post the
    // same code, 9.
    const SShortcutCase cases[] = {
        {'a', KMOD_LCTRL, 10}, {'c', KMOD_RCTRL, 5}, {'s', KMOD_LGUI, 13}, {'v', KMOD_LCTRL, 6},
        {'x', KMOD_LCTRL, 4},  {'y', KMOD_LCTRL, 9}, {'z', KMOD_LCTRL, 8}, {'z', KMOD_LCTRL | KMOD_LSHIFT, 9},
    };
    class CShortcutRecorder : public CInputRecorder {
    public:
        CShortcutRecorder() : CInputRecorder(10, 10) {}
        void OnUserEvent(int code, bool&) override { Add("User " + std::to_string(code)); }
    } root;
    root.SetVisible(true);
    CApp2::i_area = &root;
    for (const SShortcutCase& test : cases) {
        // Run clears and returns only the log of m_root; this root is another object, so its log
        // is cleared and read by hand.
        root.log.clear();
        Run({Key(SDL_KEYDOWN, test.key, test.mod)});
        // With Shift held the key arrives converted to upper case, 32 below the lower-case code:
        // 'z' is 122 and is shown as 90.
        const int shown = (test.mod & KMOD_SHIFT) != 0 ? test.key - 32 : test.key;
        // The key still arrives, already handled; the posted event follows.
        EXPECT_EQ(root.log,
                  TInputLog({"KeyDown " + std::to_string(shown) + " h1", "User " + std::to_string(test.code)}))
            << char(test.key);
    }
    // Without Ctrl, and on release, nothing is posted; repeats pass on.
    root.log.clear();
    SDL_Event repeat = Key(SDL_KEYDOWN, 'c', KMOD_LCTRL);
    repeat.key.repeat = 1;
    Run({Key(SDL_KEYDOWN, 'c'), Key(SDL_KEYUP, 'c', KMOD_LCTRL), repeat});
    EXPECT_EQ(root.log, TInputLog({"KeyDown 99 h0", "KeyUp 99 h0", "KeyDown 99 h1", "User 5"}));

    struct SModifierCase {
        SDL_Keycode key;
        bool (*get)();
    };
    for (const SModifierCase& test : {SModifierCase{SDLK_LCTRL, &CApp2::GetCtrl},
                                      {SDLK_RCTRL, &CApp2::GetCtrl},
                                      {SDLK_LSHIFT, &CApp2::GetShift},
                                      {SDLK_RSHIFT, &CApp2::GetShift},
                                      {SDLK_LALT, &CApp2::GetAlt},
                                      {SDLK_RALT, &CApp2::GetAlt}}) {
        // The modifier field stays 0 here, so the state has to follow from the press and release
        // of the modifier keys themselves.
        Run({Key(SDL_KEYDOWN, test.key)});
        EXPECT_TRUE(test.get()) << test.key;
        Run({Key(SDL_KEYUP, test.key)});
        EXPECT_FALSE(test.get()) << test.key;
        // Losing the keyboard focus lets go of held keys.
        Run({Key(SDL_KEYDOWN, test.key), Window(SDL_WINDOWEVENT_FOCUS_LOST)});
        EXPECT_FALSE(test.get()) << test.key;
    }
    // The local root is about to be destroyed, so the static pointer goes back to an area that
    // outlives it.
    CApp2::i_area = &m_root;
}

TEST_F(App2Input, DragsGoLiveAfterFivePixelsAndAlwaysDrop) {
    CArea2 source(nullptr, 10, 10);
    m_root.drag_source = &source;
    CApp2::DragStart(&source);
    EXPECT_EQ(Run({Mouse(SDL_MOUSEMOTION, 100, 100), Mouse(SDL_MOUSEMOTION, 105, 95)}),
              TInputLog({"Move 0 100,100", "Hoover 0 100,100", "Move 0 105,95", "Hoover 0 105,95"}));
    // The first motion after DragStart sets the origin. The second is 5 pixels away on both axes
    // and does not start the drag yet; the next one, at 100,106, is 6 away on one axis and does.
    EXPECT_EQ(CApp2::i_drag_origin, CPoint(100, 100));
    EXPECT_FALSE(CApp2::GetDragIsActive());
    Run({Mouse(SDL_MOUSEMOTION, 100, 106)});
    EXPECT_TRUE(CApp2::GetDragIsActive());
    EXPECT_TRUE(i_input_cursor_calls.empty());
    // Live: the answer of DragOver is the pointer.
    EXPECT_EQ(Run({Mouse(SDL_MOUSEMOTION, 120, 120)}),
              TInputLog({"Move 0 120,120", "Over 120,120", "Hoover 0 120,120"}));
    EXPECT_EQ(CCursorManager::Instance()->GetCurrent(), nullptr); // the trash image is not in the test's skin
    m_root.drag_answer = ptHand;
    Run({Mouse(SDL_MOUSEMOTION, 121, 120)});
    // Ids 11 and 0 are SDL's system cursors for the hand and the arrow, so the drop below puts the
    // normal arrow back.
    EXPECT_EQ(i_input_cursor_calls, std::vector<std::string>({"system 11"}));
    // The drop comes last, after the usual "Up" and "Click", and with a fresh flag although both
    // of those set theirs.
    EXPECT_EQ(Run({Mouse(SDL_MOUSEBUTTONUP, 121, 120)}),
              TInputLog({"Up 0 121,120 h0", "Click 0 121,120 b1 h0", "Drop 0 121,120 source h0"}));
    EXPECT_EQ(CApp2::GetDragSource(), nullptr);
    EXPECT_FALSE(CApp2::GetDragIsActive());
    EXPECT_EQ(i_input_cursor_calls.back(), "system 0");

    // A release without any motion drops all the same.
    CApp2::DragStart(&source);
    i_input_cursor_calls.clear();
    EXPECT_EQ(Run({Mouse(SDL_MOUSEBUTTONUP, 7, 8)}).back(), "Drop 0 7,8 source h0");
    // The arrow is asked for even though this drag never went live, so ending a drag does not
    // depend on its having shown a pointer.
    EXPECT_EQ(i_input_cursor_calls, std::vector<std::string>({"system 0"}));
}

TEST_F(App2Input, TheKeyboardAreaGetsPressesFirst) {
    CInputRecorder keyboard(300, 100);
    keyboard.SetTopLeft(CPoint(50, 400));
    CApp2::i_keyboard = &keyboard;
    m_root.log.clear();
    Run({Mouse(SDL_MOUSEBUTTONDOWN, 60, 420), Mouse(SDL_MOUSEBUTTONUP, 60, 420), Mouse(SDL_MOUSEMOTION, 61, 421)});
    // The keyboard gets positions relative to its own corner: 60 - 50 = 10 and 420 - 400 = 20,
    // while the root still sees 60,420. The motion over the keyboard is not sent to it.
    EXPECT_EQ(keyboard.log, TInputLog({"Down 0 10,20 b1 h0", "Up 0 10,20 h0"}));
    // The keyboard's answer reaches the root with the same flag.
    EXPECT_EQ(m_root.log[1], "Up 0 60,420 h1");
    CApp2::SetKeyboardPosition(0, 0);
    EXPECT_EQ(keyboard.GetTopLeft(), CPoint(0, 0));
}

TEST_F(App2Input, QuitAsksTheTreeAndLeavesTheRestQueued) {
    class CVetoRoot : public CArea2 {
    public:
        CVetoRoot() : CArea2(nullptr, 10, 10) {}
        // Reads cancel at every quit, so the test can change the answer between two Runs.
        void OnExit(bool& veto) override { veto = cancel; }
        bool cancel = true;
    } root;
    CApp2::i_area = &root;
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // One frame only, because a second would also take the user event that has to be found
    // waiting.
    Run({quit, quit, User(5)}, 1);
    EXPECT_FALSE(m_quit);
    SDL_Event left;
    // Peeking leaves the event in the queue. Finding the user event at the head shows that the
    // frame consumed both quits and went no further.
    ASSERT_EQ(SDL_PeepEvents(&left, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT), 1);
    EXPECT_EQ(left.type, static_cast<Uint32>(SDL_USEREVENT));
    root.cancel = false;
    Run({quit});
    EXPECT_TRUE(m_quit);
    m_quit = false;
    // With no root area there is nobody to object, and the quit goes through.
    CApp2::i_area = nullptr;
    Run({quit});
    EXPECT_TRUE(m_quit);
}

TEST_F(App2Input, TextInputStartsAndNeverStops) {
    // Puts SDL into a known state first, as text input may already be on once the video subsystem
    // has started.
    SDL_StopTextInput();
    EXPECT_FALSE(CApp2::IsTextInputActive());
    CApp2::StartTextInput();
    EXPECT_TRUE(CApp2::IsTextInputActive());
    CApp2::StopTextInput();
    EXPECT_TRUE(CApp2::IsTextInputActive());
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    // SDL's text events carry UTF-8 in a fixed array; the copy is cut to its size and always
    // terminated. The two-byte letter must arrive unchanged.
    SDL_strlcpy(text.text.text, "ü!", sizeof(text.text.text));
    EXPECT_EQ(Run({text}), TInputLog({"Text ü!"}));
}

TEST_F(App2Input, BackgroundAndForeground) {
    SDL_Event background{};
    background.type = SDL_APP_DIDENTERBACKGROUND;
    SDL_Event foreground{};
    foreground.type = SDL_APP_DIDENTERFOREGROUND;
    testing::internal::CaptureStdout();
    Run({background});
    // Read between the two Runs, since the foreground event clears the flag again.
    const bool suspended = CApp2::i_suspended;
    Run({foreground});
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Suspend()\nContinue()\n");
    EXPECT_TRUE(suspended);
    EXPECT_FALSE(CApp2::i_suspended);
    // SDL may call an event filter from another thread than the one that polls, so the flag is
    // atomic, and being lock-free it never makes either side wait.
    EXPECT_TRUE(CApp2::i_suspended.is_lock_free());

    // The filter follows the changes as they are queued and keeps every event.
    testing::internal::CaptureStdout();
    // The low memory event is sent twice, but only the one between suspend and continue prints a
    // line. The filter's return value of 1 tells SDL to keep the event, also for types it does not
    // act on.
    for (Uint32 type : std::initializer_list<Uint32>{SDL_APP_WILLENTERBACKGROUND, SDL_APP_LOWMEMORY,
                                                     SDL_APP_WILLENTERFOREGROUND, SDL_APP_LOWMEMORY, SDL_KEYDOWN,
                                                     SDL_QUIT, static_cast<Uint32>(SDL_LASTEVENT - 1)}) {
        SDL_Event event{};
        event.type = type;
        EXPECT_EQ(CApp2::EventFilter(event), 1) << type;
    }
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Suspend()\nLow memory\nContinue()\n");
}

TEST_F(App2Input, ARenderDeviceResetRebuildsTheWindowNextFrame) {
    SDL_Event reset{};
    reset.type = SDL_RENDER_DEVICE_RESET;
    Run({reset});
    // The dispatch only raises a flag for the frame loop and leaves the root area in place, so the
    // rest of the frame still has a valid tree to work on.
    EXPECT_TRUE(CApp2::i_restart_screen_resolution);
    EXPECT_EQ(CApp2::i_area, &m_root);
}

// The trace hook is a plain function pointer and cannot capture anything, so it finds its list
// through this pointer; null switches the recording off.
std::vector<std::string>* i_input_frame_steps = nullptr;
void InputFrameTrace(const char* step) {
    if (i_input_frame_steps != nullptr) {
        i_input_frame_steps->push_back(step);
    }
}

// The running shell: events pushed between frames reach a recording root
// area in the next frame; suspended frames neither tick nor paint.
TEST(App2InputFrame, EventsReachTheRootInARunningFrame) {
    namespace fs = std::filesystem;
    // mkdtemp replaces the X characters in place, so the pattern must be a writable string, which
    // afterwards names the new directory.
    std::string pattern = std::string(std::getenv("HOME")) + "/input-XXXXXX";
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const fs::path home = pattern;
    const fs::path previous = fs::current_path();
    fs::create_directories(home / "install");
    fs::current_path(home / "install");
    const fs::path data = home / "Marrowfield" / "LantaraPro";
    fs::create_directories(data);
    // Written before the application is constructed, so that its start can already find the update
    // check switched off.
    std::ofstream(data / "options.xml") << "<orvel><options><check_updates>off</check_updates></options></orvel>";
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    char program[] = "LantaraPro";
    char* argv[] = {program, nullptr};
    std::vector<std::string> steps;
    {
        CApp2 app(CVersion(1, 2, 3), 1, argv, std::string(),
                  [&home](const std::string& programPath, TApplication application) {
                      auto platform = std::make_unique<CFakePlatform>();
                      platform->DeterminePaths(home.string(), programPath, CApp::ApplicationToString(application));
                      platform->addresses = {CIpAddress("127.0.0.5")};
                      return platform;
                  });
        ASSERT_TRUE(app.GetStarted());
        // The root the application built is deleted and the recorder takes its place. It is made
        // with new and not deleted by this test, so it must not become a local object.
        delete CApp2::i_area;
        auto* root = new CInputRecorder(800, 600);
        root->SetVisible(true);
        CApp2::i_area = root;
        // This frame takes up whatever the start and the change of root left pending; the log is
        // cleared after it, so it begins with the pushed events.
        app.Frame();
        root->log.clear();
        // Far from (0, 0): SDL started less than a double-click gap ago.
        std::vector<SDL_Event> events = {Mouse(SDL_MOUSEMOTION, 300, 4), Mouse(SDL_MOUSEBUTTONUP, 300, 4),
                                         Key(SDL_KEYDOWN, 'q', KMOD_LSHIFT)};
        for (SDL_Event& event : events) {
            SDL_PushEvent(&event);
        }
        i_input_frame_steps = &steps;
        CApp2::i_trace = &InputFrameTrace;
        app.Frame();
        EXPECT_EQ(root->log, TInputLog({"Move 0 300,4", "Hoover 0 300,4", "Up 0 300,4 h0", "Click 0 300,4 b1 h0",
                                        "KeyDown 81 h0"}));
        EXPECT_NE(std::find(steps.begin(), steps.end(), "timer"), steps.end());

        steps.clear();
        CApp2::i_suspended = true;
        // The request made while suspended is not lost: the suspended frame skips it, and the
        // first frame after the flag is cleared repaints without being asked again.
        root->Invalidate();
        app.Frame();
        EXPECT_EQ(std::find(steps.begin(), steps.end(), "timer"), steps.end());
        EXPECT_EQ(std::find(steps.begin(), steps.end(), "repaint"), steps.end());
        CApp2::i_suspended = false;
        steps.clear();
        app.Frame();
        EXPECT_NE(std::find(steps.begin(), steps.end(), "repaint"), steps.end());
        // Unhooked before the application is destroyed, so its shutdown no longer writes into the
        // list.
        CApp2::i_trace = nullptr;
        i_input_frame_steps = nullptr;
    }
    // There is no TearDown for this test, so the stamp left by its release and the application
    // statics are reset here for the tests that follow.
    CApp2::i_previous_double_click_ticks = -1;
    fs::current_path(previous);
    unsetenv("SDL_VIDEODRIVER");
    CApp::i_application = apUnknown;
    CApp::i_version = CVersion();
}

} // namespace app2_input_test
