#include "engine/matrix/patterns/PatternRainbowFill.h"

CPatternRainbowFill::CPatternRainbowFill(CPatternPage* page) : CPatternRainbow(page, patRainbowFill) {}
