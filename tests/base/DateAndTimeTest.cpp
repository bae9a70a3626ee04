/*
 * Checks that a date and a time held in one value are written, read and matched as a pair. The
 * text form is the date, a blank and the time, and parsing hands the part after the first blank to
 * the time. The last case reads one file stamp as a date and as a time under several time zones.
 */
#include "base/DateAndTime.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace date_and_time_test {

CDateAndTime Make(const CDate& date, const CTime& time) {
    CDateAndTime moment;
    moment.SetDate(date);
    moment.SetTime(time);
    return moment;
}

TEST(DateAndTime, TextRoundTrips) {
    CTime time(7, 5, 9);
    time.SetMiliseconds(120);
    const CDateAndTime moment = Make(CDate(2024, 5, 6), time);
    EXPECT_EQ(moment.GetString(), "2024-05-06 07:05:09");

    CDateAndTime back;
    back.Parse(moment.GetString().c_str());
    EXPECT_EQ(back.GetDate(), CDate(2024, 5, 6));
    EXPECT_EQ(back.GetTime(), CTime(7, 5, 9));

    // Hour 24 and second 60 lie one past the last real value and mean any, as do year 2006 and day
    // 0 in the date below. They are written as XX or XXXX, while minute 30 and month 12 stay
    // fixed.
    CTime any_hour(24, 30, 60);
    const CDateAndTime trigger = Make(CDate(2006, 12, 0), any_hour);
    EXPECT_EQ(trigger.GetString(), "XXXX-12-XX XX:30:XX");
    back.Parse(trigger.GetString().c_str());
    EXPECT_EQ(back.GetDate(), CDate(2006, 12, 0));
    EXPECT_EQ(back.GetTime(), any_hour);
}

TEST(DateAndTime, ParseOfPartialText) {
    CDateAndTime moment = Make(CDate(2030, 7, 8), CTime(1, 2, 3));
    moment.Parse("2024-05-06");
    EXPECT_EQ(moment.GetDate(), CDate(2024, 5, 6));
    EXPECT_EQ(moment.GetTime(), CTime(1, 2, 3)); // no blank: the time reads an empty text
    moment.Parse("2024-05-06 nonsense");
    EXPECT_EQ(moment.GetTime(), CTime(1, 2, 3));
    // A null text makes the whole date don't care; a text without a time leaves the old time
    // alone.
    moment.Parse(nullptr);
    EXPECT_EQ(moment.GetDate().Save(), "XXXX-XX-XX");
    EXPECT_STREQ(CDateAndTime::FindFirstSpace("a b c"), "b c");
    EXPECT_STREQ(CDateAndTime::FindFirstSpace("abc"), "");
}

TEST(DateAndTime, CompareXNeedsDateAndTime) {
    const CDateAndTime trigger = Make(CDate(2006, 12, 24), CTime(24, 0, 0));
    EXPECT_TRUE(trigger.CompareX(Make(CDate(2031, 12, 24), CTime(18, 0, 0))));
    // Hour 24 accepts 18, but second 0 is a real value, so one second later fails.
    EXPECT_FALSE(trigger.CompareX(Make(CDate(2031, 12, 24), CTime(18, 0, 1))));
    EXPECT_FALSE(trigger.CompareX(Make(CDate(2031, 12, 25), CTime(18, 0, 0))));
}

// The file browser shows a file's date and time side by side: both must come
// from the same local instant.
TEST(DateAndTime, DateAndTimeOfAFile) {
    const std::filesystem::path path = std::filesystem::path(std::getenv("HOME")) / "stamped.txt";
    std::ofstream(path) << "x";
    // 2024-03-10 23:30:00 UTC, the day New York moves to summer time.
    const std::chrono::sys_seconds instant{std::chrono::seconds{1710113400}};
    std::filesystem::last_write_time(path, std::chrono::file_clock::from_sys(instant));

    const struct {
        const char* zone;
        const char* date;
        const char* time;
    } cases[] = {{"UTC0", "2024-03-10", "23-30-00-00"},
                 {"EST5EDT,M3.2.0,M11.1.0", "2024-03-10", "19-30-00-00"},
                 {"JST-9", "2024-03-11", "08-30-00-00"}};
    // New York is already four hours behind UTC at this instant, so 23:30 becomes 19:30; Japan's
    // nine hours ahead carry the date into the next day.
    for (const auto& c : cases) {
        CScopedTimeZone tz(c.zone);
        EXPECT_EQ(CDate(path).Save(), c.date) << c.zone;
        EXPECT_EQ(CTime(path).GetString(), c.time) << c.zone;
    }

    const std::filesystem::path missing = path.parent_path() / "missing.txt";
    EXPECT_EQ(CDate(missing), CDate());
    EXPECT_EQ(CTime(missing), CTime());
}

} // namespace date_and_time_test
