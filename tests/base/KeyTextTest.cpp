/*
 * Drives ApplyKeyToString, which edits a string in place for one SDL key code and reports through
 * a flag whether it used the key. The table starts each case with the flag false, and a separate
 * test shows that an unused key does not lower a flag that is already true, so several handlers
 * can share one flag.
 */
#include "base/KeyText.h"

#include <SDL_keycode.h>
#include <gtest/gtest.h>

namespace {

struct KeyCase {
    int key;
    const char* before;
    const char* after;
    bool handled; // starting from false
};

class KeyText : public testing::TestWithParam<KeyCase> {};

TEST_P(KeyText, Table) {
    const KeyCase& c = GetParam();
    std::string text = c.before;
    bool handled = false;
    ApplyKeyToString(c.key, text, handled);
    EXPECT_EQ(text, c.after) << c.key;
    EXPECT_EQ(handled, c.handled) << c.key;
}

// Backspace removes a UTF-8 character, not a byte: "\xc3\xa9" goes as a pair. In "\xc3\xa9\x80"
// the last byte belongs to no character, so it goes alone and the pair stays. On empty text
// backspace still counts as handled. The code 0x100 + 'a' must not be cut to eight bits, which
// would turn it into 'a'.
INSTANTIATE_TEST_SUITE_P(
    Cases, KeyText,
    testing::Values(KeyCase{'a', "x", "xa", true}, KeyCase{'Z', "", "Z", true}, KeyCase{'0', "", "0", true},
                    KeyCase{'9', "1", "19", true}, KeyCase{' ', "a", "a ", true}, KeyCase{'!', "", "!", true},
                    KeyCase{'/', "", "/", true}, KeyCase{':', "", ":", true}, KeyCase{'@', "", "@", true},
                    KeyCase{'[', "", "[", true}, KeyCase{'_', "", "_", true}, KeyCase{'{', "", "{", true},
                    KeyCase{'~', "", "~", true}, KeyCase{SDLK_KP_DIVIDE, "8", "8/", true},
                    KeyCase{SDLK_KP_MULTIPLY, "", "*", true}, KeyCase{SDLK_KP_MINUS, "", "-", true},
                    KeyCase{SDLK_KP_PLUS, "", "+", true}, KeyCase{SDLK_KP_PERIOD, "1", "1.", true},
                    KeyCase{SDLK_BACKSPACE, "abc", "ab", true}, KeyCase{SDLK_BACKSPACE, "", "", true},
                    // A multi-byte character goes whole; stray bytes one at a time.
                    KeyCase{SDLK_BACKSPACE, "a\xc3\xa9", "a", true}, KeyCase{SDLK_BACKSPACE, "\xe2\x82\xac", "", true},
                    KeyCase{SDLK_BACKSPACE, "a\x80\x80", "a\x80", true}, KeyCase{SDLK_BACKSPACE, "\xc3", "", true},
                    KeyCase{SDLK_BACKSPACE, "\xc3\xa9\x80", "\xc3\xa9", true},
                    // Not handled: text and flag stay as they were.
                    KeyCase{'`', "a", "a", false}, KeyCase{SDLK_RETURN, "a", "a", false},
                    KeyCase{SDLK_TAB, "a", "a", false}, KeyCase{SDLK_DELETE, "a", "a", false},
                    KeyCase{SDLK_KP_5, "a", "a", false}, KeyCase{SDLK_F1, "a", "a", false}, KeyCase{0, "a", "a", false},
                    KeyCase{-1, "a", "a", false}, KeyCase{0x100 + 'a', "a", "a", false}));

TEST(KeyText, UnhandledKeyKeepsAnEarlierHandledFlag) {
    std::string text = "a";
    // Starts true, which the table cannot show because its cases begin with false.
    bool handled = true;
    ApplyKeyToString('`', text, handled);
    EXPECT_TRUE(handled);
    EXPECT_EQ(text, "a");
    EXPECT_EQ(ApplyKeyboardModifiers(SDLK_KP_PLUS), SDLK_KP_PLUS);
}

} // namespace
