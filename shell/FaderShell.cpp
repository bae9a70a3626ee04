// The faders' reads of the shell's state. They live in the shell's folder
// because the toolkit's own folder lies below it.
#include "gui/toolkit/AreaFader.h"

#include "shell/App2.h"

bool CAreaFader::ShellFine() {
    return CApp2::GetShift() || CApp2::GetCtrl();
}

std::string CAreaFader::ShellDevice(const std::string& name) {
    return CApp2::AppendDevice(name);
}
