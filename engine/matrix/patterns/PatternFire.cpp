#include "engine/matrix/patterns/PatternFire.h"

CPatternFire::CPatternFire(CPatternPage* page) : CPattern(page, patFire) {
    SetDuration(10.0f);
}
