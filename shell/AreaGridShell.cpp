// The grid's reads of the shell's modifier keys. They live in the shell's
// folder because the toolkit's own folder lies below it.
#include "gui/toolkit/AreaGrid.h"

#include "shell/App2.h"

bool CAreaGrid::ShellShift() {
    return CApp2::GetShift();
}

bool CAreaGrid::ShellCtrl() {
    return CApp2::GetCtrl();
}
