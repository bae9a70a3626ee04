/*
 * Declares a rainbow pattern whose constructor also sets a duration and adds a parameter.
 */
#pragma once

#include "engine/matrix/patterns/PatternRainbow.h"

// A rainbow bar scanning across.
class CPatternRainbowScan : public CPatternRainbow {
public:
    explicit CPatternRainbowScan(CPatternPage* page);

    void Draw(CPatternData& data, COrvelImage& buffer) const override;
};
