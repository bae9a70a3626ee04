/*
 * Declares a rainbow pattern whose const Draw takes the frame's pattern data and an image buffer.
 */
#pragma once

#include "engine/matrix/patterns/PatternRainbow.h"

// Rainbow blinds opening and closing.
class CPatternRainbowBlinds : public CPatternRainbow {
public:
    explicit CPatternRainbowBlinds(CPatternPage* page);

    void Draw(CPatternData& data, COrvelImage& buffer) const override;
};
