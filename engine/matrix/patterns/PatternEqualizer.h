#pragma once

#include "engine/matrix/Pattern.h"

class CAudioSpectrum;

// Bars of an equalizer, from random levels or the live audio spectrum.
// Random bars jump at the start of each of the kind's own 0.3 s cycles and
// sink half a row per frame; the bar tops live in the layer's `levels`, the
// last phase in its `accumulator`. Neither mode applies the intensity: the
// layer shows the bars only while it is lit, at full brightness.
class CPatternEqualizer : public CPattern {
public:
    // Takes the page's audio input and reseeds the C random generator, which
    // the random levels draw from.
    explicit CPatternEqualizer(CPatternPage* page);

    CAudioSpectrum* GetAudioInManager() const { return m_audio; }

    void Draw(CPatternData& data, COrvelImage& buffer) const override;

private:
    void DrawRandom(CPatternData& data, COrvelImage& buffer) const;
    // Without an audio input the spectrum is silent.
    void DrawSpectrum(CPatternData& data, COrvelImage& buffer) const;

    CAudioSpectrum* m_audio;
};
