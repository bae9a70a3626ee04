#include "engine/matrix/patterns/PatternRainbowLinear.h"

CPatternRainbowLinear::CPatternRainbowLinear(CPatternPage* page) : CPatternRainbow(page, patRainbowLinear) {}
