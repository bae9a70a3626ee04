#include "engine/matrix/patterns/PatternGradientScan.h"

CPatternGradientScan::CPatternGradientScan(CPatternPage* page) : CPatternGradient(page, patGradientScan) {
    AddParameter("Bounce", CArg(false));
}
