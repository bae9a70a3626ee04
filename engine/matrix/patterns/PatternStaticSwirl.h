#pragma once

#include "engine/matrix/Pattern.h"

// The picture filled and erased along a walking swirl.
class CPatternStaticSwirl : public CPattern {
public:
    explicit CPatternStaticSwirl(CPatternPage* page);

    // The kind turns its picture within its own drawing, or not at all.
    void ApplyRotation(CPatternData& /*data*/, COrvelImage& /*buffer*/) const override {}
};
