#pragma once

#include "engine/matrix/Pattern.h"

// Falling trails of the colour.
class CPatternMatrix : public CPattern {
public:
    explicit CPatternMatrix(CPatternPage* page);
};
