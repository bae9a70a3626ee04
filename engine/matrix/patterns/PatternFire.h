#pragma once

#include "engine/matrix/Pattern.h"

// Flames rising from the bottom.
class CPatternFire : public CPattern {
public:
    explicit CPatternFire(CPatternPage* page);
};
