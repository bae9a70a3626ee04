#pragma once

#include "engine/matrix/Pattern.h"

// A sine wave of the colour.
class CPatternSinus : public CPattern {
public:
    explicit CPatternSinus(CPatternPage* page);

    void Draw(CPatternData& data, COrvelImage& buffer) const override;

    // The kind turns its picture within its own drawing, or not at all.
    void ApplyRotation(CPatternData& /*data*/, COrvelImage& /*buffer*/) const override {}
};
