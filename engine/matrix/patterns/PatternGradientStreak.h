#pragma once

#include "engine/matrix/patterns/PatternGradient.h"

// A gradient streak crossing the picture.
class CPatternGradientStreak : public CPatternGradient {
public:
    explicit CPatternGradientStreak(CPatternPage* page);

    void Draw(CPatternData& data, COrvelImage& buffer) const override;
};
