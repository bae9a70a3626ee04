#include "base/Arg2.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <vector>

namespace arg2_test {

CColour16 Rgb(unsigned char r, unsigned char g, unsigned char b) {
    return CColour16(r, g, b);
}

CPossetFx PossetFx(TFxAlgorithm algorithm, unsigned char size, signed char speed, unsigned char phase) {
    CPossetFx fx;
    fx.SetAlgorithm(algorithm);
    fx.SetSize(size);
    fx.SetSpeed(speed);
    fx.SetPhase(phase);
    return fx;
}

CArg2 Raw(std::vector<unsigned char> bytes) {
    CArg2 arg;
    arg.SetData(bytes.data(), static_cast<unsigned>(bytes.size()));
    return arg;
}

TEST(Arg2, CodesAndDebugTexts) {
    CColour16 colour = Rgb(255, 0, 128);
    colour.SetAmber(static_cast<unsigned char>(16));
    const struct {
        CArg2 arg;
        TArgument18 code;
        std::string debug;
    } cases[] = {
        {CArg2(), a18Empty, "-"},
        {CArg2(std::string("text")), a18String, "text"},
        {CArg2("literal"), a18String, "literal"},
        {CArg2(42u), a18Unsigned, "42"},
        {CArg2(true), a18Bool, "true"},
        {CArg2(false), a18Bool, "false"},
        {CArg2(0.1f), a18Float, "0.100000001"},
        {CArg2(-std::numeric_limits<float>::infinity()), a18Float, "-inf"},
        {CArg2(static_cast<unsigned long>(255)), a18Long, "0xFF"},
        {CArg2(CCoordinate(0.5f, -0.25f)), a18Coordinate, "0.5000 -0.2500"},
        {CArg2(PossetFx(faSinus, 128, -5, 64)), a18PossetFx, "Sinus 128 -5 64"},
        {CArg2(colour), a18Colour, colour.GetStringRgbaw()},
        {CArg2(CTime(1, 2, 3)), a18Time, "?"},
        {CArg2(CDigest()), a18Digest, "?"},
        {Raw(std::vector<unsigned char>(20, 7)), a18Data, "20 bytes of raw data"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.arg.GetType(), c.code);
        EXPECT_EQ(c.arg.GetDebugString(), c.debug) << c.code;
    }
    CArg2 nothing;
    nothing.SetType(a18Nothing);
    EXPECT_EQ(nothing.GetDebugString(), "?");
    nothing.SetType(static_cast<TArgument18>(30));
    EXPECT_EQ(nothing.GetDebugString(), "-");
    EXPECT_EQ(CArg2(std::numeric_limits<float>::quiet_NaN()).GetDebugString(), "nan");
}

TEST(Arg2, Access) {
    const CArg2 flag(true);
    EXPECT_EQ(static_cast<unsigned int>(flag), 1u);
    EXPECT_TRUE(bool(flag));
    EXPECT_EQ(float(CArg2(0.5f)), 0.5f);
    EXPECT_EQ(CArg2(static_cast<unsigned long>(1) << 40).GetLong(), 1ull << 40);
    EXPECT_EQ(CTime(CArg2(CTime(4, 5, 6))), CTime(4, 5, 6));
    EXPECT_EQ(CCoordinate(CArg2(CCoordinate(0.25f, 0.5f))), CCoordinate(0.25f, 0.5f));
    EXPECT_EQ(CArg2(Rgb(1, 2, 3)).GetColour(), Rgb(1, 2, 3));
    EXPECT_EQ(CPossetFx(CArg2(PossetFx(faPan, 1, 2, 3))), PossetFx(faPan, 1, 2, 3));
    EXPECT_EQ(CArg2("abc").GetString(), "abc");
}

TEST(Arg2, Equality) {
    EXPECT_NE(CArg2(), CArg2());
    EXPECT_NE(CArg2(true), CArg2(1u));
    EXPECT_EQ(CArg2(1u), CArg2(1u));
    EXPECT_EQ(CArg2("a"), CArg2(std::string("a")));
    EXPECT_NE(CArg2("a"), CArg2("b"));
    EXPECT_EQ(CArg2(0.5f), CArg2(0.5f));
    EXPECT_EQ(CArg2(PossetFx(faRamp, 1, 2, 3)), CArg2(PossetFx(faRamp, 1, 2, 3)));
    EXPECT_NE(CArg2(PossetFx(faRamp, 1, 2, 3)), CArg2(PossetFx(faRamp, 1, 2, 4)));
    EXPECT_EQ(CArg2(CTime(1, 0, 0)), CArg2(CTime(1, 0, 0)));
    const CArg2 digest(CDigest{});
    EXPECT_NE(digest, digest);
    CArg2 nothing;
    nothing.SetType(a18Nothing);
    EXPECT_NE(nothing, nothing);

    EXPECT_EQ(Raw({1, 2, 3}), Raw({1, 2, 3}));
    EXPECT_NE(Raw({1, 2, 3}), Raw({1, 2, 4}));
    EXPECT_NE(Raw({1, 2, 3}), Raw({1, 2, 3, 0}));
    EXPECT_EQ(Raw({}), Raw({}));
}

TEST(Arg2, RawDataIsOwned) {
    std::vector<unsigned char> bytes(20);
    for (unsigned i = 0; i < 20; ++i) {
        bytes[i] = static_cast<unsigned char>(i);
    }
    auto* source = new CArg2(Raw(bytes));
    EXPECT_EQ(source->GetDataLength(), 20u);
    const CArg2 copy(*source);
    CArg2 assigned("text");
    assigned = *source;
    EXPECT_NE(copy.GetData(), source->GetData());
    EXPECT_NE(assigned.GetData(), source->GetData());
    source->SetData("xyz", 3);
    EXPECT_EQ(copy.GetDataLength(), 20u);
    EXPECT_EQ(0, std::memcmp(copy.GetData(), bytes.data(), 20));
    delete source;
    EXPECT_EQ(0, std::memcmp(copy.GetData(), bytes.data(), 20));
    EXPECT_EQ(0, std::memcmp(assigned.GetData(), bytes.data(), 20));

    // Assigning a value without data frees the block.
    assigned = CArg2(5u);
    EXPECT_EQ(assigned.GetData(), nullptr);
    EXPECT_EQ(assigned.GetDataLength(), 0u);

    CArg2 self = copy;
    const CArg2& same = self;
    self = same;
    EXPECT_EQ(self, copy);

    // Data taken from the value's own block.
    self.SetData(self.GetData() + 10, 5);
    EXPECT_EQ(self.GetDataLength(), 5u);
    EXPECT_EQ(self.GetData()[0], 10);

    self.SetType(a18Data);
    EXPECT_EQ(self.GetDataLength(), 5u);
    self.SetType(a18Float);
    EXPECT_EQ(self.GetDataLength(), 0u);
    EXPECT_EQ(self.GetData(), nullptr);
    EXPECT_EQ(static_cast<unsigned int>(self), 0u);

    CArg2 empty;
    empty.SetData(nullptr, 100);
    EXPECT_EQ(empty.GetType(), a18Data);
    EXPECT_EQ(empty.GetDataLength(), 0u);
}

TEST(Arg2, Digest) {
    const unsigned words[5] = {0x01234567u, 0x89ABCDEFu, 0u, 1u, 0xFFFFFFFFu};
    const CArg2 arg{CDigest(words)};
    EXPECT_EQ(arg.GetType(), a18Digest);
    EXPECT_EQ(CDigest(arg), CDigest(words));
    EXPECT_EQ(CDigest(CArg2(arg)), CDigest(words));
    EXPECT_EQ(CDigest(Raw(std::vector<unsigned char>(19, 0xFF))), CDigest());
    EXPECT_EQ(CDigest(CArg2(3u)), CDigest());
}

} // namespace arg2_test
