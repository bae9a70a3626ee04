// The frost step of the pattern pipeline: it blurs with the video class's
// Gaussian blur, which brings OpenCV; the layer's own working rows spare an
// allocation per frame.
#include "engine/matrix/Pattern.h"
#include "engine/matrix/PatternData.h"
#include "media/OrvelVideo.h"

void CPattern::ApplyFrost(CPatternData& data, COrvelImage& buffer) const {
    if (data.frost != 0.0f) {
        COrvelVideo::Blur(data.frost, buffer, data.frostRows);
    }
}
