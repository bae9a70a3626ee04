/*
 * Exercises CFx, an effect made of a shape and float speed, size and phase, through its setters,
 * arithmetic, text form, XML form, shape lists and timing. The setters clamp, while the text and
 * XML readers store numbers as they find them, so the loading tests reach values that MakeFx
 * cannot produce. Readers keep or reset fields by different rules: a non-empty text resets the
 * effect first, whereas an unreadable XML child leaves the current value alone. One test switches
 * the process locale and restores it, and one writes a file under HOME.
 */
#include "base/Fx.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

namespace {

// Goes through the setters, so out-of-range arguments are clamped on the way in, also when the
// result serves as an expected value. Numbers outside the ranges have to come from LoadFromString
// or Load.
CFx MakeFx(TShape shape, float speed, float size, float phase) {
    CFx fx;
    fx.SetShape(shape);
    fx.SetSpeed(speed);
    fx.SetSize(size);
    fx.SetPhase(phase);
    return fx;
}

TEST(Fx, ShapeNames) {
    EXPECT_EQ(CFx::ShapeToString(shNone), "None");
    EXPECT_EQ(CFx::ShapeToString(shInverseRamp), "Inverse Ramp");
    EXPECT_EQ(CFx::ShapeToString(shRainbow), "Rainbow");
    // Two values share the name "None", 0 and 13; from 14 on the name is empty, so a name does not
    // always lead back to the number it came from.
    EXPECT_EQ(CFx::ShapeToString(static_cast<TShape>(13)), "None");
    EXPECT_EQ(CFx::ShapeToString(static_cast<TShape>(14)), "");
    EXPECT_EQ(CFx::StringToShape("inverse ramp"), shInverseRamp);
    EXPECT_EQ(CFx::StringToShape("CIRCLE"), shCircle);
    // The whole name has to match, apart from case; a known name with an extra letter is unknown.
    EXPECT_EQ(CFx::StringToShape("Circles"), shUnknown);
    EXPECT_EQ(CFx::StringToShape(""), shUnknown);
}

TEST(Fx, SettersClampAndArithmeticTouchesSizeOnly) {
    const CFx fx = MakeFx(shEight, 1.5f, -0.2f, -3.0f);
    EXPECT_EQ(fx.GetSpeed(), 1.0f);
    EXPECT_EQ(fx.GetSize(), 0.0f);
    EXPECT_EQ(fx.GetPhase(), -1.0f);

    CFx a = MakeFx(shCircle, 0.5f, 0.6f, 0.25f);
    // The right-hand shape, speed and phase are ignored. The sizes add to 0.6 + 0.7 = 1.3, which
    // is held at 1.
    a += MakeFx(shPan, -1.0f, 0.7f, 1.0f);
    EXPECT_EQ(a, MakeFx(shCircle, 0.5f, 1.0f, 0.25f));
    a -= MakeFx(shPan, 0.0f, 0.25f, 0.0f);
    EXPECT_EQ(a.GetSize(), 0.75f);
    a *= 0.5f;
    EXPECT_EQ(a.GetSize(), 0.375f);
    // 0.375 / 0.25 is 1.5, so division is held at 1 as well.
    a /= 0.25f;
    EXPECT_EQ(a.GetSize(), 1.0f);
    // A NaN result becomes size 0 instead of spreading into later arithmetic; shape and speed stay
    // as they were.
    a *= std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(a.GetSize(), 0.0f);
    EXPECT_EQ(a.GetShape(), shCircle);
    EXPECT_EQ(a.GetSpeed(), 0.5f);

    // Ordered by the shape alone.
    EXPECT_TRUE(MakeFx(shCircle, 1, 1, 1) < MakeFx(shEight, 0, 0, 0));
    EXPECT_TRUE(MakeFx(shEight, 0, 0, 0) > MakeFx(shCircle, 1, 1, 1));
    // Effects of one shape are equivalent in this order whatever their other fields hold, so a
    // std::set using it would keep just one of them.
    EXPECT_FALSE(MakeFx(shCircle, 1, 1, 1) < MakeFx(shCircle, 0, 0, 0));
}

TEST(Fx, SaveToString) {
    // The fields are shape, speed, size, size again and phase. Nine significant digits are written
    // where needed, as in 0.300000012 for 0.3f, which is enough to get the same float back.
    EXPECT_EQ(MakeFx(shCircle, 0.5f, 1.0f, 0.0f).SaveToString(), "1|0.5|1|1|0");
    EXPECT_EQ(MakeFx(shSquare, 0.3f, 0.1f, -0.25f).SaveToString(), "4|0.300000012|0.100000001|0.100000001|-0.25");
    EXPECT_EQ(CFx().SaveToString(), "0|0|0|0|0");
}

// The shape is held as a plain number because the text can carry one that has no enumerator.
struct LoadCase {
    const char* text;
    uint32_t shape;
    float speed, size, phase;
};

class FxLoadFromString : public testing::TestWithParam<LoadCase> {};

TEST_P(FxLoadFromString, ReadsUpToTheFirstBadField) {
    const LoadCase& c = GetParam();
    // A start that differs from the defaults shows what the load touched: 0.9 afterwards means the
    // text was ignored, 0 means the effect was reset and the field was not reached.
    CFx fx = MakeFx(shRainbow, 0.9f, 0.9f, 0.9f);
    fx.LoadFromString(c.text);
    EXPECT_EQ(static_cast<uint32_t>(fx.GetShape()), c.shape) << c.text;
    EXPECT_EQ(fx.GetSpeed(), c.speed) << c.text;
    EXPECT_EQ(fx.GetSize(), c.size) << c.text;
    EXPECT_EQ(fx.GetPhase(), c.phase) << c.text;
}

// Reading stops at the first bad field, and valid fields after it are not used: "4|abc|1|1|0"
// keeps shape 4 and leaves the rest 0. Trailing characters, a trailing blank and an overflow such
// as 1e999 each make a field bad. Fields three and four are both the size, so
// "+3|-0.5|1e-1|0.2|0.25|7|x" ends with 0.2. Shape -1 wraps to 4294967295.
INSTANTIATE_TEST_SUITE_P(
    Table, FxLoadFromString,
    testing::Values(LoadCase{"", 12, 0.9f, 0.9f, 0.9f}, // empty: unchanged
                    LoadCase{"2|0.5|0.8", 2, 0.5f, 0.8f, 0.0f}, LoadCase{"4|abc|1|1|0", 4, 0.0f, 0.0f, 0.0f},
                    // Stored as read, unclamped; the later size wins.
                    LoadCase{"1|2|3|0.5|9", 1, 2.0f, 0.5f, 9.0f},
                    LoadCase{"+3|-0.5|1e-1|0.2|0.25|7|x", 3, -0.5f, 0.2f, 0.25f},
                    LoadCase{"x|0.5|1|1|0", 0, 0.0f, 0.0f, 0.0f}, LoadCase{"5||1|1|0", 5, 0.0f, 0.0f, 0.0f},
                    LoadCase{"5|0.5 |1|1|0", 5, 0.0f, 0.0f, 0.0f}, LoadCase{"-1|1", 4294967295u, 1.0f, 0.0f, 0.0f},
                    // A whole text that is no shape number: reset, nothing read.
                    LoadCase{"nan", 0, 0.0f, 0.0f, 0.0f}, LoadCase{"-inf", 0, 0.0f, 0.0f, 0.0f},
                    LoadCase{"+2|+0.5", 2, 0.5f, 0.0f, 0.0f}, LoadCase{"3|1e999|1|1|0", 3, 0.0f, 0.0f, 0.0f},
                    LoadCase{"6|0.5|1|1|0.25junk", 6, 0.5f, 1.0f, 0.0f},
                    // Fields past the fifth are ignored, however many.
                    LoadCase{"7|0.1|0.2|0.3|0.4|x|y|z|1|2|3|4|5|6", 7, 0.1f, 0.3f, 0.4f},
                    LoadCase{"|1|1|1|1", 0, 0.0f, 0.0f, 0.0f}));

TEST(Fx, TextFormIgnoresTheProcessLocale) {
    // A locale with a decimal comma, where one is installed.
    const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
    // A failed setlocale returns null and changes nothing, so the skip has nothing to restore. The
    // earlier name is held in a std::string because a later setlocale call may overwrite the
    // buffer it came from.
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8") && !std::setlocale(LC_NUMERIC, "fr_FR.UTF-8")) {
        GTEST_SKIP() << "no locale with a decimal comma";
    }
    CFx fx;
    fx.SetSpeed(0.3f);
    // Saving and loading both run while the decimal comma is in force, and the results are
    // compared after the old locale is back. A reader that followed the locale would stop at the
    // point in "0.3" and yield 0.
    const std::string text = fx.SaveToString();
    CFx back;
    back.LoadFromString("0|0.3|0.5|0.5|0");
    std::setlocale(LC_NUMERIC, previous.c_str());
    EXPECT_EQ(text, "0|0.300000012|0|0|0");
    EXPECT_EQ(back.GetSpeed(), 0.3f);
    EXPECT_EQ(back.GetSize(), 0.5f);
}

