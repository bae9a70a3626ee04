/*
 * Pins down how a calendar date with don't-care parts is read, written, compared and converted.
 * Year 2006, month 0 and day 0 mean any value and print as X. The ways of reading a date differ in
 * what they limit, so each has its own table, started from 2030-07-08 to show that old parts are
 * replaced. Later cases cover weekdays, Boost dates and day counts, including dates that do not
 * exist, which must still give defined results.
 */
#include "base/Date.h"

#include "TestSupport.h"

#include <boost/date_time/gregorian/gregorian_types.hpp>
#include <boost/regex.hpp>
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <fstream>

namespace date_test {

struct LoadCase {
    const char* text;
    const char* saved; // Save() afterwards, starting from 2030-07-08
};

class DateLoad : public testing::TestWithParam<LoadCase> {};

TEST_P(DateLoad, ClampsAndFillsDontCares) {
    CDate date(2030, 7, 8);
    date.Load(GetParam().text);
    EXPECT_EQ(date.Save(), GetParam().saved);
    // These bounds hold for every row, whatever the text: 2006 is both the lowest year and the
    // don't-care year, so a year that is too low turns into XXXX.
    EXPECT_GE(date.GetYear(), 2006);
    EXPECT_LE(date.GetYear(), 2037);
    EXPECT_LE(date.GetMonth(), 12u);
    EXPECT_LE(date.GetDay(), 31u);
}

// Parts out of range go to the nearest limit: 2050-13-40 becomes 2037-12-31, and 1999 becomes
// 2006, printed as XXXX. In "2024" all three parts read 2024, so month and day end at 12 and 31.
// In "-5--5-" the year reads -5, the month 5 and the day -5, which gives XXXX-05-XX.
INSTANTIATE_TEST_SUITE_P(
    Table, DateLoad,
    testing::Values(LoadCase{"2024-05-06", "2024-05-06"}, LoadCase{"2050-13-40", "2037-12-31"},
                    LoadCase{"1999-05-06", "XXXX-05-06"}, LoadCase{"XXXX-XX-15", "XXXX-XX-15"},
                    LoadCase{"xxxx-12-xx", "XXXX-12-XX"}, LoadCase{"2006-01-02", "XXXX-01-02"},
                    LoadCase{" 2024 - 05 - 06", "2024-05-06"},
                    // Without a hyphen a part starts where the text before it did.
                    LoadCase{"2024-05", "2024-05-05"}, LoadCase{"2024", "2024-12-31"}, LoadCase{"", "XXXX-XX-XX"},
                    LoadCase{"   ", "XXXX-XX-XX"}, LoadCase{"abc", "XXXX-XX-XX"}, LoadCase{"-5--5-", "XXXX-05-XX"},
                    LoadCase{"99999999999999999999-99999999999999999999-99999999999999999999", "2037-12-31"}));

TEST(Date, SaveAndCompactForms) {
    EXPECT_EQ(CDate().Save(), "2007-01-01");
    EXPECT_EQ(CDate(2006, 0, 0).Save(), "XXXX-XX-XX");
    EXPECT_EQ(CDate(2024, 13, 40).Save(), "2024-12-31");
    EXPECT_EQ(CDate(2024, 5, 6).GetMsbNotation(), "20240506");

    const struct {
        const char* text;
        TYear year;
        TMonth month;
        unsigned day;
    } cases[] = {{"20240506", 2024, 5, 6}, {"20241399", 2024, 12, 99},
                 {"2024", 2024, 0, 0},     {"202405", 2024, 5, 0},
                 {"", 2006, 0, 0},         {"abcdefgh", 2006, 0, 0},
                 {"2024-5-6", 2024, 0, 0}, {"99999999999999999999", 9999, 12, 99},
                 {"  24 5 6", 24, 5, 6},   {"1", 1, 0, 0}};
    // The text is cut at fixed widths of four, two and two characters, and each piece is read as a
    // number by itself. "2024-5-6" has the pieces "-5" and "-6", which end as 0, while "  24 5 6"
    // gives 24, 5 and 6. A month above 12 is cut to 12, but day 99 stays, and missing pieces
    // become don't care.
    for (const auto& c : cases) {
        CDate date(2030, 7, 8);
        date.SetMsbNotation(c.text);
        EXPECT_EQ(date.GetYear(), c.year) << c.text;
        EXPECT_EQ(date.GetMonth(), c.month) << c.text;
        EXPECT_EQ(date.GetDay(), c.day) << c.text;
    }
}

TEST(Date, ParseTakesTheDatePartUnchecked) {
    const struct {
        const char* text;
        TYear year;
        TMonth month;
        unsigned day;
    } cases[] = {{"2024-05-06 07:05:09", 2024, 5, 6},
                 {"2024-05-45", 2024, 5, 0},
                 {"2024-13-01", 2024, 13, 1},
                 {"1999-5-6", 1999, 5, 6},
                 {"XXXX-XX-24", 2006, 0, 24},
                 {"2024", 2024, 0, 0},
                 {"", 2006, 0, 0},
                 {"--", 2006, 0, 0},
                 {"99999999999999999999-99999999999999999999-99999999999999999999", INT_MAX, 4294967295u, 0}};
    // Unlike Load, Parse keeps year 1999 and month 13 as written, and a part without its hyphen
    // becomes 0 instead of reading the earlier text again. Day 45 becomes 0, not 31. Numbers too
    // long for their type stop at its largest value.
    for (const auto& c : cases) {
        CDate date(2030, 7, 8);
        date.Parse(c.text);
        EXPECT_EQ(date.GetYear(), c.year) << c.text;
        EXPECT_EQ(date.GetMonth(), c.month) << c.text;
        EXPECT_EQ(date.GetDay(), c.day) << c.text;
    }
    CDate date(2030, 7, 8);
    date.Parse(nullptr);
    EXPECT_EQ(date.Save(), "XXXX-XX-XX");
    // The result points just behind the first hyphen, or at an empty text when there is none, so
    // it can be read on without a null check.
    EXPECT_STREQ(FindFirstHyphen("12-34"), "34");
    EXPECT_STREQ(FindFirstHyphen("1234"), "");
}

TEST(Date, PatternAndNames) {
    for (const char* ok : {"2024-05-06", "XXXX-xx-15", "xxxx-12-XX"}) {
        EXPECT_TRUE(boost::regex_match(std::string(ok), CDate::c_YearMonthDayDontCare)) << ok;
    }
    // The whole text must match, so a trailing blank or a part with a digit too few is refused.
    for (const char* bad : {"24-05-06", "2024-5-06", "2024-05-06 ", "XXX-05-06"}) {
        EXPECT_FALSE(boost::regex_match(std::string(bad), CDate::c_YearMonthDayDontCare)) << bad;
    }
    EXPECT_EQ(CDate::MonthToString(0), "Don't care");
    EXPECT_EQ(CDate::MonthToString(12), "December");
    // 13 is the month number for a name that was not recognised, which is why it has a text of its
    // own while 14 has none.
    EXPECT_EQ(CDate::MonthToString(13), "Unknown");
    EXPECT_EQ(CDate::MonthToString(14), "");
    EXPECT_EQ(CDate::StringToMonth("march"), 3u);
    EXPECT_EQ(CDate::StringToMonth("DON'T CARE"), 0u);
    // Case does not matter, but only full names count; abbreviations and the empty text give 13.
    EXPECT_EQ(CDate::StringToMonth("Mar"), 13u);
    EXPECT_EQ(CDate::StringToMonth("Unknown"), 13u);
    EXPECT_EQ(CDate::StringToMonth(""), 13u);
    EXPECT_EQ(CDate::DayOfWeekToString(dwWednesday), "Wednesday");
    EXPECT_EQ(CDate::DayOfWeekToString(static_cast<TDayOfWeek>(7)), "");
    EXPECT_EQ(CDate::DayOfWeekToString(static_cast<TDayOfWeek>(-1)), "");
}

TEST(Date, ComparisonsAndDayCount) {
    const CDate christmas(2006, 12, 24);
    EXPECT_TRUE(christmas.CompareX(CDate(2031, 12, 24)));
    EXPECT_FALSE(christmas.CompareX(CDate(2031, 12, 25)));
    // The match is one-sided: only the date it is called on may hold don't cares. Here 2006 is on
    // the right, so it is compared as a plain year and differs from 2031.
    EXPECT_FALSE(CDate(2031, 12, 24).CompareX(christmas));
    EXPECT_TRUE(CDate(2006, 0, 0).CompareX(CDate(2031, 1, 2)));
    EXPECT_TRUE(CDate(2024, 5, 6) == CDate(2024, 5, 6));
    EXPECT_TRUE(CDate(2024, 5, 6) != CDate(2024, 5, 7));
    EXPECT_TRUE(CDate(2024, 5, 6) <= CDate(2025, 6, 6));
    EXPECT_FALSE(CDate(2024, 5, 6) <= CDate(2025, 4, 30)); // component by component, not the calendar
    // The number is a rough count, not a calendar one: 365 for each year after 2006, 30 for each
    // month, plus the day. 2007-01-01 gives 365 + 30 + 1 = 396 and 2006-03-04 gives 90 + 4 = 94.
    // Year 2000 counts like 2006.
    EXPECT_EQ(static_cast<unsigned int>(CDate()), 396u);
    EXPECT_EQ(static_cast<unsigned int>(CDate(2006, 3, 4)), 94u);
    EXPECT_EQ(static_cast<unsigned int>(CDate(2000, 3, 4)), 94u);
}

TEST(Date, SettersClampOnlyTheYear) {
    CDate date;
    date.SetYear(1999);
    EXPECT_EQ(date.GetYear(), 2006);
    date.SetYear(2100);
    EXPECT_EQ(date.GetYear(), 2037);
    date.SetMonth(40);
    EXPECT_EQ(date.GetMonth(), 40u);
    // Only the low eight bits of the day are kept, so 0x1FF becomes 0xFF.
    date.SetDay(0x1FF);
    EXPECT_EQ(date.GetDay(), 0xFFu);
    EXPECT_FALSE(date.GetValid());
}

TEST(Date, ValidityAndLeapYears) {
    const struct {
        CDate date;
        bool valid;
        unsigned month_days;
    } cases[] = {{CDate(2024, 2, 29), true, 29}, {CDate(2023, 2, 29), false, 28}, {CDate(2100, 2, 29), false, 28},
                 {CDate(2000, 2, 29), true, 29}, {CDate(2024, 4, 31), false, 30}, {CDate(2024, 0, 31), true, 0},
                 {CDate(2024, 4, 0), true, 30},  {CDate(2024, 12, 31), true, 31}, {CDate(2024, 1, 31), true, 31}};
    // Don't cares pass as valid: month 0 has no length, reported as 0, and accepts day 31. Century
    // years are leap years only when divisible by 400, hence 2000 but not 2100.
    for (const auto& c : cases) {
        EXPECT_EQ(c.date.GetValid(), c.valid) << c.date.Save();
        EXPECT_EQ(c.date.GetMonthDays(), c.month_days) << c.date.Save();
    }
    CDate thirteen;
    thirteen.SetMonth(13);
    EXPECT_FALSE(thirteen.GetValid());
    EXPECT_EQ(thirteen.GetMonthDays(), 0u);
    // A don't-care day does not rescue a month that does not exist.
    thirteen.SetDay(0);
    EXPECT_FALSE(thirteen.GetValid());
}

// tests/data/day_of_week.txt was made once with
//   shuf -i 0-11687 -n 300 --random-source=<(yes) |
//     while read d; do date -u -d "2006-01-01 + $d days" '+%Y-%m-%d %w'; done
TEST(Date, DayOfWeekAgreesWithTheSystemCalendar) {
    std::ifstream file(TestDataPath("day_of_week.txt"));
    ASSERT_TRUE(file.is_open());
    int lines = 0;
    std::string text;
    int expected = 0;
    for (const char* zone : {"UTC0", "EST5EDT,M3.2.0,M11.1.0", "NZST-12NZDT,M9.5.0,M4.1.0/3"}) {
        CScopedTimeZone tz(zone);
        // Reading to the end leaves the stream in a failed state, in which seekg does nothing, so
        // it must be cleared first or later zones would read no lines.
        file.clear();
        file.seekg(0);
        while (file >> text >> expected) {
            unsigned year = 0, month = 0, day = 0;
            ASSERT_EQ(std::sscanf(text.c_str(), "%u-%u-%u", &year, &month, &day), 3) << text;
            CDate date(static_cast<unsigned short>(year), static_cast<unsigned char>(month),
                       static_cast<unsigned char>(day));
            EXPECT_EQ(date.GetDayOfWeek(), expected) << text << " in " << zone;
            ++lines;
        }
    }
    // 300 lines in three zones; without this check a file that stopped reading early would still
    // pass.
    EXPECT_EQ(lines, 900);
}

TEST(Date, DayOfWeekIsCachedPerDate) {
    // Each change below follows a weekday query, so a stored weekday that outlived the change
    // would show up. All the ways to alter a date used here must drop it.
    CDate date(2024, 5, 6);
    EXPECT_EQ(date.GetDayOfWeek(), dwMonday);
    date.Load("2024-05-07");
    EXPECT_EQ(date.GetDayOfWeek(), dwTuesday);
    date.SetDay(11);
    EXPECT_EQ(date.GetDayOfWeek(), dwSaturday);
    date.SetMonth(6);
    EXPECT_EQ(date.GetDayOfWeek(), dwTuesday);
    date.SetMsbNotation("20240101");
    EXPECT_EQ(date.GetDayOfWeek(), dwMonday);
    date.Parse("2024-01-02");
    EXPECT_EQ(date.GetDayOfWeek(), dwTuesday);
    date = boost::gregorian::date(2024, 1, 3);
    EXPECT_EQ(date.GetDayOfWeek(), dwWednesday);
    date.SetYear(2025);
    EXPECT_EQ(date.GetDayOfWeek(), dwFriday);
    const CDate copy = date;
    EXPECT_EQ(CDate(copy).GetDayOfWeek(), dwFriday);

    char buffer[16];
    char* end = date.GetDayOfWeekString(buffer);
    EXPECT_STREQ(buffer, "Friday");
    // The returned pointer marks the terminating zero, six characters in for "Friday", so a caller
    // can append there. The buffer must hold the longest name, "Wednesday", plus that zero.
    EXPECT_EQ(end - buffer, 6);

    // Out-of-range parts are normalised: day 0 is the month's eve, month 0 December before.
    EXPECT_EQ(CDate(2024, 3, 0).GetDayOfWeek(), dwThursday); // 2024-02-29
    EXPECT_EQ(CDate(2024, 0, 15).GetDayOfWeek(), dwFriday);  // 2023-12-15
    CDate far;
    // Year and month are now the largest values of their types; the weekday must still be one of
    // the seven.
    far.Parse("99999999999999999999-99999999999999999999-31");
    const TDayOfWeek weekday = far.GetDayOfWeek();
    EXPECT_GE(weekday, dwSunday);
    EXPECT_LE(weekday, dwSaturday);
}

TEST(Date, BoostDates) {
    const CDate from(boost::gregorian::date(2024, 5, 6));
    EXPECT_EQ(from.Save(), "2024-05-06");
    // Boost's special dates have no year, month or day to copy, so the default date is used
    // instead.
    EXPECT_EQ(CDate(boost::gregorian::date(boost::date_time::not_a_date_time)).Save(), "2007-01-01");
    EXPECT_EQ(CDate(boost::gregorian::date(boost::date_time::pos_infin)).Save(), "2007-01-01");
    EXPECT_EQ(static_cast<boost::gregorian::date>(CDate(2024, 2, 29)), boost::gregorian::date(2024, 2, 29));

    CDate year_zero;
    year_zero.Parse("0-01-01");
    CDate big_year;
    big_year.Parse("10000-01-01");
    CDate month_thirteen(2024, 1, 1);
    month_thirteen.SetMonth(13);
    // Boost holds years 1400 to 9999 and real days only. Anything else, don't cares included, must
    // become not-a-date instead of letting Boost throw. The way back gives the default date, so
    // the original is lost.
    for (const CDate& refused : {CDate(2006, 0, 0), CDate(2023, 2, 29), CDate(1399, 12, 31), CDate(2024, 4, 31),
                                 year_zero, big_year, month_thirteen}) {
        const boost::gregorian::date converted = refused;
        EXPECT_TRUE(converted.is_not_a_date()) << refused.Save();
        EXPECT_EQ(CDate(converted).Save(), "2007-01-01") << refused.Save();
    }
    EXPECT_FALSE(static_cast<boost::gregorian::date>(CDate(1400, 1, 1)).is_not_a_date());
}

TEST(Date, MillisecondsAndDayDifferences) {
    EXPECT_EQ(CDate(1970, 1, 1).GetTotalMs(), 0);
    EXPECT_EQ(CDate(2024, 5, 6).GetTotalMs(), 1714953600000LL);
    EXPECT_EQ(CDate(1969, 12, 31).GetTotalMs(), -86400000LL);
    // 2024 has a 29 February, so two days lie between these dates against one in 2023. The order
    // of the two dates does not matter.
    EXPECT_EQ(CDate(2024, 3, 1).GetDayDifference(CDate(2024, 2, 28)), 2u);
    EXPECT_EQ(CDate(2024, 2, 28).GetDayDifference(CDate(2024, 3, 1)), 2u);
    EXPECT_EQ(CDate(2023, 3, 1).GetDayDifference(CDate(2023, 2, 28)), 1u);
    // 32 years of 365 days plus 8 leap days make 11688 days, and the first and last are one less
    // apart.
    EXPECT_EQ(CDate(2037, 12, 31).GetDayDifference(CDate(2006, 1, 1)), 11687u);

    // Not valid: defined values, carried like the calendar does.
    EXPECT_EQ(CDate(2024, 2, 30).GetTotalMs(), CDate(2024, 3, 1).GetTotalMs());
    // Month 0 of 2024 is December 2023, and day 0 of that is 30 November.
    EXPECT_EQ(CDate(2024, 0, 0).GetDayDifference(CDate(2023, 11, 30)), 0u);
    CDate far;
    far.Parse("99999999999999999999-99999999999999999999-31");
    CDate near;
    near.Parse("0-0-0");
    EXPECT_GT(far.GetTotalMs(), 0);
    // A distance too large for the unsigned result stops at its maximum instead of wrapping.
    EXPECT_EQ(far.GetDayDifference(CDate()), 4294967295u);
    EXPECT_LE(near.GetDayDifference(CDate()), 4294967295u);
}

} // namespace date_test
