/*
 * Finds sunrise and sunset by stepping through the 24 hours of a day. Calculate takes the sun's
 * position at the start of the day and one day later, interpolates it to the end of each hour and
 * lets TestHour look for a sign change of the altitude function. The hours must run in order from
 * 0, because the end values of one hour are carried over in the static arrays as the start values
 * of the next. The times found also wait in static arrays until the last hour is done.
 */
#include "engine/action/Astronomic.h"

#include "base/Date.h"
#include "base/Time.h"

#include <cmath>

namespace {

// The angle factors are single-precision values widened: the times agree to
// the minute with those every earlier version of the program gave.
constexpr double c_pi = static_cast<double>(3.14159265358979323846f);
constexpr double c_full_turn = 2.0 * c_pi;
constexpr double c_degree = static_cast<double>(static_cast<float>(3.14159265358979323846 / 180.0));
// Growth of the hour angle in one hour of solar time.
constexpr double c_hour_step = 15.0 * 1.0027379 * c_degree;
constexpr double c_j2000 = 2451545.0;
constexpr double c_half_minute = 1.0 / 120.0;

// Added to the sine of the altitude: 0 when the sun's centre stands 0.833
// degrees below the horizon (refraction and the sun's radius).
double HorizonTerm() {
    static const double term = -std::cos(90.833 * c_degree);
    return term;
}

double Fraction(double value) {
    // Floor instead of truncation keeps the result from 0 up to 1 for negative values too, as they
    // occur for days before 2000: -0.25 gives 0.75.
    return value - std::floor(value);
}

} // namespace

double CAstronomic::mRightAscentionArr[3] = {};
double CAstronomic::mDecensionArr[3] = {};
double CAstronomic::mVHzArr[3] = {};
double CAstronomic::mSunPositionInSkyArr[2] = {};
int32_t CAstronomic::mRiseTimeArr[2] = {};
int32_t CAstronomic::mSetTimeArr[2] = {};

int CAstronomic::Sign(double value) {
    if (value > 0.0) {
        return 1;
    }
    if (value < 0.0) {
        return -1;
    }
    return 0;
}

double CAstronomic::GetJulianDay(const CDate& date) {
    double year = date.GetYear();
    double month = date.GetMonth();
    const double day = date.GetDay();
    // January and February count as months 13 and 14 of the year before, which puts the leap day
    // at the end of the counted year.
    if (date.GetMonth() == 1 || date.GetMonth() == 2) {
        year -= 1.0;
        month += 12.0;
    }
    double b = 0.0;
    // The century correction applies from 1583 on. For 1 January 2000, counted as month 13 of
    // 1999, a is 19 and b is 2 - 19 + 4 = -13; the result is 2451544.5.
    if (date.GetYear() > 1582) {
        const double a = std::floor(year / 100.0);
        b = 2.0 - a + std::floor(a * 0.25);
    }
    return std::floor(365.25 * (year + 4716.0)) + std::floor(30.6001 * (month + 1.0)) + day + b - 1524.5;
}

double CAstronomic::LocalSiderealTimeForTimeZone(double longitude, double days, double zone) {
    // The sum is in seconds; dividing by 86400 makes it turns, and only the fraction of a turn
    // matters for the angle.
    const double s = (24110.5 + 8640184.813 * days / 36525.0 + 86636.6 * zone + 86400.0 * longitude) / 86400.0;
    return Fraction(s) * 360.0 * c_degree;
}

