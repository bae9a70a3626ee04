/*
 * Pins down how CTimecode reads and prints text, adds, subtracts, compares, steps and converts to
 * and from CTime. Make builds the values, and tables of input and expected result drive the
 * parsing, arithmetic and conversion tests. Parse and Load both start from 05:06:07:08, so a part
 * the reader did not touch shows up in the result. Equality includes the frame rate, so the
 * expected values of the arithmetic tests also fix which rate the result carries.
 */
#include "base/Timecode.h"

#include <gtest/gtest.h>

namespace timecode_test {

// The rate goes in after the frame, and the tables rely on a frame beyond the rate staying as
// given, such as frame 29 at tf25. Hour, minute and second may also be out of range: Make(24, 60,
// 60, 0) is a usable value whose bad parts print as XX.
CTimecode Make(unsigned char h, unsigned char m, unsigned char s, unsigned char f, TTimecodeFps fps = tf30) {
    CTimecode tc;
    tc.SetHour(h);
    tc.SetMinute(m);
    tc.SetSecond(s);
    tc.SetFrame(f);
    tc.SetFps(fps);
    return tc;
}

TEST(Timecode, TextForms) {
    EXPECT_EQ(CTimecode().GetString(), "00:00:00:00");
    EXPECT_EQ(Make(1, 2, 3, 4).GetString(), "01:02:03:04");
    EXPECT_EQ(Make(24, 2, 3, 4).GetString(), "XX:02:03:04");
    EXPECT_EQ(Make(24, 60, 60, 0).GetString(), "XX:XX:XX:00");
    // The text constructor takes mixed separators and single digits. Text it cannot read gives the
    // same value as the default constructor, rate included, because equality compares the rate
    // too.
    EXPECT_EQ(CTimecode(std::string("1:2:3.4")), Make(1, 2, 3, 4));
    EXPECT_EQ(CTimecode(std::string("nonsense")), CTimecode());
}

struct TextCase {
    const char* text;
    bool ok;
    const char* expected; // GetString() afterwards, starting from 05:06:07:08
};

class TimecodeParse : public testing::TestWithParam<TextCase> {};

// The return value and the remaining text are checked separately, since a refused text must leave
// all four parts as they were.
TEST_P(TimecodeParse, AcceptsOnlyTimecodes) {
    CTimecode tc = Make(5, 6, 7, 8);
    EXPECT_EQ(tc.Parse(GetParam().text), GetParam().ok);
    EXPECT_EQ(tc.GetString(), GetParam().expected);
}

// A result of true means that the text has the right shape, not that each part was stored. In
// "1.2:3:4" the hour is read as 1 and the next colon comes after the 2, so 3 and 4 land in minute
// and second and the frame keeps its 08. Range errors such as hour 24 or frame 30 are refused as a
// whole, as are leading blanks and a missing or fifth part.
INSTANTIATE_TEST_SUITE_P(
    Table, TimecodeParse,
    testing::Values(TextCase{"23:59:59:29", true, "23:59:59:29"}, TextCase{"1:2:3.4", true, "01:02:03:04"},
                    TextCase{"01-02-03-04", true, "01:02:03:04"}, TextCase{"0:0:0:0", true, "00:00:00:00"},
                    // Matches, but the reader needs a "-" or ":" after the hour.
                    TextCase{"1.2.3.4", true, "05:06:07:08"}, TextCase{"1.2:3:4", true, "01:03:04:08"},
                    TextCase{"24:00:00:00", false, "05:06:07:08"}, TextCase{"XX:00:00:00", false, "05:06:07:08"},
                    TextCase{"01:60:00:00", false, "05:06:07:08"}, TextCase{"01:02:03:30", false, "05:06:07:08"},
                    TextCase{"01:02:03", false, "05:06:07:08"}, TextCase{"01:02:03:04:05", false, "05:06:07:08"},
                    TextCase{" 01:02:03:04", false, "05:06:07:08"}, TextCase{"-01:02:03:04", false, "05:06:07:08"},
                    TextCase{"", false, "05:06:07:08"}, TextCase{"   ", false, "05:06:07:08"},
                    TextCase{"abc", false, "05:06:07:08"}, TextCase{"99999999999999999999", false, "05:06:07:08"},
                    TextCase{"1:2:3:", false, "05:06:07:08"}));

class TimecodeLoad : public testing::TestWithParam<TextCase> {};

// Load takes partial text, where Parse would refuse it. The ok field of the shared case type is
// not looked at here.
TEST_P(TimecodeLoad, ReadsWithoutChecking) {
    CTimecode tc = Make(5, 6, 7, 8);
    tc.Load(GetParam().text);
    EXPECT_EQ(tc.GetString(), GetParam().expected);
}

// Parts that the text does not reach keep their old value: "12:30" leaves 07:08 standing. A
// separator at the end does reach the next part, so "12:30:15." sets the frame to 00 while
// "12:30:15" leaves it at 08.
INSTANTIATE_TEST_SUITE_P(Table, TimecodeLoad,
                         testing::Values(TextCase{"XX:10:00:00", true, "XX:10:00:00"},
                                         TextCase{"12:30", true, "12:30:07:08"},
                                         TextCase{"12:30:15", true, "12:30:15:08"},
                                         TextCase{"12:30:15.", true, "12:30:15:00"},
                                         TextCase{"1-2-3-4", true, "01:02:03:04"},
                                         TextCase{"300:99999999999999999999:-1:+4", true, "255:255:XX:01"},
                                         TextCase{"", true, "05:06:07:08"}, TextCase{"abc", true, "05:06:07:08"},
                                         TextCase{"1.2.3.4", true, "05:06:07:08"}));

// The sum keeps the rate of the left operand and carries at that rate: 20 + 10 frames at tf25 make
// 1 second and 5 frames. Frames are added as plain numbers without converting the right operand,
// so 23 frames at tf24 plus 1 frame at tf30 fill a whole second. Hours wrap at 24.
TEST(Timecode, AdditionCarriesAndWraps) {
    const struct {
        CTimecode a, b, sum;
    } cases[] = {{Make(0, 0, 0, 20, tf25), Make(0, 0, 0, 10), Make(0, 0, 1, 5, tf25)},
                 {Make(23, 59, 59, 29), Make(0, 0, 0, 1), Make(0, 0, 0, 0)},
                 {Make(1, 0, 0, 0), Make(0, 30, 0, 0), Make(1, 30, 0, 0)},
                 {Make(23, 0, 0, 0, tf24), Make(2, 0, 0, 0), Make(1, 0, 0, 0, tf24)},
                 {Make(0, 59, 59, 23, tf24), Make(0, 0, 0, 1, tf30), Make(1, 0, 0, 0, tf24)},
                 // A frame beyond the rate carries into the seconds.
                 {Make(0, 0, 0, 29, tf25), CTimecode(), Make(0, 0, 1, 4, tf25)}};
    for (const auto& c : cases) {
        CTimecode sum = c.a;
        sum += c.b;
        EXPECT_EQ(sum, c.sum) << c.a.GetString() << " + " << c.b.GetString();
    }
}

// Borrowing may need more than one unit when the right side is out of range. At tf25, 0 - 29
// frames borrows 2 seconds: 50 - 29 = 21, which leaves second 58. In the last case the seconds are
// 0 - 255 - 1 = -256, which needs 5 minutes to become 44; minutes become -260 and then 40, and
// hours -260 and then 4.
TEST(Timecode, SubtractionBorrowsAndWraps) {
    const struct {
        CTimecode a, b, difference;
    } cases[] = {{Make(0, 0, 0, 1, tf25), Make(0, 0, 0, 2), Make(23, 59, 59, 24, tf25)},
                 {Make(1, 0, 0, 0, tf24), Make(0, 0, 0, 1), Make(0, 59, 59, 23, tf24)},
                 {Make(10, 20, 30, 15), Make(1, 2, 3, 4), Make(9, 18, 27, 11)},
                 {Make(0, 0, 0, 0), Make(23, 59, 59, 29), Make(0, 0, 0, 1)},
                 // Out-of-range parts still give a timecode in range.
                 {Make(0, 0, 0, 0, tf25), Make(0, 0, 0, 29), Make(23, 59, 58, 21, tf25)},
                 {Make(0, 0, 0, 0), Make(255, 255, 255, 29), Make(4, 40, 44, 1)}};
    for (const auto& c : cases) {
        CTimecode difference = c.a;
        difference -= c.b;
        EXPECT_EQ(difference, c.difference) << c.a.GetString() << " - " << c.b.GetString();
    }
}

TEST(Timecode, ConversionsThroughTheFrameTables) {
    for (unsigned frame = 0; frame < 24; ++frame) {
        // The formula is frame * 100 / 24 rounded to the nearest hundredth in whole numbers: frame
        // 23 gives 4624 / 48 = 96. The 30 fps table below follows the same rule.
        EXPECT_EQ(CTimecode::i_24fps[frame], (frame * 200 + 24) / 48) << frame;
    }
    for (unsigned frame = 0; frame < 30; ++frame) {
        EXPECT_EQ(CTimecode::i_30fps[frame], (frame * 200 + 30) / 60) << frame;
    }
    for (unsigned hundreds = 0; hundreds < 100; ++hundreds) {
        // The way back rounds down, unlike the two tables above: 3 hundredths are 0 frames and 99
        // are 29, so the result stays below 30.
        EXPECT_EQ(CTimecode::i_huns_to_30fps[hundreds], hundreds * 30 / 100) << hundreds;
    }

    // A frame beyond its rate counts as the last frame of that rate: 29 gives 96 at tf24, like
    // frame 23, and 96 at tf25, like frame 24. This keeps the hundredths below 100. A rate outside
    // the named ones converts like 30 fps, where frame 1 gives 3 and not 4.
    const struct {
        CTimecode timecode;
        const char* time;
    } to_time[] = {{Make(0, 0, 0, 12, tf24), "00-00-00-50"},
                   {Make(0, 0, 0, 12, tf25), "00-00-00-48"},
                   {Make(0, 0, 0, 15, tf30), "00-00-00-50"},
                   {Make(0, 0, 0, 29, tf30Drop), "00-00-00-97"},
                   {Make(1, 2, 3, 23, tf24), "01-02-03-96"},
                   {Make(24, 60, 60, 0), "XX-XX-XX-00"},
                   {Make(0, 0, 0, 29, tf24), "00-00-00-96"},
                   {Make(0, 0, 0, 29, tf25), "00-00-00-96"},
                   {Make(0, 0, 0, 1, static_cast<TTimecodeFps>(9)), "00-00-00-03"}};
    for (const auto& c : to_time) {
        const CTime time = c.timecode;
        EXPECT_EQ(time.GetString(), c.time) << c.timecode.GetString();
        EXPECT_LT(time.GetMiliseconds(), 1000);
    }

    // A CTimecode made from a CTime runs at tf30. 999 milliseconds count as 99 hundredths and give
    // frame 29, so the conversion does not round up into the next second. The hour is cut to 8
    // bits: 300 - 256 = 44.
    CTime time(0, 0, 1);
    time.SetHundreds(50);
    EXPECT_EQ(CTimecode(time), Make(0, 0, 1, 15, tf30));
    time.SetHundreds(3);
    EXPECT_EQ(CTimecode(time), Make(0, 0, 1, 0, tf30));
    time.SetMiliseconds(999);
    EXPECT_EQ(CTimecode(time).GetFrame(), 29);
    time.SetHour(300);
    EXPECT_EQ(CTimecode(time).GetHour(), 44);

    EXPECT_EQ(CTimecode::GetNumberOfFrames(tf24), 24u);
    EXPECT_EQ(CTimecode::GetNumberOfFrames(tf25), 25u);
    EXPECT_EQ(CTimecode::GetNumberOfFrames(tf30Drop), 30u);
    EXPECT_EQ(CTimecode::GetNumberOfFrames(tf30), 30u);
}

// Ordering looks at hour, minute, second and frame only. Two timecodes with equal parts and
// different rates are therefore both <= and >= each other and still not equal, so equality cannot
// be replaced by a pair of order checks.
TEST(Timecode, OrderIgnoresTheRateEqualityDoesNot) {
    EXPECT_GT(Make(10, 0, 0, 0, tf24), Make(9, 59, 59, 29, tf30));
    EXPECT_LT(Make(9, 59, 59, 29, tf30), Make(10, 0, 0, 0, tf24));
    EXPECT_NE(Make(10, 0, 0, 0, tf25), Make(10, 0, 0, 0, tf30));
    EXPECT_LE(Make(10, 0, 0, 0, tf25), Make(10, 0, 0, 0, tf30));
    EXPECT_GE(Make(10, 0, 0, 0, tf25), Make(10, 0, 0, 0, tf30));
    EXPECT_LT(Make(1, 2, 3, 4), Make(1, 2, 3, 5));
    EXPECT_LT(Make(1, 2, 3, 29), Make(1, 2, 4, 0));
}

// Each part stops at its own limit and leaves its neighbours alone, so stepping 23:59:59:29
// changes nothing instead of wrapping to zero.
TEST(Timecode, IncrementAndDecrementNeverCarry) {
    CTimecode tc = Make(23, 59, 59, 29);
    EXPECT_FALSE(tc.IncrementFramesPossible());
    tc.IncrementFrames();
    tc.IncrementSeconds();
    tc.IncrementMinutes();
    tc.IncrementHours();
    EXPECT_EQ(tc, Make(23, 59, 59, 29));
    EXPECT_FALSE(tc.IncrementSecondsPossible());
    EXPECT_FALSE(tc.IncrementMinutesPossible());

    // The frame limit is 29 whatever the rate: at tf25 frame 28 may still step to 29.
    tc = Make(22, 58, 58, 28, tf25);
    EXPECT_TRUE(tc.IncrementFramesPossible());
    tc.IncrementFrames();
    tc.IncrementSeconds();
    tc.IncrementMinutes();
    tc.IncrementHours();
    EXPECT_EQ(tc, Make(23, 59, 59, 29, tf25));

    tc = CTimecode();
    EXPECT_FALSE(tc.DecrementFramesPossible());
    EXPECT_FALSE(tc.DecrementSecondsPossible());
    EXPECT_FALSE(tc.DecrementMinutesPossible());
    tc.DecrementFrames();
    tc.DecrementSeconds();
    tc.DecrementMinutes();
    tc.DecrementHours();
    EXPECT_EQ(tc, CTimecode());
    tc = Make(1, 1, 1, 1);
    EXPECT_TRUE(tc.DecrementFramesPossible());
    tc.DecrementFrames();
    tc.DecrementSeconds();
    tc.DecrementMinutes();
    tc.DecrementHours();
    EXPECT_EQ(tc, CTimecode());

    // Frames of 30 and above are ignored rather than clamped, so the frame stays 0.
    tc.SetFrame(30);
    tc.SetFrame(200);
    EXPECT_EQ(tc.GetFrame(), 0);
}

} // namespace timecode_test
