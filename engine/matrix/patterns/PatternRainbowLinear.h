/*
 * Declares a rainbow pattern whose Draw override computes the picture without changing the object.
 */
#pragma once

#include "engine/matrix/patterns/PatternRainbow.h"

// Rainbow bands moving across.
class CPatternRainbowLinear : public CPatternRainbow {
public:
    explicit CPatternRainbowLinear(CPatternPage* page);

    void Draw(CPatternData& data, COrvelImage& buffer) const override;
};
