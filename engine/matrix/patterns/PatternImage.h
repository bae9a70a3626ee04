#pragma once

#include "engine/matrix/Pattern.h"

// A picture file; it zooms itself.
class CPatternImage : public CPattern {
public:
    explicit CPatternImage(CPatternPage* page);

    // The kind zooms its picture itself.
    void ApplyZoom(CPatternData& /*data*/, COrvelImage& /*buffer*/) const override {}
    // The kind turns its picture within its own drawing, or not at all.
    void ApplyRotation(CPatternData& /*data*/, COrvelImage& /*buffer*/) const override {}
};
