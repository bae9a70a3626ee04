#pragma once

#include "engine/matrix/patterns/PatternRainbow.h"

// A rainbow streak crossing the picture.
class CPatternRainbowStreak : public CPatternRainbow {
public:
    explicit CPatternRainbowStreak(CPatternPage* page);

    void Draw(CPatternData& data, COrvelImage& buffer) const override;
};
