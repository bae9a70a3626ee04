#pragma once

#include "base/Colour8.h"

#include <cstdint>
#include <string>

struct SDL_PixelFormat;

// Colour of fixtures mixed from up to seven emitters: red, green, blue, cold
// white, warm white, amber and UV, plus alpha, 16 bits each.
class CColour16 {
public:
    CColour16() = default;
    CColour16(unsigned char r, unsigned char g, unsigned char b) : CColour16(r, g, b, 255) {}
    CColour16(unsigned char r, unsigned char g, unsigned char b, unsigned char a);
    // Values on the 0..1 scale.
    CColour16(float r, float g, float b);
    // The packed word of an 8-bit colour, red in the low byte.
    CColour16(unsigned int word);
    CColour16(const CColour8& colour) : CColour16(colour.GetUnsigned()) {}
    CColour16(const CColour16&) = default;
    CColour16& operator=(const CColour16&) = default;
    CColour16& operator=(unsigned int word) { return *this = CColour16(word); }
    CColour16& operator=(const CColour8& colour) { return *this = CColour16(colour); }

    CColour8 ToColour8() const { return CColour8(GetUnsigned()); }
    uint32_t GetUnsigned() const;

    float GetFloatRed() const { return Unit(c_red); }
    float GetFloatGreen() const { return Unit(c_green); }
    float GetFloatBlue() const { return Unit(c_blue); }
    float GetFloatCold() const { return Unit(c_cold); }
    float GetFloatWarm() const { return Unit(c_warm); }
    float GetFloatAmber() const { return Unit(c_amber); }
    float GetFloatUv() const { return Unit(c_uv); }
    float GetFloatCyan() const { return 1.0f - Unit(c_red); }
    float GetFloatMagenta() const { return 1.0f - Unit(c_green); }
    float GetFloatYellow() const { return 1.0f - Unit(c_blue); }

    unsigned char GetRed8() const { return Narrow(c_red); }
    unsigned char GetGreen8() const { return Narrow(c_green); }
    unsigned char GetBlue8() const { return Narrow(c_blue); }
    unsigned char GetCold8() const { return Narrow(c_cold); }
    unsigned char GetWarm8() const { return Narrow(c_warm); }
    unsigned char GetAmber8() const { return Narrow(c_amber); }
    unsigned char GetUv8() const { return Narrow(c_uv); }
    unsigned char GetAlpha() const { return Narrow(c_alpha); }
    unsigned char GetCyan8() const { return static_cast<unsigned char>(255 - GetRed8()); }
    unsigned char GetMagenta8() const { return static_cast<unsigned char>(255 - GetGreen8()); }
    unsigned char GetYellow8() const { return static_cast<unsigned char>(255 - GetBlue8()); }

    void SetRed(float v) { m_channels[c_red] = FloatToWord(v); }
    void SetGreen(float v) { m_channels[c_green] = FloatToWord(v); }
    void SetBlue(float v) { m_channels[c_blue] = FloatToWord(v); }
    void SetCold(float v) { m_channels[c_cold] = FloatToWord(v); }
    void SetWarm(float v) { m_channels[c_warm] = FloatToWord(v); }
    void SetAmber(float v) { m_channels[c_amber] = FloatToWord(v); }
    void SetUv(float v) { m_channels[c_uv] = FloatToWord(v); }
    void SetCyan(float v) { m_channels[c_red] = static_cast<uint16_t>(65535 - FloatToWord(v)); }
    void SetMagenta(float v) { m_channels[c_green] = static_cast<uint16_t>(65535 - FloatToWord(v)); }
    void SetYellow(float v) { m_channels[c_blue] = static_cast<uint16_t>(65535 - FloatToWord(v)); }

    void SetRed(unsigned char v) { m_channels[c_red] = Widen(v); }
    void SetGreen(unsigned char v) { m_channels[c_green] = Widen(v); }
    void SetBlue(unsigned char v) { m_channels[c_blue] = Widen(v); }
    void SetCold(unsigned char v) { m_channels[c_cold] = Widen(v); }
    void SetWarm(unsigned char v) { m_channels[c_warm] = Widen(v); }
    void SetAmber(unsigned char v) { m_channels[c_amber] = Widen(v); }
    void SetUv(unsigned char v) { m_channels[c_uv] = Widen(v); }
    void SetAlpha(unsigned char v) { m_channels[c_alpha] = Widen(v); }
    void SetCyan(unsigned char c) { m_channels[c_red] = Widen(static_cast<unsigned char>(255 - c)); }
    void SetMagenta(unsigned char c) { m_channels[c_green] = Widen(static_cast<unsigned char>(255 - c)); }
    void SetYellow(unsigned char c) { m_channels[c_blue] = Widen(static_cast<unsigned char>(255 - c)); }

    bool operator==(const CColour16& other) const;

    CColour16& operator*=(float f);
    // Quotients beyond a channel's range are limited to 0..65535; a divisor
    // of 0 gives 65535 for a lit channel and 0 for a dark one.
    CColour16& operator/=(float f);
    CColour16& operator+=(const CColour16& other);
    CColour16& operator-=(const CColour16& other);
    // Wraps modulo 65536 where -= floors at 0.
    friend CColour16 operator-(const CColour16& a, const CColour16& b);

    CColour16 Dim(float f) const;
    CColour16 Interpolate(const CColour16& other, float f) const;
    void MixHtpByte(const CColour16& other);
    void MixHtpByte(const CColour8& other);

    float GetGrayScale() const;
    float Distance(const CColour16& other) const;
    uint32_t AsUint32(SDL_PixelFormat* format) const;
    CColour8 GetRenderRGBCWAU() const;

    std::string GetString() const;
    std::string GetStringRgbaw() const;
    std::string GetStringRgbcwau() const;
    void Parse(const std::string& text);

    // The 10-byte device form: red, green, blue, amber, cold white, each
    // little-endian. A null buffer writes nothing and gives 0.
    unsigned int ConvertToSkarn(unsigned char* out) const;
    // A null buffer leaves the colour unchanged.
    void ConvertFromSkarn(const unsigned char* in);

private:
    static constexpr int c_red = 0;
    static constexpr int c_green = 1;
    static constexpr int c_blue = 2;
    static constexpr int c_cold = 3;
    static constexpr int c_warm = 4;
    static constexpr int c_amber = 5;
    static constexpr int c_uv = 6;
    static constexpr int c_alpha = 7;
    static constexpr int c_colour_channels = 7;

    // 255 widens to full, every other byte to its value times 256, so that
    // narrowing (the high byte) gives the byte back.
    static uint16_t Widen(unsigned char v) { return v == 255 ? 65535 : static_cast<uint16_t>(v << 8); }
    // Below 0 and not a number give 0, above 1 gives 65535.
    static uint16_t FloatToWord(float v) {
        if (!(v > 0.0f)) {
            return 0;
        }
        if (v > 1.0f) {
            return 65535;
        }
        return static_cast<uint16_t>(v * 65535.0f);
    }
    unsigned char Narrow(int channel) const { return static_cast<unsigned char>(m_channels[channel] >> 8); }
    float Unit(int channel) const { return static_cast<float>(m_channels[channel]) / 65535.0f; }

    uint16_t m_channels[8] = {0, 0, 0, 0, 0, 0, 0, 65535};
};

inline bool operator<(const CColour16& a, const CColour16& b) {
    return b.GetGrayScale() > a.GetGrayScale();
}

// Replaces the whole text with the colour's "0x" form.
std::string& operator<<(std::string& s, const CColour16& colour);
