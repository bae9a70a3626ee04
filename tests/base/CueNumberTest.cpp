/*
 * Checks CCueNumber, a pair of 16-bit numbers written as "major.minor": reading it from text,
 * comparing it, and reading text that counts from one. The minor part is a whole number and not a
 * decimal fraction, which decides both equality and order.
 */
#include "base/CueNumber.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

struct ParseCase {
    const char* text;
    unsigned major;
    unsigned minor;
};

class CueNumberParse : public testing::TestWithParam<ParseCase> {};

TEST_P(CueNumberParse, ReadsBothParts) {
    const ParseCase& c = GetParam();
    const CCueNumber number{std::string(c.text)};
    EXPECT_EQ(number.GetMajor(), c.major) << c.text;
    EXPECT_EQ(number.GetMinor(), c.minor) << c.text;
}

// Each part reads its leading digits and is 0 without any; a third part is ignored. Values wrap at
// 65536, so 70000 becomes 4464. Spaces and a plus sign before the digits are allowed.
INSTANTIATE_TEST_SUITE_P(Table, CueNumberParse,
                         testing::Values(ParseCase{"12.5", 12, 5}, ParseCase{"7", 7, 0}, ParseCase{".3", 0, 3},
                                         ParseCase{"2.4.9", 2, 4}, ParseCase{"3a.b", 3, 0},
                                         ParseCase{"70000.1", 4464, 1}, ParseCase{"", 0, 0}, ParseCase{"0.0", 0, 0},
                                         ParseCase{"abc", 0, 0}, ParseCase{".", 0, 0}, ParseCase{" 5", 5, 0},
                                         ParseCase{"1.50", 1, 50}, ParseCase{"+4. 2", 4, 2}));

TEST(CueNumber, EqualityAndOrder) {
    EXPECT_EQ(CCueNumber(1, 5), CCueNumber(std::string("1.5")));
    // Minor 5 against minor 50.
    EXPECT_NE(CCueNumber(std::string("1.5")), CCueNumber(std::string("1.50")));
    EXPECT_EQ(CCueNumber(), CCueNumber(0, 0));

    // Sorted list; each compares against every other by position.
    const std::vector<CCueNumber> sorted = {CCueNumber(0, 3), CCueNumber(1, 0),    CCueNumber(1, 5),
                                            CCueNumber(1, 9), CCueNumber(1, 10),   CCueNumber(1, 50),
                                            CCueNumber(2, 0), CCueNumber(65535, 0)};
    // Relies on the list being strictly rising, with 1.9 before 1.10; a duplicate would break the
    // check that only i == j is equal.
    for (size_t i = 0; i < sorted.size(); ++i) {
        for (size_t j = 0; j < sorted.size(); ++j) {
            const CCueNumber& a = sorted[i];
            const CCueNumber& b = sorted[j];
            EXPECT_EQ(a == b, i == j) << i << " " << j;
            EXPECT_EQ(a != b, i != j) << i << " " << j;
            EXPECT_EQ(a > b, i > j) << i << " " << j;
            EXPECT_EQ(a >= b, i >= j) << i << " " << j;
            EXPECT_EQ(a <= b, i <= j) << i << " " << j;
        }
    }
}

// Both parts are read as usual and then lowered by one, wrapping at 0. For "3" the missing minor
// counts as 0 and becomes 65535.
TEST(CueNumber, ParseOneBased) {
    const struct {
        const char* text;
        unsigned major;
        unsigned minor;
    } cases[] = {{"1.1", 0, 0}, {"3", 2, 65535}, {"", 65535, 65535}, {"2.8", 1, 7}, {"0.0", 65535, 65535}};
    for (const auto& c : cases) {
        // Starting at 9.9 shows that both parts are overwritten, even by an empty text.
        CCueNumber number(9, 9);
        number.ParseOneBased(c.text);
        EXPECT_EQ(number.GetMajor(), c.major) << c.text;
        EXPECT_EQ(number.GetMinor(), c.minor) << c.text;
    }
}

} // namespace
