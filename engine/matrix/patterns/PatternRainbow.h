#pragma once

#include "engine/matrix/Pattern.h"

// The shared base of the rainbow kinds; never created on its own.
class CPatternRainbow : public CPattern {
public:
    // The kinds turn their rainbow within their own drawing.
    void ApplyRotation(CPatternData& /*data*/, COrvelImage& /*buffer*/) const override {}

protected:
    CPatternRainbow(CPatternPage* page, TPatternType type);
};
