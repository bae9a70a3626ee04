/*
 * Gives derived gradient kinds a "Background" parameter, opaque black by default.
 */
#include "engine/matrix/patterns/PatternGradient.h"

#include "base/Colour8.h"

CPatternGradient::CPatternGradient(CPatternPage* page, TPatternType type) : CPattern(page, type) {
    AddParameter("Background", CArg(CColour8(0, 0, 0, 255)));
}
