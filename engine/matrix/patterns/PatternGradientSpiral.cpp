#include "engine/matrix/patterns/PatternGradientSpiral.h"

#include "base/Colour8.h"

CPatternGradientSpiral::CPatternGradientSpiral(CPatternPage* page) : CPattern(page, patGradientSpiral) {
    AddParameter("Background", CArg(CColour8(0, 0, 0, 255)));
}

void CPatternGradientSpiral::Render(CPatternData& data, COrvelImage& buffer) const {
    Draw(data, buffer);
}
