#include "engine/matrix/patterns/PatternStaticStreak.h"

CPatternStaticStreak::CPatternStaticStreak(CPatternPage* page) : CPattern(page, patStaticStreak) {
    SetDuration(10.0f);
}
