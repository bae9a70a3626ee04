#include "shell/ShellProxyHost.h"

#include "gui/toolkit/AudioOutManager.h"
#include "shell/App2.h"

void CShellProxyHost::PlaySound(const char* name) {
    if (CAudioOutManager* player = CApp2::GetAudioOutManager()) {
        player->Play(name);
    }
}
