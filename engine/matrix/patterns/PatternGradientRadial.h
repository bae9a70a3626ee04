#pragma once

#include "engine/matrix/Pattern.h"

// A gradient from the centre outwards.
class CPatternGradientRadial : public CPattern {
public:
    explicit CPatternGradientRadial(CPatternPage* page);

    void Draw(CPatternData& data, COrvelImage& buffer) const override;

    // The kind turns its picture within its own drawing, or not at all.
    void ApplyRotation(CPatternData& /*data*/, COrvelImage& /*buffer*/) const override {}
};
