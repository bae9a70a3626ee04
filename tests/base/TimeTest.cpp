/*
 * Checks CTime, a signed time of hours, minutes, seconds and milliseconds in which hour 24, minute
 * 60 and second 60 also stand for "don't care". Many checks compare the GetString form, which
 * shows sign and hundredths. Text comes in by two roads: Load reads the stored form and changes
 * only the parts it finds, while StringToTime accepts several typed forms and leaves the time
 * alone when none fits. Numbers of seconds are rounded to whole milliseconds before they are split
 * or compared. The last test goes from GetStringSmart back through the string constructor.
 */
#include "base/Time.h"

#include <boost/date_time/posix_time/posix_time_types.hpp>
#include <boost/regex.hpp>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <random>

namespace time_test {

// Milliseconds of 1000 or more would leave 0, as SetMiliseconds ignores them. A negative time
// comes from subtracting from zero.
CTime Make(THour h, TMinute m, TMinute s, unsigned short ms, bool positive = true) {
    CTime t;
    t.SetHour(h);
    t.SetMinute(m);
    t.SetSecond(s);
    t.SetMiliseconds(ms);
    if (!positive) {
        t = CTime() - t;
    }
    return t;
}

// Every part within its range (hour 24, minute and second 60 are the don't-care values).
void ExpectInRange(const CTime& t, const std::string& context) {
    // The hour has no check, since it may count far past 24, as in 123-04-05-06.
    EXPECT_LE(t.GetMinute(), 60u) << context;
    EXPECT_LE(t.GetSecond(), 60u) << context;
    EXPECT_LT(t.GetMiliseconds(), 1000u) << context;
}

TEST(Time, StoredFormRoundTrips) {
    const struct {
        CTime time;
        const char* text;
    } cases[] = {{CTime(), "00-00-00-00"},
                 {Make(0, 1, 2, 500), "00-01-02-50"},
                 {Make(0, 0, 5, 0, false), "-00-00-05-00"},
                 {Make(24, 30, 0, 0), "XX-30-00-00"},
                 {Make(24, 60, 60, 990), "XX-XX-XX-99"},
                 {Make(123, 4, 5, 60), "123-04-05-06"}};
    for (const auto& c : cases) {
        EXPECT_EQ(c.time.GetString(), c.text);
        // Starts from non-zero parts, so one that Load failed to set would show. The cases use
        // whole hundredths because the text holds no finer digits.
        CTime back(7, 7, 7);
        back.Load(c.text);
        EXPECT_EQ(back, c.time) << c.text;
    }
    EXPECT_EQ(CTime(-5.0).GetString(), "-00-00-05-00");
    EXPECT_EQ(CTime(-5.0).GetLabel24(false, true, false), "-00:05");
}

struct TextCase {
    const char* text;
    const char* expected; // GetString() afterwards, starting from 07:07:07.770
};

class TimeLoad : public testing::TestWithParam<TextCase> {};

TEST_P(TimeLoad, ReadsOnlyThePartsItFinds) {
    // Parts missing from the text keep their sevens: "12:30" ends as 12-30-07-77.
    CTime t = Make(7, 7, 7, 770);
    t.Load(GetParam().text);
    EXPECT_EQ(t.GetString(), GetParam().expected);
    ExpectInRange(t, GetParam().text);
}

// A leading minus is the sign, but a second minus in a row marks an empty part: "1--2" gives hour
// 1, a don't-care minute and second 2. In the last place, an empty or XX part gives 0 hundredths,
// not a don't-care.
INSTANTIATE_TEST_SUITE_P(Table, TimeLoad,
                         testing::Values(TextCase{"01:02:03.45", "01-02-03-45"}, TextCase{"01:02:03:45", "01-02-03-45"},
                                         TextCase{"12:30", "12-30-07-77"}, TextCase{"12:30:15", "12-30-15-77"},
                                         TextCase{"12-30-15-", "12-30-15-00"}, TextCase{"xx:XX:xx:xx", "XX-XX-XX-00"},
                                         TextCase{"-1:00", "-01-00-07-77"},
                                         // Not the stored form: nothing happens.
                                         TextCase{"", "07-07-07-77"}, TextCase{"   ", "07-07-07-77"},
                                         TextCase{"-", "07-07-07-77"}, TextCase{"abc", "07-07-07-77"},
                                         TextCase{"12.30", "07-07-07-77"},
                                         // Hundredths above 99 stop at 99; huge numbers saturate instead of wrapping.
                                         TextCase{"00-00-01-150", "00-00-01-99"},
                                         TextCase{"99999999999999999999-00-00-00", "4294967295-00-00-00"},
                                         TextCase{"00-00-00-99999999999999999999", "00-00-00-99"},
                                         TextCase{"+1-+2", "01-02-07-77"}, TextCase{"1--2", "01-XX-02-77"}));

class TimeStringToTime : public testing::TestWithParam<TextCase> {};

TEST_P(TimeStringToTime, ReadsTypedText) {
    // The starting value doubles as the answer for rejected text: 07-07-07-77 in the table means
    // that nothing was changed.
    CTime t = Make(7, 7, 7, 770);
    t.StringToTime(GetParam().text);
    EXPECT_EQ(t.GetString(), GetParam().expected);
    ExpectInRange(t, GetParam().text);
}

// Bare numbers are read by count and separators: "45" is seconds, "1:30" hours and minutes,
// "1:2.3" minutes, seconds and hundredths. A fraction behind seconds alone is decimal, so ".5" is
// 50 hundredths, but in a longer form it is a plain count, so "0:01:02.5" gives 05. With unit
// letters, excess carries over, as 1h75m gives 2:15; a bare number after minutes counts as
// seconds, while after hours it is dropped. Three-digit minutes or hours are refused: 120m changes
// nothing.
INSTANTIATE_TEST_SUITE_P(
    Table, TimeStringToTime,
    testing::Values(
        // The don't-care form keeps milliseconds and sign.
        TextCase{"12:30:00", "12-30-00-77"}, TextCase{"xx:30:00", "XX-30-00-77"}, TextCase{" 9.05 XX ", "09-05-XX-77"},
        TextCase{"24/60/60", "XX-XX-XX-77"},
        // Unit letters.
        TextCase{"90s", "00-01-30-00"}, TextCase{"90m", "01-30-00-00"}, TextCase{"120m", "07-07-07-77"},
        TextCase{"2h", "02-00-00-00"}, TextCase{"1h30m", "01-30-00-00"}, TextCase{"1h30", "01-00-00-00"},
        TextCase{"5m20s", "00-05-20-00"}, TextCase{"5m20", "00-05-20-00"}, TextCase{"1h30s", "01-00-30-00"},
        TextCase{"1h2m3s", "01-02-03-00"}, TextCase{"99h59m", "99-59-00-00"}, TextCase{"100h10m", "07-07-07-77"},
        TextCase{"010s", "00-00-10-00"}, TextCase{"1h75m", "02-15-00-00"}, TextCase{"0h60m", "01-00-00-00"},
        // Numbers.
        TextCase{"1:30", "01-30-00-00"}, TextCase{"1,5", "00-00-01-50"}, TextCase{".05", "00-00-00-05"},
        TextCase{".5", "00-00-00-50"}, TextCase{"2.25", "00-00-02-25"}, TextCase{"0:01:02.5", "00-01-02-05"},
        TextCase{"1:2.3", "00-01-02-03"}, TextCase{"1-2-3-4", "01-02-03-04"}, TextCase{"12:30:00.25", "12-30-00-25"},
        TextCase{"45", "00-00-45-00"}, TextCase{"90", "00-01-30-00"}, TextCase{"60", "00-01-00-00"},
        TextCase{"0:60", "01-00-00-00"}, TextCase{"12abc", "00-00-12-00"},
        // Left open by the format: unit letters without digits, long fractions, big hundredths, signs.
        TextCase{"m", "07-07-07-77"}, TextCase{"h", "07-07-07-77"}, TextCase{"s", "07-07-07-77"},
        TextCase{"h30m", "00-30-00-00"}, TextCase{"1.123", "00-00-01-12"}, TextCase{"0:00:01.150", "07-07-07-77"},
        TextCase{"1-2-3-100", "07-07-07-77"}, TextCase{"-5", "-00-00-05-00"}, TextCase{"-1:30", "-01-30-00-00"},
        TextCase{"-0.5", "-00-00-00-50"}, TextCase{"1:-30", "07-07-07-77"}, TextCase{".-5", "07-07-07-77"},
        TextCase{"-0", "00-00-00-00"},
        // Not a time.
        TextCase{"abc", "07-07-07-77"}, TextCase{"", "07-07-07-77"}, TextCase{"   ", "07-07-07-77"},
        TextCase{"-", "07-07-07-77"}, TextCase{"+", "07-07-07-77"}, TextCase{":", "07-07-07-77"},
        TextCase{"99999999999999999999", "07-07-07-77"}, TextCase{"99999999999999999999s", "07-07-07-77"},
        TextCase{"99999999999999999999m1s", "07-07-07-77"}, TextCase{"1:99999999999999999999", "07-07-07-77"},
        TextCase{"2147483647", "596523-14-07-00"}));

// Texts built from the characters the readers look for: whatever comes in,
// the time keeps its milliseconds in range and its don't-cares at most 60.
TEST(Time, ReadersSurviveArbitraryText) {
    // Extra nines make overlong and out-of-range numbers more likely.
    const std::string alphabet = "0123456789999-:.,/ XxhmsHM+";
    std::mt19937 random(1115);
    for (int i = 0; i < 20000; ++i) {
        std::string text(random() % 24, ' ');
        for (char& c : text) {
            c = alphabet[random() % alphabet.size()];
        }
        CTime typed = Make(7, 7, 7, 770);
        typed.StringToTime(text);
        ASSERT_LE(typed.GetMinute(), 60u) << text;
        ASSERT_LE(typed.GetSecond(), 60u) << text;
        ASSERT_LT(typed.GetMiliseconds(), 1000u) << text;
        CTime stored = Make(7, 7, 7, 770);
        stored.Load(text);
        ASSERT_LT(stored.GetMiliseconds(), 1000u) << text;
        // The single-form readers are called directly, so they also meet text that is not in their
        // own form.
        for (auto reader : {&CTime::ParseS, &CTime::ParseMS, &CTime::ParseM, &CTime::ParseH, &CTime::ParseHMS}) {
            CTime unit = Make(7, 7, 7, 770);
            (unit.*reader)(text);
            ASSERT_LT(unit.GetMiliseconds(), 1000u) << text;
        }
    }
}

TEST(Time, StringToTimeKeepsTheSignOfPositiveText) {
    // Text without a sign sets the parts but not the sign, so a negative time stays negative; the
    // string constructor begins positive. A null text changes nothing.
    CTime t(-3.0);
    t.StringToTime("5");
    EXPECT_EQ(t.GetString(), "-00-00-05-00");
    t.StringToTime("10:00:00");
    EXPECT_EQ(t.GetString(), "-10-00-00-00");
    EXPECT_EQ(CTime(std::string("1:30")), Make(1, 30, 0, 0));
    t.Parse(nullptr);
    EXPECT_EQ(t.GetString(), "-10-00-00-00");
}

TEST(Time, HourMinuteSecondPattern) {
    // regex_match must cover the whole text, so a doubled separator or a one-digit minute fails.
    // The upper limits are the don't-care values 24 and 60.
    for (const char* ok : {"12:30:00", "xx:30:XX", " 0.00.00 ", "24-60-60", "9/59/59"}) {
        EXPECT_TRUE(boost::regex_match(std::string(ok), CTime::c_HourMinuteSecondDontCare)) << ok;
    }
    for (const char* bad : {"25:00:00", "12:3:00", "12:30", "12:61:00", "12::30:00", "x:30:00"}) {
        EXPECT_FALSE(boost::regex_match(std::string(bad), CTime::c_HourMinuteSecondDontCare)) << bad;
    }
}

TEST(Time, Labels) {
    // Without hours the minutes lead, and hundredths appear only behind seconds: 9:08:07.650 gives
    // "08". The 12-hour form pads the hour with a space after the sign, shows hour 0 as 12, and
    // writes PM for a don't-care hour because 24 is past noon.
    const struct {
        CTime time;
        bool hours, seconds, hundreds;
        const char* label24;
        const char* label12;
    } cases[] = {
        {CTime(), true, true, true, "00:00:00.00", "12:00:00.00 AM"},
        {Make(13, 5, 0, 0), true, false, false, "13:05", " 1:05 PM"},
        {Make(0, 30, 0, 0), true, false, false, "00:30", "12:30 AM"},
        {Make(12, 0, 0, 0), true, false, false, "12:00", "12:00 PM"},
        {Make(11, 59, 59, 990), true, true, true, "11:59:59.99", "11:59:59.99 AM"},
        {Make(24, 15, 60, 0), true, true, false, "XX:15:XX", "XX:15:XX PM"},
        {Make(9, 60, 5, 500), false, true, true, "XX:05.50", "XX:05.50 AM"},
        {Make(9, 8, 7, 650), false, false, true, "08", "08 AM"},
        {Make(1, 2, 3, 0, false), true, true, false, "-01:02:03", "- 1:02:03 AM"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.time.GetLabel24(c.hours, c.seconds, c.hundreds), c.label24);
        EXPECT_EQ(c.time.GetLabel12(c.hours, c.seconds, c.hundreds), c.label12);
    }
    // This form returns a pointer to the terminating zero, so a caller can go on writing there. It
    // leaves out the sign.
    char buffer[40];
    char* end = Make(24, 5, 9, 120).GetString(buffer, true);
    EXPECT_STREQ(buffer, "XX:05:09.12");
    EXPECT_EQ(*end, '\0');
    EXPECT_EQ(end - buffer, 11);
    end = Make(1, 2, 3, 0, false).GetString(buffer, false);
    EXPECT_STREQ(buffer, "01:02:03");
    EXPECT_EQ(end - buffer, 8);
}

TEST(Time, CompareXMatchesOnlyItsOwnDontCares) {
    // Only the left-hand time's don't-cares act as wildcards: 24:30:00 accepts 14:30:00, but the
    // reverse compares 14 with 24 and fails. Milliseconds and sign play no part, as the half
    // second and the negative 8:59 show.
    const CTime trigger = Make(24, 30, 0, 0);
    EXPECT_TRUE(trigger.CompareX(Make(14, 30, 0, 500)));
    EXPECT_FALSE(trigger.CompareX(Make(14, 31, 0, 0)));
    EXPECT_FALSE(Make(14, 30, 0, 0).CompareX(trigger));
    EXPECT_TRUE(Make(24, 60, 60, 0).CompareX(Make(3, 4, 5, 0)));
    EXPECT_TRUE(Make(8, 60, 0, 0).CompareX(Make(8, 59, 0, 0, false)));
    EXPECT_FALSE(Make(8, 60, 0, 0).CompareX(Make(9, 59, 0, 0)));
    EXPECT_TRUE(Make(1, 2, 3, 100).InSameSecond(Make(1, 2, 3, 900, false)));
    EXPECT_FALSE(Make(1, 2, 3, 100).InSameSecond(Make(1, 2, 4, 100)));
}

TEST(Time, Arithmetic) {
    EXPECT_EQ(CTime(3.0) - CTime(10.5), Make(0, 0, 7, 500, false));
    EXPECT_EQ(Make(1, 0, 0, 0) + Make(0, 59, 59, 999), Make(1, 59, 59, 999));
    // Hours do not wrap at midnight, so the sum is 24:00:01, although hour 24 also reads as a
    // don't-care.
    EXPECT_EQ(Make(23, 59, 59, 0) + CTime(2.0), Make(24, 0, 1, 0));
    EXPECT_EQ(CTime(5.0) - CTime(5.0), CTime());
    EXPECT_TRUE((CTime(5.0) - CTime(5.0)).GetPositive());

    CTime ratio(10.0);
    ratio /= CTime(4.0);
    EXPECT_EQ(ratio, CTime(2.5));
    EXPECT_EQ(CTime(1.5) * CTime(-4.0), CTime(-6.0));
    CTime scaled(90.0);
    scaled *= 0.5;
    EXPECT_EQ(scaled, Make(0, 0, 45, 0));

    EXPECT_EQ(CTime(1.0006), Make(0, 0, 1, 1));
    EXPECT_EQ(CTime(1.0004), Make(0, 0, 1, 0));
    EXPECT_EQ(CTime(3723.45).GetString(), "01-02-03-45");
}

TEST(Time, SplitOfUnusualNumbersGivesATimeInRange) {
    const double inf = std::numeric_limits<double>::infinity();
    // Rounding has to come before the split so that it can carry: 59.9999 becomes 60000 ms and
    // then one minute, not 59 seconds and 1000 ms. Not-a-number gives zero, and sizes beyond the
    // range stop at the largest hour with 59-59-99.
    const struct {
        double seconds;
        const char* text;
    } cases[] = {{0.9996, "00-00-01-00"},      {59.9999, "00-01-00-00"},       {3599.9999, "01-00-00-00"},
                 {-0.0, "00-00-00-00"},        {-0.0001, "-00-00-00-00"},      {std::nan(""), "00-00-00-00"},
                 {inf, "4294967295-59-59-99"}, {-inf, "-4294967295-59-59-99"}, {1e300, "4294967295-59-59-99"}};
    for (const auto& c : cases) {
        const CTime t(c.seconds);
        EXPECT_EQ(t.GetString(), c.text) << c.seconds;
        ExpectInRange(t, c.text);
    }
    // The results follow floating-point division: 10 / 0 is infinite and saturates, 0 / 0 is not a
    // number and gives zero.
    CTime by_zero(10.0);
    by_zero /= CTime();
    EXPECT_EQ(by_zero.GetString(), "4294967295-59-59-99");
    CTime zero_by_zero;
    zero_by_zero /= CTime();
    EXPECT_EQ(zero_by_zero, CTime());
}

TEST(Time, ComparisonsUseTheSignedValue) {
    EXPECT_LT(CTime(-5.0), CTime(1.0));
    EXPECT_GT(Make(1, 0, 0, 0), Make(0, 59, 59, 999));
    EXPECT_LE(CTime(2.0), CTime(2.0));
    EXPECT_GE(CTime(2.0), CTime(-2.0));
    EXPECT_NE(CTime(0.0), CTime(-0.0001)); // a negative zero is not zero
    // Ordering looks at the value alone, so the two zeros are unequal and yet neither is less.
    EXPECT_FALSE(CTime(-0.0001) < CTime(0.0));
    EXPECT_TRUE(CTime(1.0) < 1.0006);
    EXPECT_FALSE(CTime(1.0) < 1.0004); // the number is rounded to whole milliseconds first
    EXPECT_NE(Make(24, 0, 0, 0), Make(0, 0, 0, 0));
    EXPECT_LT(Make(23, 0, 0, 0), Make(24, 0, 0, 0)); // don't care counts as 24 here
}

TEST(Time, Conversions) {
    const CTime t = Make(1, 2, 3, 456, false);
    EXPECT_DOUBLE_EQ(t.CastToDouble(), -3723.456);
    // Whole seconds and total milliseconds drop the sign that CastToDouble keeps.
    EXPECT_EQ(t.CastToUnsigned(), 3723u);
    EXPECT_EQ(t.GetTotalMs(), 3723456);
    EXPECT_EQ(CTime(10.0).GetMilisecondsLapsed(CTime(2.3)), 7700);
    EXPECT_EQ(CTime(2.3).GetMilisecondsLapsed(CTime(10.0)), -7700);
    // 0.3 - 0.1 in doubles falls just short of 0.2, so cutting that to milliseconds would give
    // 199.
    EXPECT_EQ(CTime(0.3).GetMilisecondsLapsed(CTime(0.1)), 200);
    // 7.7 seconds is cut toward zero in both directions.
    EXPECT_EQ(CTime(10.0).GetSecondsLapsed(CTime(2.3)), 7);
    EXPECT_EQ(CTime(2.3).GetSecondsLapsed(CTime(10.0)), -7);
    EXPECT_EQ(Make(4294967295u, 59, 59, 999).GetTotalMs(), 4294967295LL * 3600000 + 3599999);

    CTime converted(-1.0);
    // Conversion keeps the old sign and cuts to hundredths, so 456 ms is stored as 450.
    converted.ConvertFromMiliseconds(3723456);
    EXPECT_EQ(converted.GetString(), "-01-02-03-45");
    EXPECT_EQ(converted.GetMiliseconds(), 450);
    // 0x0038D040 ms is 1:02:03.328, cut to .32. The four 0xFF bytes below must be read as
    // unsigned, 4294967295 ms, and null leaves the time alone.
    const unsigned char bytes[] = {0x40, 0xD0, 0x38, 0x00}; // 3723328 little-endian
    CTime embedded;
    embedded.LoadEmbedded(bytes);
    EXPECT_EQ(embedded, Make(1, 2, 3, 320));
    const unsigned char top[] = {0xFF, 0xFF, 0xFF, 0xFF};
    embedded.LoadEmbedded(top);
    EXPECT_EQ(embedded.GetString(), "1193-02-47-29");
    embedded.LoadEmbedded(nullptr);
    EXPECT_EQ(embedded.GetString(), "1193-02-47-29");
}

TEST(Time, FromBoostTimes) {
    using namespace boost::posix_time;
    // Microseconds are cut, not rounded: 120999 gives 120 ms. The special values carry no time of
    // day and give zero.
    const ptime t(boost::gregorian::date(2024, 5, 6), hours(7) + minutes(5) + seconds(9) + microseconds(120999));
    EXPECT_EQ(CTime(t), Make(7, 5, 9, 120));
    EXPECT_EQ(CTime(ptime(boost::date_time::not_a_date_time)), CTime());
    EXPECT_EQ(CTime(ptime(boost::date_time::pos_infin)), CTime());
    EXPECT_EQ(CTime(ptime(boost::date_time::neg_infin)), CTime());
}

TEST(Time, SettersKeepMillisecondsInRange) {
    // A value out of range is ignored, not limited: 1000 leaves the old 500.
    CTime t = Make(0, 0, 1, 500);
    t.SetMiliseconds(1000);
    EXPECT_EQ(t.GetMiliseconds(), 500);
    t.SetHundreds(100);
    EXPECT_EQ(t.GetMiliseconds(), 500);
    t.SetHundreds(99);
    EXPECT_EQ(t.GetMiliseconds(), 990);
    EXPECT_EQ(t.GetHundreds(), 99u);
    EXPECT_TRUE(Make(12, 0, 0, 0).IsPm());
    EXPECT_TRUE(Make(24, 0, 0, 0).IsPm());
    EXPECT_FALSE(Make(11, 59, 0, 0).IsPm());
}

TEST(Time, IncrementAndDecrementNeverCarry) {
    // Each step returns the resulting value and stops at its own limit, leaving the next larger
    // part alone: 1:59 stays 1:59.
    CTime t = Make(1, 59, 0, 0);
    EXPECT_FALSE(t.IncrementMinutesPossible());
    EXPECT_EQ(t.IncrementMinutes(), 59u);
    EXPECT_EQ(t.GetHour(), 1u);
    EXPECT_TRUE(t.DecrementMinutesPossible());
    EXPECT_EQ(t.DecrementMinutes(), 58u);
    EXPECT_FALSE(t.DecrementSecondsPossible());
    EXPECT_EQ(t.DecrementSeconds(), 0u);
    EXPECT_EQ(t.IncrementSeconds(), 1u);
    t.SetSecond(59);
    EXPECT_EQ(t.IncrementSeconds(), 59u);
    EXPECT_FALSE(t.DecrementHundredsPossible());
    EXPECT_EQ(t.DecrementHundreds(), 0);
    EXPECT_EQ(t.IncrementHundreds(), 10);
    // A step of hundredths is 10 ms and must stay below 1000: 985 goes to 995, which cannot go on.
    // Downwards, 7 drops to 0 and no further.
    t.SetMiliseconds(985);
    EXPECT_TRUE(t.IncrementHundredsPossible());
    EXPECT_EQ(t.IncrementHundreds(), 995);
    EXPECT_FALSE(t.IncrementHundredsPossible());
    EXPECT_EQ(t.IncrementHundreds(), 995);
    t.SetMiliseconds(7);
    EXPECT_TRUE(t.DecrementHundredsPossible());
    EXPECT_EQ(t.DecrementHundreds(), 0);
    EXPECT_EQ(t.GetString(), "01-58-59-00");
}

TEST(Time, SmartLabels) {
    // Two units at most, starting with the largest: 1:30:45 gives 1h30m. A zero second unit is
    // left out, hundredths show only below a minute, and the sign is dropped.
    const struct {
        CTime time;
        const char* label;
    } cases[] = {{CTime(), "0s"},
                 {Make(1, 0, 30, 0), "1h"},
                 {Make(1, 30, 45, 0), "1h30m"},
                 {Make(0, 5, 0, 500), "5m"},
                 {Make(0, 5, 20, 0), "5m20s"},
                 {Make(0, 0, 1, 500), "1.50s"},
                 {Make(0, 0, 5, 0), "5s"},
                 {Make(0, 0, 0, 250), "0.25s"},
                 {Make(0, 0, 5, 0, false), "5s"}};
    for (const auto& c : cases) {
        EXPECT_EQ(c.time.GetStringSmart(), c.label);
    }
}

// The duration dialog shows GetStringSmart and reads the edited text back.
TEST(Time, SmartLabelsReadBackToTheShownValue) {
    std::mt19937 random(20240506);
    for (int i = 0; i < 5000; ++i) {
        // The order in which arguments are evaluated is open, so the drawn times may differ
        // between compilers despite the fixed seed.
        const CTime t = Make(random() % 100, random() % 60, random() % 60, random() % 1000);
        const std::string label = t.GetStringSmart();
        const CTime back(label);

        // The label drops small parts, so the expected value is worked out from the label and not
        // from t.
        unsigned h = 0, m = 0, s = 0, hundreds = 0;
        int64_t shown_ms = 0;
        // One conversion is enough, since "1h" has no minutes. The search for h is needed because
        // %u alone also succeeds on "5m20s", which would then pass for 5 hours.
        if (std::sscanf(label.c_str(), "%uh%um", &h, &m) >= 1 && label.find('h') != std::string::npos) {
            shown_ms = (h * 3600 + m * 60) * 1000LL;
        } else if (std::sscanf(label.c_str(), "%um%us", &m, &s) >= 1 && label.find('m') != std::string::npos) {
            shown_ms = (m * 60 + s) * 1000LL;
        } else if (std::sscanf(label.c_str(), "%u.%us", &s, &hundreds) == 2) {
            // The fraction has two digits, so %u reading 05 as 5 still means 50 ms.
            shown_ms = s * 1000LL + hundreds * 10;
        } else {
            ASSERT_EQ(std::sscanf(label.c_str(), "%us", &s), 1) << label;
            shown_ms = s * 1000LL;
        }
        ASSERT_EQ(back.GetTotalMs(), shown_ms) << label << " from " << t.GetString();
        ASSERT_TRUE(back.GetPositive()) << label;
        ExpectInRange(back, label);
    }
}

} // namespace time_test
