#include "engine/matrix/patterns/PatternGradientBlinds.h"

CPatternGradientBlinds::CPatternGradientBlinds(CPatternPage* page) : CPatternGradient(page, patGradientBlinds) {
    AddParameter("Bounce", CArg(false));
}
