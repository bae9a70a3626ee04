#include "engine/matrix/patterns/PatternRainbowScan.h"

CPatternRainbowScan::CPatternRainbowScan(CPatternPage* page) : CPatternRainbow(page, patRainbowScan) {
    SetDuration(30.0f);
    AddParameter("Bounce", CArg(false));
}
