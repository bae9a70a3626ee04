#pragma once

#include "engine/matrix/Pattern.h"

// Dots of colour appearing and fading.
class CPatternConfetti : public CPattern {
public:
    explicit CPatternConfetti(CPatternPage* page);

    // The drawing alone: no zoom, rotation or frost.
    void Render(CPatternData& data, COrvelImage& buffer) const override;
};
