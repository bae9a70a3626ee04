/*
 * Declares a gradient kind with its own drawing; everything else comes from the gradient base.
 */
#pragma once

#include "engine/matrix/patterns/PatternGradient.h"

// Gradient squares moving outwards.
class CPatternGradientSquare : public CPatternGradient {
public:
    explicit CPatternGradientSquare(CPatternPage* page);

    void Draw(CPatternData& data, COrvelImage& buffer) const override;
};
