/*
 * Draws one horizontal bar on black, its row and hue both following the phase. The bar fades
 * linearly to nothing at a tenth of the height on either side.
 */
#include "engine/matrix/patterns/PatternRainbowScan.h"

#include "base/OrvelImage.h"
#include "engine/matrix/PatternData.h"
#include "engine/matrix/patterns/PatternDrawing.h"

#include <cmath>

CPatternRainbowScan::CPatternRainbowScan(CPatternPage* page) : CPatternRainbow(page, patRainbowScan) {
    SetDuration(30.0f);
    AddParameter("Bounce", CArg(false));
}

void CPatternRainbowScan::Draw(CPatternData& data, COrvelImage& buffer) const {
    float q = CPatternDrawing::Phase(data);
    if (CPatternDrawing::Flag(*this, "Bounce")) {
        // Folds the phase into a there-and-back run: 0.25 gives 0.5, 0.5 gives 1 and 0.75 gives
        // 0.5 again.
        q = 1.0f - std::fabs(2.0f * q - 1.0f);
    }
    // Lightness from the intensity and half saturation: white at full, a
    // pastel below; not masked by the layer colour.
    CColour8 line(0, 0, 0, 255);
    line.SetHSL(static_cast<double>(q) * 0.999, 0.5, data.intensity);
    const CColour8 black(0, 0, 0, 255);
    const unsigned width = buffer.GetWidth();
    const unsigned height = buffer.GetHeight();
    for (unsigned x = 0; x < width; ++x) {
        for (unsigned y = 0; y < height; ++y) {
            const float e = std::fabs(static_cast<float>(y) / static_cast<float>(height) - q);
            // At e 0.05 the line colour is dimmed to half the intensity.
            buffer.SetPixel(x, y, e < 0.1f ? line.Dim((1.0f - e / 0.1f) * data.intensity) : black);
        }
    }
}
