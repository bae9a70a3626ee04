#include "engine/matrix/patterns/PatternMatrix.h"

CPatternMatrix::CPatternMatrix(CPatternPage* page) : CPattern(page, patMatrix) {
    AddParameter("Thickness", CArg(0.0f));
    AddParameter("Overlap", CArg(true));
}
