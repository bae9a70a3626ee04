#include "engine/matrix/patterns/PatternGradientCircular.h"

CPatternGradientCircular::CPatternGradientCircular(CPatternPage* page) : CPatternGradient(page, patGradientCircular) {}
