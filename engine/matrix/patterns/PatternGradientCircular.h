/*
 * Replaces only the drawing, so the base's empty ApplyRotation leaves the rings unturned.
 */
#pragma once

#include "engine/matrix/patterns/PatternGradient.h"

// Gradient rings moving outwards.
class CPatternGradientCircular : public CPatternGradient {
public:
    explicit CPatternGradientCircular(CPatternPage* page);

    void Draw(CPatternData& data, COrvelImage& buffer) const override;
};
