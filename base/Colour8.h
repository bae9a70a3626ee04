/*
 * Keeps a colour in one 32-bit word, so copying it or testing for equality is a single word
 * operation. The channel operations shift bytes out, calculate in int or float, limit the result
 * and pack the word again. Alpha is treated in different ways: scaling and adding keep this
 * colour's, DimFull, Interpolate, |= and Mask handle it as a fourth channel, and MixHtpByte and
 * Normalize make it 255.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string>

class CColour16;
struct SDL_PixelFormat;

namespace colour8_detail {

// byte / 255 for every byte: the per-pixel operations read it instead of
// dividing, with bit-identical results.
constexpr std::array<float, 256> MakeUnitTable() {
    // The empty braces are needed, since a constexpr function before C++20 may not leave a local
    // uninitialised.
    std::array<float, 256> table{};
    for (int i = 0; i < 256; ++i) {
        table[i] = static_cast<float>(i) / 255.0f;
    }
    return table;
}

// As an inline variable it is one table for the whole program instead of one per source file.
inline constexpr std::array<float, 256> c_unit = MakeUnitTable();

} // namespace colour8_detail

// Red, green, blue and alpha of 8 bits in one word, red in the low byte: the
// pixel of every image and the colour of every pen, brush and font. The
// per-pixel operations are inline; image loops call them millions of times.
class CColour8 {
public:
    static constexpr uint32_t c_image_mask_red = 0x000000FFu;
    static constexpr uint32_t c_image_mask_green = 0x0000FF00u;
    static constexpr uint32_t c_image_mask_blue = 0x00FF0000u;
    static constexpr uint32_t c_image_mask_alpha = 0xFF000000u;

    constexpr CColour8() = default;
    // Implicit, so a bare number becomes a colour. The top byte is alpha: 0x00FF0000 is blue and
    // fully transparent.
    constexpr CColour8(unsigned int word) : m_word(word) {}
    constexpr CColour8(unsigned char r, unsigned char g, unsigned char b) : CColour8(r, g, b, 255) {}
    constexpr CColour8(unsigned char r, unsigned char g, unsigned char b, unsigned char a)
        : m_word(static_cast<uint32_t>(r) | static_cast<uint32_t>(g) << 8 | static_cast<uint32_t>(b) << 16 |
                 static_cast<uint32_t>(a) << 24) {}
    // Values on the 0..255 scale.
    CColour8(float r, float g, float b);
    CColour8(const CColour16& colour);
    CColour8(const CColour8&) = default;
    CColour8& operator=(const CColour8&) = default;

    uint32_t GetUnsigned() const { return m_word; }
    CColour16 ToColour16() const;

    unsigned char GetRed() const { return static_cast<unsigned char>(m_word); }
    unsigned char GetGreen() const { return static_cast<unsigned char>(m_word >> 8); }
    unsigned char GetBlue() const { return static_cast<unsigned char>(m_word >> 16); }
    unsigned char GetAlpha() const { return static_cast<unsigned char>(m_word >> 24); }
    unsigned char GetCyan() const { return static_cast<unsigned char>(255 - GetRed()); }
    unsigned char GetMagenta() const { return static_cast<unsigned char>(255 - GetGreen()); }
    unsigned char GetYellow() const { return static_cast<unsigned char>(255 - GetBlue()); }

    // Larger values are capped at 255, and a negative int converts to a huge unsigned one and also
    // gives 255. SetAlpha takes a byte instead, so 256 reaches it as 0.
    void SetRed(unsigned int v) { SetByte(0, v > 255 ? 255 : v); }
    void SetGreen(unsigned int v) { SetByte(8, v > 255 ? 255 : v); }
    void SetBlue(unsigned int v) { SetByte(16, v > 255 ? 255 : v); }
    void SetAlpha(unsigned char v) { SetByte(24, v); }
    // Cyan, magenta and yellow are not stored; they are the complements of red, green and blue, so
    // full cyan means red 0.
    void SetCyan(unsigned int v) { SetByte(0, 255 - (v > 255 ? 255 : v)); }
    void SetMagenta(unsigned int v) { SetByte(8, 255 - (v > 255 ? 255 : v)); }
    void SetYellow(unsigned int v) { SetByte(16, 255 - (v > 255 ? 255 : v)); }

    float GetFloatRed() const { return colour8_detail::c_unit[GetRed()]; }
    float GetFloatGreen() const { return colour8_detail::c_unit[GetGreen()]; }
    float GetFloatBlue() const { return colour8_detail::c_unit[GetBlue()]; }
    float GetFloatAlpha() const { return colour8_detail::c_unit[GetAlpha()]; }
    // The float setters truncate: 0.5 gives 127.5 and stores 127. SetFloatCyan(0.5f) subtracts
    // that from 255 and stores red 128.
    void SetFloatRed(float v) { SetByte(0, FloatToByte(v)); }
    void SetFloatGreen(float v) { SetByte(8, FloatToByte(v)); }
    void SetFloatBlue(float v) { SetByte(16, FloatToByte(v)); }
    void SetFloatAlpha(float v) { SetByte(24, FloatToByte(v)); }
    void SetFloatCyan(float v) { SetByte(0, 255u - FloatToByte(v)); }
    void SetFloatMagenta(float v) { SetByte(8, 255u - FloatToByte(v)); }
    void SetFloatYellow(float v) { SetByte(16, 255u - FloatToByte(v)); }

    void SetKeepingAlpha(const CColour8& other) {
        m_word = (m_word & c_image_mask_alpha) | (other.m_word & ~c_image_mask_alpha);
    }

    // A factor that is not a number counts as 0 here and in the other
    // float-taking operations.
    CColour8& operator*=(float f) {
        // Written as a negation so that not a number lands here too; with f <= 0 it would leave
        // the colour unchanged. Factors of 1 and more change nothing, so this never brightens.
        if (!(f > 0.0f)) {
            m_word &= c_image_mask_alpha;
        } else if (f < 1.0f) {
            m_word = (m_word & c_image_mask_alpha) | Scaled(GetRed(), f) | Scaled(GetGreen(), f) << 8 |
                     Scaled(GetBlue(), f) << 16;
        }
        return *this;
    }
    CColour8& operator+=(const CColour8& o) {
        // Bytes promote to int, so 200 + 100 reaches Capped as 300 and becomes 255; uncapped, it
        // would spill into the next channel. The alpha of o is ignored.
        m_word = (m_word & c_image_mask_alpha) | Capped(GetRed() + o.GetRed()) |
                 Capped(GetGreen() + o.GetGreen()) << 8 | Capped(GetBlue() + o.GetBlue()) << 16;
        return *this;
    }
    CColour8& operator-=(const CColour8& o) {
        m_word = (m_word & c_image_mask_alpha) | Floored(GetRed() - o.GetRed()) |
                 Floored(GetGreen() - o.GetGreen()) << 8 | Floored(GetBlue() - o.GetBlue()) << 16;
        return *this;
    }
    // Takes the larger value of each channel, alpha included, and is not a bitwise or: 0x10 with
    // 0x0F gives 0x10, not 0x1F.
    CColour8& operator|=(const CColour8& o) {
        if (m_word != o.m_word) {
            m_word = Larger(m_word, o.m_word, 0) | Larger(m_word, o.m_word, 8) | Larger(m_word, o.m_word, 16) |
                     Larger(m_word, o.m_word, 24);
        }
        return *this;
    }

    CColour8 Dim(float f) const {
        CColour8 c(*this);
        c *= f;
        return c;
    }
    // Scales alpha along with the colour, so a factor of 0 gives a fully transparent black where
    // Dim keeps the alpha.
    CColour8 DimFull(float f) const {
        if (f >= 1.0f) {
            return *this;
        }
        if (!(f > 0.0f)) {
            return CColour8(0u);
        }
        return CColour8(Scaled(GetRed(), f) | Scaled(GetGreen(), f) << 8 | Scaled(GetBlue(), f) << 16 |
                        Scaled(GetAlpha(), f) << 24);
    }
    void DimAlpha(float f) {
        if (f >= 1.0f) {
            return;
        }
        SetByte(24, f > 0.0f ? Scaled(GetAlpha(), f) : 0u);
    }
    CColour8 Interpolate(const CColour8& o, float f) const {
        if (!(f > 0.0f) || m_word == o.m_word) {
            return *this;
        }
        if (f >= 1.0f) {
            return o;
        }
        return CColour8(Between(m_word, o.m_word, 0, f) | Between(m_word, o.m_word, 8, f) << 8 |
                        Between(m_word, o.m_word, 16, f) << 16 | Between(m_word, o.m_word, 24, f) << 24);
    }
    // Below a factor of 1 the alpha stays this colour's; from 1 on, o is returned with its own
    // alpha.
    CColour8 InterpolateKeepAlpha(const CColour8& o, float f) const {
        if (!(f > 0.0f) || m_word == o.m_word) {
            return *this;
        }
        if (f >= 1.0f) {
            return o;
        }
        return CColour8((m_word & c_image_mask_alpha) | Between(m_word, o.m_word, 0, f) |
                        Between(m_word, o.m_word, 8, f) << 8 | Between(m_word, o.m_word, 16, f) << 16);
    }
    // The counterpart of |=: the smaller value of each channel, alpha included.
    void Mask(const CColour8& o) {
        m_word = Smaller(m_word, o.m_word, 0) | Smaller(m_word, o.m_word, 8) | Smaller(m_word, o.m_word, 16) |
                 Smaller(m_word, o.m_word, 24);
    }
    // Like |= for the three colours, but the result is opaque whatever the two alphas were.
    void MixHtpByte(const CColour8& o) {
        m_word = c_image_mask_alpha | Larger(m_word, o.m_word, 0) | Larger(m_word, o.m_word, 8) |
                 Larger(m_word, o.m_word, 16);
    }
    // Multiplies the channels as fractions: 128 through 128 gives about 0.252, hence 64. Opaque
    // white and opaque black are settled without multiplying; the black case also sets alpha to
    // 255, while the general one keeps it.
    void Filter(const CColour8& c) {
        if (c.m_word == 0xFFFFFFFFu) {
            return;
        }
        if (c.m_word == 0xFF000000u) {
            m_word = 0xFF000000u;
            return;
        }
        using colour8_detail::c_unit;
        m_word = (m_word & c_image_mask_alpha) | FloatToByte(c_unit[c.GetRed()] * c_unit[GetRed()]) |
                 FloatToByte(c_unit[c.GetGreen()] * c_unit[GetGreen()]) << 8 |
                 FloatToByte(c_unit[c.GetBlue()] * c_unit[GetBlue()]) << 16;
    }
    // Lays the colour over black and makes it opaque: red 200 at alpha 128 becomes 100.
    void Normalize() {
        if (GetAlpha() == 255) {
            return;
        }
        using colour8_detail::c_unit;
        const float a = c_unit[GetAlpha()];
        m_word = c_image_mask_alpha | FloatToByte(c_unit[GetRed()] * a) | FloatToByte(c_unit[GetGreen()] * a) << 8 |
                 FloatToByte(c_unit[GetBlue()] * a) << 16;
    }
    void BinarizeAlpha(unsigned char threshold) {
        if (GetAlpha() >= threshold) {
            m_word |= c_image_mask_alpha;
        }
    }

    // A plain mean of the three bytes (765 is 3 * 255) with no weighting for the eye, so pure red,
    // green and blue all give 1/3.
    float GetGrayScale() const { return static_cast<float>(GetRed() + GetGreen() + GetBlue()) / 765.0f; }
    float Distance(const CColour8& other) const;
    uint32_t AsUint32(SDL_PixelFormat* format) const;
    CColour8 GetRandom();

    float GetFloatHue() const;
    float GetFloatSaturation() const;
    float GetFloatLumen() const;
    void GetHSI(float& h, float& s, float& l) const;
    void SetHSL(double hue, double saturation, double lightness);
    void SetHSLLantara(double hue, double lightness, double saturation);
    void Saturate(float amount);

    std::string GetString() const;
    std::string GetStringWithAlpha() const;
    void Parse(const std::string& text);

private:
    // Below 0 and not a number give 0 (converting NaN is undefined), above 1
    // gives 255.
    static uint32_t FloatToByte(float v) {
        if (!(v > 0.0f)) {
            return 0;
        }
        if (v > 1.0f) {
            return 255;
        }
        const uint32_t n = static_cast<uint32_t>(v * 255.0f);
        return n > 255 ? 255 : n;
    }
    // f is in (0, 1) here, so the product stays a byte.
    static uint32_t Scaled(unsigned char v, float f) { return static_cast<uint32_t>(static_cast<float>(v) * f); }
    static uint32_t Capped(int v) { return v > 255 ? 255u : static_cast<uint32_t>(v); }
    static uint32_t Floored(int v) { return v < 0 ? 0u : static_cast<uint32_t>(v); }
    // Returns the byte still in its place in the word, as Smaller does. Scaled and Between return
    // it in the low byte, and their callers must shift it.
    static uint32_t Larger(uint32_t a, uint32_t b, int shift) {
        const uint32_t x = (a >> shift) & 0xFF;
        const uint32_t y = (b >> shift) & 0xFF;
        return (x > y ? x : y) << shift;
    }
    static uint32_t Smaller(uint32_t a, uint32_t b, int shift) {
        const uint32_t x = (a >> shift) & 0xFF;
        const uint32_t y = (b >> shift) & 0xFF;
        return (x < y ? x : y) << shift;
    }
    static uint32_t Between(uint32_t a, uint32_t b, int shift, float f) {
        const int x = static_cast<int>((a >> shift) & 0xFF);
        const int y = static_cast<int>((b >> shift) & 0xFF);
        // The step truncates towards zero, so the result stays between x and y and leans to x:
        // from 10 to 13 at 0.5 gives 11, from 13 to 10 gives 12.
        return static_cast<uint32_t>(x + static_cast<int>(static_cast<float>(y - x) * f));
    }
    // v must be at most 255: it is not masked, and higher bits would leak into the next channel.
    void SetByte(int shift, uint32_t v) { m_word = (m_word & ~(0xFFu << shift)) | (v << shift); }

    // Starts as opaque black.
    uint32_t m_word = 0xFF000000u;
};

inline bool operator==(const CColour8& a, const CColour8& b) {
    return a.GetUnsigned() == b.GetUnsigned();
}
// Orders by mean brightness alone. Pure red and pure green are unequal yet neither is less, so an
// ordered set would keep just one of them.
inline bool operator<(const CColour8& a, const CColour8& b) {
    return b.GetGrayScale() > a.GetGrayScale();
}
bool operator==(const CColour8& a, const CColour16& b);
bool operator==(const CColour16& a, const CColour8& b);

// Replaces the whole text with the colour's "0x" form.
std::string& operator<<(std::string& s, const CColour8& colour);
