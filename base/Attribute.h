#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <string>

// Attributes by which fixtures, programmer, cue and palette values are keyed.
// The numbers are stored in show files and are not grouped by part.
enum TAttribute : int {
    atPosition = 0,
    atShape = 1,
    atSpeed = 2,
    atDimmer = 3,
    atIntensityFx = 4,
    atShutter = 5,
    atIris = 6,
    atIrisFx = 7,
    atFocus = 8,
    atZoom = 9,
    atFrost = 10,
    atStrobeLinear = 11,
    atStrobePulse = 12,
    atStrobeRandom = 13,
    atColourRgb = 14,
    atColourMixFx = 15,
    atColourCmy = 16,
    atColour1 = 17,
    atColour2 = 18,
    atColour3 = 19,
    atColour1Scroll = 20,
    atColour2Scroll = 21,
    atColour3Scroll = 22,
    atColour1Random = 23,
    atColour2Random = 24,
    atColour3Random = 25,
    atCtc = 26,
    atGobo1 = 27,
    atGobo1Rotation = 28,
    atGobo2 = 29,
    atGobo2Rotation = 30,
    atGobo3 = 31,
    atGobo3Rotation = 32,
    atGoboScroll = 33,
    atGoboIndex = 34,
    atGoboShake = 35,
    atPrism = 36,
    atPrismScroll = 37,
    atPrismShake = 38,
    atPrismRotation = 39,
    atPrismIndex = 40,
    atLampOn = 41,
    atLampOff = 42,
    atReset = 43,
    atFog = 44,
    atFan = 45,
    atLad = 46,
    atStandAlone = 47,
    atDisplay = 48,
    atBarrel = 49,
    atMacro = 50,
    atFrame = 51,
    atCustom1 = 52,
    atCustom2 = 53,
    atCustom3 = 54,
    atCustom4 = 55,
    atCustom5 = 56,
    atCustom6 = 57,
    atCustom7 = 58,
    atCustom8 = 59,
    // Also the result of a failed name lookup.
    atParked = 60,
};

// The groups of attributes.
enum TPart : int {
    ptPosition = 0,
    ptDimmer = 1,
    ptShutter = 2,
    ptIris = 3,
    ptFocus = 4,
    ptZoom = 5,
    ptFrost = 6,
    ptColourMix = 7,
    ptColourFix = 8,
    ptCtc = 9,
    ptGobo = 10,
    ptPrism = 11,
    ptLamp = 12,
    ptReset = 13,
    ptFog = 14,
    ptFan = 15,
    ptLad = 16,
    ptStandAlone = 17,
    ptDisplay = 18,
    ptBarrel = 19,
    ptMacro = 20,
    ptFrame = 21,
    ptCustom = 22,
    ptParked = 23,
};

// Class of a personality model.
enum TFixtureClass : int {
    fcScanner = 0,
    fcYokeSpot = 1,
    fcColourChanger = 2,
    fcStrobe = 3,
    fcFog = 4,
    fcDimmer = 5,
    fcDimmerChannel = 6,
    fcConventional = 7,
    fcYokeWash = 8,
    fcPanel = 9,
    fcPixel = 10,
    fcFan = 11,
    fcBarrel = 12,
    fcFlower = 13,
    fcLed = 14,
    fcSwitchpack = 15,
    fcSwitchChannel = 16,
    fcLaser = 17,
    fcUnknown = 18,
};

// Order in which the cells of a multi-cell fixture are laid out on the matrix.
enum TMatrixMapping : int {
    mmHlvt = 0,
    mmHrvt = 1,
    mmVbhr = 2,
    mmVbhl = 3,
    mmVthl = 4,
    mmCwtl = 5,
    mmCctl = 6,
    mmCwbr = 7,
    mmCwbl = 8,
    mmUnknown = 9,
};

