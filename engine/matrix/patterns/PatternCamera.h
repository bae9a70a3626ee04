#pragma once

#include "engine/matrix/Pattern.h"

// The frames of a capture device.
class CPatternCamera : public CPattern {
public:
    explicit CPatternCamera(CPatternPage* page);

    // The video object turns its frames itself.
    void ApplyRotation(CPatternData& /*data*/, COrvelImage& /*buffer*/) const override {}
    // The video object blurs its frames itself.
    void ApplyFrost(CPatternData& /*data*/, COrvelImage& /*buffer*/) const override {}
};
