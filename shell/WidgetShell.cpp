// The widgets' reads of the shell. They live in the shell's folder because
// the toolkit's own folder lies below it.
#include "gui/toolkit/WidgetShell.h"

#include "gui/toolkit/AudioOutManager.h"
#include "gui/toolkit/FontManager.h"
#include "shell/App2.h"

void CWidgetShell::Play(const std::string& name) {
    if (CAudioOutManager* player = CApp2::GetAudioOutManager(); player != nullptr) {
        player->Play(name, false);
    }
}

bool CWidgetShell::HasPlayer() { return CApp2::GetAudioOutManager() != nullptr; }

TTF_Font* CWidgetShell::Font(const std::string& name, unsigned size, unsigned style) {
    return CApp2::i_font_man.GetFont(name, size, style);
}

std::string CWidgetShell::AppendDeviceForButton(const std::string& name) { return CApp2::AppendDeviceForButton(name); }
