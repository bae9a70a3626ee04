/*
 * Declares a gradient kind that supplies its own drawing and takes the rest from CPatternGradient.
 */
#pragma once

#include "engine/matrix/patterns/PatternGradient.h"

// A gradient bar scanning across.
class CPatternGradientScan : public CPatternGradient {
public:
    explicit CPatternGradientScan(CPatternPage* page);

    void Draw(CPatternData& data, COrvelImage& buffer) const override;
};