TEST(Fx, TextRoundTripKeepsSpecialNumbers) {
    CFx fx;
    // The words nan, inf and infinity count as numbers in the float fields, in either case. The
    // -inf in field three is replaced by the INFINITY in field four, and saving writes that size
    // twice as inf.
    fx.LoadFromString("8|nan|-inf|INFINITY|-0.125");
    // NaN is unequal to itself, so it needs isnan instead of a comparison.
    EXPECT_TRUE(std::isnan(fx.GetSpeed()));
    EXPECT_EQ(fx.GetSize(), std::numeric_limits<float>::infinity());
    EXPECT_EQ(fx.GetPhase(), -0.125f);
    EXPECT_EQ(fx.SaveToString(), "8|nan|inf|inf|-0.125");

    const CFx exact = MakeFx(shRamp, -0.123456789f, 0.987654321f, 0.333333343f);
    CFx back;
    back.LoadFromString(exact.SaveToString());
    EXPECT_EQ(back, exact);
}

TEST(Fx, XmlRoundTrip) {
    TiXmlElement element("argument");
    MakeFx(shInfinity, 0.5f, 0.8f, -0.123456f).Save(&element);
    TiXmlPrinter printer;
    // Stream printing drops indentation and line breaks, which lets the output be compared as one
    // string.
    printer.SetStreamPrinting();
    element.Accept(&printer);
    EXPECT_STREQ(printer.CStr(), "<argument><algorithm>Infinity</algorithm><speed>0.50</speed><size>0.80</size>"
                                 "<offset>-0.12346</offset></argument>");

    CFx back;
    back.Load(&element);
    EXPECT_EQ(back.GetShape(), shInfinity);
    EXPECT_EQ(back.GetSpeed(), 0.5f);
    EXPECT_EQ(back.GetSize(), 0.8f);
    // The XML form is lossy, unlike the text form: speed and size carry two decimals and the
    // offset five, so -0.123456 comes back as -0.12346.
    EXPECT_EQ(back.GetPhase(), -0.12346f);
}

