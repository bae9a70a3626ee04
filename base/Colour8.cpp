/*
 * Converts 8-bit colours to and from 16-bit colours, hue-based values and text. Methods that write
 * a colour bring each channel to a byte and pack the bytes into the one word, red lowest. GetHSI
 * takes the word apart and SetHSL builds it up again; Saturate runs one after the other. The hue
 * setters keep the alpha, while random and parsed colours replace it.
 */
#include "base/Colour8.h"

#include "base/Colour16.h"
#include "base/Tvar.h"

#include <SDL_pixels.h>
#include <boost/regex.hpp>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <type_traits>

// Image buffers and command arguments copy colours as raw memory.
static_assert(std::is_trivially_copyable_v<CColour8>);

namespace {

const boost::regex& HashPattern() {
    static const boost::regex pattern("#[0-9a-fA-F]{6}", boost::regex::perl);
    return pattern;
}

const boost::regex& HashAlphaPattern() {
    static const boost::regex pattern("#[0-9a-fA-F]{8}", boost::regex::perl);
    return pattern;
}

// Reads hexadecimal digits the patterns have already checked.
uint32_t ReadHex(const char* p, size_t count) {
    uint32_t n = 0;
    for (size_t i = 0; i < count; ++i) {
        const char c = p[i];
        // ASCII digits sort below the letters, and setting bit 0x20 makes a letter lower case: 'B'
        // becomes 'b', hence 11.
        const uint32_t digit = c <= '9' ? static_cast<uint32_t>(c - '0') : static_cast<uint32_t>((c | 0x20) - 'a' + 10);
        n = n << 4 | digit;
    }
    return n;
}

// RRGGBB as read from text, to the word's order (red in the low byte).
uint32_t RgbWord(uint32_t n) {
    // 0xFF8000 becomes 0x000080FF. Bits above the lowest 24 are dropped and the alpha byte is left
    // 0, so callers must add an alpha.
    return (n >> 16 & 0xFF) | (n >> 8 & 0xFF) << 8 | (n & 0xFF) << 16;
}

// Channels on the 0..255 scale; the float constructor's inputs below 0 and
// not a number give 0, so the conversion is always defined.
uint32_t TruncateChannel(float v) {
    if (!(v > 0.0f)) {
        return 0;
    }
    if (v >= 255.0f) {
        return 255;
    }
    return static_cast<uint32_t>(v);
}

// Single precision of a double; finite values beyond the float range are
// limited first, since converting them is undefined.
float ToFloat(double v) {
    if (v > 1e30) {
        return 1e30f;
    }
    if (v < -1e30) {
        return -1e30f;
    }
    return static_cast<float>(v);
}

// The byte rule on the single-precision value.
uint32_t DoubleToByte(double v) {
    // Rounding to float first matters: 0.9999999999 becomes 1.0f and gives 255, where the double
    // would truncate to 254.
    const float f = ToFloat(v);
    if (!(f > 0.0f)) {
        return 0;
    }
    if (f > 1.0f) {
        return 255;
    }
    const uint32_t n = static_cast<uint32_t>(f * 255.0f);
    return n > 255 ? 255 : n;
}

} // namespace

// The scale is 0..255, unlike the 0..1 of CColour16's float constructor: CColour8(1.0f, 1.0f,
// 1.0f) is the near-black 0xFF010101.
CColour8::CColour8(float r, float g, float b)
    : m_word(c_image_mask_alpha | TruncateChannel(r) | TruncateChannel(g) << 8 | TruncateChannel(b) << 16) {}

CColour8::CColour8(const CColour16& colour) : m_word(colour.GetUnsigned()) {}

CColour16 CColour8::ToColour16() const {
    return CColour16(m_word);
}

// The 16-bit colour is reduced to its packed word first, so several different CColour16 values can
// equal the same CColour8.
bool operator==(const CColour8& a, const CColour16& b) {
    return a.GetUnsigned() == b.GetUnsigned();
}

bool operator==(const CColour16& a, const CColour8& b) {
    return b == a;
}

