#include "engine/matrix/patterns/PatternStaticSwirl.h"

CPatternStaticSwirl::CPatternStaticSwirl(CPatternPage* page) : CPattern(page, patStaticSwirl) {}
