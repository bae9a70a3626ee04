// The edit field's reads of the shell's state. They live in the shell's
// folder because the field's own folder lies below it.
#include "gui/toolkit/AreaEditField.h"

#include "shell/App2.h"

void CAreaEditField::ShellShowKeyboard(bool show) {
    CApp2::ShowKeyboard(show);
}

bool CAreaEditField::ShellShift() {
    return CApp2::GetShift();
}

bool CAreaEditField::ShellCtrl() {
    return CApp2::GetCtrl();
}

bool CAreaEditField::ShellKeyboardContains(const CPoint& point) {
    return CApp2::HasKeyboard() && CApp2::i_keyboard->GetRectAbsolute().Contains(point);
}