// Names are file and display vocabulary. Values beyond a table give "" (or
// "Unknown" where the table has it); lookups ignore ASCII case and give the
// table's fallback (atParked, ptParked, fcUnknown, mmUnknown) when nothing
// matches.
std::string AttributeToString(TAttribute attribute);
std::string AttributeToStringShort(TAttribute attribute);
TAttribute StringToAttribute(const std::string& text);

std::string PartToString(TPart part);
TPart StringToPart(const std::string& text);

// The name under which a personality wheel names its attribute; numbered
// families share one name.
std::string FunctionToString(TAttribute attribute);
TAttribute StringToFunction(const std::string& text);

std::string FixtureClassToString(TFixtureClass fixture_class);
TFixtureClass StringToFixtureClass(const std::string& text);

std::string MatrixMappingToString(TMatrixMapping mapping);
TMatrixMapping StringToMatrixMapping(const std::string& text);

// First attribute of a part.
TAttribute PartToAttribute(TPart part);
// ptPosition for a value beyond the table.
TPart AttributeToPart(TAttribute attribute);
// Also gives the position within a numbered family (0 for "Colour 1", 1 for
// "Colour 2", ...); beyond the table index is 0 and part is left as it was.
void AttributeToPart(TAttribute attribute, TPart& part, unsigned& index);

// Renumbers an attribute of the second component of a combined personality,
// whose first component has `count` wheels of that part.
TAttribute CalcNewAttribute(TAttribute attribute, unsigned char count);

// The colour, gobo and prism wheels: they switch between slots and cannot
// fade or dim.
bool IsSwitchedWheel(TAttribute attribute);

bool IsScenery(TFixtureClass fixture_class);
bool FixtureClassIsSelectable(TFixtureClass fixture_class);
unsigned FixtureClassSelectableCount();

// A 0..1 level as the two DMX bytes of a 16-bit channel. Values above 1 are
// not limited: the bytes are the low 16 bits of the scaled value.
void FloatTo16Bit(float value, unsigned char& msb, unsigned char& lsb);

namespace attribute_detail {

// 2^63: the first scaled level that no longer fits a signed 64-bit integer.
inline constexpr float c_int64_limit = 9223372036854775808.0f;

// A non-negative level times 65535, truncated. NaN counts as 0; +inf and
// products too large for 64 bits count as 1.0, so no conversion overflows.
// Truncating the single-precision product directly gives the same integer as
// widening it to double first.
inline int64_t ScaleLevel(float value) {
    const float scaled = value * 65535.0f;
    if (scaled < c_int64_limit) {
        return static_cast<int64_t>(scaled);
    }
    return std::isnan(scaled) ? 0 : 65535;
}

// b / 255 for every byte, exactly as the division gives it: no division on the
// per-channel path.
inline constexpr auto c_byte_fractions = [] {
    std::array<float, 256> fractions{};
    for (int b = 0; b < 256; ++b) {
        fractions[b] = static_cast<float>(b) / 255.0f;
    }
    return fractions;
}();

} // namespace attribute_detail

// One byte of a 16-bit level mapped into min..max; a range with max below
// min maps downward. Inline, as the two below: every byte a unit writes
// passes here.
inline unsigned char MapLevelByte(unsigned char byte, unsigned char min, unsigned char max) {
    const int span = static_cast<int>(max) - static_cast<int>(min);
    const float mapped = attribute_detail::c_byte_fractions[byte] * static_cast<float>(span) + static_cast<float>(min);
    return static_cast<unsigned char>(static_cast<int>(mapped));
}

// One byte (coarse or fine) of the level |value|, mapped into min..max.
inline unsigned char FloatToByte(float value, bool msb, unsigned char min, unsigned char max) {
    const int64_t scaled = attribute_detail::ScaleLevel(std::fabs(value));
    return MapLevelByte(static_cast<unsigned char>(msb ? scaled >> 8 : scaled), min, max);
}

// The 16 bits FloatToByte takes its bytes from, for a level already limited
// to -1..1 and not NaN, which needs none of its checks.
inline unsigned LimitedLevelTo16Bit(float value) {
    return static_cast<unsigned>(std::fabs(value) * 65535.0f);
}
