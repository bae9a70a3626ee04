#pragma once

#include "engine/matrix/Pattern.h"

#include <cstdint>

// Squares of the colour and black, alternating.
class CPatternCheckerboard : public CPattern {
public:
    explicit CPatternCheckerboard(CPatternPage* page);

    void Draw(CPatternData& data, COrvelImage& buffer) const override;
    // The side of a square in pixels, from the width alone.
    static uint32_t Cell(uint32_t width, float amount);
};
