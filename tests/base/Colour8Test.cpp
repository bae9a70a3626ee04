/*
 * Pins down how CColour8 behaves at its edges: the byte order of its 32-bit word, limiting and
 * truncation of numbers, colour arithmetic, text forms, HSL conversions and the way to CColour16
 * and SDL pixel words. C() builds colours from plain ints, and Describe() turns them into text
 * where a failure should show the channels. The tables of operations and of parsed texts run
 * through parameterised fixtures; the other tests carry their cases inside. One test reseeds and
 * replays rand(), and another reads a reference table from the test data, so these two depend on
 * state outside the class.
 */
#include "base/Colour8.h"
#include "base/Colour16.h"

#include "TestSupport.h"

#include <SDL_pixels.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>

namespace colour8_test {

// NaN compares false with everything, so a plain "below 0, above 1" limit lets it through; the
// cases using it expect a defined byte instead.
constexpr float c_nan = std::numeric_limits<float>::quiet_NaN();
constexpr float c_inf = std::numeric_limits<float>::infinity();

// The casts choose the byte constructor; plain ints would fit the float constructor equally well
// and leave the call ambiguous. Arguments must lie in 0..255, because the cast wraps: 300 would
// silently become 44.
CColour8 C(int r, int g, int b, int a = 255) {
    return CColour8(static_cast<unsigned char>(r), static_cast<unsigned char>(g), static_cast<unsigned char>(b),
                    static_cast<unsigned char>(a));
}

// The int() casts matter: a stream writes an unsigned char as a character, so a channel of 10
// would come out as a line break.
std::string Describe(const CColour8& c) {
    std::ostringstream out;
    out << "(" << int(c.GetRed()) << ", " << int(c.GetGreen()) << ", " << int(c.GetBlue()) << ", " << int(c.GetAlpha())
        << ")";
    return out.str();
}

TEST(Colour8, WordLayoutAndConstruction) {
    // The default colour is opaque black, not the word 0: alpha sits in the top byte and starts at
    // 255.
    EXPECT_EQ(CColour8().GetUnsigned(), 0xFF000000u);
    // Red is the lowest byte and alpha the highest, so the word reads backwards from the
    // arguments: 0x12 ends up last, 0x78 first.
    EXPECT_EQ(C(0x12, 0x34, 0x56, 0x78).GetUnsigned(), 0x78563412u);
    EXPECT_EQ(CColour8(static_cast<unsigned char>(1), 2, 3).GetAlpha(), 255);
    // A single unsigned is taken as the whole word, so alpha becomes 0 too, unlike in the
    // three-channel constructor, which fills in 255.
    EXPECT_EQ(CColour8(0u).GetUnsigned(), 0u);
    // The masks select the channel they name: of 0x04030201 the green mask leaves 0x0200, and the
    // inverted alpha mask leaves the lower three bytes.
    EXPECT_EQ(C(1, 2, 3, 4).GetUnsigned() & CColour8::c_image_mask_green, 0x0200u);
    EXPECT_EQ(C(1, 2, 3, 4).GetUnsigned() & ~CColour8::c_image_mask_alpha, 0x030201u);

    // The float constructor is on the 0..255 scale; outside it, and for
    // values that are not numbers, it limits.
    EXPECT_EQ(CColour8(300.0f, 0, 0), C(255, 0, 0));
    // Fractions are cut off, not rounded: 127.9 gives 127 and 0.5 gives 0.
    EXPECT_EQ(CColour8(127.9f, 0.5f, 255.0f), C(127, 0, 255));
    EXPECT_EQ(CColour8(-5.0f, c_nan, c_inf), C(0, 0, 255));
    EXPECT_EQ(CColour8(-c_inf, 1e30f, -1e30f), C(0, 255, 0));
}

TEST(Colour8, ChannelsAndByteRule) {
    CColour8 c = C(10, 20, 30, 40);
    // Cyan, magenta and yellow are not stored; each is 255 minus red, green or blue, here 255 - 10
    // = 245.
    EXPECT_EQ(c.GetCyan(), 245);
    EXPECT_EQ(c.GetMagenta(), 235);
    EXPECT_EQ(c.GetYellow(), 225);
    // The setters take more than a byte and limit it, so 300 becomes 255 and does not wrap to 44.
    c.SetRed(300);
    c.SetGreen(7);
    c.SetAlpha(9);
    EXPECT_EQ(c, C(255, 7, 30, 9));
    // The limit comes before the complement: cyan 300 counts as 255 and gives red 0. Magenta 55
    // gives green 200, yellow 0 gives blue 255, and alpha keeps its 9.
    c.SetCyan(300);
    c.SetMagenta(55);
    c.SetYellow(0);
    EXPECT_EQ(c, C(0, 200, 255, 9));
    c.SetKeepingAlpha(C(1, 2, 3, 200));
    EXPECT_EQ(c, C(1, 2, 3, 9));
    // Float getters divide by 255: 51 / 255 is 0.2 and 102 / 255 is 0.4.
    EXPECT_FLOAT_EQ(C(51, 0, 255, 102).GetFloatRed(), 0.2f);
    EXPECT_FLOAT_EQ(C(51, 0, 255, 102).GetFloatAlpha(), 0.4f);

    // The float setters work on the 0..1 scale, unlike the float constructor. A value is limited,
    // multiplied by 255 and cut off: 0.5 gives 127.5 and so 127, 0.999 gives 254.745 and so 254.
    const struct {
        float in;
        int byte;
    } rules[] = {{-1.0f, 0},    {-c_inf, 0}, {c_nan, 0},  {0.0f, 0},    {0.5f, 127},
                 {0.999f, 254}, {1.0f, 255}, {1.5f, 255}, {c_inf, 255}, {1e-30f, 0}};
    for (const auto& r : rules) {
        CColour8 v = C(1, 2, 3, 4);
        v.SetFloatRed(r.in);
        v.SetFloatGreen(r.in);
        v.SetFloatBlue(r.in);
        v.SetFloatAlpha(r.in);
        EXPECT_EQ(v, C(r.byte, r.byte, r.byte, r.byte)) << r.in;
        // The complement is taken from the finished byte, so cyan 0.5 leaves red at 255 - 127 =
        // 128, where red 0.5 gives 127. Alpha has no complement setter here and still holds r.byte
        // from the round before.
        v.SetFloatCyan(r.in);
        v.SetFloatMagenta(r.in);
        v.SetFloatYellow(r.in);
        EXPECT_EQ(v, C(255 - r.byte, 255 - r.byte, 255 - r.byte, r.byte)) << r.in;
    }
}

// One row of the operation table. The operation is a plain function pointer, so a lambda used here
// can't capture anything; it builds its own input colour. Operations that change a colour in place
// are wrapped to return the changed copy.
struct OperationCase {
    const char* name;
    CColour8 (*operation)();
    CColour8 expected;
};

// Holds no state; it only gives TEST_P its parameter type.
class Colour8Operation : public testing::TestWithParam<OperationCase> {};

// Results are cut off, not rounded: Dim(0.5) turns 101 into 50, and a quarter of the way from 0 to
// 255 is 63. Factors outside 0..1 act as the nearer end and NaN acts as 0. Products of two
// channels are divided by 255, so Filter makes 50 by 128 into 25. Alpha is where the operations
// differ: Dim, Saturate-like tinting by Filter, += and -= keep it, DimFull scales it, and
// Normalize, MixHtpByte and Filter by opaque black set it to 255.
TEST_P(Colour8Operation, GivesTheExpectedColour) {
    const OperationCase& c = GetParam();
    EXPECT_EQ(Describe(c.operation()), Describe(c.expected)) << c.name;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, Colour8Operation, testing::Values(
    OperationCase{"Dim(0) keeps alpha", [] { return C(10, 20, 30, 40).Dim(0); }, C(0, 0, 0, 40)},
    OperationCase{"Dim(-1)", [] { return C(10, 20, 30, 40).Dim(-1); }, C(0, 0, 0, 40)},
    OperationCase{"Dim(NaN) acts as 0", [] { return C(10, 20, 30, 40).Dim(c_nan); }, C(0, 0, 0, 40)},
    OperationCase{"Dim(1)", [] { return C(10, 20, 30, 40).Dim(1); }, C(10, 20, 30, 40)},
    OperationCase{"Dim(inf)", [] { return C(10, 20, 30, 40).Dim(c_inf); }, C(10, 20, 30, 40)},
    OperationCase{"Dim(0.5) truncates", [] { return C(255, 101, 3, 77).Dim(0.5f); }, C(127, 50, 1, 77)},
    OperationCase{"*=(0.5)", [] { CColour8 c = C(255, 101, 3, 77); c *= 0.5f; return c; }, C(127, 50, 1, 77)},
    OperationCase{"*=(0)", [] { CColour8 c = C(255, 101, 3, 77); c *= 0.0f; return c; }, C(0, 0, 0, 77)},
    OperationCase{"DimFull(0) is the word 0", [] { return C(10, 20, 30, 40).DimFull(0); }, CColour8(0u)},
    OperationCase{"DimFull(-1)", [] { return C(10, 20, 30, 40).DimFull(-1); }, CColour8(0u)},
    OperationCase{"DimFull(NaN)", [] { return C(10, 20, 30, 40).DimFull(c_nan); }, CColour8(0u)},
    OperationCase{"DimFull(0.5)", [] { return C(255, 100, 11, 200).DimFull(0.5f); }, C(127, 50, 5, 100)},
    OperationCase{"DimFull(1)", [] { return C(255, 100, 11, 200).DimFull(1); }, C(255, 100, 11, 200)},
    OperationCase{"DimAlpha(0.5)", [] { CColour8 c = C(1, 2, 3, 201); c.DimAlpha(0.5f); return c; }, C(1, 2, 3, 100)},
    OperationCase{"DimAlpha(-2)", [] { CColour8 c = C(1, 2, 3, 201); c.DimAlpha(-2); return c; }, C(1, 2, 3, 0)},
    OperationCase{"DimAlpha(NaN)", [] { CColour8 c = C(1, 2, 3, 201); c.DimAlpha(c_nan); return c; }, C(1, 2, 3, 0)},
    OperationCase{"DimAlpha(2)", [] { CColour8 c = C(1, 2, 3, 201); c.DimAlpha(2); return c; }, C(1, 2, 3, 201)},
    OperationCase{"Interpolate halfway", [] { return C(0, 0, 0).Interpolate(C(255, 255, 255), 0.5f); }, C(127, 127, 127)},
    OperationCase{"Interpolate all four down and up",
                  [] { return C(200, 100, 0, 0).Interpolate(C(0, 0, 100, 255), 0.25f); }, C(150, 75, 25, 63)},
    OperationCase{"Interpolate(0)", [] { return C(1, 2, 3, 4).Interpolate(C(9, 9, 9, 9), 0); }, C(1, 2, 3, 4)},
    OperationCase{"Interpolate(NaN)", [] { return C(1, 2, 3, 4).Interpolate(C(9, 9, 9, 9), c_nan); }, C(1, 2, 3, 4)},
    OperationCase{"Interpolate(1)", [] { return C(1, 2, 3, 4).Interpolate(C(9, 9, 9, 9), 1); }, C(9, 9, 9, 9)},
    OperationCase{"Interpolate(inf)", [] { return C(1, 2, 3, 4).Interpolate(C(9, 9, 9, 9), c_inf); }, C(9, 9, 9, 9)},
    OperationCase{"InterpolateKeepAlpha(1) takes the other alpha",
                  [] { return C(0, 0, 0, 10).InterpolateKeepAlpha(C(255, 255, 255, 200), 1); }, C(255, 255, 255, 200)},
    OperationCase{"InterpolateKeepAlpha halfway keeps alpha",
                  [] { return C(0, 0, 0, 10).InterpolateKeepAlpha(C(255, 255, 255, 200), 0.5f); }, C(127, 127, 127, 10)},
    OperationCase{"InterpolateKeepAlpha(-1)",
                  [] { return C(0, 0, 0, 10).InterpolateKeepAlpha(C(255, 255, 255, 200), -1); }, C(0, 0, 0, 10)},
    OperationCase{"Filter by opaque white", [] { CColour8 c = C(10, 20, 30, 128); c.Filter(C(255, 255, 255)); return c; },
                  C(10, 20, 30, 128)},
    OperationCase{"Filter by opaque black", [] { CColour8 c = C(10, 20, 30, 128); c.Filter(C(0, 0, 0)); return c; },
                  C(0, 0, 0, 255)},
    OperationCase{"Filter multiplies, alpha kept",
                  [] { CColour8 c = C(100, 200, 50, 77); c.Filter(C(255, 0, 128, 3)); return c; }, C(100, 0, 25, 77)},
    OperationCase{"Filter by transparent white is no shortcut",
                  [] { CColour8 c = C(128, 100, 0, 77); c.Filter(C(255, 255, 255, 0)); return c; }, C(128, 100, 0, 77)},
    OperationCase{"Normalize premultiplies", [] { CColour8 c = C(200, 100, 50, 128); c.Normalize(); return c; },
                  C(100, 50, 25, 255)},
    OperationCase{"Normalize of alpha 0", [] { CColour8 c = C(200, 100, 50, 0); c.Normalize(); return c; }, C(0, 0, 0)},
    OperationCase{"Normalize of opaque", [] { CColour8 c = C(200, 100, 50); c.Normalize(); return c; }, C(200, 100, 50)},
    OperationCase{"BinarizeAlpha below", [] { CColour8 c = C(1, 2, 3, 100); c.BinarizeAlpha(128); return c; },
                  C(1, 2, 3, 100)},
    OperationCase{"BinarizeAlpha at", [] { CColour8 c = C(1, 2, 3, 128); c.BinarizeAlpha(128); return c; },
                  C(1, 2, 3, 255)},
    OperationCase{"MixHtpByte makes opaque",
                  [] { CColour8 c = C(10, 200, 30, 100); c.MixHtpByte(C(50, 100, 30, 20)); return c; }, C(50, 200, 30, 255)},
    OperationCase{"Mask", [] { CColour8 c = C(10, 200, 30, 100); c.Mask(C(50, 100, 30, 20)); return c; },
                  C(10, 100, 30, 20)},
    OperationCase{"|=", [] { CColour8 c = C(10, 200, 30, 100); c |= C(50, 100, 30, 20); return c; }, C(50, 200, 30, 100)},
    OperationCase{"+= caps, alpha kept",
                  [] { CColour8 c = C(200, 100, 0, 10); c += C(100, 100, 5, 200); return c; }, C(255, 200, 5, 10)},
    OperationCase{"-= floors, alpha kept",
                  [] { CColour8 c = C(200, 100, 0, 10); c -= C(100, 150, 5, 200); return c; }, C(100, 0, 0, 10)}));
// clang-format on

TEST(Colour8, OrderAndMeasures) {
    // Less-than compares the sums of red, green and blue: 60 against 61 here.
    EXPECT_TRUE(C(10, 20, 30) < C(10, 20, 31));
    EXPECT_FALSE(C(10, 20, 31) < C(10, 20, 30));
    // Equal sums are not less either way; alpha does not count.
    EXPECT_FALSE(C(30, 20, 10) < C(10, 20, 30));
    // Two different colours can be neither less nor equal, so an ordered set or map keyed with
    // this operator would treat (30, 20, 10) and (10, 20, 30) as the same key.
    EXPECT_FALSE(C(10, 20, 30) < C(30, 20, 10));
    EXPECT_FALSE(C(1, 1, 1, 0) < C(1, 1, 1, 255));
    EXPECT_NE(C(30, 20, 10), C(10, 20, 30));

    // Grey is the unweighted sum over 3 * 255 = 765, so pure red 51 gives 1/15. Alpha plays no
    // part, as the transparent white shows.
    EXPECT_FLOAT_EQ(C(255, 255, 255, 0).GetGrayScale(), 1.0f);
    EXPECT_FLOAT_EQ(C(51, 0, 0).GetGrayScale(), 51.0f / 765.0f);
    // Distance is Euclidean over the three channels: 3 and 4 give 5, although the alphas lie 255
    // apart. The largest possible value is the one below, about 441.67.
    EXPECT_FLOAT_EQ(C(3, 4, 0, 0).Distance(C(0, 0, 0, 255)), 5.0f);
    EXPECT_FLOAT_EQ(C(0, 0, 0).Distance(C(255, 255, 255)), std::sqrt(3.0f) * 255.0f);
}

// The text is a std::string, not a char pointer, because some rows hold zero bytes that a pointer
// would end at.
struct ParseCase {
    std::string text;
    uint32_t word; // afterwards; the colour starts as 0x44332211
};

class Colour8Parse : public testing::TestWithParam<ParseCase> {};

TEST_P(Colour8Parse, ReadsOrLeavesUnchanged) {
    // All four bytes differ and none is 0 or 255, so a parse that writes some channels before it
    // gives up would show.
    CColour8 c(0x44332211u);
    c.Parse(GetParam().text);
    EXPECT_EQ(c.GetUnsigned(), GetParam().word);
}

// Accepted are "0x" with exactly six hex digits, or "#" with six or eight. Six digits set alpha to
// 255 rather than keeping 0x44; the last two of eight are the alpha. Digits may be of either case,
// but the x must be small. The whole string counts, zero bytes included: "0x12AB\0F" has the right
// length of 8 and still fails on the zero byte.
INSTANTIATE_TEST_SUITE_P(Table, Colour8Parse,
                         testing::Values(ParseCase{"0x12abef", 0xFFEFAB12u}, ParseCase{"0x12ABEF", 0xFFEFAB12u},
                                         ParseCase{"#12ABEF", 0xFFEFAB12u}, ParseCase{"#12abef80", 0x80EFAB12u},
                                         ParseCase{"#000000", 0xFF000000u}, ParseCase{"#FFFFFF00", 0x00FFFFFFu},
                                         // Rejected: the colour stays as it was.
                                         ParseCase{"0x12ABEF80", 0x44332211u}, ParseCase{" 0x12ABEF", 0x44332211u},
                                         ParseCase{"0x12ABEF ", 0x44332211u}, ParseCase{"#12ABEF ", 0x44332211u},
                                         ParseCase{"12ABEF", 0x44332211u}, ParseCase{"", 0x44332211u},
                                         ParseCase{"0X12ABEF", 0x44332211u}, ParseCase{"0x12ABE", 0x44332211u},
                                         ParseCase{"0x12ABEG", 0x44332211u}, ParseCase{"#12ABEF8", 0x44332211u},
                                         ParseCase{"#12ABEF800", 0x44332211u}, ParseCase{"0x", 0x44332211u},
                                         ParseCase{"#", 0x44332211u}, ParseCase{"##12ABEF", 0x44332211u},
                                         ParseCase{"0x-12ABE", 0x44332211u},
                                         ParseCase{std::string("0x12AB\0F", 8), 0x44332211u},
                                         ParseCase{std::string("0x12ABEF\0", 9), 0x44332211u},
                                         ParseCase{std::string("#12ABEF\0"
                                                               "80",
                                                               10),
                                                   0x44332211u}));

TEST(Colour8, TextForms) {
    CColour8 c;
    c.Parse("0x12abef");
    // Output uses capital digits whatever the case of the text that was read.
    EXPECT_EQ(c.GetString(), "0x12ABEF");
    // Alpha follows blue, and each channel is padded to two digits, so 0x0C keeps its zero. Parse
    // does not take "0x" with eight digits, so this form can't be read back.
    EXPECT_EQ(C(0x12, 0xAB, 0xEF, 0x0C).GetStringWithAlpha(), "0x12ABEF0C");
    EXPECT_EQ(C(0, 0, 0, 0).GetString(), "0x000000");

    std::string s = "something long before";
    // Writing to a std::string replaces its content instead of appending as a stream would.
    s << C(1, 2, 255);
    EXPECT_EQ(s, "0x0102FF");

    // Every written "0x" form reads back; alpha is not written.
    CColour8 back(0u);
    // The word starts as 0, so the alpha of 255 comes from Parse; the 0x11 is lost on the way
    // through the text.
    back.Parse(C(0xFE, 0x01, 0x80, 0x11).GetString());
    EXPECT_EQ(back, C(0xFE, 0x01, 0x80));
}

// Going to CColour16 and back must return the same byte for each channel, alpha included. Red,
// green and alpha run through all 256 values, green downwards; blue covers 0 to 127.
TEST(Colour8, MultiEmitterConversion) {
    for (int v = 0; v < 256; ++v) {
        const CColour8 c = C(v, 255 - v, v / 2, v);
        EXPECT_EQ(CColour8(c.ToColour16()), c) << v;
        // Both orders are tried because the operands have different types, and each order has to
        // compile and agree.
        EXPECT_TRUE(c == c.ToColour16()) << v;
        EXPECT_TRUE(c.ToColour16() == c) << v;
    }
    // Full cold white and UV have no counterpart among the four CColour8 channels. The comparison
    // passes over them, so this colour equals opaque black, while an alpha of 254 still tells the
    // two apart.
    CColour16 white_only;
    white_only.SetCold(1.0f);
    white_only.SetUv(1.0f);
    EXPECT_TRUE(CColour8() == white_only);
    EXPECT_FALSE(C(0, 0, 0, 254) == white_only);
}

TEST(Colour8, MapsThroughSdlPixelFormats) {
    // Two of the colours are not opaque, yet SDL_MapRGB gets no alpha: for these formats AsUint32
    // must give the same word whatever the alpha is.
    const CColour8 colours[] = {C(0, 0, 0), C(255, 255, 255, 0), C(0x12, 0xAB, 0xEF, 0x80), C(7, 130, 250)};
    // RGB565 drops low bits, RGB888 does not. For (0x12, 0xAB, 0xEF) the 565 parts are 2, 42 and
    // 29, which make the word 0x155D.
    for (const uint32_t id : {SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_RGB565}) {
        SDL_PixelFormat* format = SDL_AllocFormat(id);
        // Must be an ASSERT, since the lines below read through the pointer.
        ASSERT_NE(format, nullptr);
        for (const CColour8& c : colours) {
            // EXPECT lets the loop go on to SDL_FreeFormat; an ASSERT would return from the test
            // here and leak the format.
            EXPECT_EQ(c.AsUint32(format), SDL_MapRGB(format, c.GetRed(), c.GetGreen(), c.GetBlue()))
                << Describe(c) << " in " << SDL_GetPixelFormatName(id);
            EXPECT_EQ(c.ToColour16().AsUint32(format), c.AsUint32(format));
        }
        SDL_FreeFormat(format);
    }
    // Without a format the result is 0 for both colour types, and the pointer is not read.
    EXPECT_EQ(C(1, 2, 3).AsUint32(nullptr), 0u);
    EXPECT_EQ(CColour16().AsUint32(nullptr), 0u);
}

TEST(Colour8, RandomColourDrawsFourNumbers) {
    // The expected values are worked out from the same seed and not written down, so the test
    // holds for whatever sequence the C library's rand() gives.
    srand(1234);
    CColour8 c(0u);
    const CColour8 returned = c.GetRandom();
    // The fifth number after the seed, if GetRandom draws four; the replay below must arrive at
    // the same one.
    const int after = rand();
    // GetRandom changes the colour it is called on and also returns it.
    EXPECT_EQ(returned, c);
    EXPECT_EQ(c.GetAlpha(), 255);

    srand(1234);
    const int n = rand();
    // Order matters here: a braced list is evaluated from left to right, so the draws go to red,
    // green and blue in turn. As function arguments their order would not be fixed.
    const int weights[3] = {rand() % 100, rand() % 100, rand() % 100};
    EXPECT_EQ(rand(), after); // exactly four draws
    // Lies between 255 and 764, as n % 510 gives 0 to 509.
    const int total = n % 510 + 255;
    const int sum = weights[0] + weights[1] + weights[2];
    const int channels[3] = {c.GetRed(), c.GetGreen(), c.GetBlue()};
    // With weights 50, 30, 20 and a total of 400 the channels are 200, 120 and 80. With weights
    // 99, 0, 0 and a total of 700 red would be 700 and is capped at 255. If all weights are 0 the
    // colour is black. The tolerance of 1 allows for a share that falls on either side of a whole
    // number.
    for (int i = 0; i < 3; ++i) {
        // Each channel is its share of the total, truncated and capped.
        const double share = sum ? static_cast<double>(weights[i]) / sum * total : 0.0;
        EXPECT_NEAR(channels[i], share > 255 ? 255 : std::floor(share), 1.0) << i;
    }

    for (unsigned seed = 0; seed < 200; ++seed) {
        srand(seed);
        CColour8 r;
        r.GetRandom();
        const int s = r.GetRed() + r.GetGreen() + r.GetBlue();
        // Cutting off and capping only ever lower the sum, so it can't pass the largest total of
        // 764.
        EXPECT_LE(s, 764) << seed;
        EXPECT_EQ(r.GetAlpha(), 255);
    }
}

// Shared by both conversion tests and passed on by position. In the Lantara table the second
// member therefore holds the lightness and the third the saturation, despite their names.
struct HslCase {
    double h, s, l;
    CColour8 expected;
};

// Hue is counted in turns, so 1/3 is green, and 1.25 gives the same as 0.25. At 0.25 red is
// halfway down: 127.5, cut off to 127. Saturation and lightness are limited to 0..1 when finite,
// so 1e300 acts as full saturation, while NaN or infinity gives black.
TEST(Colour8, SetHslNamedCases) {
    const HslCase cases[] = {
        {0, 1, 0.5, C(255, 0, 0)},
        {1.0 / 3, 1, 0.5, C(0, 255, 0)},
        {0, 0, 0.5, C(127, 127, 127)},
        {-0.25, 1, 0.5, C(127, 255, 0)}, // mirrored, not wrapped
        {0.25, 1, 0.5, C(127, 255, 0)},
        {1.25, 1, 0.5, C(127, 255, 0)},
        {1, 1, 0.5, C(255, 0, 0)},
        {0, 1, 0, C(0, 0, 0)},
        {0.5, 1, 1, C(255, 255, 255)},
        // Numbers that are not finite give defined colours.
        {std::numeric_limits<double>::quiet_NaN(), 1, 0.5, C(0, 0, 0)},
        {std::numeric_limits<double>::infinity(), 1, 0.5, C(0, 0, 0)},
        {0, std::numeric_limits<double>::quiet_NaN(), 0.5, C(0, 0, 0)},
        {0, 1, std::numeric_limits<double>::quiet_NaN(), C(0, 0, 0)},
        {0, 1, std::numeric_limits<double>::infinity(), C(0, 0, 0)},
        {0, 1e300, 0.5, C(255, 0, 0)},
        {0, 1, -1e300, C(0, 0, 0)},
    };
    for (const HslCase& c : cases) {
        // Channels of 9 show that black was really written and not just left over; alpha 33 shows
        // that the conversion keeps it.
        CColour8 colour = C(9, 9, 9, 33);
        colour.SetHSL(c.h, c.s, c.l);
        // Puts alpha 33 into the top byte of the expected word, since the table is written with
        // opaque colours. The shift binds tighter than the |.
        EXPECT_EQ(Describe(colour), Describe(CColour8((c.expected.GetUnsigned() & 0x00FFFFFFu) | 33u << 24)))
            << c.h << " " << c.s << " " << c.l;
    }
}

// Differs from SetHSL at the edges, so the two can't be swapped. A hue of 1, a hue outside 0..1 or
// NaN, and a lightness of 0 or NaN all give white, where SetHSL gives red for hue 1 and black for
// lightness 0. An infinite saturation counts as 1 here.
TEST(Colour8, SetHslLantaraNamedCases) {
    const HslCase cases[] = {
        // h, lightness, saturation: the second conversion's order.
        {0, 0.5, 1, C(255, 0, 0)},
        {1.0 / 3, 0.5, 1, C(0, 255, 0)},
        {1, 0.5, 1, C(255, 255, 255)},
        {0, 0, 1, C(255, 255, 255)},
        {-0.1, 0.5, 1, C(255, 255, 255)},
        {1.5, 0.5, 1, C(255, 255, 255)},
        {std::numeric_limits<double>::quiet_NaN(), 0.5, 1, C(255, 255, 255)},
        {0, std::numeric_limits<double>::quiet_NaN(), 1, C(255, 255, 255)},
        {0, 0.5, std::numeric_limits<double>::infinity(), C(255, 0, 0)},
        {0, 0.5, 1e300, C(255, 0, 0)},
        {0, 1e300, 1, C(255, 255, 255)}, // v rounds to 0
    };
    for (const HslCase& c : cases) {
        CColour8 colour = C(9, 9, 9, 33);
        colour.SetHSLLantara(c.h, c.s, c.l);
        EXPECT_EQ(Describe(colour), Describe(CColour8((c.expected.GetUnsigned() & 0x00FFFFFFu) | 33u << 24)))
            << c.h << " " << c.s << " " << c.l;
    }
}

// The amount is added to the HSL saturation, and grey has hue 0, which is red. For grey 100 the
// saturation goes from 0 to 0.5, so the channels are 100 * 1.5 = 150 and 100 * 0.5 = 50. For (128,
// 64, 64) it goes from 1/3 to 5/6 around a middle of 96: red 176, the others just short of 16 and
// so 15. At the cap of 1 the result is 192 and 0. Alpha is kept.
TEST(Colour8, SaturateTintsGreyRed) {
    const struct {
        CColour8 in;
        float amount;
        CColour8 expected;
    } cases[] = {{C(100, 100, 100, 7), 0.5f, C(150, 50, 50, 7)},
                 {C(128, 64, 64), 0.5f, C(176, 15, 15)},
                 {C(128, 64, 64), 5.0f, C(192, 0, 0)}, // capped at 1
                 {C(128, 64, 64), c_nan, C(0, 0, 0)}};
    for (const auto& c : cases) {
        CColour8 colour = c.in;
        colour.Saturate(c.amount);
        EXPECT_EQ(Describe(colour), Describe(c.expected)) << Describe(c.in) << " " << c.amount;
    }
}

// The reference table was generated once with Python's colorsys.
TEST(Colour8, HslAgreesWithReferenceTable) {
    std::ifstream in(TestDataPath("hsl_reference.txt"));
    // Without this stop a missing file would skip the loop and only show up in the counts at the
    // end.
    ASSERT_TRUE(in) << TestDataPath("hsl_reference.txt");
    std::string line;
    int hsl_lines = 0;
    int rgb_lines = 0;
    // Each line starts with its kind: "hsl" has three numbers and then the expected bytes, "rgb"
    // has the bytes first. Any other line, a blank one included, is passed over.
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string kind;
        fields >> kind;
        if (kind == "hsl") {
            double h, s, l;
            int r, g, b;
            fields >> h >> s >> l >> r >> g >> b;
            ++hsl_lines;
            CColour8 c;
            c.SetHSL(h, s, l);
            // One step of tolerance covers cutting off here against another rounding in the table.
            EXPECT_NEAR(c.GetRed(), r, 1) << line;
            EXPECT_NEAR(c.GetGreen(), g, 1) << line;
            EXPECT_NEAR(c.GetBlue(), b, 1) << line;
            // Lightness 0 is left out because SetHSLLantara gives white there. Note the changed
            // argument order in the call: h, l, s.
            if (l > 0) {
                CColour8 lantara;
                lantara.SetHSLLantara(h, l, s);
                EXPECT_NEAR(lantara.GetRed(), r, 1) << "Lantara " << line;
                EXPECT_NEAR(lantara.GetGreen(), g, 1) << "Lantara " << line;
                EXPECT_NEAR(lantara.GetBlue(), b, 1) << "Lantara " << line;
            }
        } else if (kind == "rgb") {
            int r, g, b;
            double h, s, l;
            fields >> r >> g >> b >> h >> s >> l;
            ++rgb_lines;
            float fh, fs, fl;
            C(r, g, b).GetHSI(fh, fs, fl);
            EXPECT_NEAR(fh, h, 1e-5) << line;
            EXPECT_NEAR(fs, s, 1e-5) << line;
            EXPECT_NEAR(fl, l, 1e-5) << line;
            // Exact equality on purpose of the interface: each single getter must give the very
            // float that GetHSI writes, not just a close one.
            EXPECT_EQ(C(r, g, b).GetFloatHue(), fh);
            EXPECT_EQ(C(r, g, b).GetFloatSaturation(), fs);
            EXPECT_EQ(C(r, g, b).GetFloatLumen(), fl);
        }
    }
    // Guards against a cut-off or empty table, with which the loop would pass after checking
    // little or nothing.
    EXPECT_GT(hsl_lines, 1000);
    EXPECT_GT(rgb_lines, 100);
}

} // namespace colour8_test
