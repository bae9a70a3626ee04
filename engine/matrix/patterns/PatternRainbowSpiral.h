#pragma once

#include "engine/matrix/patterns/PatternRainbow.h"

// The rainbow wound into a spiral.
class CPatternRainbowSpiral : public CPatternRainbow {
public:
    explicit CPatternRainbowSpiral(CPatternPage* page);

    void Draw(CPatternData& data, COrvelImage& buffer) const override;
};
