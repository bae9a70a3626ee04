/*
 * Declares a rainbow pattern whose Draw override leaves the pattern object itself unchanged.
 */
#pragma once

#include "engine/matrix/patterns/PatternRainbow.h"

// Rainbow squares moving outwards.
class CPatternRainbowSquare : public CPatternRainbow {
public:
    explicit CPatternRainbowSquare(CPatternPage* page);

    void Draw(CPatternData& data, COrvelImage& buffer) const override;
};
