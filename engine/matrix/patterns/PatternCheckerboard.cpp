#include "engine/matrix/patterns/PatternCheckerboard.h"

CPatternCheckerboard::CPatternCheckerboard(CPatternPage* page) : CPattern(page, patCheckerboard) {}