TEST(Fx, XmlLoadTakesOtherNamesAndSkipsBadChildren) {
    TiXmlDocument document;
    // Here shape, size_x and phase stand in for algorithm, size and offset. The word "fast" and
    // the empty size and offset are skipped, so speed keeps 0.75 and the values read earlier
    // survive. Phase 1.5 is stored without clamping.
    document.Parse("<a><shape>pan</shape><size_x>0.25</size_x><phase>1.5</phase><speed>fast</speed>"
                   "<other>1</other><size></size>text<offset/></a>");
    CFx fx = MakeFx(shCircle, 0.75f, 1.0f, 0.0f);
    fx.Load(document.RootElement());
    EXPECT_EQ(fx.GetShape(), shPan);
    EXPECT_EQ(fx.GetSpeed(), 0.75f);
    EXPECT_EQ(fx.GetSize(), 0.25f);
    EXPECT_EQ(fx.GetPhase(), 1.5f);

    TiXmlDocument second;
    // An unknown shape name keeps the shape already held, and of two size children the later one
    // wins.
    second.Parse("<a><algorithm>Wobble</algorithm><size>0.5</size><size>0.75</size></a>");
    fx.Load(second.RootElement());
    EXPECT_EQ(fx.GetShape(), shPan);
    EXPECT_EQ(fx.GetSize(), 0.75f);

    fx.Load(nullptr);
    fx.Save(nullptr);
    EXPECT_EQ(fx.GetShape(), shPan);
}

TEST(Fx, XmlRoundTripThroughAFile) {
    // Needs HOME to be set to a writable directory; an fx.xml already there is overwritten.
    const std::string path = (std::filesystem::path(std::getenv("HOME")) / "fx.xml").string();
    {
        TiXmlDocument document;
        // LinkEndChild hands the element to the document, which frees it, so there is no delete
        // here. The values fit the decimals that Save writes, which is why the reloaded effect can
        // be compared exactly.
        TiXmlElement* root = new TiXmlElement("argument");
        document.LinkEndChild(root);
        MakeFx(shRandom, -0.25f, 0.75f, 0.5f).Save(root);
        ASSERT_TRUE(document.SaveFile(path.c_str()));
    }
    TiXmlDocument document;
    ASSERT_TRUE(document.LoadFile(path.c_str()));
    CFx back;
    back.Load(document.RootElement());
    EXPECT_EQ(back, MakeFx(shRandom, -0.25f, 0.75f, 0.5f));
}

