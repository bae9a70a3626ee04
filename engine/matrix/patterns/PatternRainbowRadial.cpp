#include "engine/matrix/patterns/PatternRainbowRadial.h"

CPatternRainbowRadial::CPatternRainbowRadial(CPatternPage* page) : CPatternRainbow(page, patRainbowRadial) {}
