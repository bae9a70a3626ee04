#pragma once

#include <cstdint>
#include <string>

// The kinds of generated pattern.
enum TPatternType : uint32_t {
    patStaticFill = 0,
    patStaticStreak = 1,
    patStaticSwirl = 2,
    patGradientSpiral = 4,
    patGradientCircular = 5,
    patGradientScan = 7,
    patRainbowFill = 10,
    patRainbowSpiral = 13,
    patRainbowScan = 16,
    patVideoCapture = 30,
    patUnknown = 31
};

// The data a pattern shares with its GUI mirror.
class CBasePattern {
public:
    // Above 31 the empty text.
    static std::string TypeToString(TPatternType type);
    // Ignores case and takes the older names too; 31 when nothing matches.
    static TPatternType StringToType(const std::string& text);
};
