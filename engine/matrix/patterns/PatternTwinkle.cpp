#include "engine/matrix/patterns/PatternTwinkle.h"

CPatternTwinkle::CPatternTwinkle(CPatternPage* page) : CPattern(page, patTwinkle) {}
