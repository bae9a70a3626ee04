#include "engine/core/Options.h"

#include "gui/toolkit/AudioOutManager.h"
#include "shell/App2.h"

void COptions::RestartScreen() {
    CApp2::RestartScreenResolution();
}

void COptions::ApplyAudioOutEnabled() {
    if (CAudioOutManager* sounds = CApp2::GetAudioOutManager()) {
        sounds->SetEnabled(m_audio_out_enabled);
    }
}