void CAstronomic::CalculateSunPosition(double days, double centuries) {
    const double l = Fraction(0.779072 + 0.00273790931 * days) * c_full_turn;
    const double g = Fraction(0.993126 + 0.0027377785 * days) * c_full_turn;
    const double v =
        0.39785 * std::sin(l) - 0.01 * std::sin(l - g) + 0.00333 * std::sin(l + g) - 0.00021 * centuries * std::sin(l);
    const double u = 1.0 - 0.03349 * std::cos(g) - 0.00014 * std::cos(2.0 * l) + 0.00008 * std::cos(l);
    const double w = -0.0001 - 0.04129 * std::sin(2.0 * l) + 0.03211 * std::sin(g) + 0.00104 * std::sin(2.0 * l - g) -
                     0.00035 * std::sin(2.0 * l + g) - 0.00008 * centuries * std::sin(g);
    double s = w / std::sqrt(u - v * v);
    // atan(s / sqrt(1 - s * s)) is the arcsine of s. It is added to the mean longitude l, so the
    // right ascension can end slightly outside 0 to a full turn.
    mSunPositionInSkyArr[0] = l + std::atan(s / std::sqrt(1.0 - s * s));
    s = v / std::sqrt(u);
    mSunPositionInSkyArr[1] = std::atan(s / std::sqrt(1.0 - s * s));
}

bool CAstronomic::FindCrossing(double start, double middle, double end, double& fraction) {
    // Coefficients of a * x * x + b * x + start, with x = 0, 0.5 and 1 at the start, middle and
    // end of the hour. Altitudes -0.2, 0.1 and 0.2 give a = -0.4, b = 0.8, q = 0.32 and a crossing
    // near 0.293.
    const double a = 2.0 * start - 4.0 * middle + 2.0 * end;
    const double b = -3.0 * start + 4.0 * middle - end;
    double e;
    if (a == 0.0) {
        // The three values lie on a line: its own root, never a division by 0.
        if (b == 0.0) {
            return false;
        }
        e = -start / b;
    } else {
        const double q = b * b - 4.0 * a * start;
        // Also false for NaN.
        if (!(q >= 0.0)) {
            return false;
        }
        // Both roots without the cancellation of the plain formula, which
        // loses every digit when the parabola is nearly a line.
        const double root = std::sqrt(q);
        const bool negative = std::signbit(b);
        // b and the root are joined with equal signs, so their sizes add up. One solution is far /
        // a; the other follows from the product of both, start / a, as start / far.
        const double far = -0.5 * (b + (negative ? -root : root));
        double plus = 0.0;
        double minus = 0.0;
        if (far == 0.0) {
            // b and q are both 0: the vertex touches 0 there.
            plus = minus = -b / (2.0 * a);
        } else if (!negative) {
            plus = start / far;
            minus = far / a;
        } else {
            plus = far / a;
            minus = start / far;
        }
        // The root of (-b + sqrt q) / 2a first, the other when it lies
        // outside the hour.
        e = plus;
        if (e > 1.0 || e < 0.0) {
            e = minus;
        }
    }
    // Must come before the clamp: std::fmax(NaN, 0.0) is 0.0 and would pass for a crossing at the
    // start of the hour.
    if (std::isnan(e)) {
        return false;
    }
    // The values change sign within the hour, so its root lies there; only
    // rounding of a nearly flat parabola can put it outside.
    fraction = std::fmin(std::fmax(e, 0.0), 1.0);
    return true;
}

