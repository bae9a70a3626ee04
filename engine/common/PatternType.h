#pragma once

#include <cstdint>
#include <string>

// The kinds of generated pattern; the numbers are stored in settings and
// travel in commands.
enum TPatternType : uint32_t {
    patStaticFill = 0,
    patStaticStreak = 1,
    patStaticSwirl = 2,
    patGradientRadial = 3,
    patGradientSpiral = 4,
    patGradientCircular = 5,
    patGradientSquare = 6,
    patGradientScan = 7,
    patGradientStreak = 8,
    patGradientBlinds = 9,
    patRainbowFill = 10,
    patRainbowLinear = 11,
    patRainbowRadial = 12,
    patRainbowSpiral = 13,
    patRainbowCircular = 14,
    patRainbowSquare = 15,
    patRainbowScan = 16,
    patRainbowStreak = 17,
    patRainbowBlinds = 18,
    patMatrix = 19,
    patTwinkle = 20,
    patSinus = 21,
    patTextStatic = 22,
    patTextScrolling = 23,
    patCheckerboard = 24,
    patFire = 25,
    patConfetti = 26,
    patEqualizer = 27,
    patImage = 28,
    patMovie = 29,
    patVideoCapture = 30,
    patUnknown = 31
};

// Above 31 the empty text.
std::string PatternTypeToString(TPatternType type);
// Ignores case and takes the older names too; 31 when nothing matches.
TPatternType StringToPatternType(const std::string& text);
