#pragma once

#include "engine/matrix/patterns/PatternRainbow.h"

// The whole picture running through the rainbow.
class CPatternRainbowFill : public CPatternRainbow {
public:
    explicit CPatternRainbowFill(CPatternPage* page);

    void Draw(CPatternData& data, COrvelImage& buffer) const override;
};
