#include "engine/matrix/patterns/PatternStaticFill.h"

#include "base/OrvelImage.h"
#include "engine/matrix/PatternData.h"

CPatternStaticFill::CPatternStaticFill(CPatternPage* page) : CPattern(page, patStaticFill) {}

void CPatternStaticFill::Draw(CPatternData& data, COrvelImage& buffer) const {
    // Dimmed once, not per pixel; the colour's alpha stays.
    buffer.Fill(data.colour.Dim(data.intensity), false);
}
