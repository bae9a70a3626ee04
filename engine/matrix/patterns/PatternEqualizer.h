#pragma once

#include "engine/matrix/Pattern.h"

class CAudioInManager;

// Bars of an equalizer, from random levels or the live audio spectrum.
class CPatternEqualizer : public CPattern {
public:
    // Takes the page's audio input and reseeds the C random generator, which
    // the random levels draw from.
    explicit CPatternEqualizer(CPatternPage* page);

    CAudioInManager* GetAudioInManager() const { return m_audio; }

private:
    CAudioInManager* m_audio;
};
