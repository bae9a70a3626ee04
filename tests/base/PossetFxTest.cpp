/*
 * Exercises the CPossetFx value through its public calls: text, four-byte data, equality and the
 * algorithms offered for an attribute. MakeFx builds the values that several tests compare with,
 * so those tests lean on the setters and operator== together. Input out of range is expected to
 * give a neutral answer, such as faNone, "Unknown" or a length of 0.
 */
#include "base/PossetFx.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

CPossetFx MakeFx(TFxAlgorithm algorithm, unsigned char size, signed char speed, unsigned char phase) {
    CPossetFx fx;
    fx.SetAlgorithm(algorithm);
    fx.SetSize(size);
    fx.SetSpeed(speed);
    fx.SetPhase(phase);
    return fx;
}

TEST(PossetFx, Names) {
    EXPECT_EQ(CPossetFx::AlgorithmToString(faNone), "None");
    EXPECT_EQ(CPossetFx::AlgorithmToString(faInversedRamp), "Inversed Ramp");
    EXPECT_EQ(CPossetFx::AlgorithmToString(faFullTwinkle), "Full Twinkle");
    EXPECT_EQ(CPossetFx::AlgorithmToString(faUnknown), "Unknown");
    EXPECT_EQ(CPossetFx::AlgorithmToString(static_cast<TFxAlgorithm>(200)), "Unknown");
}

TEST(PossetFx, Text) {
    // Starts non-empty to show that << replaces the string instead of appending to it.
    std::string text = "old text";
    text << MakeFx(faSinus, 128, -5, 64);
    EXPECT_EQ(text, "Sinus 128 -5 64");
    text << CPossetFx();
    // A speed of zero or more carries a plus sign.
    EXPECT_EQ(text, "None 0 +0 0");
    text << MakeFx(faRandom, 255, -1, 255);
    EXPECT_EQ(text, "Random 255 -1 255");
    text << MakeFx(faPan, 0, 127, 0);
    EXPECT_EQ(text, "Pan 0 +127 0");
}

TEST(PossetFx, AvailableAlgorithms) {
    const auto attribute = [](uint32_t n) { return static_cast<TPossetAttribute>(n); };
    // Indexed by attribute number. Attribute 3 has 7 entries, so its last item is 6; attribute 1
    // has 6, so item 6 is already past its end and reads as faNone.
    const unsigned counts[] = {1, 6, 1, 7, 1, 5, 1};
    for (uint32_t a = 0; a < 7; ++a) {
        EXPECT_EQ(CPossetFx::GetAvailableAlgorithmCount(attribute(a)), counts[a]) << a;
        EXPECT_EQ(CPossetFx::GetAvailableAlgorithmItem(attribute(a), 0), faNone) << a;
    }
    EXPECT_EQ(CPossetFx::GetAvailableAlgorithmItem(attribute(3), 4), faPan);
    EXPECT_EQ(CPossetFx::GetAvailableAlgorithmItem(attribute(3), 6), faRandom);
    EXPECT_EQ(CPossetFx::GetAvailableAlgorithmItem(attribute(5), 4), faFullTwinkle);
    EXPECT_EQ(CPossetFx::GetAvailableAlgorithmItem(attribute(1), 6), faNone);
    EXPECT_EQ(CPossetFx::GetAvailableAlgorithmItem(attribute(2), 1), faNone);
}

TEST(PossetFx, DataForm) {
    // The bytes are algorithm, size, speed and phase; speed is signed, so 0xFF reads as -1.
    const unsigned char data[4] = {0x05, 0x40, 0xFF, 0x10};
    CPossetFx fx;
    fx.FromData(data);
    EXPECT_EQ(fx, MakeFx(faRandom, 64, -1, 16));
    unsigned char out[4] = {};
    EXPECT_EQ(fx.ToData(out), 4u);
    EXPECT_EQ(0, std::memcmp(out, data, 4));
    EXPECT_EQ(fx.ToData(nullptr), 0u);
}

TEST(PossetFx, EqualityTakesEveryField) {
    const CPossetFx a = MakeFx(faSquare, 1, 2, 3);
    EXPECT_EQ(a, MakeFx(faSquare, 1, 2, 3));
    EXPECT_NE(a, MakeFx(faSquare, 1, 2, 4));
    EXPECT_NE(a, MakeFx(faSquare, 1, 3, 3));
    EXPECT_NE(a, MakeFx(faSquare, 2, 2, 3));
    EXPECT_NE(a, MakeFx(faRamp, 1, 2, 3));
}

} // namespace
