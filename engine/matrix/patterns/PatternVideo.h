#pragma once

#include "engine/matrix/Pattern.h"

// A movie file played at the engine's pace in the layer's scratch video,
// which it keeps while the layer goes on showing a movie. It starts from the
// beginning when the layer's selection changed or another kind was drawn in
// between. Drawn in PatternVideoDraw.cpp, beside the camera kind.
class CPatternVideo : public CPattern {
public:
    explicit CPatternVideo(CPatternPage* page);

    void Draw(CPatternData& data, COrvelImage& buffer) const override;
    // The video object turns its frames itself.
    void ApplyRotation(CPatternData& /*data*/, COrvelImage& /*buffer*/) const override {}
    // The video object blurs its frames itself.
    void ApplyFrost(CPatternData& /*data*/, COrvelImage& /*buffer*/) const override {}
};
