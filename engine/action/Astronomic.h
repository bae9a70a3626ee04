#pragma once

#include <cstdint>

class CDate;
class CTime;

// Local sunrise and sunset of one day at one place, from a short series for
// the sun's position interpolated hour by hour; within an hour the altitude
// is fitted by a parabola whose root gives the minute. Working values are
// static, so one calculation runs at a time (the engine thread's).
class CAstronomic {
public:
    CAstronomic() = delete;

    // Latitude and longitude in degrees, north and east positive; `utc` the
    // local offset from UTC in whole hours, east positive. Sets hour and
    // minute of both times; an event not found that day leaves 00:00. An
    // event in the last half minute of the day gives hour 24.
    static void Calculate(double latitude, double longitude, const CDate& date, short utc, CTime& sunrise,
                          CTime& sunset);

    // Julian day of the date at 0:00 UT.
    static double GetJulianDay(const CDate& date);
    // +1, -1, or 0 for zero and for NaN.
    static int Sign(double value);
    // The fraction of the hour (0 to 1) at which the parabola through the
    // altitudes at its start, middle and end crosses 0. False when no
    // crossing can be made out of them.
    static bool FindCrossing(double start, double middle, double end, double& fraction);

private:
    // Longitude in turns, days since J2000, negated offset in days; radians.
    static double LocalSiderealTimeForTimeZone(double longitude, double days, double zone);
    // Days since J2000 and centuries since 1900; fills mSunPositionInSkyArr.
    static void CalculateSunPosition(double days, double centuries);
    // Tests hour `hour` for an event; returns the altitude at its end.
    static double TestHour(int hour, double zone, double sidereal, double latitude);

    // The sun's right ascension and declination at the start [0], middle [1]
    // (declination only) and end [2] of the hour under test, radians.
    static double mRightAscentionArr[3];
    static double mDecensionArr[3];
    // The altitude function at the same three instants.
    static double mVHzArr[3];
    // Right ascension and declination from the last sun position.
    static double mSunPositionInSkyArr[2];
    // Hour and minute of the events found so far.
    static int32_t mRiseTimeArr[2];
    static int32_t mSetTimeArr[2];
};
