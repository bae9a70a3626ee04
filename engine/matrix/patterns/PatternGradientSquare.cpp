#include "engine/matrix/patterns/PatternGradientSquare.h"

CPatternGradientSquare::CPatternGradientSquare(CPatternPage* page) : CPatternGradient(page, patGradientSquare) {}
