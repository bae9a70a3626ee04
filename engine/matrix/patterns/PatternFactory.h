#pragma once

#include "engine/matrix/BasePattern.h"

#include <memory>

class CPattern;
class CPatternPage;

// Makes the pattern object of a kind, with the kind's duration and its
// parameters in order.
class CPatternFactory {
public:
    // Types 31 and above make a plain pattern, which draws the base picture.
    static std::unique_ptr<CPattern> Create(CPatternPage* page, TPatternType type);
};
