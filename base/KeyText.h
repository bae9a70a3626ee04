#pragma once

#include <string>

// Returns the key code unchanged: shifted characters already arrive as their
// own code.
int ApplyKeyboardModifiers(int key);

// Applies one key (an SDL key code) to a text being edited: printable ASCII
// except the grave accent and the keypad operators are appended, backspace
// removes the last character (a whole UTF-8 sequence). handled becomes true
// for those keys; any other key leaves text and handled alone.
void ApplyKeyToString(int key, std::string& text, bool& handled);
