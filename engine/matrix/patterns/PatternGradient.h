#pragma once

#include "engine/matrix/Pattern.h"

// The shared base of the gradient kinds that fade the layer's colour into a
// background colour; never created on its own.
class CPatternGradient : public CPattern {
public:
    // The kinds turn their gradient within their own drawing.
    void ApplyRotation(CPatternData& /*data*/, COrvelImage& /*buffer*/) const override {}

protected:
    // Adds the "Background" parameter every gradient kind has.
    CPatternGradient(CPatternPage* page, TPatternType type);
};