// Straight-line distance in byte levels, alpha left out: 0 for equal colours, about 441.7 between
// black and white.
float CColour8::Distance(const CColour8& other) const {
    const float dr = static_cast<float>(GetRed() - other.GetRed());
    const float dg = static_cast<float>(GetGreen() - other.GetGreen());
    const float db = static_cast<float>(GetBlue() - other.GetBlue());
    return std::sqrt(dr * dr + dg * dg + db * db);
}

uint32_t CColour8::AsUint32(SDL_PixelFormat* format) const {
    if (format == nullptr) {
        return 0;
    }
    // Alpha is not passed, so formats with an alpha channel get an opaque pixel.
    return SDL_MapRGB(format, GetRed(), GetGreen(), GetBlue());
}

// Overwrites this colour and returns a copy. A total of 255 to 764 is split by three random
// weights: 50, 25 and 25 with a total of 400 give 200, 100 and 100. A share above 255 is capped
// and its surplus lost; three zero weights give black.
CColour8 CColour8::GetRandom() {
    const int n = std::rand();
    const int w_red = std::rand() % 100;
    const int w_green = std::rand() % 100;
    const int w_blue = std::rand() % 100;
    const float total = static_cast<float>(n % 510 + 255);
    const float sum = static_cast<float>(w_red + w_green + w_blue);
    uint32_t channels[3] = {0, 0, 0};
    if (sum > 0.0f) {
        const int weights[3] = {w_red, w_green, w_blue};
        for (int i = 0; i < 3; ++i) {
            const uint32_t v = static_cast<uint32_t>(static_cast<float>(weights[i]) / sum * total);
            channels[i] = v > 255 ? 255 : v;
        }
    }
    m_word = c_image_mask_alpha | channels[0] | channels[1] << 8 | channels[2] << 16;
    return *this;
}

// Gives hue, saturation and lightness, each from 0 to 1. A grey reports 0 for hue and saturation;
// leaving it out of the branch also keeps the divisors there from being 0.
void CColour8::GetHSI(float& h, float& s, float& l) const {
    const double r = GetRed() / 255.0;
    const double g = GetGreen() / 255.0;
    const double b = GetBlue() / 255.0;
    const double max = std::fmax(r, std::fmax(g, b));
    const double min = std::fmin(r, std::fmin(g, b));
    const double lightness = (max + min) * 0.5;
    double hue = 0.0;
    double saturation = 0.0;
    if (max != min) {
        const double d = max - min;
        saturation = lightness < 0.5 ? d / (max + min) : d / (2.0 - max - min);
        if (r == max) {
            hue = (g - b) / d;
        } else if (g == max) {
            hue = (b - r) / d + 2.0;
        } else {
            hue = (r - g) / d + 4.0;
        }
        hue /= 6.0;
        // Red hues leaning to blue come out negative: (255, 0, 128) gives about -0.084, which
        // wraps to 0.916.
        if (hue < 0.0) {
            hue += 1.0;
        }
    }
    h = static_cast<float>(hue);
    s = static_cast<float>(saturation);
    l = static_cast<float>(lightness);
}

float CColour8::GetFloatHue() const {
    float h, s, l;
    GetHSI(h, s, l);
    return h;
}

float CColour8::GetFloatSaturation() const {
    float h, s, l;
    GetHSI(h, s, l);
    return s;
}

float CColour8::GetFloatLumen() const {
    float h, s, l;
    GetHSI(h, s, l);
    return l;
}

