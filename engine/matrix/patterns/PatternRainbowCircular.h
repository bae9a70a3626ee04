/*
 * Declares a rainbow pattern that supplies its own Draw on top of CPatternRainbow.
 */
#pragma once

#include "engine/matrix/patterns/PatternRainbow.h"

// Rainbow rings moving outwards.
class CPatternRainbowCircular : public CPatternRainbow {
public:
    explicit CPatternRainbowCircular(CPatternPage* page);

    void Draw(CPatternData& data, COrvelImage& buffer) const override;
};
