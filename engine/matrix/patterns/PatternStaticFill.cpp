#include "engine/matrix/patterns/PatternStaticFill.h"

CPatternStaticFill::CPatternStaticFill(CPatternPage* page) : CPattern(page, patStaticFill) {}