TEST(Fx, XmlLoadKeepsWhatItCannotRead) {
    // A shape number above the table from the text form is stored as read;
    // its name is empty and an XML reader keeps the shape it has.
    CFx fx;
    fx.LoadFromString("20|0.5|1|1|0");
    EXPECT_EQ(static_cast<uint32_t>(fx.GetShape()), 20u);
    EXPECT_EQ(CFx::ShapeToString(fx.GetShape()), "");

    TiXmlDocument document;
    // The overflowing 1e999 is skipped but does not end the load: the later speed of 0.25 is still
    // taken. nan and -inf are accepted as numbers, and "0.5x" and the blank size_x leave them in
    // place.
    document.Parse("<a><algorithm></algorithm><speed>1e999</speed><size>nan</size><phase>-inf</phase>"
                   "<offset>0.5x</offset><size_x>  </size_x><speed>0.25</speed></a>");
    fx.Load(document.RootElement());
    EXPECT_EQ(static_cast<uint32_t>(fx.GetShape()), 20u);
    EXPECT_EQ(fx.GetSpeed(), 0.25f);
    EXPECT_TRUE(std::isnan(fx.GetSize()));
    EXPECT_EQ(fx.GetPhase(), -std::numeric_limits<float>::infinity());
}

TEST(Fx, AllowedShapes) {
    struct Case {
        TAttribute attribute;
        std::vector<TShape> shapes;
    };
    const Case cases[] = {
        {atShape, {shNone, shCircle, shEight, shInfinity, shSquare, shPan, shTilt, shRandom}},
        {atIntensityFx, {shNone, shSinus, shStep, shRamp, shInverseRamp}},
        {atIrisFx, {shNone, shSinus, shStep, shRamp, shInverseRamp}},
        {atColourMixFx, {shNone, shRainbow, shRandom}},
        {atDimmer, {shNone}},
        {static_cast<TAttribute>(60), {shNone}},
    };
    for (const Case& c : cases) {
        // The vector starts with entries that must vanish, which shows that the list is replaced
        // and not appended to. Attributes without effect shapes still yield shNone.
        std::vector<TShape> shapes = {shRainbow, shRainbow};
        CFx::GetAllowedShapes(c.attribute, shapes);
        EXPECT_EQ(shapes, c.shapes) << c.attribute;
    }
}

TEST(Fx, SpeedCurve) {
    // The figures fit (1 + 0.025)^(7 * |speed|) - 1 with the sign of the speed put back: 1.025^7 -
    // 1 is 0.1887, and speed 0 gives 1 - 1 = 0.
    EXPECT_NEAR(MakeFx(shCircle, 1.0f, 1.0f, 0.0f).GetTimeDelta(0.025), 0.1887, 1e-4);
    EXPECT_NEAR(MakeFx(shCircle, -1.0f, 1.0f, 0.0f).GetTimeDelta(0.025), -0.1887, 1e-4);
    EXPECT_EQ(MakeFx(shCircle, 0.0f, 1.0f, 0.0f).GetTimeDelta(0.025), 0.0);
    // (1.025^3.5 - 1) per cycle at speed 0.5.
    EXPECT_NEAR(MakeFx(shCircle, 0.5f, 1.0f, 0.0f).GetTimeDelta(0.025), std::pow(1.025, 3.5) - 1.0, 1e-12);

    // At 40 cycles a second a step of 0.1887 makes 7.547 a second, and a full turn of 2 pi takes
    // 6.283 / 7.547 = 0.8325 seconds. The direction does not matter, and speed 0 never completes a
    // turn, hence infinity.
    EXPECT_NEAR(MakeFx(shCircle, 1.0f, 1.0f, 0.0f).GetDuration(40.0), 0.8325, 1e-3);
    EXPECT_NEAR(MakeFx(shCircle, -1.0f, 1.0f, 0.0f).GetDuration(40.0), 0.8325, 1e-3);
    EXPECT_TRUE(std::isinf(CFx().GetDuration(40.0)));
}

} // namespace
