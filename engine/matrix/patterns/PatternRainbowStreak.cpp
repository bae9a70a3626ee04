#include "engine/matrix/patterns/PatternRainbowStreak.h"

CPatternRainbowStreak::CPatternRainbowStreak(CPatternPage* page) : CPatternRainbow(page, patRainbowStreak) {
    SetDuration(10.0f);
}
