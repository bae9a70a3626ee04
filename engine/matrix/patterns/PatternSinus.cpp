#include "engine/matrix/patterns/PatternSinus.h"

CPatternSinus::CPatternSinus(CPatternPage* page) : CPattern(page, patSinus) {}
