#pragma once

#include "engine/matrix/patterns/PatternRainbow.h"

// The rainbow turning about the centre.
class CPatternRainbowRadial : public CPatternRainbow {
public:
    explicit CPatternRainbowRadial(CPatternPage* page);

    void Draw(CPatternData& data, COrvelImage& buffer) const override;
};
