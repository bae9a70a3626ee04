/*
 * Checks how a cue number is read from text into a major and a minor part, and that equality
 * compares both.
 */
#include "engine/cue/CueNumber.h"

#include <gtest/gtest.h>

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

// Missing or non-numeric parts give 0, digits stop at the first other character, and a third part
// is dropped. The major part wraps at 65536: 70000 - 65536 = 4464.
INSTANTIATE_TEST_SUITE_P(Table, CueNumberParse,
                         testing::Values(ParseCase{"12.5", 12, 5}, ParseCase{"7", 7, 0}, ParseCase{".3", 0, 3},
                                         ParseCase{"2.4.9", 2, 4}, ParseCase{"3a.b", 3, 0},
                                         ParseCase{"70000.1", 4464, 1}, ParseCase{"", 0, 0}, ParseCase{"0.0", 0, 0},
                                         ParseCase{"abc", 0, 0}, ParseCase{".", 0, 0}, ParseCase{" 5", 5, 0},
                                         ParseCase{"1.50", 1, 50}, ParseCase{"+4. 2", 4, 2}));

TEST(CueNumber, Equality) {
    EXPECT_EQ(CCueNumber(1, 5), CCueNumber(std::string("1.5")));
    // The minor part is an integer, not a fraction, so 5 and 50 differ.
    EXPECT_NE(CCueNumber(std::string("1.5")), CCueNumber(std::string("1.50")));
    EXPECT_EQ(CCueNumber(), CCueNumber(0, 0));
}

} // namespace