double CAstronomic::TestHour(int hour, double /*zone*/, double sidereal, double latitude) {
    const double h0 = sidereal - mRightAscentionArr[0] + hour * c_hour_step;
    const double h2 = sidereal - mRightAscentionArr[2] + hour * c_hour_step + c_hour_step;
    const double h1 = (h0 + h2) / 2.0;
    mDecensionArr[1] = (mDecensionArr[2] + mDecensionArr[0]) / 2.0;

    const double s = std::sin(latitude * c_degree);
    const double c = std::cos(latitude * c_degree);
    // Only hour 0 works out its own start altitude; for later hours Calculate has put the end
    // altitude of the hour before into this place.
    if (hour <= 0) {
        mVHzArr[0] = s * std::sin(mDecensionArr[0]) + c * std::cos(mDecensionArr[0]) * std::cos(h0) + HorizonTerm();
    }
    mVHzArr[2] = s * std::sin(mDecensionArr[2]) + c * std::cos(mDecensionArr[2]) * std::cos(h2) + HorizonTerm();
    if (Sign(mVHzArr[0]) == Sign(mVHzArr[2])) {
        return mVHzArr[2];
    }
    mVHzArr[1] = s * std::sin(mDecensionArr[1]) + c * std::cos(mDecensionArr[1]) * std::cos(h1) + HorizonTerm();

    double e = 0.0;
    if (!FindCrossing(mVHzArr[0], mVHzArr[1], mVHzArr[2], e)) {
        return mVHzArr[2];
    }
    // Half a minute added before the cut rounds to the nearest minute and lets the carry reach the
    // hour: hour 6 with e = 0.995 gives 7.0033, hence 7:00.
    const double t = hour + e + c_half_minute;
    const double whole = std::floor(t);
    const auto event_hour = static_cast<int32_t>(whole);
    const auto event_minute = static_cast<int32_t>(std::floor((t - whole) * 60.0));
    if (mVHzArr[0] < 0.0 && mVHzArr[2] > 0.0) {
        mRiseTimeArr[0] = event_hour;
        mRiseTimeArr[1] = event_minute;
    } else if (mVHzArr[0] > 0.0 && mVHzArr[2] < 0.0) {
        mSetTimeArr[0] = event_hour;
        mSetTimeArr[1] = event_minute;
    }
    return mVHzArr[2];
}

void CAstronomic::Calculate(double latitude, double longitude, const CDate& date, short utc, CTime& sunrise,
                            CTime& sunset) {
    for (double* values : {mRightAscentionArr, mDecensionArr, mVHzArr}) {
        values[0] = values[1] = values[2] = 0.0;
    }
    mSunPositionInSkyArr[0] = mSunPositionInSkyArr[1] = 0.0;
    mRiseTimeArr[0] = mRiseTimeArr[1] = 0;
    mSetTimeArr[0] = mSetTimeArr[1] = 0;

    const double days = GetJulianDay(date) - c_j2000;
    // The minus leads from local midnight to UT: with utc = 2 the position is taken two hours
    // before 0:00 UT of the date.
    const double zone = -utc / 24.0;
    const double centuries = days / 36525.0 + 1.0;
    const double sidereal = LocalSiderealTimeForTimeZone(longitude / 360.0, days, zone);

    CalculateSunPosition(days + zone, centuries);
    const double ascension0 = mSunPositionInSkyArr[0];
    const double declination0 = mSunPositionInSkyArr[1];
    CalculateSunPosition(days + zone + 1.0, centuries);
    double ascension1 = mSunPositionInSkyArr[0];
    const double declination1 = mSunPositionInSkyArr[1];
    // When the right ascension passes a full turn during the day, the second value restarts near
    // 0. Without the added turn the interpolation would run backwards through almost the whole
    // circle.
    if (ascension0 > ascension1) {
        ascension1 += c_full_turn;
    }

    mRightAscentionArr[0] = ascension0;
    mDecensionArr[0] = declination0;
    for (int hour = 0; hour < 24; ++hour) {
        mRightAscentionArr[2] = ascension0 + (ascension1 - ascension0) * (hour + 1) / 24.0;
        mDecensionArr[2] = declination0 + (declination1 - declination0) * (hour + 1) / 24.0;
        const double v = TestHour(hour, zone, sidereal, latitude);
        mRightAscentionArr[0] = mRightAscentionArr[2];
        mDecensionArr[0] = mDecensionArr[2];
        mVHzArr[0] = v;
    }

    sunrise.SetHour(static_cast<THour>(mRiseTimeArr[0]));
    sunrise.SetMinute(static_cast<TMinute>(mRiseTimeArr[1]));
    sunset.SetHour(static_cast<THour>(mSetTimeArr[0]));
    sunset.SetMinute(static_cast<TMinute>(mSetTimeArr[1]));
}
