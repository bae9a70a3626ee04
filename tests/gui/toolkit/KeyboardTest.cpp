/*
 * Drives a CKeyboard with mouse presses and checks what comes out: SDL events, sounds, key places
 * and the colour of the shift key. The fixture starts SDL video with an empty event queue, loads
 * the skin if needed and catches sounds through the host's trace hook. Tests tap fixed points with
 * Tap and then compare Pushed, which empties the SDL queue, with lines such as "text a" or "down 8
 * mod 0". Modifier state, the queue and the trace hook are global, so SetUp and TearDown both
 * reset them.
 */
#include "gui/toolkit/Keyboard.h"

#include "app/App.h"
#include "gui/TestToolkitHost.h"
#include "gui/toolkit/SkinManager.h"
#include "gui/toolkit/ToolkitPages.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace keyboard_test {

// The trace hook is a plain function and cannot carry the fixture with it, so it finds the running
// test's list here. Null outside a test, when sounds are dropped.
std::vector<std::string>* i_keyboard_sounds = nullptr;

// The host traces other steps too; rfind from position 0 matches only at the start, so just the
// steps that begin with "play " are kept.
void KeyboardTrace(const char* step) {
    if (i_keyboard_sounds != nullptr && std::string(step).rfind("play ", 0) == 0) {
        i_keyboard_sounds->push_back(step);
    }
}

using TKeyboardEvents = std::vector<std::string>;

