#include "engine/matrix/patterns/PatternRainbowCircular.h"

CPatternRainbowCircular::CPatternRainbowCircular(CPatternPage* page) : CPatternRainbow(page, patRainbowCircular) {}
