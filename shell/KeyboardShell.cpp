// The on-screen keyboard's sound goes through the shell, whose folder lies
// above the keyboard's.
#include "gui/toolkit/Keyboard.h"

#include "shell/App2.h"

void CKeyboard::PlayKeystroke() { CApp2::Play("keystroke", false); }
