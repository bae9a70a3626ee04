/*
 * Sunrise and sunset are checked against expected local times for several places and dates, then
 * the steps behind them: the Julian day, the sign of a value and the crossing of zero within an
 * hour. Calculate writes its results into two CTime arguments, of which it sets the hour and
 * minute. The remaining tests cover the edges: no event, an event at the very end of the day, and
 * places out of range or not a number.
 */
#include "engine/action/Astronomic.h"

#include "base/Date.h"
#include "base/Time.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

// Leaves seconds out, because Calculate does not set them. The zero padding turns 5 and 18 into
// "05:18", as the tables write it.
std::string HourMinute(const CTime& time) {
    char text[16];
    std::snprintf(text, sizeof(text), "%02u:%02u", time.GetHour(), time.GetMinute());
    return text;
}

struct SSunCase {
    double latitude;
    double longitude;
    CDate date;
    // Hours ahead of UTC with summer time already included: the same place has 2 in June and 1 in
    // December.
    short utc;
    const char* sunrise;
    const char* sunset;
};

class AstronomicPlaces : public testing::TestWithParam<SSunCase> {};

TEST_P(AstronomicPlaces, GivesTheLocalTimesToTheMinute) {
    const SSunCase& sun = GetParam();
    CTime sunrise;
    CTime sunset;
    CAstronomic::Calculate(sun.latitude, sun.longitude, sun.date, sun.utc, sunrise, sunset);
    EXPECT_EQ(HourMinute(sunrise), sun.sunrise);
    EXPECT_EQ(HourMinute(sunset), sun.sunset);
}

INSTANTIATE_TEST_SUITE_P(Reference, AstronomicPlaces,
                         testing::Values(SSunCase{52.37, 4.89, CDate(2020, 6, 21), 2, "05:18", "22:06"},
                                         SSunCase{52.37, 4.89, CDate(2020, 12, 21), 1, "08:48", "16:29"},
                                         SSunCase{40.71, -74.0, CDate(2020, 6, 21), -4, "05:25", "20:31"},
                                         SSunCase{-33.87, 151.21, CDate(2020, 1, 1), 11, "05:47", "20:09"},
                                         SSunCase{51.5, 0.0, CDate(2000, 1, 1), 0, "08:06", "16:01"},
                                         // Midnight sun and polar night: no event either day.
                                         SSunCase{78.2, 15.6, CDate(2020, 6, 21), 2, "00:00", "00:00"},
                                         SSunCase{78.2, 15.6, CDate(2020, 12, 21), 1, "00:00", "00:00"}));

TEST(Astronomic, LeavesSecondsAndMilisecondsAsTheCallerMadeThem) {
    // Both times start with values that differ from the results, so 23:59:42 must become 05:18:42
    // with its 250 miliseconds intact.
    CTime sunrise(23, 59, 42);
    sunrise.SetMiliseconds(250);
    CTime sunset(1, 2, 3);
    CAstronomic::Calculate(52.37, 4.89, CDate(2020, 6, 21), 2, sunrise, sunset);
    EXPECT_EQ(HourMinute(sunrise), "05:18");
    EXPECT_EQ(sunrise.GetSecond(), 42u);
    EXPECT_EQ(sunrise.GetMiliseconds(), 250u);
    EXPECT_EQ(HourMinute(sunset), "22:06");
    EXPECT_EQ(sunset.GetSecond(), 3u);
}

TEST(Astronomic, JanuaryAndFebruaryCountAsMonthsOfTheYearBefore) {
    // Julian days begin at noon, so a date at midnight ends in .5. The leap day shows as 2458908.5
    // followed by 2458909.5 for 1 March. 4 October 1582 is counted by the Julian calendar and 1
    // February 1600 by the Gregorian one.
    struct {
        CDate date;
        double julian;
    } const cases[] = {
        {CDate(2000, 1, 1), 2451544.5},  {CDate(2020, 2, 15), 2458894.5},  {CDate(2020, 2, 29), 2458908.5},
        {CDate(2020, 3, 1), 2458909.5},  {CDate(2019, 12, 31), 2458848.5}, {CDate(2021, 1, 1), 2459215.5},
        {CDate(1582, 10, 4), 2299159.5}, {CDate(1600, 2, 1), 2305478.5},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(CAstronomic::GetJulianDay(c.date), c.julian) << c.date.Save();
    }
}

