/*
 * Covers a range of DMX values that maps a level from 0 to 1 onto the bytes between min and max
 * and back, on one channel offset and for one function type. Min may exceed max, and the range
 * then runs downward. A flag tells whether the range has been filled in: giving a span, an offset
 * or an XML element turns it on, a type alone does not. Saving and loading go through TinyXML,
 * with the type stored by name.
 */
#include "base/DmxRange.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <cmath>
#include <limits>
#include <string>

namespace dmx_range_test {

TEST(DmxRange, ConstructionAndSetters) {
    const CDmxRange empty;
    EXPECT_EQ(empty.GetType(), rtUnknown);
    EXPECT_EQ(empty.GetOffset(), 0u);
    EXPECT_EQ(empty.GetMin(), 0);
    EXPECT_EQ(empty.GetMax(), 255);
    EXPECT_FALSE(empty.GetValid());
    EXPECT_EQ(CDmxRange(rtPan).GetType(), rtPan);
    EXPECT_FALSE(CDmxRange(rtPan).GetValid());
    EXPECT_TRUE(CDmxRange(rtPan, 700, 1, 2).GetValid());
    EXPECT_EQ(CDmxRange(rtPan, 700, 1, 2).GetOffset(), 700u); // stored as given
    // A number beyond the types, as a damaged message may carry.
    EXPECT_EQ(CDmxRange(static_cast<TRangeType>(300)).GetType(), rtUnknown);
    // Any number above the last type collapses to rtUnknown, so later name lookups never see it.
    EXPECT_EQ(CDmxRange(static_cast<TRangeType>(rtUnknown + 1), 1, 0, 255).GetType(), rtUnknown);

    CDmxRange r(rtTilt);
    r.SetType(static_cast<TRangeType>(1000));
    EXPECT_EQ(r.GetType(), rtUnknown);
    r.SetType(rtPan);
    // Setting a type does not make the range valid; the offset setter below does, and it also
    // limits its argument to 0..511, unlike the constructor.
    EXPECT_FALSE(r.GetValid());
    r.SetOffset(600);
    EXPECT_EQ(r.GetOffset(), 511u);
    EXPECT_TRUE(r.GetValid());
    r.SetOffset(-1);
    EXPECT_EQ(r.GetOffset(), 0u);

    CDmxRange m;
    // The setters for min and max cut to 0..255 and, as shown for min, turn the range valid too.
    m.SetMin(-5);
    EXPECT_EQ(m.GetMin(), 0);
    EXPECT_TRUE(m.GetValid());
    m.SetMax(300);
    EXPECT_EQ(m.GetMax(), 255);
    // Min and max are not swapped when they cross, because their order gives the direction; code
    // that needs sorted ends must ask for the smallest and biggest.
    m.SetMin(200);
    m.SetMax(100);
    EXPECT_EQ(m.GetSmallest(), 100);
    EXPECT_EQ(m.GetBiggest(), 200);
}

TEST(DmxRange, EqualityComparesAllFields) {
    const CDmxRange base(rtPan, 3, 10, 20);
    EXPECT_EQ(base, CDmxRange(rtPan, 3, 10, 20));
    EXPECT_NE(base, CDmxRange(rtTilt, 3, 10, 20));
    EXPECT_NE(base, CDmxRange(rtPan, 4, 10, 20));
    EXPECT_NE(base, CDmxRange(rtPan, 3, 11, 20));
    EXPECT_NE(base, CDmxRange(rtPan, 3, 10, 21));
    CDmxRange invalid = base;
    // The flag takes part in equality, so two ranges with the same numbers can still differ.
    invalid.SetValid(false);
    EXPECT_NE(base, invalid);
}

struct FloatCase {
    unsigned char min, max;
    float level;
    unsigned char expected;
};

class DmxRangeOutputFloat : public testing::TestWithParam<FloatCase> {};

TEST_P(DmxRangeOutputFloat, Table) {
    const FloatCase& c = GetParam();
    EXPECT_EQ(CDmxRange(rtLinear, 0, c.min, c.max).Output(c.level), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, DmxRangeOutputFloat,
    testing::Values(FloatCase{0, 255, 0.5f, 127}, FloatCase{0, 255, 1.0f, 255}, FloatCase{0, 255, 0.0f, 0},
                    FloatCase{0, 255, -3.0f, 0}, FloatCase{0, 255, 2.0f, 255}, FloatCase{10, 20, 1.0f, 20},
                    FloatCase{10, 20, 0.0f, 10}, FloatCase{10, 20, 0.55f, 15}, FloatCase{7, 7, 0.9f, 7},
                    // Downward ranges: level 1 is max, truncation is toward zero of the float result.
                    FloatCase{255, 0, 1.0f, 0}, FloatCase{255, 0, 0.25f, 191}, FloatCase{255, 0, 0.0f, 255},
                    FloatCase{200, 100, 0.5f, 150},
                    // Not a number or infinite: a defined byte, never a trap.
                    FloatCase{10, 20, std::numeric_limits<float>::quiet_NaN(), 10},
                    FloatCase{10, 20, std::numeric_limits<float>::infinity(), 20},
                    FloatCase{10, 20, -std::numeric_limits<float>::infinity(), 10}));

TEST(DmxRange, OutputByte) {
    const struct {
        unsigned char min, max, level, expected;
    } cases[] = {{0, 255, 128, 128}, {0, 255, 0, 0},    {0, 255, 255, 255}, {0, 255, 1, 1},      {255, 0, 255, 0},
                 {255, 0, 0, 255},   {10, 20, 128, 15}, {10, 20, 255, 20},  {200, 100, 51, 180}, {100, 100, 200, 100}};
    // A byte level counts as level / 255: 200..100 at 51 is one fifth of the way down, 180, and
    // 10..20 at 128 is 15.02, cut to 15. Full level must reach max exactly.
    for (const auto& c : cases) {
        EXPECT_EQ(CDmxRange(rtLinear, 0, c.min, c.max).Output(c.level), c.expected)
            << int(c.min) << ".." << int(c.max) << " level " << int(c.level);
    }
}

TEST(DmxRange, InputAndInRange) {
    const CDmxRange up(rtLinear, 0, 10, 20);
    EXPECT_FLOAT_EQ(up.Input(15), 0.5f);
    // Input undoes Output as (value - min) / (max - min) but does not limit the result: 30 in
    // 10..20 gives 20 / 10 = 2. Callers must check InRange if they need 0..1.
    EXPECT_FLOAT_EQ(up.Input(30), 2.0f);
    EXPECT_FLOAT_EQ(up.Input(0), -1.0f);
    EXPECT_TRUE(up.InRange(10));
    EXPECT_TRUE(up.InRange(20));
    EXPECT_FALSE(up.InRange(21));
    EXPECT_FALSE(up.InRange(9));

    const CDmxRange down(rtLinear, 0, 200, 100);
    // Both differences are negative in a downward range, so (150 - 200) / (100 - 200) is 0.5
    // again.
    EXPECT_FLOAT_EQ(down.Input(150), 0.5f);
    EXPECT_FLOAT_EQ(down.Input(100), 1.0f);
    EXPECT_TRUE(down.InRange(150));
    EXPECT_TRUE(down.InRange(100));
    EXPECT_FALSE(down.InRange(201));
    // 255..0 holds every byte, so -1 is refused only because the value is tested before any cut to
    // a byte, which would make it 255.
    EXPECT_FALSE(CDmxRange(rtLinear, 0, 255, 0).InRange(-1));
    EXPECT_TRUE(CDmxRange(rtLinear, 0, 255, 0).InRange(100));

    // No span: a defined level instead of a division by zero.
    EXPECT_EQ(CDmxRange(rtLinear, 0, 50, 50).Input(50), 0.0f);
    EXPECT_EQ(CDmxRange(rtLinear, 0, 50, 50).Input(200), 0.0f);
}

TEST(DmxRange, TypeNames) {
    EXPECT_EQ(CDmxRange::TypeToString(rtOn), "On");
    EXPECT_EQ(CDmxRange::TypeToString(rtNone), "");
    EXPECT_EQ(CDmxRange::TypeToString(rtColdWhite), "Cold White");
    EXPECT_EQ(CDmxRange::TypeToString(rtFunctionScrollRotationCcw), "Function Scroll and Rotation CCW");
    EXPECT_EQ(CDmxRange::TypeToString(rtZLsb), "Z LSB");
    EXPECT_EQ(CDmxRange::TypeToString(rtUnknown), "Unknown");
    // Numbers without a name give an empty text, the same as rtNone, so an empty name alone does
    // not prove that the type was rtNone.
    EXPECT_EQ(CDmxRange::TypeToString(static_cast<TRangeType>(64)), "");
    EXPECT_EQ(CDmxRange::TypeToString(static_cast<TRangeType>(0xFFFFFFFF)), "");
    // The old style adds MSB to the coarse channel and shortens cold white to plain white.
    EXPECT_EQ(CDmxRange::TypeToStringOldStyle(rtPan), "Pan MSB");
    EXPECT_EQ(CDmxRange::TypeToStringOldStyle(rtColdWhiteLsb), "White LSB");
    EXPECT_EQ(CDmxRange::TypeToStringOldStyle(rtPanLsb), "Pan LSB");
    EXPECT_EQ(CDmxRange::TypeToStringOldStyle(rtControl), "Control MSB");
    EXPECT_EQ(CDmxRange::TypeToStringOldStyle(static_cast<TRangeType>(99)), "");

    // Every current and old-style name reads back to its own type, except
    // the white names, which always give the cold white pair.
    for (uint32_t t = 0; t < rtUnknown; ++t) {
        const TRangeType type = static_cast<TRangeType>(t);
        EXPECT_EQ(CDmxRange::StringToType(CDmxRange::TypeToString(type)), type) << t;
        EXPECT_EQ(CDmxRange::StringToType(CDmxRange::TypeToStringOldStyle(type)), type) << t;
    }
}

TEST(DmxRange, StringToTypeAliasesAndCase) {
    const struct {
        const char* name;
        TRangeType expected;
    } cases[] = {{"pan", rtPan},
                 {"PAN MSB", rtPan},
                 {"pan lsb", rtPanLsb},
                 {"white", rtColdWhite},
                 {"Cold", rtColdWhite},
                 {"white msb", rtColdWhite},
                 {"cold white", rtColdWhite},
                 {"Cold LSB", rtColdWhiteLsb},
                 {"WHITE LSB", rtColdWhiteLsb},
                 {"cold white lsb", rtColdWhiteLsb},
                 {"function index", rtFunctionManual},
                 {"Function Manual", rtFunctionManual},
                 {"warm msb", rtWarmWhite},
                 {"Blade 4b", rtBlade4B},
                 {"unknown", rtUnknown},
                 {"Pan ", rtUnknown},
                 {"Pa", rtUnknown},
                 {"Gobo", rtUnknown},
                 {"", rtNone}};
    // A name must match as a whole, though not in case: a trailing blank or a shortened name gives
    // rtUnknown. The empty name is rtNone instead.
    for (const auto& c : cases) {
        EXPECT_EQ(CDmxRange::StringToType(c.name), c.expected) << '"' << c.name << '"';
    }
}

// Writes the range into a fresh document and returns the element written.
const TiXmlElement* SaveInto(TiXmlElement& parent, const CDmxRange& range) {
    range.Save(&parent);
    // The element is the last child because Save appends. The parent owns it, so the pointer is
    // good only as long as the parent lives.
    return parent.LastChild() ? parent.LastChild()->ToElement() : nullptr;
}

TEST(DmxRange, SaveWritesRangeElement) {
    TiXmlElement parent("wheel");
    // An existing child shows that Save adds behind what is there. LinkEndChild takes ownership,
    // so the new element is not deleted here.
    parent.LinkEndChild(new TiXmlElement("first"));
    const TiXmlElement* pan = SaveInto(parent, CDmxRange(rtPan, 0, 0, 255));
    ASSERT_NE(pan, nullptr);
    EXPECT_EQ(pan->ValueStr(), "range");
    EXPECT_STREQ(pan->Attribute("function"), "Pan");
    EXPECT_STREQ(pan->Attribute("offset"), "0");
    EXPECT_STREQ(pan->GetText(), "0,255");

    const TiXmlElement* white = SaveInto(parent, CDmxRange(rtColdWhite, 4, 200, 10));
    // The file gets the old white names, which load as the cold white pair, and the span is
    // written as it stands, downward order included.
    EXPECT_STREQ(white->Attribute("function"), "White");
    EXPECT_STREQ(white->Attribute("offset"), "4");
    EXPECT_STREQ(white->GetText(), "200,10");
    EXPECT_STREQ(SaveInto(parent, CDmxRange(rtColdWhiteLsb, 5, 0, 255))->Attribute("function"), "White LSB");
    EXPECT_STREQ(SaveInto(parent, CDmxRange(rtNone, 5, 0, 255))->Attribute("function"), "");

    // With no parent to write to, Save must simply return.
    CDmxRange().Save(nullptr);
}

TEST(DmxRange, SaveAndLoadRoundTripThroughText) {
    for (const CDmxRange& original :
         {CDmxRange(rtColdWhite, 22, 0, 255), CDmxRange(rtColdWhiteLsb, 1, 5, 6), CDmxRange(rtBlade3B, 511, 255, 0),
          CDmxRange(rtFunctionScrollRotationCw, 7, 128, 129), CDmxRange(rtNone, 0, 0, 0)}) {
        TiXmlDocument document;
        // The document deletes the root once it is linked, so it has to come from the heap.
        TiXmlElement* root = new TiXmlElement("personality");
        document.LinkEndChild(root);
        original.Save(root);
        TiXmlPrinter printer;
        document.Accept(&printer);

        TiXmlDocument reread;
        // Going through printed text instead of the same tree also checks the escaping and number
        // formats that a stored file depends on.
        reread.Parse(printer.CStr());
        ASSERT_FALSE(reread.Error()) << printer.CStr();
        CDmxRange loaded;
        loaded.Load(reread.RootElement()->FirstChild("range"));
        // Equality includes the valid flag: the loaded range starts as not valid, so Load has to
        // turn it on.
        EXPECT_EQ(loaded, original) << printer.CStr();
    }
}

struct LoadCase {
    const char* xml;
    TRangeType type;
    unsigned offset;
    unsigned char min, max;
    bool valid;
};

class DmxRangeLoad : public testing::TestWithParam<LoadCase> {};

// Each text is read into a range of type Tilt at offset 9, span 1..2, not valid.
TEST_P(DmxRangeLoad, Table) {
    const LoadCase& c = GetParam();
    TiXmlDocument document;
    document.Parse(c.xml);
    ASSERT_FALSE(document.Error()) << c.xml;
    CDmxRange range(rtTilt);
    range.SetOffset(9);
    range.SetMin(1);
    range.SetMax(2);
    // This must come last, since the setters above turn the flag on. A row that expects valid then
    // proves that Load did it.
    range.SetValid(false);
    range.Load(document.FirstChild());
    EXPECT_EQ(range.GetType(), c.type) << c.xml;
    EXPECT_EQ(range.GetOffset(), c.offset) << c.xml;
    EXPECT_EQ(range.GetMin(), c.min) << c.xml;
    EXPECT_EQ(range.GetMax(), c.max) << c.xml;
    EXPECT_EQ(range.GetValid(), c.valid) << c.xml;
}

// Numbers in the text are cut to a byte, not limited: 300 becomes 300 - 256 = 44 and -1 becomes
// 255. Reading stops at the first mismatch, so "7;8" sets min and keeps max 2. A missing offset
// keeps 9, but one that is not a number becomes 0. An element without any numbers still makes the
// range valid.
INSTANTIATE_TEST_SUITE_P(
    Table, DmxRangeLoad,
    testing::Values(LoadCase{"<range function=\"Pan\" offset=\"3\">10,20</range>", rtPan, 3, 10, 20, true},
                    LoadCase{"<range function=\"pan msb\">10,20</range>", rtPan, 9, 10, 20, true},
                    // An unknown name keeps the type the range was built with.
                    LoadCase{"<range function=\"Gobo Shake\" offset=\"1\">0,255</range>", rtTilt, 1, 0, 255, true},
                    LoadCase{"<range function=\"Unknown\">0,255</range>", rtTilt, 9, 0, 255, true},
                    LoadCase{"<range function=\"\">0,255</range>", rtNone, 9, 0, 255, true},
                    LoadCase{"<range>0,300</range>", rtTilt, 9, 0, 44, true},
                    LoadCase{"<range>256,4294967295</range>", rtTilt, 9, 0, 255, true},
                    LoadCase{"<range>99999999999999999999,5</range>", rtTilt, 9, 255, 5, true},
                    // Texts that do not hold two numbers keep what was not read.
                    LoadCase{"<range function=\"Red\"/>", rtRed, 9, 1, 2, true},
                    LoadCase{"<range>7</range>", rtTilt, 9, 7, 2, true},
                    LoadCase{"<range>7;8</range>", rtTilt, 9, 7, 2, true},
                    LoadCase{"<range>,8</range>", rtTilt, 9, 1, 2, true},
                    LoadCase{"<range>x</range>", rtTilt, 9, 1, 2, true},
                    LoadCase{"<range>-1,-2</range>", rtTilt, 9, 255, 254, true},
                    // The offset is taken as written, without the setter's limit.
                    LoadCase{"<range offset=\"600\">0,1</range>", rtTilt, 600, 0, 1, true},
                    LoadCase{"<range offset=\"-1\">0,1</range>", rtTilt, 4294967295u, 0, 1, true},
                    LoadCase{"<range offset=\"99999999999999\">0,1</range>", rtTilt, 2147483647u, 0, 1, true},
                    LoadCase{"<range offset=\"abc\">0,1</range>", rtTilt, 0, 0, 1, true},
                    LoadCase{"<range><inner/></range>", rtTilt, 9, 1, 2, true},
                    // Not an element: nothing happens.
                    LoadCase{"<!-- 0,5 -->", rtTilt, 9, 1, 2, false}));

TEST(DmxRange, LoadNullNodeChangesNothing) {
    CDmxRange range(rtPan, 3, 4, 5);
    // With the flag off, a Load that did nothing but turn it on would be noticed too.
    range.SetValid(false);
    range.Load(nullptr);
    CDmxRange expected(rtPan, 3, 4, 5);
    expected.SetValid(false);
    EXPECT_EQ(range, expected);

    // The text holds a proper pair, yet a bare text node is not an element and must be ignored.
    TiXmlText text("0,5");
    range.Load(&text);
    EXPECT_EQ(range, expected);
}

} // namespace dmx_range_test
