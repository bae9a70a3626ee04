#include "engine/common/PatternType.h"

#include "base/Tvar.h"

namespace {

const char* const c_strings_pattern_type[] = {
    "Static Fill",     "Static Streak",  "Static Swirl",     "Gradient Radial", "Gradient Spiral", "Gradient Circular",
    "Gradient Square", "Gradient Scan",  "Gradient Streak",  "Gradient Blinds", "Rainbow Fill",    "Rainbow Linear",
    "Rainbow Radial",  "Rainbow Spiral", "Rainbow Circular", "Rainbow Square",  "Rainbow Scan",    "Rainbow Streak",
    "Rainbow Blinds",  "Matrix",         "Twinkle",          "Sinus",           "Text Static",     "Text Scrolling",
    "Checkerboard",    "Fire",           "Confetti",         "Equalizer",       "Image",           "Movie",
    "Video Capture",   "Unknown"};

// Names that older show files used.
struct SOlderPatternName {
    const char* name;
    TPatternType type;
};

const SOlderPatternName c_older_pattern_names[] = {
    {"Spiral", patRainbowSpiral},      {"Vortex", patGradientSpiral},     {"ZigZag", patGradientScan},
    {"Spectrum Scan", patRainbowScan}, {"Spectrum", patRainbowFill},      {"Centrillic", patGradientCircular},
    {"Fill", patStaticFill},           {"Circular Fill", patStaticSwirl}, {"Scan", patGradientScan}};

} // namespace

std::string PatternTypeToString(TPatternType type) {
    return type <= patUnknown ? c_strings_pattern_type[type] : "";
}

TPatternType StringToPatternType(const std::string& text) {
    for (const SOlderPatternName& older : c_older_pattern_names) {
        if (tvar::EqualsIC(text, older.name)) {
            return older.type;
        }
    }
    for (uint32_t i = 0; i < patUnknown; ++i) {
        if (tvar::EqualsIC(text, c_strings_pattern_type[i])) {
            return static_cast<TPatternType>(i);
        }
    }
    return patUnknown;
}
