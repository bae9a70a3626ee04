#pragma once

#include "engine/matrix/Pattern.h"

// Squares of the colour and black, alternating.
class CPatternCheckerboard : public CPattern {
public:
    explicit CPatternCheckerboard(CPatternPage* page);
};
