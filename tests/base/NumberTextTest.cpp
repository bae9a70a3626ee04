/*
 * Checks conversion between numbers and text that must not depend on the process locale.
 * ParseFloat, ParseFloatOrSpecial and ParseUnsigned take the whole text, reject blanks and
 * leftovers, and leave the output alone on failure. ScanFloat instead reads one number from the
 * front, skips blanks before it and returns where it stopped, so calls can be chained.
 */
#include "base/NumberText.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>

namespace {

TEST(NumberText, Formats) {
    // Nine significant digits are enough to tell any two floats apart, which is why the inexact
    // 0.3f shows its tail.
    EXPECT_EQ(numbertext::FormatFloat(0.3f), "0.300000012");
    EXPECT_EQ(numbertext::FormatFloat(1.0f), "1");
    EXPECT_EQ(numbertext::FormatFloat(1e20f), "1.00000002e+20");
    EXPECT_EQ(numbertext::FormatFloat(-std::numeric_limits<float>::quiet_NaN()), "-nan");
    EXPECT_EQ(numbertext::FormatFloat(std::numeric_limits<float>::infinity()), "inf");
    EXPECT_EQ(numbertext::FormatFixed(0.5, 4), "0.5000");
    // Exact halves go to the even digit: 57.5 becomes 58, but 12.5 becomes 12.
    EXPECT_EQ(numbertext::FormatFixed(57.5, 0), "58");
    EXPECT_EQ(numbertext::FormatFixed(12.5, 0), "12");
    EXPECT_EQ(numbertext::FormatFixed(-0.4, 0), "-0");
    // 1e300 has 301 digits before the point; the point and two places make 304.
    EXPECT_EQ(numbertext::FormatFixed(1e300, 2).size(), 304u);
}

TEST(NumberText, Parses) {
    // The first flag belongs to ParseFloat, the second to ParseFloatOrSpecial, which also accepts
    // infinity and NaN in any letter case.
    const struct {
        const char* text;
        bool ok;
        bool ok_special;
        float value;
    } cases[] = {
        {"0.25", true, true, 0.25f},
        {"+1.5", true, true, 1.5f},
        {"-2", true, true, -2.0f},
        {"1.", true, true, 1.0f},
        {".5", true, true, 0.5f},
        {"1e3", true, true, 1000.0f},
        {"1E-1", true, true, 0.1f},
        {"1e", false, false, 0},
        {".", false, false, 0},
        {"", false, false, 0},
        {" 1", false, false, 0},
        {"1 ", false, false, 0},
        {"0x1p3", false, false, 0},
        {"+-1", false, false, 0},
        {"1e39", false, false, 0},
        {"INF", false, true, INFINITY},
        {"-Infinity", false, true, -INFINITY},
        {"infinit", false, false, 0},
        {"nan(1)", false, false, 0},
    };
    for (const auto& c : cases) {
        // 7 occurs in no row, so finding it afterwards proves that a failed parse wrote nothing.
        float value = 7.0f;
        EXPECT_EQ(numbertext::ParseFloat(c.text, value), c.ok) << c.text;
        EXPECT_EQ(value, c.ok ? c.value : 7.0f) << c.text;
        float special = 7.0f;
        EXPECT_EQ(numbertext::ParseFloatOrSpecial(c.text, special), c.ok_special) << c.text;
        EXPECT_EQ(special, c.ok_special ? c.value : 7.0f) << c.text;
    }
    // NaN is unequal even to itself, so it cannot be a row of the table.
    float nan = 0.0f;
    EXPECT_TRUE(numbertext::ParseFloatOrSpecial("NaN", nan));
    EXPECT_TRUE(std::isnan(nan));
}

TEST(NumberText, ParsesUnsigned) {
    // The digits must fit 32 bits, then a minus sign wraps the result: -1 gives 4294967295, and
    // -4294967295 gives 1. Leading zeros do not count against the length.
    const struct {
        const char* text;
        bool ok;
        uint32_t value;
    } cases[] = {{"0", true, 0},
                 {"4294967295", true, 4294967295u},
                 {"4294967296", false, 0},
                 {"+12", true, 12},
                 {"-1", true, 4294967295u},
                 {"-4294967295", true, 1},
                 {"", false, 0},
                 {"-", false, 0},
                 {"1x", false, 0},
                 {" 1", false, 0},
                 {"00000000000000000007", true, 7}};
    for (const auto& c : cases) {
        uint32_t value = 99;
        EXPECT_EQ(numbertext::ParseUnsigned(c.text, value), c.ok) << c.text;
        EXPECT_EQ(value, c.ok ? c.value : 99u) << c.text;
    }
}

TEST(NumberText, ScansLikePercentF) {
    float value = 0.0f;
    const char* text = "  0.25  -7e1x";
    const char* rest = numbertext::ScanFloat(text, value);
    ASSERT_NE(rest, nullptr);
    EXPECT_EQ(value, 0.25f);
    // Goes on from the returned position, skips the two blanks, reads -7e1 as -70 and stops at the
    // x.
    rest = numbertext::ScanFloat(rest, value);
    ASSERT_NE(rest, nullptr);
    EXPECT_EQ(value, -70.0f);
    EXPECT_STREQ(rest, "x");
    // Null means that no number was found, and null as input gives null again, so a chain of calls
    // may pass it on.
    EXPECT_EQ(numbertext::ScanFloat(rest, value), nullptr);
    EXPECT_EQ(numbertext::ScanFloat("", value), nullptr);
    EXPECT_EQ(numbertext::ScanFloat(nullptr, value), nullptr);
    EXPECT_STREQ(numbertext::ScanFloat("-inf 1", value), " 1");
    EXPECT_EQ(value, -INFINITY);
    // An e without digits is left in the rest, whereas ParseFloat rejects such a text as a whole.
    EXPECT_STREQ(numbertext::ScanFloat("1.5e", value), "e");
    EXPECT_EQ(value, 1.5f);
}

TEST(NumberText, IgnoresTheProcessLocale) {
    // A locale with a decimal comma, where one is installed.
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    // The name is copied because a later setlocale call may overwrite the string behind the
    // pointer.
    const std::string saved = previous ? previous : "C";
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) {
        GTEST_SKIP() << "no German locale";
    }
    float value = 0.0f;
    EXPECT_TRUE(numbertext::ParseFloat("0.5", value));
    EXPECT_EQ(numbertext::FormatFixed(0.5, 4), "0.5000");
    // The locale belongs to the whole process, so it is put back for later tests. The checks above
    // do not end the test on failure, so this line is still reached.
    std::setlocale(LC_NUMERIC, saved.c_str());
}

} // namespace
