#pragma once

#include "engine/matrix/patterns/PatternTextStatic.h"

// A text in a font, scrolling through the picture.
class CPatternTextScroll : public CPatternTextStatic {
public:
    explicit CPatternTextScroll(CPatternPage* page);
};
