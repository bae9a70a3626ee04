/*
 * Fills the picture with squares in two shades that trade places over each cycle, once in each
 * half. Both shades are worked out once per frame, and each pixel then picks one by its row and
 * column.
 */
#include "engine/matrix/patterns/PatternCheckerboard.h"

#include "base/OrvelImage.h"
#include "engine/matrix/PatternData.h"
#include "engine/matrix/patterns/PatternDrawing.h"

CPatternCheckerboard::CPatternCheckerboard(CPatternPage* page) : CPattern(page, patCheckerboard) {}

uint32_t CPatternCheckerboard::Cell(uint32_t width, float amount) {
    // W - 2 wraps on a picture one pixel wide, giving one cell larger than
    // the picture; the product stays below 2^31 + 1, so it fits the unsigned
    // conversion.
    const float half = static_cast<float>((width - 2u) / 2u);
    // Width 100 and a control of 0.5 give 49 * 0.5 = 24.5, cut to 24, plus 1 = 25 pixels. The 1
    // added keeps Draw from dividing by zero.
    return static_cast<uint32_t>(half * (1.0f - CPatternDrawing::Control(amount))) + 1u;
}

void CPatternCheckerboard::Draw(CPatternData& data, COrvelImage& buffer) const {
    const float g = 2.0f * CPatternDrawing::Phase(data);
    const float c = 1.0f - CPatternDrawing::Control(data.size);
    const CColour8 black(0, 0, 0, 255);
    CColour8 a = data.colour;
    CColour8 b = black;
    if (g < 1.0f) {
        // c is the share of the half cycle spent fading. With c = 0.5 and g = 0.25, f is 0.5; from
        // g = 0.5 on it stays 1. With c = 0 the change is immediate.
        const float f = c > g && c > 0.0f ? g / c : 1.0f;
        a = data.colour.Interpolate(black, f);
        b = data.colour.Interpolate(black, 1.0f - f);
    } else if (const float h = g - 1.0f; c > h && c > 0.0f) {
        a = data.colour.Interpolate(black, 1.0f - h / c);
        b = data.colour.Interpolate(black, h / c);
    }
    a = a.Dim(data.intensity);
    b = b.Dim(data.intensity);
    const uint32_t cell = Cell(buffer.GetWidth(), data.amount);
    for (uint32_t y = 0; y < buffer.GetHeight(); ++y) {
        CColour8* row = buffer.GetPixelRow(y);
        const uint32_t cy = y / cell;
        for (uint32_t x = 0; x < buffer.GetWidth(); ++x) {
            // Odd when exactly one of column and row is odd, so neighbours differ and the top left
            // square gets a.
            row[x] = ((x / cell) ^ cy) % 2 == 1 ? b : a;
        }
    }
}
