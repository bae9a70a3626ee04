#pragma once

#include "engine/matrix/Pattern.h"

// One colour over the whole picture.
class CPatternStaticFill : public CPattern {
public:
    explicit CPatternStaticFill(CPatternPage* page);

    void Draw(CPatternData& data, COrvelImage& buffer) const override;

    // The kind turns its picture within its own drawing, or not at all.
    void ApplyRotation(CPatternData& /*data*/, COrvelImage& /*buffer*/) const override {}
};
