#include "engine/matrix/patterns/PatternGradientRadial.h"

#include "base/Colour8.h"

CPatternGradientRadial::CPatternGradientRadial(CPatternPage* page) : CPattern(page, patGradientRadial) {
    AddParameter("Background", CArg(CColour8(0, 0, 0, 255)));
}
