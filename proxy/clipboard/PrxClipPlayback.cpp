/*
 * Takes four values from one playback mirror and later gives them to another through its setters.
 */
#include "proxy/clipboard/PrxClipPlayback.h"

#include "proxy/cue/PrxPlayback.h"

CPrxClipPlayback& CPrxClipPlayback::operator=(const CPrxPlayback& playback) {
    m_label = playback.GetLabel();
    m_bundle = playback.GetBundle();
    m_fader_start = playback.GetFaderStart();
    m_background = playback.GetBackground();
    return *this;
}

void CPrxClipPlayback::Assign(CPrxPlayback* playback) const {
    // Without this return the setter calls below would go through a null pointer.
    if (playback == nullptr) {
        return;
    }
    playback->Assign(m_label);
    playback->SetBundle(m_bundle);
    playback->SetFaderStart(m_fader_start);
    playback->SetBackground(m_background);
}
