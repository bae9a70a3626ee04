/*
 * Paints the entire buffer in a single rainbow colour chosen by the phase, then shaped by the
 * layer colour and intensity.
 */
#include "engine/matrix/patterns/PatternRainbowFill.h"

#include "base/OrvelImage.h"
#include "engine/matrix/PatternData.h"
#include "engine/matrix/patterns/PatternDrawing.h"

CPatternRainbowFill::CPatternRainbowFill(CPatternPage* page) : CPatternRainbow(page, patRainbowFill) {}

void CPatternRainbowFill::Draw(CPatternData& data, COrvelImage& buffer) const {
    // One colour for the whole frame.
    buffer.Fill(CPatternDrawing::RainbowColour(CPatternDrawing::Phase(data), data.colour, data.intensity), false);
}
