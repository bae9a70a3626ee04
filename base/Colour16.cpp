#include "base/Colour16.h"

#include "base/Tvar.h"

#include <SDL_pixels.h>
#include <boost/regex.hpp>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>
#include <type_traits>

// Image buffers and command arguments copy colours as raw memory.
static_assert(std::is_trivially_copyable_v<CColour16>);

namespace {

const boost::regex& RgbawPattern() {
    static const boost::regex pattern("(rgbaw|RGBAW)[0-9a-fA-F]{10}", boost::regex::perl);
    return pattern;
}

const boost::regex& RgbcwauPattern() {
    static const boost::regex pattern("(rgbcwau|RGBCWAU)[0-9a-fA-F]{14}", boost::regex::perl);
    return pattern;
}

unsigned HexDigit(char c) {
    return c <= '9' ? static_cast<unsigned>(c - '0') : static_cast<unsigned>((c | 0x20) - 'a' + 10);
}

// A pair of hexadecimal digits the patterns have already checked.
unsigned char ReadHexByte(const char* p) {
    return static_cast<unsigned char>(HexDigit(p[0]) << 4 | HexDigit(p[1]));
}

// The prefix, then each byte as two upper-case hexadecimal digits. A show
// file holds hundreds of thousands of these: printf's format parsing cost
// more than the rest of the save.
std::string Colour16Text(const char* prefix, std::initializer_list<unsigned char> bytes) {
    static constexpr char digits[] = "0123456789ABCDEF";
    char buffer[32];
    size_t length = std::strlen(prefix);
    std::memcpy(buffer, prefix, length);
    for (const unsigned char byte : bytes) {
        buffer[length++] = digits[byte >> 4];
        buffer[length++] = digits[byte & 0x0F];
    }
    return std::string(buffer, length);
}

uint16_t ReadLittleEndian(const unsigned char* p) {
    return static_cast<uint16_t>(p[0] | p[1] << 8);
}

void WriteLittleEndian(unsigned char* p, uint16_t v) {
    p[0] = static_cast<unsigned char>(v);
    p[1] = static_cast<unsigned char>(v >> 8);
}

} // namespace

CColour16::CColour16(unsigned char r, unsigned char g, unsigned char b, unsigned char a)
    : m_channels{Widen(r), Widen(g), Widen(b), 0, 0, 0, 0, Widen(a)} {}

CColour16::CColour16(float r, float g, float b)
    : m_channels{FloatToWord(r), FloatToWord(g), FloatToWord(b), 0, 0, 0, 0, 65535} {}

CColour16::CColour16(unsigned int word)
    : CColour16(static_cast<unsigned char>(word), static_cast<unsigned char>(word >> 8),
                static_cast<unsigned char>(word >> 16), static_cast<unsigned char>(word >> 24)) {}

uint32_t CColour16::GetUnsigned() const {
    return static_cast<uint32_t>(GetRed8()) | static_cast<uint32_t>(GetGreen8()) << 8 |
           static_cast<uint32_t>(GetBlue8()) << 16 | static_cast<uint32_t>(GetAlpha()) << 24;
}

bool CColour16::operator==(const CColour16& other) const {
    for (int i = 0; i < 8; ++i) {
        if (m_channels[i] != other.m_channels[i]) {
            return false;
        }
    }
    return true;
}

CColour16& CColour16::operator*=(float f) {
    if (!(f > 0.0f)) {
        for (int i = 0; i < c_colour_channels; ++i) {
            m_channels[i] = 0;
        }
    } else if (f < 1.0f) {
        for (int i = 0; i < c_colour_channels; ++i) {
            m_channels[i] = static_cast<uint16_t>(static_cast<float>(m_channels[i]) * f);
        }
    }
    return *this;
}

CColour16& CColour16::operator/=(float f) {
    for (int i = 0; i < c_colour_channels; ++i) {
        // A zero divisor is not divided by: a lit channel is then as large as
        // any quotient can be, a dark one stays dark.
        float q = 0.0f;
        if (f != 0.0f) {
            q = static_cast<float>(m_channels[i]) / f;
        } else if (m_channels[i] != 0) {
            q = 65535.0f;
        }
        if (!(q > 0.0f)) {
            m_channels[i] = 0;
        } else if (q >= 65535.0f) {
            m_channels[i] = 65535;
        } else {
            m_channels[i] = static_cast<uint16_t>(q);
        }
    }
    return *this;
}

CColour16& CColour16::operator+=(const CColour16& other) {
    for (int i = 0; i < c_colour_channels; ++i) {
        const int sum = m_channels[i] + other.m_channels[i];
        m_channels[i] = static_cast<uint16_t>(sum > 65535 ? 65535 : sum);
    }
    return *this;
}

CColour16& CColour16::operator-=(const CColour16& other) {
    for (int i = 0; i < c_colour_channels; ++i) {
        const int difference = m_channels[i] - other.m_channels[i];
        m_channels[i] = static_cast<uint16_t>(difference < 0 ? 0 : difference);
    }
    return *this;
}

CColour16 operator-(const CColour16& a, const CColour16& b) {
    CColour16 result;
    for (int i = 0; i < CColour16::c_colour_channels; ++i) {
        result.m_channels[i] = static_cast<uint16_t>(a.m_channels[i] - b.m_channels[i]);
    }
    return result;
}

CColour16 CColour16::Dim(float f) const {
    CColour16 result(*this);
    result *= f;
    return result;
}

