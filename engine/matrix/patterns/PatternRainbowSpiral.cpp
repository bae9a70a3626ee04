#include "engine/matrix/patterns/PatternRainbowSpiral.h"

CPatternRainbowSpiral::CPatternRainbowSpiral(CPatternPage* page) : CPatternRainbow(page, patRainbowSpiral) {}
