#include "base/Attribute.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <limits>
#include <set>
#include <utility>
#include <vector>

namespace attribute_test {

std::string Upper(std::string text) {
    for (char& c : text) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return text;
}

std::string Lower(std::string text) {
    for (char& c : text) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return text;
}

TAttribute At(int n) {
    return static_cast<TAttribute>(n);
}

TEST(Attribute, NamesRoundTripInAnyCase) {
    std::set<std::string> short_names;
    for (int n = atPosition; n <= atParked; ++n) {
        const std::string name = AttributeToString(At(n));
        ASSERT_FALSE(name.empty()) << n;
        EXPECT_EQ(StringToAttribute(name), n) << name;
        EXPECT_EQ(StringToAttribute(Upper(name)), n) << name;
        EXPECT_EQ(StringToAttribute(Lower(name)), n) << name;
        EXPECT_TRUE(short_names.insert(AttributeToStringShort(At(n))).second) << n;
    }
}

TEST(Attribute, NamesAtTheEdges) {
    EXPECT_EQ(AttributeToString(atCtc), "Ctc");
    EXPECT_EQ(AttributeToString(atColourMixFx), "Colour Mix FX");
    EXPECT_EQ(AttributeToString(atParked), "Parked");
    EXPECT_EQ(AttributeToStringShort(atColourRgb), "rgb");
    EXPECT_EQ(AttributeToStringShort(atParked), "unkn");
    EXPECT_EQ(AttributeToStringShort(atCustom8), "cus8");
    for (int bad : {61, 1000, -1, std::numeric_limits<int>::min()}) {
        EXPECT_EQ(AttributeToString(At(bad)), "") << bad;
        EXPECT_EQ(AttributeToStringShort(At(bad)), "") << bad;
        EXPECT_EQ(FunctionToString(At(bad)), "") << bad;
    }
}

struct LookupCase {
    std::string text;
    int expected;
};

class AttributeLookup : public testing::TestWithParam<LookupCase> {};

TEST_P(AttributeLookup, Table) {
    EXPECT_EQ(StringToAttribute(GetParam().text), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AttributeLookup,
    testing::Values(LookupCase{"colour rgb", 14}, LookupCase{"Unknown", 14}, LookupCase{"COLOUR MIX", 14},
                    LookupCase{"colourmix", 14}, LookupCase{"GOBO ROTATION", 28}, LookupCase{"Gobo 1 rotation", 28},
                    LookupCase{"colour SCROLL", 20}, LookupCase{"Colour random", 23}, LookupCase{"Preset", 60},
                    LookupCase{"Parked", 60}, LookupCase{"Iris Fx", 7}, LookupCase{"", 60}, LookupCase{"Dimmer ", 60},
                    LookupCase{" Dimmer", 60}, LookupCase{"Dimme", 60}, LookupCase{"Dimmers", 60},
                    LookupCase{"Dimm\xc3\xa9r", 60}, LookupCase{"\xc3\x89", 60},
                    LookupCase{std::string("Dimmer\0", 7), 60}, LookupCase{"Gobo rotation 2", 60}));

TEST(Attribute, FunctionNamesLeadToTheFirstOfTheirFamily) {
    auto family_head = [](int n) {
        if (n >= 11 && n <= 13) {
            return 11;
        }
        if (n >= 17 && n <= 19) {
            return 17;
        }
        if (n >= 23 && n <= 25) {
            return 23;
        }
        if (n >= 27 && n <= 32) {
            return 27 + (n - 27) % 2;
        }
        if (n == 41 || n == 42) {
            return 41;
        }
        if (n >= 52 && n <= 59) {
            return 52;
        }
        return n;
    };
    for (int n = atPosition; n <= atParked; ++n) {
        EXPECT_EQ(StringToFunction(FunctionToString(At(n))), family_head(n)) << n;
    }
    EXPECT_EQ(FunctionToString(atIrisFx), "Iris Fx");
    EXPECT_EQ(FunctionToString(atColourMixFx), "ColourMix FX");
    EXPECT_EQ(FunctionToString(atColour2Scroll), "Colour 2 scroll");
    EXPECT_EQ(FunctionToString(atColour3Random), "Colour random");
    EXPECT_EQ(FunctionToString(atGobo3Rotation), "Gobo rotation");
    EXPECT_EQ(FunctionToString(atLampOff), "Lamp");
    EXPECT_EQ(StringToFunction("intensity"), atDimmer);
    EXPECT_EQ(StringToFunction("INTENSITY"), atDimmer);
    EXPECT_EQ(StringToFunction("Intensity FX"), atIntensityFx);
    EXPECT_EQ(StringToFunction("strobe"), atStrobeLinear);
    EXPECT_EQ(StringToFunction("Colour 2 scroll"), atColour2Scroll);
    EXPECT_EQ(StringToFunction("Colour 2"), atParked);
    EXPECT_EQ(StringToFunction(""), atParked);
}

TEST(Attribute, PartNames) {
    for (int p = ptPosition; p <= ptParked; ++p) {
        const std::string name = PartToString(static_cast<TPart>(p));
        ASSERT_FALSE(name.empty()) << p;
        EXPECT_EQ(StringToPart(Lower(name)), p) << name;
    }
    EXPECT_EQ(PartToString(ptCtc), "CTC");
    EXPECT_EQ(PartToString(ptColourMix), "Colour Mix");
    EXPECT_EQ(StringToPart("colour fix"), ptColourFix);
    EXPECT_EQ(StringToPart("Ctc"), ptCtc);
    EXPECT_EQ(StringToPart("Colour"), ptParked);
    EXPECT_EQ(StringToPart(""), ptParked);
    EXPECT_EQ(PartToString(static_cast<TPart>(24)), "");
    EXPECT_EQ(PartToString(static_cast<TPart>(-1)), "");
}

TEST(Attribute, EveryAttributeLiesInAPartThatStartsAtOrBeforeIt) {
    for (int p = ptPosition; p <= ptParked; ++p) {
        EXPECT_EQ(AttributeToPart(PartToAttribute(static_cast<TPart>(p))), p) << p;
    }
    for (int n = atPosition; n <= atParked; ++n) {
        EXPECT_LE(PartToAttribute(AttributeToPart(At(n))), n) << n;
    }
    EXPECT_EQ(PartToAttribute(static_cast<TPart>(24)), atParked);
    EXPECT_EQ(PartToAttribute(static_cast<TPart>(-3)), atParked);
}

struct PartCase {
    int attribute;
    int part;
    unsigned index;
};

class AttributePart : public testing::TestWithParam<PartCase> {};

TEST_P(AttributePart, Table) {
    const PartCase& c = GetParam();
    TPart part = ptFan; // shows what a value beyond the table leaves alone
    unsigned index = 99;
    AttributeToPart(At(c.attribute), part, index);
    EXPECT_EQ(part, c.part);
    EXPECT_EQ(index, c.index);
    EXPECT_EQ(AttributeToPart(At(c.attribute)), c.attribute > atParked ? ptPosition : c.part);
}

INSTANTIATE_TEST_SUITE_P(Cases, AttributePart,
                         testing::Values(PartCase{0, 0, 0}, PartCase{2, 0, 0}, PartCase{4, 1, 0}, PartCase{7, 3, 0},
                                         PartCase{10, 6, 0}, PartCase{12, 2, 0}, PartCase{16, 7, 0}, PartCase{17, 8, 0},
                                         PartCase{18, 8, 1}, PartCase{19, 8, 2}, PartCase{21, 8, 1}, PartCase{22, 8, 2},
                                         PartCase{24, 8, 1}, PartCase{25, 8, 2}, PartCase{26, 9, 0},
                                         PartCase{28, 10, 0}, PartCase{29, 10, 1}, PartCase{30, 10, 1},
                                         PartCase{31, 10, 2}, PartCase{32, 10, 2}, PartCase{35, 10, 0},
                                         PartCase{40, 11, 0}, PartCase{42, 12, 0}, PartCase{47, 17, 0},
                                         PartCase{51, 21, 0}, PartCase{52, 22, 0}, PartCase{58, 22, 6},
                                         PartCase{59, 22, 7}, PartCase{60, 23, 0},
                                         // Beyond the table: part untouched, index 0.
                                         PartCase{70, ptFan, 0}, PartCase{1 << 30, ptFan, 0}));

TEST(Attribute, NegativeAttributeLeavesPartAlone) {
    TPart part = ptGobo;
    unsigned index = 5;
    AttributeToPart(At(-1), part, index);
    EXPECT_EQ(part, ptGobo);
    EXPECT_EQ(index, 0u);
    EXPECT_EQ(AttributeToPart(At(-1)), ptPosition);
}

TEST(Attribute, OnlyTheColourGoboAndPrismWheelsSwitch) {
    const std::set<TAttribute> wheels = {atColour1, atColour2, atColour3, atGobo1, atGobo2, atGobo3, atPrism};
    for (int n = 0; n <= static_cast<int>(atParked); ++n) {
        EXPECT_EQ(IsSwitchedWheel(At(n)), wheels.count(At(n)) == 1) << n;
    }
}

struct RenumberCase {
    int attribute;
    unsigned char count;
    int expected;
};

class CalcNewAttributeTable : public testing::TestWithParam<RenumberCase> {};

TEST_P(CalcNewAttributeTable, Table) {
    const RenumberCase& c = GetParam();
    EXPECT_EQ(CalcNewAttribute(At(c.attribute), c.count), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CalcNewAttributeTable,
    testing::Values(RenumberCase{19, 1, 18}, RenumberCase{19, 2, 17}, RenumberCase{18, 2, 18}, RenumberCase{17, 1, 17},
                    RenumberCase{22, 2, 20}, RenumberCase{22, 3, 22}, RenumberCase{25, 2, 23}, RenumberCase{24, 1, 23},
                    RenumberCase{29, 1, 27}, RenumberCase{30, 1, 28}, RenumberCase{32, 2, 28}, RenumberCase{30, 2, 30},
                    RenumberCase{31, 2, 27}, RenumberCase{59, 7, 52}, RenumberCase{59, 8, 59}, RenumberCase{53, 1, 52},
                    RenumberCase{19, 0, 19}, RenumberCase{0, 3, 0}, RenumberCase{60, 1, 60}, RenumberCase{33, 1, 33},
                    // Large counts never wrap into a valid attribute.
                    RenumberCase{19, 255, 19}, RenumberCase{32, 128, 32}, RenumberCase{59, 255, 59},
                    RenumberCase{-5, 1, -5}, RenumberCase{500, 200, 500}));

TEST(FixtureClass, NamesRoundTrip) {
    for (int c = fcScanner; c < fcUnknown; ++c) {
        const std::string name = FixtureClassToString(static_cast<TFixtureClass>(c));
        EXPECT_EQ(StringToFixtureClass(Upper(name)), c) << name;
    }
    EXPECT_EQ(FixtureClassToString(fcSwitchChannel), "Switch Channel");
    for (int bad : {18, 200, -1}) {
        EXPECT_EQ(FixtureClassToString(static_cast<TFixtureClass>(bad)), "Unknown") << bad;
    }
}

class FixtureClassLookup : public testing::TestWithParam<LookupCase> {};

TEST_P(FixtureClassLookup, Table) {
    EXPECT_EQ(StringToFixtureClass(GetParam().text), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, FixtureClassLookup,
                         testing::Values(LookupCase{"COLOR", 2}, LookupCase{"colour", 2}, LookupCase{"YokeSpot", 1},
                                         LookupCase{"yoke SPOT", 1}, LookupCase{"led", 14}, LookupCase{"Unknown", 18},
                                         LookupCase{"", 18}, LookupCase{"Laser ", 18}, LookupCase{"Col\xc3\xb6r", 18}));

TEST(FixtureClass, Classification) {
    int selectable = 0;
    for (int c = fcScanner; c < fcUnknown; ++c) {
        const auto fixture_class = static_cast<TFixtureClass>(c);
        EXPECT_EQ(IsScenery(fixture_class), c == fcConventional) << c;
        const bool expected = c != fcDimmerChannel && c != fcConventional && c != fcPixel && c != fcSwitchChannel;
        EXPECT_EQ(FixtureClassIsSelectable(fixture_class), expected) << c;
        selectable += expected;
    }
    EXPECT_EQ(FixtureClassSelectableCount(), 14u);
    EXPECT_EQ(selectable, 14);
    EXPECT_TRUE(FixtureClassIsSelectable(fcUnknown));
    EXPECT_TRUE(FixtureClassIsSelectable(static_cast<TFixtureClass>(200)));
    EXPECT_FALSE(IsScenery(fcUnknown));
}

TEST(MatrixMapping, Names) {
    for (int m = mmHlvt; m < mmUnknown; ++m) {
        const std::string name = MatrixMappingToString(static_cast<TMatrixMapping>(m));
        EXPECT_EQ(name.size(), 4u);
        EXPECT_EQ(StringToMatrixMapping(Upper(name)), m) << name;
    }
    EXPECT_EQ(StringToMatrixMapping("CWTL"), mmCwtl);
    EXPECT_EQ(MatrixMappingToString(mmUnknown), "Unknown");
    EXPECT_EQ(StringToMatrixMapping("Unknown"), mmUnknown);
    EXPECT_EQ(StringToMatrixMapping("cwt"), mmUnknown);
    EXPECT_EQ(StringToMatrixMapping(""), mmUnknown);
    EXPECT_EQ(MatrixMappingToString(static_cast<TMatrixMapping>(10)), "");
    EXPECT_EQ(MatrixMappingToString(static_cast<TMatrixMapping>(-1)), "");
}

constexpr float c_nan = std::numeric_limits<float>::quiet_NaN();
constexpr float c_inf = std::numeric_limits<float>::infinity();

struct SixteenBitCase {
    float value;
    int msb;
    int lsb;
};

class FloatTo16BitTable : public testing::TestWithParam<SixteenBitCase> {};

TEST_P(FloatTo16BitTable, Table) {
    const SixteenBitCase& c = GetParam();
    unsigned char msb = 99;
    unsigned char lsb = 99;
    FloatTo16Bit(c.value, msb, lsb);
    EXPECT_EQ(msb, c.msb) << c.value;
    EXPECT_EQ(lsb, c.lsb) << c.value;
}

INSTANTIATE_TEST_SUITE_P(Cases, FloatTo16BitTable,
                         testing::Values(SixteenBitCase{0.5f, 127, 255}, SixteenBitCase{1.0f, 255, 255},
                                         SixteenBitCase{0.0f, 0, 0}, SixteenBitCase{-0.0f, 0, 0},
                                         SixteenBitCase{-0.1f, 0, 0}, SixteenBitCase{0.25f, 63, 255},
                                         // Above 1: the low 16 bits of the scaled value.
                                         SixteenBitCase{1.5f, 127, 254}, SixteenBitCase{3.0f, 255, 253},
                                         SixteenBitCase{1000.25f, 60, 24}, SixteenBitCase{1.4e14f, 0, 0},
                                         // Values whose product no longer fits 64 bits count as 1.0.
                                         SixteenBitCase{1.5e14f, 255, 255}, SixteenBitCase{3.0e38f, 255, 255},
                                         SixteenBitCase{c_inf, 255, 255}, SixteenBitCase{-c_inf, 0, 0},
                                         SixteenBitCase{c_nan, 0, 0}, SixteenBitCase{-c_nan, 0, 0}));

struct ByteCase {
    float value;
    bool msb;
    int min;
    int max;
    int expected;
};

class FloatToByteTable : public testing::TestWithParam<ByteCase> {};

TEST_P(FloatToByteTable, Table) {
    const ByteCase& c = GetParam();
    EXPECT_EQ(FloatToByte(c.value, c.msb, static_cast<unsigned char>(c.min), static_cast<unsigned char>(c.max)),
              c.expected)
        << c.value << (c.msb ? " msb " : " lsb ") << c.min << ".." << c.max;
}

INSTANTIATE_TEST_SUITE_P(Cases, FloatToByteTable,
                         testing::Values(ByteCase{1.0f, true, 10, 20, 20}, ByteCase{0.5f, true, 0, 255, 127},
                                         ByteCase{-1.0f, true, 0, 255, 255}, ByteCase{1.0f, true, 200, 100, 100},
                                         ByteCase{0.0f, true, 200, 100, 200}, ByteCase{0.5f, true, 200, 100, 150},
                                         ByteCase{0.5f, false, 0, 255, 255}, ByteCase{0.5f, false, 10, 20, 20},
                                         ByteCase{0.25f, true, 0, 255, 63}, ByteCase{0.0f, false, 7, 7, 7},
                                         // Sign dropped; NaN counts as 0; infinities and over-large values as 1.0.
                                         ByteCase{-0.5f, true, 0, 255, 127}, ByteCase{c_nan, true, 10, 20, 10},
                                         ByteCase{c_nan, false, 30, 5, 30}, ByteCase{c_inf, true, 10, 20, 20},
                                         ByteCase{-c_inf, false, 10, 20, 20}, ByteCase{2.0e14f, true, 0, 255, 255},
                                         ByteCase{3.0f, false, 0, 255, 253}));

TEST(FloatToByte, EveryByteMapsOntoTheFullRange) {
    // b / 255 in single precision must reproduce every coarse byte exactly.
    for (int b = 0; b < 256; ++b) {
        const float value = static_cast<float>(b * 256 + 128) / 65535.0f;
        EXPECT_EQ(FloatToByte(value, true, 0, 255), b) << b;
        EXPECT_EQ(FloatToByte(value, true, 255, 0), 255 - b) << b;
    }
}

// A level limited to -1..1 gives the channel setters the same two bytes
// that FloatToByte gives, on both sides of every byte boundary.
TEST(FloatToByte, LimitedLevelsGiveTheSameBytes) {
    std::vector<float> values = {-1.0f, -0.5f, -0.0f, 0.0f, 1e-9f, 0.999999f, 1.0f};
    for (int b = 0; b < 256; b += 15) {
        const float edge = static_cast<float>(b * 256) / 65535.0f;
        values.insert(values.end(), {std::nextafter(edge, 0.0f), edge, std::nextafter(edge, 1.0f), -edge});
    }
    for (const float value : values) {
        const unsigned level = LimitedLevelTo16Bit(value);
        for (const auto& [min, max] : {std::pair<int, int>{0, 255}, {200, 100}, {17, 18}}) {
            const auto lo = static_cast<unsigned char>(min);
            const auto hi = static_cast<unsigned char>(max);
            EXPECT_EQ(MapLevelByte(static_cast<unsigned char>(level >> 8), lo, hi), FloatToByte(value, true, lo, hi))
                << value;
            EXPECT_EQ(MapLevelByte(static_cast<unsigned char>(level), lo, hi), FloatToByte(value, false, lo, hi))
                << value;
        }
    }
}

} // namespace attribute_test
