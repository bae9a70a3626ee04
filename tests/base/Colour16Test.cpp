/*
 * Checks CColour16, a colour of seven 16-bit channels and an alpha, through its conversions, text
 * and device forms, arithmetic and mixing. Most tests build a colour with FromWords or Parse, run
 * one operation and compare all seven channels at once through Channels, so a change in a channel
 * that should have stayed alone shows too. Alpha is not part of that array and is checked apart.
 * The expected numbers fix the rounding: fractions are cut off, and results outside the range stop
 * at its ends, save in the binary minus, which wraps.
 */
#include "base/Colour16.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <limits>
#include <string>

namespace colour16_test {

constexpr float c_nan = std::numeric_limits<float>::quiet_NaN();
constexpr float c_inf = std::numeric_limits<float>::infinity();

using TChannels = std::array<long, 7>; // red, green, blue, cold, warm, amber, UV

// The seven 16-bit colour channels, recovered exactly from the float views.
TChannels Channels(const CColour16& c) {
    // A float carries 24 significant bits, so the error after scaling back is far below one half
    // and lround returns the exact word.
    return {std::lround(c.GetFloatRed() * 65535.0),  std::lround(c.GetFloatGreen() * 65535.0),
            std::lround(c.GetFloatBlue() * 65535.0), std::lround(c.GetFloatCold() * 65535.0),
            std::lround(c.GetFloatWarm() * 65535.0), std::lround(c.GetFloatAmber() * 65535.0),
            std::lround(c.GetFloatUv() * 65535.0)};
}

CColour8 C8(int r, int g, int b, int a = 255) {
    return CColour8(static_cast<unsigned char>(r), static_cast<unsigned char>(g), static_cast<unsigned char>(b),
                    static_cast<unsigned char>(a));
}

// A colour from 16-bit channels, written through the device form.
CColour16 FromWords(int red, int green, int blue, int amber, int cold) {
    // Each word goes low byte first: 0x1234 becomes 0x34, 0x12. Amber comes before cold here and
    // in the parameters, while TChannels has cold before amber. The form has no place for warm or
    // UV, which end up 0.
    const unsigned char bytes[10] = {static_cast<unsigned char>(red),   static_cast<unsigned char>(red >> 8),
                                     static_cast<unsigned char>(green), static_cast<unsigned char>(green >> 8),
                                     static_cast<unsigned char>(blue),  static_cast<unsigned char>(blue >> 8),
                                     static_cast<unsigned char>(amber), static_cast<unsigned char>(amber >> 8),
                                     static_cast<unsigned char>(cold),  static_cast<unsigned char>(cold >> 8)};
    CColour16 c;
    c.ConvertFromSkarn(bytes);
    return c;
}

TEST(Colour16, WidensAndNarrowsEveryByte) {
    for (int v = 0; v < 256; ++v) {
        const unsigned char b = static_cast<unsigned char>(v);
        const CColour16 c(b, b, b, b);
        // A byte becomes the high byte of the word, but 255 becomes 65535 so that full stays full:
        // 254 gives 65024. Narrowing takes the high byte, which returns the same byte in both
        // cases.
        const long wide = v == 255 ? 65535 : v * 256;
        EXPECT_EQ(Channels(c), (TChannels{wide, wide, wide, 0, 0, 0, 0})) << v;
        EXPECT_EQ(c.GetRed8(), v);
        EXPECT_EQ(c.GetAlpha(), v);
        EXPECT_EQ(c.ToColour8(), C8(v, v, v, v));
        EXPECT_EQ(CColour16(c.GetUnsigned()), c);

        CColour16 s;
        s.SetCold(b);
        s.SetWarm(b);
        s.SetAmber(b);
        s.SetUv(b);
        EXPECT_EQ(Channels(s), (TChannels{0, 0, 0, wide, wide, wide, wide})) << v;
        EXPECT_EQ(s.GetCold8(), v);
        EXPECT_EQ(s.GetUv8(), v);
    }
    const CColour16 orange(C8(255, 128, 0));
    EXPECT_EQ(Channels(orange), (TChannels{65535, 32768, 0, 0, 0, 0, 0}));
    EXPECT_EQ(orange.GetAlpha(), 255);
    EXPECT_EQ(orange.ToColour8(), C8(255, 128, 0, 255));
    // The cast selects the byte constructor; with three plain ints the call could match the float
    // one equally well.
    EXPECT_EQ(Channels(CColour16(static_cast<unsigned char>(254), 128, 1)), (TChannels{65024, 32768, 256, 0, 0, 0, 0}));

    CColour16 assigned = FromWords(1, 2, 3, 4, 5);
    // Red sits in the lowest byte and alpha in the highest: 0x80FF0001 is alpha 0x80, blue 0xFF,
    // green 0, red 1. The assignment also clears the cold and amber set before it.
    assigned = 0x80FF0001u;
    EXPECT_EQ(Channels(assigned), (TChannels{256, 0, 65535, 0, 0, 0, 0}));
    EXPECT_EQ(assigned.GetAlpha(), 0x80);
    assigned = FromWords(1, 2, 3, 4, 5);
    assigned = C8(1, 2, 3, 4);
    EXPECT_EQ(assigned, CColour16(C8(1, 2, 3, 4)));
}

TEST(Colour16, WordRuleAndCmy) {
    // The float is clamped to 0..1, scaled by 65535 and cut: 0.25 gives 16383.75, stored as 16383.
    // NaN counts as 0.
    const struct {
        float in;
        long word;
    } rules[] = {{0.5f, 32767}, {1.5f, 65535},  {-1.0f, 0},  {0.0f, 0},   {1.0f, 65535},
                 {c_nan, 0},    {c_inf, 65535}, {-c_inf, 0}, {1e-30f, 0}, {0.25f, 16383}};
    for (const auto& r : rules) {
        CColour16 c;
        c.SetRed(r.in);
        c.SetGreen(r.in);
        c.SetBlue(r.in);
        c.SetCold(r.in);
        c.SetWarm(r.in);
        c.SetAmber(r.in);
        c.SetUv(r.in);
        EXPECT_EQ(Channels(c), (TChannels{r.word, r.word, r.word, r.word, r.word, r.word, r.word})) << r.in;
        // Cyan, magenta and yellow are stored as the complements of red, green and blue, so these
        // setters replace those three and leave the other four channels.
        c.SetCyan(r.in);
        c.SetMagenta(r.in);
        c.SetYellow(r.in);
        EXPECT_EQ(Channels(c),
                  (TChannels{65535 - r.word, 65535 - r.word, 65535 - r.word, r.word, r.word, r.word, r.word}))
            << r.in;
        EXPECT_EQ(c.GetAlpha(), 255);
    }
    CColour16 half;
    half.SetRed(0.5f);
    EXPECT_EQ(half.GetRed8(), 127);
    // Cyan is 65535 - 32767 = 32768, high byte 128, so the red and cyan bytes add up to 255 here.
    EXPECT_EQ(half.GetCyan8(), 128);

    EXPECT_EQ(Channels(CColour16(0.5f, 2.0f, c_nan)), (TChannels{32767, 65535, 0, 0, 0, 0, 0}));
    EXPECT_EQ(CColour16(0.5f, 2.0f, c_nan).GetAlpha(), 255);

    // A byte is inverted first and widened after: yellow 127 gives blue 128, stored as 32768, not
    // 65535 - 127 * 256 = 33023.
    CColour16 cmy;
    cmy.SetCyan(static_cast<unsigned char>(0));
    cmy.SetMagenta(static_cast<unsigned char>(255));
    cmy.SetYellow(static_cast<unsigned char>(127));
    EXPECT_EQ(Channels(cmy), (TChannels{65535, 0, 128 * 256, 0, 0, 0, 0}));
    EXPECT_FLOAT_EQ(cmy.GetFloatCyan(), 0.0f);
    EXPECT_FLOAT_EQ(cmy.GetFloatMagenta(), 1.0f);
    EXPECT_EQ(cmy.GetYellow8(), 127);
}

struct ParseCase {
    std::string text;
    bool read;
    TChannels channels; // when read
};

class Colour16Parse : public testing::TestWithParam<ParseCase> {};

TEST_P(Colour16Parse, ReadsOrLeavesUnchanged) {
    const ParseCase& p = GetParam();
    // Starts with odd values in six channels and in alpha, so a rejected text that wrote even part
    // of the colour is noticed, and an accepted one must replace what it does not name.
    CColour16 c = FromWords(1, 2, 3, 4, 5);
    c.SetWarm(static_cast<unsigned char>(6));
    c.SetAlpha(7);
    const CColour16 before = c;
    c.Parse(p.text);
    if (p.read) {
        EXPECT_EQ(Channels(c), p.channels);
        EXPECT_EQ(c.GetAlpha(), 255);
    } else {
        EXPECT_EQ(c, before);
    }
}

// The prefix gives the order of the digit pairs: in rgbaw amber comes before white, and white
// lands in cold, so C040 reads as amber 49152 and cold 16384. The two strings with a zero byte
// carry an explicit length, as a plain literal would end there; the first has the right length for
// rgbaw and must fail on the character itself. It is split in two so that the digits after \0 are
// not read as part of the escape.
INSTANTIATE_TEST_SUITE_P(
    Table, Colour16Parse,
    testing::Values(ParseCase{"0x12abEF", true, {0x1200, 0xAB00, 0xEF00, 0, 0, 0, 0}},
                    ParseCase{"rgbawFF8000C040", true, {65535, 32768, 0, 16384, 0, 49152, 0}},
                    ParseCase{"RGBAWff8000c040", true, {65535, 32768, 0, 16384, 0, 49152, 0}},
                    ParseCase{"rgbcwau0102030405FF07", true, {256, 512, 768, 1024, 1280, 65535, 1792}},
                    ParseCase{"RGBCWAU0102030405FF07", true, {256, 512, 768, 1024, 1280, 65535, 1792}},
                    // Rejected: mixed-case prefixes, wrong digit counts, blanks, others.
                    ParseCase{"Rgbaw0102030405", false, {}}, ParseCase{"rgbAW0102030405", false, {}},
                    ParseCase{"rgbaw010203040", false, {}}, ParseCase{"rgbaw01020304050", false, {}},
                    ParseCase{"rgbcwau01020304050607", true, {256, 512, 768, 1024, 1280, 1536, 1792}},
                    ParseCase{"RgbCwau01020304050607", false, {}}, ParseCase{"rgbcwau0102030405060", false, {}},
                    ParseCase{"rgbcwau010203040506070", false, {}}, ParseCase{" rgbaw0102030405", false, {}},
                    ParseCase{"rgbaw0102030405 ", false, {}}, ParseCase{"rgbaw01020304GG", false, {}},
                    ParseCase{"#123456", false, {}}, ParseCase{"0x12345678", false, {}},
                    ParseCase{"0X123456", false, {}}, ParseCase{"", false, {}}, ParseCase{"rgbaw", false, {}},
                    ParseCase{std::string("rgbaw01020\0"
                                          "0405",
                                          15),
                              false,
                              {}},
                    ParseCase{std::string("0x123456\0", 9), false, {}}));

TEST(Colour16, TextForms) {
    CColour16 c;
    c.Parse("rgbawFF8000C040");
    EXPECT_EQ(c.GetStringRgbaw(), "rgbawFF8000C040");
    EXPECT_EQ(c.GetStringRgbcwau(), "rgbcwauFF80004000C000");
    EXPECT_EQ(c.GetString(), "0xFF8000");

    CColour16 back;
    back.Parse(c.GetStringRgbcwau());
    EXPECT_EQ(back, c);

    // The short form shows red, green and blue alone, so a colour with just its whites lit prints
    // as black.
    CColour16 white_only;
    white_only.SetCold(1.0f);
    white_only.SetWarm(1.0f);
    EXPECT_EQ(white_only.GetString(), "0x000000");

    std::string s = "previous text";
    // The operator replaces the string's text and does not append to it.
    s << CColour16(C8(0xAB, 0, 0x0F));
    EXPECT_EQ(s, "0xAB000F");

    // Every written form reads back with the low bytes lost.
    CColour16 fine;
    fine.SetRed(0.5f);    // 32767
    fine.SetUv(0.999f);   // 65469, whose high byte 255 widens to full
    fine.SetAmber(0.75f); // 49151
    CColour16 read;
    read.Parse(fine.GetStringRgbcwau());
    EXPECT_EQ(Channels(read), (TChannels{0x7F00, 0, 0, 0, 0, 0xBF00, 65535}));
}

TEST(Colour16, DeviceFormBothWays) {
    const CColour16 c = FromWords(65535, 32768, 0, 0x1234, 0xABCD);
    unsigned char out[12];
    // The filler in the last two bytes shows that nothing is written past the ten reported.
    std::fill(std::begin(out), std::end(out), 0xEE);
    EXPECT_EQ(c.ConvertToSkarn(out), 10u);
    const unsigned char expected[12] = {0xFF, 0xFF, 0x00, 0x80, 0x00, 0x00, 0x34, 0x12, 0xCD, 0xAB, 0xEE, 0xEE};
    EXPECT_TRUE(std::equal(std::begin(out), std::end(out), std::begin(expected)));

    // Starts with all channels full and alpha 3, so the read must clear warm and UV, which the
    // bytes do not carry, and reset alpha to 255.
    CColour16 restored;
    restored.Parse("rgbcwauFFFFFFFFFFFFFF");
    restored.SetAlpha(3);
    restored.ConvertFromSkarn(out);
    EXPECT_EQ(Channels(restored), (TChannels{65535, 32768, 0, 0xABCD, 0, 0x1234, 0}));
    EXPECT_EQ(restored.GetAlpha(), 255);
    EXPECT_EQ(restored, c);

    // A null buffer gives a size of 0 when writing, and leaves the colour as it was when reading.
    EXPECT_EQ(c.ConvertToSkarn(nullptr), 0u);
    restored.ConvertFromSkarn(nullptr);
    EXPECT_EQ(restored, c);
}

TEST(Colour16, RenderColour) {
    // The first five rows light one channel each and show its share of the screen colour. The
    // shares add up and stop at 255: cold, warm, amber and UV together give green 63 + 48 + 64 + 6
    // = 181 and blue 63 + 29 + 0 + 52 = 144, while red would be 312.
    const struct {
        const char* text;
        CColour8 expected;
    } cases[] = {{"rgbcwauFF000000000000", C8(191, 0, 0)},  {"rgbcwau000000FF000000", C8(63, 63, 63)},
                 {"rgbcwau00000000FF0000", C8(63, 48, 29)}, {"rgbcwau0000000000FF00", C8(127, 64, 0)},
                 {"rgbcwau000000000000FF", C8(59, 6, 52)},  {"rgbcwauFFFFFFFFFFFFFF", C8(255, 255, 255)},
                 {"rgbcwau00000000000000", C8(0, 0, 0)},    {"rgbcwau000000FFFFFFFF", C8(255, 181, 144)}};
    for (const auto& c : cases) {
        CColour16 colour;
        colour.Parse(c.text);
        EXPECT_EQ(colour.GetRenderRGBCWAU(), c.expected) << c.text;
    }
    // Alpha passes through and does not dim the colour.
    CColour16 see_through(C8(255, 0, 0, 128));
    EXPECT_EQ(see_through.GetRenderRGBCWAU(), C8(191, 0, 0, 128));
}

TEST(Colour16, Arithmetic) {
    const CColour16 a = FromWords(4096, 4096, 60000, 100, 0);
    const CColour16 b = FromWords(8192, 0, 10000, 50, 65535);

    // The binary minus works modulo 65536: red 4096 - 8192 gives 61440 and cold 0 - 65535 gives 1.
    // The compound forms below stop at 0 and at 65535 instead, so a - b and a -= b differ once a
    // channel of b is the larger.
    CColour16 wrapped = a - b;
    EXPECT_EQ(Channels(wrapped), (TChannels{61440, 4096, 50000, 1, 0, 50, 0}));
    CColour16 floored = a;
    floored -= b;
    EXPECT_EQ(Channels(floored), (TChannels{0, 4096, 50000, 0, 0, 50, 0}));
    CColour16 sum = a;
    sum += b;
    EXPECT_EQ(Channels(sum), (TChannels{12288, 4096, 65535, 65535, 0, 150, 0}));

    // The compound operators keep the left side's alpha, whereas the binary minus returns a colour
    // with alpha 255.
    CColour16 transparent(C8(0, 0, 0, 0));
    transparent += FromWords(1, 1, 1, 1, 1);
    transparent -= FromWords(0, 0, 0, 0, 0);
    EXPECT_EQ(transparent.GetAlpha(), 0);
    EXPECT_EQ((transparent - a).GetAlpha(), 255);

    // The factor is held to 0..1, so scaling never brightens: infinity acts as 1, and negatives
    // and NaN as 0.
    const struct {
        float f;
        TChannels expected; // of a *= f
    } scales[] = {{0.5f, {2048, 2048, 30000, 0, 0, 50, 0}},
                  {0.0f, {0, 0, 0, 0, 0, 0, 0}},
                  {-3.0f, {0, 0, 0, 0, 0, 0, 0}},
                  {c_nan, {0, 0, 0, 0, 0, 0, 0}},
                  {1.0f, {4096, 4096, 60000, 0, 0, 100, 0}},
                  {c_inf, {4096, 4096, 60000, 0, 0, 100, 0}}};
    for (const auto& s : scales) {
        CColour16 c(a);
        c.SetAlpha(9);
        c *= s.f;
        EXPECT_EQ(Channels(c), s.expected) << s.f;
        EXPECT_EQ(Channels(a.Dim(s.f)), s.expected) << s.f;
        EXPECT_EQ(c.GetAlpha(), 9);
    }

    // Unlike scaling, division may brighten, up to 65535: 60000 / 0.5 stops there. Quotients are
    // cut, so 4096 / 3 gives 1365. Dividing by 0 fills the lit channels but leaves those at 0
    // dark.
    const struct {
        float f;
        TChannels expected; // of a /= f
    } divisions[] = {{2.0f, {2048, 2048, 30000, 0, 0, 50, 0}},
                     {3.0f, {1365, 1365, 20000, 0, 0, 33, 0}},
                     {0.5f, {8192, 8192, 65535, 0, 0, 200, 0}},
                     {0.0f, {65535, 65535, 65535, 0, 0, 65535, 0}},
                     {-1.0f, {0, 0, 0, 0, 0, 0, 0}},
                     {c_nan, {0, 0, 0, 0, 0, 0, 0}},
                     {c_inf, {0, 0, 0, 0, 0, 0, 0}},
                     {1e-30f, {65535, 65535, 65535, 0, 0, 65535, 0}}};
    for (const auto& d : divisions) {
        CColour16 c(a);
        c.SetAlpha(9);
        c /= d.f;
        EXPECT_EQ(Channels(c), d.expected) << d.f;
        EXPECT_EQ(c.GetAlpha(), 9);
    }
}

TEST(Colour16, InterpolateMixAndCompare) {
    CColour16 from(C8(0, 0, 0, 0));
    CColour16 to(C8(255, 255, 255, 255));
    to.SetUv(1.0f);
    const CColour16 half = from.Interpolate(to, 0.5f);
    EXPECT_EQ(Channels(half), (TChannels{32767, 32767, 32767, 0, 0, 0, 32767}));
    EXPECT_EQ(half.GetAlpha(), 127); // 32767, the alpha moves too
    EXPECT_EQ(from.Interpolate(to, 0.0f), from);
    EXPECT_EQ(from.Interpolate(to, c_nan), from);
    EXPECT_EQ(from.Interpolate(to, 1.0f), to);
    EXPECT_EQ(from.Interpolate(to, 7.0f), to);
    // The step is cut before it is taken off: 16383.75 becomes 16383, leaving 49152 with high byte
    // 192. Cutting the final value instead would give 49151 and 191.
    EXPECT_EQ(to.Interpolate(from, 0.25f).GetRed8(), 192); // 65535 - 16383

    CColour16 mixed = FromWords(100, 5000, 0, 7, 0);
    mixed.SetAlpha(9);
    // Each channel keeps the larger of the two words, and alpha stays that of the object.
    mixed.MixHtpByte(FromWords(50, 6000, 1, 0, 3));
    EXPECT_EQ(Channels(mixed), (TChannels{100, 6000, 1, 3, 0, 7, 0}));
    EXPECT_EQ(mixed.GetAlpha(), 9);

    CColour16 cleared;
    cleared.Parse("rgbcwau40008000FFFFFF");
    cleared.SetAlpha(3);
    // Mixing in an 8-bit colour takes the larger value for red, green and blue too, but clears the
    // other four channels and sets alpha to 255.
    cleared.MixHtpByte(C8(0x10, 0x80, 0x00, 0x00));
    EXPECT_EQ(Channels(cleared), (TChannels{0x4000, 0x8000, 0x8000, 0, 0, 0, 0}));
    EXPECT_EQ(cleared.GetAlpha(), 255);

    // Only red, green and blue count for order and distance.
    EXPECT_TRUE(FromWords(1, 0, 0, 0, 0) < FromWords(0, 0, 2, 0, 0));
    // Neither of these two is less than the other although they differ, so an ordered container
    // would treat them as one key.
    EXPECT_FALSE(FromWords(0, 0, 2, 0, 0) < FromWords(2, 0, 0, 65535, 65535));
    EXPECT_FALSE(FromWords(2, 0, 0, 65535, 65535) < FromWords(0, 0, 2, 0, 0));
    EXPECT_FLOAT_EQ(FromWords(65535, 65535, 65535, 0, 0).GetGrayScale(), 1.0f);
    // Distance uses the high bytes: 0x0300 and 0x04FF count as 3 and 4, which gives 5, and the
    // amber has no part in it.
    EXPECT_FLOAT_EQ(FromWords(0x0300, 0x04FF, 0, 0, 0).Distance(FromWords(0, 0, 0, 65535, 0)), 5.0f);

    // Equality, unlike order and distance, sees a single step in cold and a change in alpha alone.
    EXPECT_NE(FromWords(0, 0, 0, 0, 1), CColour16());
    CColour16 other_alpha;
    other_alpha.SetAlpha(254);
    EXPECT_NE(other_alpha, CColour16());
}

} // namespace colour16_test