CColour16 CColour16::Interpolate(const CColour16& other, float f) const {
    if (!(f > 0.0f) || *this == other) {
        return *this;
    }
    if (f >= 1.0f) {
        return other;
    }
    CColour16 result;
    for (int i = 0; i < 8; ++i) {
        const int c = m_channels[i];
        result.m_channels[i] =
            static_cast<uint16_t>(c + static_cast<int>(static_cast<float>(other.m_channels[i] - c) * f));
    }
    return result;
}

void CColour16::MixHtpByte(const CColour16& other) {
    for (int i = 0; i < c_colour_channels; ++i) {
        if (other.m_channels[i] > m_channels[i]) {
            m_channels[i] = other.m_channels[i];
        }
    }
}

void CColour16::MixHtpByte(const CColour8& other) {
    const unsigned char r = GetRed8() > other.GetRed() ? GetRed8() : other.GetRed();
    const unsigned char g = GetGreen8() > other.GetGreen() ? GetGreen8() : other.GetGreen();
    const unsigned char b = GetBlue8() > other.GetBlue() ? GetBlue8() : other.GetBlue();
    *this = CColour16(r, g, b);
}

float CColour16::GetGrayScale() const {
    return static_cast<float>(m_channels[c_red] + m_channels[c_green] + m_channels[c_blue]) / 196605.0f;
}

float CColour16::Distance(const CColour16& other) const {
    const float dr = static_cast<float>(GetRed8() - other.GetRed8());
    const float dg = static_cast<float>(GetGreen8() - other.GetGreen8());
    const float db = static_cast<float>(GetBlue8() - other.GetBlue8());
    return std::sqrt(dr * dr + dg * dg + db * db);
}

uint32_t CColour16::AsUint32(SDL_PixelFormat* format) const {
    if (format == nullptr) {
        return 0;
    }
    return SDL_MapRGB(format, GetRed8(), GetGreen8(), GetBlue8());
}

CColour8 CColour16::GetRenderRGBCWAU() const {
    struct Emitter {
        int channel;
        unsigned char r, g, b;
        float weight;
    };
    static const Emitter emitters[] = {{c_cold, 255, 255, 255, 0.25f},
                                       {c_warm, 255, 192, 118, 0.25f},
                                       {c_amber, 255, 128, 0, 0.5f},
                                       {c_uv, 119, 12, 104, 0.5f}};
    CColour8 lights[4];
    for (int i = 0; i < 4; ++i) {
        const Emitter& e = emitters[i];
        lights[i] = CColour8(e.r, e.g, e.b);
        lights[i] *= Unit(e.channel) * e.weight;
    }
    CColour8 sum = lights[0];
    for (int i = 1; i < 4; ++i) {
        sum += lights[i];
    }
    CColour8 result = ToColour8();
    result *= 0.75f;
    result += sum;
    return result;
}

std::string CColour16::GetString() const {
    return Colour16Text("0x", {GetRed8(), GetGreen8(), GetBlue8()});
}

std::string CColour16::GetStringRgbaw() const {
    return Colour16Text("rgbaw", {GetRed8(), GetGreen8(), GetBlue8(), GetAmber8(), GetCold8()});
}

std::string CColour16::GetStringRgbcwau() const {
    return Colour16Text("rgbcwau", {GetRed8(), GetGreen8(), GetBlue8(), GetCold8(), GetWarm8(), GetAmber8(), GetUv8()});
}

void CColour16::Parse(const std::string& text) {
    const char* p = text.c_str();
    if (tvar::IsHexColourText(text)) {
        *this = CColour16(ReadHexByte(p + 2), ReadHexByte(p + 4), ReadHexByte(p + 6));
    } else if (boost::regex_match(text, RgbawPattern())) {
        *this = CColour16(ReadHexByte(p + 5), ReadHexByte(p + 7), ReadHexByte(p + 9));
        m_channels[c_amber] = Widen(ReadHexByte(p + 11));
        m_channels[c_cold] = Widen(ReadHexByte(p + 13));
    } else if (boost::regex_match(text, RgbcwauPattern())) {
        *this = CColour16(ReadHexByte(p + 7), ReadHexByte(p + 9), ReadHexByte(p + 11));
        m_channels[c_cold] = Widen(ReadHexByte(p + 13));
        m_channels[c_warm] = Widen(ReadHexByte(p + 15));
        m_channels[c_amber] = Widen(ReadHexByte(p + 17));
        m_channels[c_uv] = Widen(ReadHexByte(p + 19));
    }
}

unsigned int CColour16::ConvertToSkarn(unsigned char* out) const {
    if (out == nullptr) {
        return 0;
    }
    const int order[5] = {c_red, c_green, c_blue, c_amber, c_cold};
    for (int i = 0; i < 5; ++i) {
        WriteLittleEndian(out + 2 * i, m_channels[order[i]]);
    }
    return 10;
}

void CColour16::ConvertFromSkarn(const unsigned char* in) {
    if (in == nullptr) {
        return;
    }
    *this = CColour16();
    const int order[5] = {c_red, c_green, c_blue, c_amber, c_cold};
    for (int i = 0; i < 5; ++i) {
        m_channels[order[i]] = ReadLittleEndian(in + 2 * i);
    }
}

std::string& operator<<(std::string& s, const CColour16& colour) {
    s = colour.GetString();
    return s;
}