// Replaces red, green and blue and keeps the alpha. For saturations from 0 to 1, v is the largest
// channel and m the smallest: hue 0.5, saturation 1 and lightness 0.5 give v 1, m 0 and sextant 3,
// hence (0, 255, 255).
void CColour8::SetHSL(double hue, double saturation, double lightness) {
    const double v =
        lightness <= 0.5 ? lightness * (1.0 + saturation) : lightness + saturation - lightness * saturation;
    if (v <= 0.0) {
        m_word &= c_image_mask_alpha;
        return;
    }
    // A negative hue is mirrored, not wrapped.
    hue = std::fabs(hue);
    if (hue >= 1.0) {
        hue -= std::floor(hue);
    }
    double rgb[3] = {0.0, 0.0, 0.0};
    const double h6 = hue * 6.0;
    // Not a number (or an infinite hue) leaves no sextant: black.
    if (h6 >= 0.0 && h6 < 6.0) {
        const double m = 2.0 * lightness - v;
        const double sv = (v - m) / v;
        const int sextant = static_cast<int>(h6);
        const double fraction = h6 - sextant;
        const double vsf = v * sv * fraction;
        const double mid1 = m + vsf;
        const double mid2 = v - vsf;
        const double table[6][3] = {{v, mid1, m}, {mid2, v, m}, {m, v, mid1}, {m, mid2, v}, {mid1, m, v}, {v, m, mid2}};
        for (int i = 0; i < 3; ++i) {
            rgb[i] = table[sextant][i];
        }
    }
    m_word =
        (m_word & c_image_mask_alpha) | DoubleToByte(rgb[0]) | DoubleToByte(rgb[1]) << 8 | DoubleToByte(rgb[2]) << 16;
}

// Lightness comes before saturation here, the reverse of SetHSL. Hues are not brought into range:
// 1.0 gives white, where SetHSL treats it as 0.
void CColour8::SetHSLLantara(double hue, double lightness, double saturation) {
    const float v =
        ToFloat(lightness <= 0.5 ? lightness * (1.0 + saturation) : lightness + saturation - lightness * saturation);
    const double h6 = hue * 6.0;
    // A negative hue, a hue of 1 or more and one that is not a number have no
    // sextant and give white, as does v <= 0.
    if (!(v > 0.0f) || !(h6 >= 0.0 && h6 < 6.0)) {
        m_word |= 0x00FFFFFFu;
        return;
    }
    const float m = ToFloat(2.0 * lightness - v);
    const float svv = ((v - m) / v) * v;
    const int sextant = static_cast<int>(h6);
    const double fraction = h6 - sextant;
    const float mid1 = ToFloat(m + svv * fraction);
    const float mid2 = ToFloat(v - svv * fraction);
    const float table[6][3] = {{v, mid1, m}, {mid2, v, m}, {m, v, mid1}, {m, mid2, v}, {mid1, m, v}, {v, m, mid2}};
    const float* rgb = table[sextant];
    m_word = (m_word & c_image_mask_alpha) | FloatToByte(rgb[0]) | FloatToByte(rgb[1]) << 8 | FloatToByte(rgb[2]) << 16;
}

// Grey reports hue 0, so a positive amount turns it reddish. The sum is held to 1, since a higher
// saturation would push channels out of range.
void CColour8::Saturate(float amount) {
    float h, s, l;
    GetHSI(h, s, l);
    float saturation = s + amount;
    if (saturation > 1.0f) {
        saturation = 1.0f;
    }
    SetHSL(h, saturation, l);
}

std::string CColour8::GetString() const {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "0x%02X%02X%02X", GetRed(), GetGreen(), GetBlue());
    return buffer;
}

std::string CColour8::GetStringWithAlpha() const {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "0x%02X%02X%02X%02X", GetRed(), GetGreen(), GetBlue(), GetAlpha());
    return buffer;
}

// Text that fits none of the three forms leaves the colour as it was, with no signal to the
// caller. Six digits give an opaque colour.
void CColour8::Parse(const std::string& text) {
    if (tvar::IsHexColourText(text)) {
        m_word = c_image_mask_alpha | RgbWord(ReadHex(text.c_str() + 2, 6));
    } else if (boost::regex_match(text, HashPattern())) {
        m_word = c_image_mask_alpha | RgbWord(ReadHex(text.c_str() + 1, 6));
    } else if (boost::regex_match(text, HashAlphaPattern())) {
        const uint32_t n = ReadHex(text.c_str() + 1, 8);
        // #11223344 becomes 0x44332211: the last two digits are the alpha, which the word holds in
        // its top byte.
        m_word = RgbWord(n >> 8) | (n & 0xFF) << 24;
    }
}

std::string& operator<<(std::string& s, const CColour8& colour) {
    s = colour.GetString();
    return s;
}
