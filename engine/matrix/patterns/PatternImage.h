#pragma once

#include "engine/matrix/Pattern.h"

class CBaseImage;

// A picture file, zoomed, turned and placed by the kind itself. The picture
// stays loaded in the layer's scratch; it is read again when "Path" changes
// and whenever the kind had to make a new scratch picture (after a video or
// camera kind held it). Only the pixels that reach the render buffer are
// computed, so the cost follows the layer's size, not the picture's: the
// result equals zooming, turning and placing the whole picture.
class CPatternImage : public CPattern {
public:
    explicit CPatternImage(CPatternPage* page);

    void Draw(CPatternData& data, COrvelImage& buffer) const override;
    // The kind zooms its picture itself.
    void ApplyZoom(CPatternData& /*data*/, COrvelImage& /*buffer*/) const override {}
    // The kind turns its picture within its own drawing, or not at all.
    void ApplyRotation(CPatternData& /*data*/, COrvelImage& /*buffer*/) const override {}

    // The placement the image, movie and camera kinds share: stretched over
    // the buffer, or unscaled on black about the centre moved by the layer
    // position (a whole width per 1.0); then dimmed by the intensity and
    // filtered by the layer colour.
    static void Place(const CPatternData& data, COrvelImage& buffer, const CBaseImage& picture, bool stretch);
};