class Keyboard : public testing::Test {
protected:
    // LANTARA_PROGRAM must name the program file, with the skin folder beside it. The keyboard
    // takes its size from a skin picture, so the skin has to be there before a test builds a
    // CKeyboard.
    void SetUp() override {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        // Text events are queued only while text input is on.
        SDL_StartTextInput();
        // Events left by SDL's start or an earlier test would otherwise turn up in the first
        // Pushed of this one.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        SDL_SetModState(KMOD_NONE);
        // The skin manager is static and keeps its pages between tests, so the load runs only
        // while the keyboard picture is still missing.
        if (CToolkitPages::i_skin_man.Get("keyboard", 32).GetWidth() == 0) {
            CToolkitPages::i_skin_man.Load(std::filesystem::path(std::getenv("LANTARA_PROGRAM")).parent_path() /
                                           "skin");
        }
        i_keyboard_sounds = &m_sounds;
        TestHost().trace = &KeyboardTrace;
    }
    void TearDown() override {
        // The hook goes before the list it writes to: m_sounds dies with the fixture, and a later
        // trace must not reach it.
        TestHost().trace = nullptr;
        i_keyboard_sounds = nullptr;
        SDL_SetModState(KMOD_NONE);
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    static bool Press(CKeyboard& keyboard, int x, int y) {
        bool handled = false;
        keyboard.MouseDown(0, CPoint(x, y), mbLeft, handled);
        return handled;
    }
    static bool Release(CKeyboard& keyboard, int x, int y) {
        bool handled = false;
        keyboard.MouseUp(0, CPoint(x, y), handled);
        return handled;
    }
    static bool Tap(CKeyboard& keyboard, int x, int y) {
        const bool handled = Press(keyboard, x, y);
        // Release stands left of the && so that it runs even when the press was not handled; the
        // other way round the key could stay down.
        return Release(keyboard, x, y) && handled;
    }
    // What the keyboard pushed, in order.
    static TKeyboardEvents Pushed() {
        // Reading empties the queue, so a second call reports only what was pushed after the
        // first. Other event types are taken out and dropped.
        TKeyboardEvents events;
        SDL_Event event;
        while (SDL_PollEvent(&event) == 1) {
            if (event.type == SDL_TEXTINPUT) {
                events.push_back(std::string("text ") + event.text.text);
            } else if (event.type == SDL_KEYDOWN || event.type == SDL_KEYUP) {
                // The numbers are SDL's own: key 8 is backspace and 13 is return, and a modifier
                // of 1 is left shift, 2 right shift and 8192 caps lock.
                events.push_back((event.type == SDL_KEYDOWN ? "down " : "up ") + std::to_string(event.key.keysym.sym) +
                                 " mod " + std::to_string(event.key.keysym.mod));
            }
        }
        return events;
    }
    std::vector<std::string> m_sounds;
};

// Places inside keys, away from their legends.
constexpr int c_kb_a[] = {40, 70};
// Lies in the key that row C reports at left 7, top 104 and 42 wide. The points below fit their
// keys in the same way and must move with the layout.
constexpr int c_kb_left_shift[] = {20, 140};
constexpr int c_kb_right_shift[] = {500, 140};
constexpr int c_kb_backspace[] = {500, 20};
constexpr int c_kb_switch[] = {500, 185};
constexpr int c_kb_q[] = {15, 20};

TEST_F(Keyboard, TakesThePictureSizeAndFindsKeys) {
    CKeyboard keyboard(nullptr);
    EXPECT_EQ(keyboard.GetWidth(), 536u);
    EXPECT_EQ(keyboard.GetHeight(), 196u);
    CRect rect;
    ASSERT_TRUE(keyboard.KeyToRect(CKeyboard::c_right_num_abc, rect));
    EXPECT_EQ(rect.GetLeft(), 485);
    EXPECT_EQ(rect.GetTop(), 151);
    ASSERT_TRUE(keyboard.KeyToRect('~', rect));
    EXPECT_EQ(rect.GetLeft(), 485);
    EXPECT_EQ(rect.GetTop(), 104);
    CRect unchanged;
    unchanged.Init(1, 2, 3, 4);
    // 1234 belongs to no key: the lookup fails and the caller's rectangle keeps its old values.
    EXPECT_FALSE(keyboard.KeyToRect(1234, unchanged));
    EXPECT_EQ(unchanged.GetLeft(), 1);
    int key = 0;
    // Right and bottom edges belong to the next place.
    EXPECT_TRUE(keyboard.MouseToKey(CPoint(7, 10), key));
    EXPECT_EQ(key, 'q');
    // The q key covers x 7 to 50 and y 10 to 52. Column 51 and row 53 are the first ones past it
    // and find no key.
    EXPECT_TRUE(keyboard.MouseToKey(CPoint(50, 52), key));
    EXPECT_FALSE(keyboard.MouseToKey(CPoint(51, 20), key));
    EXPECT_FALSE(keyboard.MouseToKey(CPoint(20, 53), key));
}

// Calls the four row lookups directly through member pointers. The outputs start at -1, so an
// expected -1 means the row did not report that value: ordinary keys give no width, and a key of
// another row changes nothing. The '~' of the digit layout is found although the keyboard shows
// letters.
TEST_F(Keyboard, RowLookups) {
    CKeyboard keyboard(nullptr);
    struct SKeyboardLineCase {
        bool (CKeyboard::*line)(int&, int&, int&, int) const;
        int key;
        bool found;
        int left;
        int top;
        int width;
    };
    const SKeyboardLineCase cases[] = {
        {&CKeyboard::LineA, 'q', true, 7, 10, -1},
        {&CKeyboard::LineA, SDLK_BACKSPACE, true, 485, 10, 42},
        {&CKeyboard::LineB, SDLK_RETURN, true, 460, 57, 72},
        {&CKeyboard::LineB, '@', true, 31, 57, -1},
        {&CKeyboard::LineC, SDLK_LSHIFT, true, 7, 104, 42},
        {&CKeyboard::LineC, '~', true, 485, 104, 43},
        {&CKeyboard::LineD, ' ', true, 101, 150, 282},
        {&CKeyboard::LineD, CKeyboard::c_right_num_abc, true, 485, 151, -1},
        {&CKeyboard::LineA, 'a', false, -1, -1, -1},
        {&CKeyboard::LineD, 'q', false, -1, -1, -1},
    };
    for (const SKeyboardLineCase& test : cases) {
        int left = -1;
        int top = -1;
        int width = -1;
        EXPECT_EQ((keyboard.*test.line)(left, top, width, test.key), test.found) << test.key;
        EXPECT_EQ(left, test.left) << test.key;
        EXPECT_EQ(top, test.top) << test.key;
        EXPECT_EQ(width, test.width) << test.key;
    }
}

TEST_F(Keyboard, ShiftIsOneShot) {
    CKeyboard keyboard(nullptr);
    keyboard.SetVisible(true);
    EXPECT_TRUE(Tap(keyboard, c_kb_left_shift[0], c_kb_left_shift[1]));
    EXPECT_TRUE(keyboard.GetLeftShift());
    // The first letter uses the shift up, so the same key gives "A" and then "a".
    Tap(keyboard, c_kb_a[0], c_kb_a[1]);
    Tap(keyboard, c_kb_a[0], c_kb_a[1]);
    EXPECT_EQ(Pushed(), TKeyboardEvents({"text A", "text a"}));
    // The right shift turns the left one off, and a second press itself.
    Tap(keyboard, c_kb_left_shift[0], c_kb_left_shift[1]);
    Tap(keyboard, c_kb_right_shift[0], c_kb_right_shift[1]);
    EXPECT_FALSE(keyboard.GetLeftShift());
    EXPECT_TRUE(keyboard.GetRightShift());
    Tap(keyboard, c_kb_right_shift[0], c_kb_right_shift[1]);
    EXPECT_FALSE(keyboard.GetRightShift());
    // Six taps were made, shifts included, and each gives one sound, not one for the press and
    // another for the release.
    EXPECT_EQ(m_sounds, std::vector<std::string>(6, "play keystroke"));
}

TEST_F(Keyboard, CapsLockOnlyMarksBackspaceAndEnter) {
    // Caps lock is read when the keyboard is built: the state is cleared right after the
    // constructor, yet GetCapsLock stays true. Letters still come out small; only the key events
    // carry 8192.
    SDL_SetModState(KMOD_CAPS);
    CKeyboard keyboard(nullptr);
    SDL_SetModState(KMOD_NONE);
    keyboard.SetVisible(true);
    EXPECT_TRUE(keyboard.GetCapsLock());
    Tap(keyboard, c_kb_a[0], c_kb_a[1]);
    Tap(keyboard, c_kb_backspace[0], c_kb_backspace[1]);
    // This point is in the return key, which starts at 460, 57 and is 72 wide.
    Tap(keyboard, 470, 70);
    EXPECT_EQ(Pushed(),
              TKeyboardEvents({"text a", "down 8 mod 8192", "up 8 mod 1", "down 13 mod 8192", "up 13 mod 1"}));

    CKeyboard plain(nullptr);
    plain.SetVisible(true);
    Tap(plain, c_kb_backspace[0], c_kb_backspace[1]);
    Tap(plain, c_kb_right_shift[0], c_kb_right_shift[1]);
    Tap(plain, c_kb_backspace[0], c_kb_backspace[1]);
    // The release comes after the shift went off.
    EXPECT_EQ(Pushed(), TKeyboardEvents({"down 8 mod 0", "up 8 mod 0", "down 8 mod 2", "up 8 mod 0"}));
}

TEST_F(Keyboard, TheDigitLayout) {
    CKeyboard keyboard(nullptr);
    keyboard.SetVisible(true);
    keyboard.SetNumericLayout(true);
    // In this layout the shift places type characters: left gives "=", right gives "~". The last
    // tap hits the space bar, hence "text " followed by the space itself.
    Tap(keyboard, c_kb_left_shift[0], c_kb_left_shift[1]);
    Tap(keyboard, c_kb_right_shift[0], c_kb_right_shift[1]);
    Tap(keyboard, c_kb_q[0], c_kb_q[1]);
    Tap(keyboard, 200, 170);
    EXPECT_EQ(Pushed(), TKeyboardEvents({"text =", "text ~", "text 1", "text  "}));
}

TEST_F(Keyboard, GapsAreSilentAndOutsideIsNotHandled) {
    CKeyboard keyboard(nullptr);
    keyboard.SetVisible(true);
    // Column 52 lies between two keys but inside the picture, so the mouse event is taken while no
    // key reacts.
    EXPECT_TRUE(Press(keyboard, 52, 20));
    EXPECT_TRUE(Release(keyboard, 52, 20));
    // The picture is 536 x 196, so row 196 is the first one below it.
    for (const CPoint& outside : {CPoint(600, 20), CPoint(-1, 20), CPoint(20, 196)}) {
        EXPECT_FALSE(Press(keyboard, outside.GetX(), outside.GetY())) << outside.GetX() << "," << outside.GetY();
        EXPECT_FALSE(Release(keyboard, outside.GetX(), outside.GetY()));
    }
    EXPECT_TRUE(Pushed().empty());
    EXPECT_TRUE(m_sounds.empty());
    // Double clicks stop at the keyboard.
    bool handled = false;
    keyboard.MouseDblClick(0, CPoint(600, 20), mbLeft, handled);
    EXPECT_TRUE(handled);

    // A disabled keyboard leaves the mouse event unhandled even over a key.
    keyboard.SetEnabled(false);
    EXPECT_FALSE(Press(keyboard, c_kb_a[0], c_kb_a[1]));
    EXPECT_FALSE(Release(keyboard, c_kb_a[0], c_kb_a[1]));
    EXPECT_TRUE(Pushed().empty());
    EXPECT_TRUE(m_sounds.empty());
}

TEST_F(Keyboard, LayoutSwitchKeepsShiftAndShiftShowsItsState) {
    CKeyboard keyboard(nullptr);
    keyboard.SetVisible(true);
    // The point lies in the left shift key. The picture is fetched anew at each call, so the
    // colour is the current one.
    const auto shiftColour = [&keyboard] { return keyboard.GetComposed().GetPixel(15u, 140u); };
    EXPECT_EQ(shiftColour(), CKeyboard::c_dark_colour);
    Press(keyboard, c_kb_left_shift[0], c_kb_left_shift[1]);
    EXPECT_EQ(shiftColour(), CKeyboard::c_highlight_colour);
    Release(keyboard, c_kb_left_shift[0], c_kb_left_shift[1]);
    EXPECT_EQ(shiftColour(), CKeyboard::c_highlight_colour);
    Tap(keyboard, c_kb_switch[0], c_kb_switch[1]);
    EXPECT_TRUE(keyboard.GetNumericLayout());
    Tap(keyboard, c_kb_switch[0], c_kb_switch[1]);
    EXPECT_FALSE(keyboard.GetNumericLayout());
    EXPECT_TRUE(keyboard.GetLeftShift());
    // A second press turns it off and shows the key colour until the next redraw.
    Press(keyboard, c_kb_left_shift[0], c_kb_left_shift[1]);
    EXPECT_FALSE(keyboard.GetLeftShift());
    EXPECT_EQ(shiftColour(), CKeyboard::c_key_colour);
    keyboard.UpdateKeys(0);
    EXPECT_EQ(shiftColour(), CKeyboard::c_dark_colour);
    // Shift and the layout switch change only the keyboard's own state and push no SDL events.
    EXPECT_TRUE(Pushed().empty());
}

} // namespace keyboard_test
