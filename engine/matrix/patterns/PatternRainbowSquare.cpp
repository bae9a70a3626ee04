#include "engine/matrix/patterns/PatternRainbowSquare.h"

CPatternRainbowSquare::CPatternRainbowSquare(CPatternPage* page) : CPatternRainbow(page, patRainbowSquare) {}
