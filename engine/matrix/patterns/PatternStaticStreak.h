#pragma once

#include "engine/matrix/Pattern.h"

// A streak of the colour crossing the picture.
class CPatternStaticStreak : public CPattern {
public:
    explicit CPatternStaticStreak(CPatternPage* page);

    void Draw(CPatternData& data, COrvelImage& buffer) const override;

    // The kind turns its picture within its own drawing, or not at all.
    void ApplyRotation(CPatternData& /*data*/, COrvelImage& /*buffer*/) const override {}
};
