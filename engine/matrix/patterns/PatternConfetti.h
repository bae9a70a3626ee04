#pragma once

#include "engine/matrix/Pattern.h"

// Dots of colour appearing and fading.
class CPatternConfetti : public CPattern {
public:
    explicit CPatternConfetti(CPatternPage* page);

    // The drawing alone: no zoom, rotation or frost.
    void Render(CPatternData& data, COrvelImage& buffer) const override;
    // Fades the picture and, when the time to the next burst has run out,
    // draws a burst of pieces; the time counts down in the accumulator.
    void Draw(CPatternData& data, COrvelImage& buffer) const override;
};
