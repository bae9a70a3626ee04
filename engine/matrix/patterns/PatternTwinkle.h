#pragma once

#include "engine/matrix/Pattern.h"

// Pixels lighting up and fading at random.
class CPatternTwinkle : public CPattern {
public:
    explicit CPatternTwinkle(CPatternPage* page);

    void Draw(CPatternData& data, COrvelImage& buffer) const override;

    // The kind turns its picture within its own drawing, or not at all.
    void ApplyRotation(CPatternData& /*data*/, COrvelImage& /*buffer*/) const override {}
};
