#include "engine/matrix/patterns/PatternConfetti.h"

CPatternConfetti::CPatternConfetti(CPatternPage* page) : CPattern(page, patConfetti) {
    AddParameter("Random colour", CArg(true));
}

void CPatternConfetti::Render(CPatternData& data, COrvelImage& buffer) const {
    Draw(data, buffer);
}
