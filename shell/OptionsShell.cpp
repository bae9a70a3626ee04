#include "engine/core/Options.h"

#include "gui/toolkit/AudioOutManager.h"
#include "shell/App2.h"

void COptions::SetScreenSize(TScreenSize size) {
    if (size == m_screen_size) {
        return;
    }
    m_screen_size = size;
    Notify(ncScreenSize);
    MarkModified();
    CApp2::RestartScreenResolution();
}

void COptions::ApplyAudioOutEnabled() const {
    if (CAudioOutManager* sounds = CApp2::GetAudioOutManager()) {
        sounds->SetEnabled(m_audio_out_enabled);
    }
}
