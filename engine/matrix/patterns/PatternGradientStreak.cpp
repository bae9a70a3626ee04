#include "engine/matrix/patterns/PatternGradientStreak.h"

CPatternGradientStreak::CPatternGradientStreak(CPatternPage* page) : CPatternGradient(page, patGradientStreak) {
    SetDuration(10.0f);
}
