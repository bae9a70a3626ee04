#pragma once

#include "engine/matrix/Pattern.h"

// A movie file.
class CPatternVideo : public CPattern {
public:
    explicit CPatternVideo(CPatternPage* page);

    // The video object turns its frames itself.
    void ApplyRotation(CPatternData& /*data*/, COrvelImage& /*buffer*/) const override {}
    // The video object blurs its frames itself.
    void ApplyFrost(CPatternData& /*data*/, COrvelImage& /*buffer*/) const override {}
};
