/*
 * Draws from the layer data passed in and adds no fields of its own.
 */
#pragma once

#include "engine/matrix/patterns/PatternGradient.h"

// Gradient blinds opening and closing.
class CPatternGradientBlinds : public CPatternGradient {
public:
    explicit CPatternGradientBlinds(CPatternPage* page);

    void Draw(CPatternData& data, COrvelImage& buffer) const override;
};