TEST(Astronomic, AnEventInTheLastHalfMinuteOfTheDayGivesHour24) {
    // Along one latitude the sunset moves by minutes per degree of longitude:
    // walking west from a place whose sunset falls just before midnight finds
    // one whose event lies in the last half minute.
    bool found = false;
    // The earth turns one degree in four minutes, so a step of 0.01 degree shifts the event by
    // about 2.4 seconds. That is far less than the half minute sought, so the walk cannot jump
    // over it.
    for (double longitude = 10.0; longitude > -20.0 && !found; longitude -= 0.01) {
        CTime sunrise;
        CTime sunset;
        CAstronomic::Calculate(64.0, longitude, CDate(2020, 6, 10), 2, sunrise, sunset);
        // Rounding up to midnight gives 24:00 and not 00:00, which is what a day without an event
        // gives.
        if (sunset.GetHour() == 24) {
            EXPECT_EQ(sunset.GetMinute(), 0u);
            found = true;
        } else {
            ASSERT_LT(sunset.GetHour(), 24u) << longitude;
        }
    }
    EXPECT_TRUE(found);
}

TEST(Astronomic, SignCountsZeroAndNotANumberAsNeither) {
    EXPECT_EQ(CAstronomic::Sign(0.5), 1);
    // Even a tiny value has a sign, so there is no tolerance around zero. NaN is neither above nor
    // below it.
    EXPECT_EQ(CAstronomic::Sign(-1e-300), -1);
    EXPECT_EQ(CAstronomic::Sign(0.0), 0);
    EXPECT_EQ(CAstronomic::Sign(-0.0), 0);
    EXPECT_EQ(CAstronomic::Sign(std::numeric_limits<double>::quiet_NaN()), 0);
}

TEST(Astronomic, CrossingOfTheHourFitsAParabolaOrALine) {
    // The three values are taken at the start, middle and end of the hour, and the fraction is the
    // part of the hour that has passed at the crossing. From -0.3 to 0.1 the line climbs 0.4, so
    // it reaches 0 after 0.3 / 0.4 = 0.75.
    struct {
        double start, middle, end;
        bool found;
        double fraction;
    } const cases[] = {
        // On a line (a = 0) the line's own root.
        {-0.3, -0.1, 0.1, true, 0.75},
        {0.2, 0.0, -0.2, true, 0.5},
        // A true parabola: -1 + 2x² crosses at 1/sqrt(2).
        {-1.0, -0.5, 1.0, true, std::sqrt(0.5)},
        // Flat everywhere: nothing to find.
        {0.0, 0.0, 0.0, false, 0.0},
        // Touching 0 at its vertex.
        {1.0, 0.0, 1.0, true, 0.5},
        // No real root.
        {1.0, 0.2, 1.0, false, 0.0},
        {std::numeric_limits<double>::quiet_NaN(), 0.0, 1.0, false, 0.0},
    };
    for (const auto& c : cases) {
        // -1 lies outside the hour, so a call that reports a crossing without writing the fraction
        // fails the check below.
        double fraction = -1.0;
        EXPECT_EQ(CAstronomic::FindCrossing(c.start, c.middle, c.end, fraction), c.found) << c.start;
        if (c.found) {
            EXPECT_NEAR(fraction, c.fraction, 1e-12) << c.start;
        }
    }
}

TEST(Astronomic, ANearlyFlatParabolaKeepsItsDigits) {
    // Nearly a line from -1e-3 to 1e-3, bent by far less than it climbs.
    for (double bend : {1e-9, -1e-9, 1e-15, -1e-15}) {
        double fraction = -1.0;
        ASSERT_TRUE(CAstronomic::FindCrossing(-1e-3, bend, 1e-3, fraction)) << bend;
        EXPECT_NEAR(fraction, 0.5, 1e-5) << bend;
    }
}

TEST(Astronomic, PlacesFarOutOfRangeGiveTimesWithinTheDay) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        double latitude;
        double longitude;
        short utc;
    } cases[] = {{nan, 4.89, 2},   {52.37, nan, 2},   {inf, 0.0, 0},         {0.0, -inf, 0},         {1e300, 1e300, 0},
                 {-1e9, 3e8, 300}, {90.0, 0.0, -300}, {-90.0, 180.0, 32767}, {400.0, -900.0, -32768}};
    for (const auto& c : cases) {
        CTime sunrise;
        CTime sunset;
        CAstronomic::Calculate(c.latitude, c.longitude, CDate(2020, 6, 21), c.utc, sunrise, sunset);
        // 24 is allowed here because an event in the last half minute rounds up to it.
        EXPECT_LE(sunrise.GetHour(), 24u);
        EXPECT_LE(sunset.GetHour(), 24u);
        EXPECT_LT(sunrise.GetMinute(), 60u);
        EXPECT_LT(sunset.GetMinute(), 60u);
    }
    CTime sunrise;
    CTime sunset;
    CAstronomic::Calculate(nan, nan, CDate(2020, 6, 21), 0, sunrise, sunset);
    EXPECT_EQ(HourMinute(sunrise), "00:00");
    EXPECT_EQ(HourMinute(sunset), "00:00");
}

} // namespace
