#include "base/KeyText.h"

#include <SDL_keycode.h>

int ApplyKeyboardModifiers(int key) {
    return key;
}

void ApplyKeyToString(int key, std::string& text, bool& handled) {
    if (key == SDLK_BACKSPACE) {
        if (!text.empty()) {
            text.pop_back();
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
