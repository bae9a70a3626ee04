#pragma once

#include "engine/matrix/Pattern.h"

// The frames of a capture device, opened in the layer's scratch video and
// kept while the layer goes on showing the camera. A device that does not
// open gives black and one log line, and is not tried again until the input
// or the kind changes. Drawn in PatternVideoDraw.cpp, beside the
// movie kind.
class CPatternCamera : public CPattern {
public:
    explicit CPatternCamera(CPatternPage* page);

    void Draw(CPatternData& data, COrvelImage& buffer) const override;
    // The video object turns its frames itself.
    void ApplyRotation(CPatternData& /*data*/, COrvelImage& /*buffer*/) const override {}
    // The video object blurs its frames itself.
    void ApplyFrost(CPatternData& /*data*/, COrvelImage& /*buffer*/) const override {}
};
