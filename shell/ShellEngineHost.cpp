#include "shell/ShellEngineHost.h"

#include "gui/toolkit/AudioOutManager.h"
#include "shell/App2.h"

void CShellEngineHost::ExitApplication() {
    CApp2::ExitApplication();
}

void CShellEngineHost::RestartScreen() {
    CApp2::RestartScreenResolution();
}

void CShellEngineHost::SetAudioOutEnabled(bool enabled) {
    if (CAudioOutManager* sounds = CApp2::GetAudioOutManager()) {
        sounds->SetEnabled(enabled);
    }
}

void CShellEngineHost::WakeGui() {
    CApp2::WakeFrame();
}
