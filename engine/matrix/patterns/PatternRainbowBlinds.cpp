#include "engine/matrix/patterns/PatternRainbowBlinds.h"

CPatternRainbowBlinds::CPatternRainbowBlinds(CPatternPage* page) : CPatternRainbow(page, patRainbowBlinds) {}
