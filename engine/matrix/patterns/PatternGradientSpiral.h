#pragma once

#include "engine/matrix/Pattern.h"

// A gradient wound into a spiral.
class CPatternGradientSpiral : public CPattern {
public:
    explicit CPatternGradientSpiral(CPatternPage* page);

    void Draw(CPatternData& data, COrvelImage& buffer) const override;

    // The drawing alone: no zoom, rotation or frost.
    void Render(CPatternData& data, COrvelImage& buffer) const override;
};
