/*
 * Checks a set of weekdays joined with a time of day: writing it as a label or in technical form,
 * parsing either form back, changing single days, and matching a trigger against the clock. The
 * days are bits of one mask, from Sunday as 1 up to Saturday as 64. Hour 24, minute 60 and second
 * 60 are written as XX.
 */
#include "base/WeekdayAndTime.h"

#include "base/DateAndTime.h"

#include <gtest/gtest.h>

namespace weekday_and_time_test {

// Bit n of the mask is day n: 10 is 2 + 8, Monday and Wednesday. Days with a clear bit are
// switched off explicitly.
CWeekdayAndTime Make(uint8_t mask, const CTime& time) {
    CWeekdayAndTime value;
    for (int day = dwSunday; day <= dwSaturday; ++day) {
        value.EnableDay(static_cast<TDayOfWeek>(day), (mask & (1u << day)) != 0);
    }
    value.SetTime(time);
    return value;
}

TEST(WeekdayAndTime, LabelsAndTechnicalFormsRoundTrip) {
    const struct {
        uint8_t mask;
        CTime time;
        // One day is spelled out, and the sets 65, 62, 127 and 0 have names of their own; the
        // other mixes use two-letter codes.
        const char* label;
        const char* technical;
    } cases[] = {{2, CTime(7, 30, 0), "Monday 07:30:00", "Mo 07:30:00"},
                 {10, CTime(7, 30, 0), "MoWe 07:30:00", "MoWe 07:30:00"},
                 {65, CTime(7, 30, 0), "Weekend 07:30:00", "SuSa 07:30:00"},
                 {62, CTime(7, 30, 0), "Weekdays 07:30:00", "MoTuWeThFr 07:30:00"},
                 {127, CTime(24, 60, 60), "Everyday XX:XX:XX", "SuMoTuWeThFrSa XX:XX:XX"},
                 {0, CTime(7, 30, 0), "Never 07:30:00", " 07:30:00"},
                 {3, CTime(24, 0, 0), "SuMo XX:00:00", "SuMo XX:00:00"},
                 {32, CTime(18, 0, 0), "Friday 18:00:00", "Fr 18:00:00"},
                 {1, CTime(0, 0, 1), "Sunday 00:00:01", "Su 00:00:01"},
                 {64, CTime(23, 59, 59), "Saturday 23:59:59", "Sa 23:59:59"},
                 {42, CTime(12, 0, 0), "MoWeFr 12:00:00", "MoWeFr 12:00:00"}};
    for (const auto& c : cases) {
        const CWeekdayAndTime value = Make(c.mask, c.time);
        EXPECT_EQ(value.GetString(), c.label);
        EXPECT_EQ(value.GetStringTechnical(), c.technical);
        for (const char* text : {c.label, c.technical}) {
            // 0x55 and 01:01:01 differ from every row, so a day or time that parsing left in place
            // would show.
            CWeekdayAndTime back = Make(0x55, CTime(1, 1, 1));
            back.ParseTechnical(text);
            EXPECT_EQ(back.GetDayMask(), c.mask) << text;
            EXPECT_EQ(back.GetTime(), c.time) << text;
        }
    }

    char buffer[64];
    const CWeekdayAndTime value = Make(10, CTime(7, 30, 0));
    EXPECT_EQ(value.GetLabel(buffer) - buffer, 13);
    EXPECT_EQ(value.GetLabelTechnical(buffer) - buffer, 13);
    // AddDays() returns where its text ends and AddTime() carries on from there: 4 characters of
    // days, then 9 for the blank and the time.
    char* days = value.AddDays(buffer);
    EXPECT_EQ(days - buffer, 4);
    char* end = value.AddTime(days);
    EXPECT_STREQ(buffer, "MoWe 07:30:00");
    EXPECT_EQ(*end, '\0');
}

TEST(WeekdayAndTime, ParseTechnicalOfOddText) {
    // The days are replaced even when none is recognised, while the time changes only if one can
    // be read. 99:99:99 is carried over: 362439 seconds, which is 100:40:39. A lone number counts
    // as seconds, so "Fr -5" gives minus five seconds.
    const struct {
        const char* text;
        uint8_t mask;
        const char* time; // GetString() of the time; it starts as 01:02:03
    } cases[] = {{"Weekdays XX:15:00", 62, "XX-15-00-00"},
                 {"Everyday", 127, "01-02-03-00"},
                 {"Monday", 2, "01-02-03-00"},
                 {"Tuesday Thursday 10:00:00", 4, "01-02-03-00"}, // the second word is not skipped
                 {"TuTh 10:00:00", 20, "10-00-00-00"},
                 {"mo 07:00:00", 0, "07-00-00-00"},
                 {"MoMo 07:00:00", 2, "07-00-00-00"},
                 {"  07:00:00", 0, "07-00-00-00"},
                 {"07:00:00", 0, "07-00-00-00"},
                 {"M", 0, "01-02-03-00"},
                 {"", 0, "01-02-03-00"},
                 {"xyz 99:99:99", 0, "100-40-39-00"},
                 {"Su 99999999999999999999", 1, "01-02-03-00"},
                 {"-Mo +5", 0, "01-02-03-00"},
                 {"Fr -5", 32, "-00-00-05-00"}};
    for (const auto& c : cases) {
        CWeekdayAndTime value = Make(0x7F, CTime(1, 2, 3));
        value.ParseTechnical(c.text);
        EXPECT_EQ(value.GetDayMask(), c.mask) << c.text;
        EXPECT_EQ(value.GetTime().GetString(), c.time) << c.text;
    }
    CWeekdayAndTime value = Make(0x7F, CTime(1, 2, 3));
    // Null text clears the days, as empty text does.
    value.ParseTechnical(nullptr);
    EXPECT_EQ(value.GetDayMask(), 0);
}

TEST(WeekdayAndTime, DaysOfTheMask) {
    CWeekdayAndTime value;
    EXPECT_EQ(value.GetDayMask(), 0);
    value.SetDay(dwWednesday);
    EXPECT_EQ(value.GetDayMask(), 8);
    value.EnableDay(dwSunday, true);
    EXPECT_TRUE(value.GetDay(dwSunday));
    EXPECT_TRUE(value.GetDay(dwWednesday));
    EXPECT_FALSE(value.GetDay(dwMonday));
    // 9 less Wednesday's 8 leaves Sunday's 1.
    value.EnableDay(dwWednesday, false);
    EXPECT_EQ(value.GetDayMask(), 1);
    // A number that is no day changes nothing.
    value.SetDay(static_cast<TDayOfWeek>(7));
    value.EnableDay(static_cast<TDayOfWeek>(-1), true);
    EXPECT_EQ(value.GetDayMask(), 1);
    EXPECT_FALSE(value.GetDay(static_cast<TDayOfWeek>(8)));
}

TEST(WeekdayAndTime, MatchesTheClock) {
    CWeekdayAndTime trigger;
    trigger.ParseTechnical("Weekdays XX:15:00");

    CDateAndTime tuesday;
    tuesday.SetDate(CDate(2024, 5, 7));
    tuesday.SetTime(CTime(9, 15, 0));
    // 7 May 2024 is a Tuesday, so only bit 2 is set, value 4.
    const CWeekdayAndTime now(tuesday);
    EXPECT_EQ(now.GetDayMask(), 4);
    EXPECT_EQ(now.GetTime(), CTime(9, 15, 0));
    // 62 contains the 4, the XX hour accepts 9, and minute and second are equal.
    EXPECT_TRUE(trigger.CompareX(now));
    EXPECT_FALSE(now.CompareX(trigger)); // only the trigger's don't-care parts count

    CDateAndTime saturday = tuesday;
    // A Saturday: 64 is not in 62, though the time still fits.
    saturday.SetDate(CDate(2024, 5, 11));
    EXPECT_FALSE(trigger.CompareX(CWeekdayAndTime(saturday)));

    // The day is right, but minute 16 is not 15.
    tuesday.SetTime(CTime(9, 16, 0));
    EXPECT_FALSE(trigger.CompareX(CWeekdayAndTime(tuesday)));
}

} // namespace weekday_and_time_test
