#include "engine/matrix/patterns/PatternTextScroll.h"

CPatternTextScroll::CPatternTextScroll(CPatternPage* page) : CPatternTextStatic(page, patTextScrolling) {
    AddParamaters();
    AddParameter("Orientation", CArg(0u));
}
