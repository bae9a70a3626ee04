/*
 * Hands the page and the derived kind's type to CPattern.
 */
#include "engine/matrix/patterns/PatternRainbow.h"

CPatternRainbow::CPatternRainbow(CPatternPage* page, TPatternType type) : CPattern(page, type) {}
