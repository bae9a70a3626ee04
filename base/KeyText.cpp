#include "base/KeyText.h"

#include <SDL_keycode.h>

#include <cstddef>

namespace {

// Labels may hold UTF-8 from files: a whole multi-byte character goes, so
// the text stays valid. Stray bytes go one at a time.
void RemoveLastCharacter(std::string& text) {
    const std::size_t last = text.size() - 1;
    std::size_t start = last;
    while (start > 0 && last - start < 3 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) {
        --start;
    }
    const auto lead = static_cast<unsigned char>(text[start]);
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    text.erase(length == text.size() - start ? start : last);
}

} // namespace

int ApplyKeyboardModifiers(int key) {
    return key;
}

void ApplyKeyToString(int key, std::string& text, bool& handled) {
    if (key == SDLK_BACKSPACE) {
        if (!text.empty()) {
            RemoveLastCharacter(text);
        }
        handled = true;
        return;
    }
    // Letters, digits, space and punctuation, all but the grave accent.
    if (key >= ' ' && key <= '~' && key != '`') {
        text.push_back(static_cast<char>(key));
        handled = true;
        return;
    }
    char keypad = '\0';
    switch (key) {
    case SDLK_KP_DIVIDE:
        keypad = '/';
        break;
    case SDLK_KP_MULTIPLY:
        keypad = '*';
        break;
    case SDLK_KP_MINUS:
        keypad = '-';
        break;
    case SDLK_KP_PLUS:
        keypad = '+';
        break;
    case SDLK_KP_PERIOD:
        keypad = '.';
        break;
    default:
        return;
    }
    text.push_back(keypad);
    handled = true;
}
