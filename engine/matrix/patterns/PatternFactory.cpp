/*
 * Turns a pattern type into a new pattern object through a table of function pointers indexed by
 * the type's number. Each row is an instance of one template that constructs a single kind, so no
 * switch over the types is needed. The row order is therefore part of the contract with the type
 * enum: the static fill is row 0, the gradient radial row 3 and the camera row 30. A kind placed
 * in the wrong row would be created silently under another kind's number.
 */
#include "engine/matrix/patterns/PatternFactory.h"

#include "engine/matrix/patterns/PatternCamera.h"
#include "engine/matrix/patterns/PatternCheckerboard.h"
#include "engine/matrix/patterns/PatternConfetti.h"
#include "engine/matrix/patterns/PatternEqualizer.h"
#include "engine/matrix/patterns/PatternFire.h"
#include "engine/matrix/patterns/PatternGradientBlinds.h"
#include "engine/matrix/patterns/PatternGradientCircular.h"
#include "engine/matrix/patterns/PatternGradientRadial.h"
#include "engine/matrix/patterns/PatternGradientScan.h"
#include "engine/matrix/patterns/PatternGradientSpiral.h"
#include "engine/matrix/patterns/PatternGradientSquare.h"
#include "engine/matrix/patterns/PatternGradientStreak.h"
#include "engine/matrix/patterns/PatternImage.h"
#include "engine/matrix/patterns/PatternMatrix.h"
#include "engine/matrix/patterns/PatternRainbowBlinds.h"
#include "engine/matrix/patterns/PatternRainbowCircular.h"
#include "engine/matrix/patterns/PatternRainbowFill.h"
#include "engine/matrix/patterns/PatternRainbowLinear.h"
#include "engine/matrix/patterns/PatternRainbowRadial.h"
#include "engine/matrix/patterns/PatternRainbowScan.h"
#include "engine/matrix/patterns/PatternRainbowSpiral.h"
#include "engine/matrix/patterns/PatternRainbowSquare.h"
#include "engine/matrix/patterns/PatternRainbowStreak.h"
#include "engine/matrix/patterns/PatternSinus.h"
#include "engine/matrix/patterns/PatternStaticFill.h"
#include "engine/matrix/patterns/PatternStaticStreak.h"
#include "engine/matrix/patterns/PatternStaticSwirl.h"
#include "engine/matrix/patterns/PatternTextScroll.h"
#include "engine/matrix/patterns/PatternTextStatic.h"
#include "engine/matrix/patterns/PatternTwinkle.h"
#include "engine/matrix/patterns/PatternVideo.h"

#include <array>

namespace {

using TPatternMaker = std::unique_ptr<CPattern> (*)(CPatternPage*);

// Gives every kind the same plain function signature, which a constructor cannot offer because its
// address cannot be taken. A kind fits the table when it can be constructed from a page pointer
// alone.
template <class TKind> std::unique_ptr<CPattern> PatternFactoryMake(CPatternPage* page) {
    // The pointer converts to the base type on return, so the kind is later deleted through
    // CPattern, which needs a virtual destructor there.
    return std::make_unique<TKind>(page);
}

// One row per kind, in type order.
const std::array<TPatternMaker, patUnknown> c_pattern_makers = {
    PatternFactoryMake<CPatternStaticFill>,      PatternFactoryMake<CPatternStaticStreak>,
    PatternFactoryMake<CPatternStaticSwirl>,     PatternFactoryMake<CPatternGradientRadial>,
    PatternFactoryMake<CPatternGradientSpiral>,  PatternFactoryMake<CPatternGradientCircular>,
    PatternFactoryMake<CPatternGradientSquare>,  PatternFactoryMake<CPatternGradientScan>,
    PatternFactoryMake<CPatternGradientStreak>,  PatternFactoryMake<CPatternGradientBlinds>,
    PatternFactoryMake<CPatternRainbowFill>,     PatternFactoryMake<CPatternRainbowLinear>,
    PatternFactoryMake<CPatternRainbowRadial>,   PatternFactoryMake<CPatternRainbowSpiral>,
    PatternFactoryMake<CPatternRainbowCircular>, PatternFactoryMake<CPatternRainbowSquare>,
    PatternFactoryMake<CPatternRainbowScan>,     PatternFactoryMake<CPatternRainbowStreak>,
    PatternFactoryMake<CPatternRainbowBlinds>,   PatternFactoryMake<CPatternMatrix>,
    PatternFactoryMake<CPatternTwinkle>,         PatternFactoryMake<CPatternSinus>,
    PatternFactoryMake<CPatternTextStatic>,      PatternFactoryMake<CPatternTextScroll>,
    PatternFactoryMake<CPatternCheckerboard>,    PatternFactoryMake<CPatternFire>,
    PatternFactoryMake<CPatternConfetti>,        PatternFactoryMake<CPatternEqualizer>,
    PatternFactoryMake<CPatternImage>,           PatternFactoryMake<CPatternVideo>,
    PatternFactoryMake<CPatternCamera>,
};

} // namespace

// The caller owns the result. The page is passed on as it is, and the type number is given only to
// the plain pattern, since a table kind names its own type in its constructor.
std::unique_ptr<CPattern> CPatternFactory::Create(CPatternPage* page, TPatternType type) {
    // The table has patUnknown rows, so patUnknown itself already fails this test. A kind added to
    // the enum without a row would pass it and reach a null entry, because std::array fills
    // missing initialisers with null.
    if (type < c_pattern_makers.size()) {
        return c_pattern_makers[type](page);
    }
    return std::make_unique<CPattern>(page, type);
}
