#pragma once

#include "engine/matrix/patterns/PatternTextStatic.h"

// A text in a font, scrolling through the picture once per cycle: it
// enters at one edge and has just left at the opposite one at the cycle's
// end. "Orientation" 90, 180 and 270 pick the other directions; any other
// value runs like 0. "Vertical" swaps the axes.
class CPatternTextScroll : public CPatternTextStatic {
public:
    explicit CPatternTextScroll(CPatternPage* page);

    void Draw(CPatternData& data, COrvelImage& buffer) const override;
};
