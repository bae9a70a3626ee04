#pragma once

#include "base/Time.h"

#include <cmath>
#include <cstdint>
#include <limits>

// What the astronomic clock shares with its GUI mirror: the place, the
// offset of local time from UTC and today's sunrise and sunset. No value has
// a range limit.
class CBaseAstronomicClock {
public:
    CTime GetSunrise() const { return m_sunrise; }
    CTime GetSunset() const { return m_sunset; }
    // Degrees, north positive.
    float GetLatitude() const { return m_latitude; }
    // Degrees, east positive.
    float GetLongitude() const { return m_longitude; }
    // Whole hours, east positive.
    int GetUtc() const { return m_utc; }

    // The offset travels as a float and is cut towards zero; beyond the
    // range of an int the nearest end. Not a number gives false.
    static bool CutToHours(float value, int& hours) {
        if (std::isnan(value)) {
            return false;
        }
        const double whole = std::trunc(static_cast<double>(value));
        if (whole >= static_cast<double>(std::numeric_limits<int>::max())) {
            hours = std::numeric_limits<int>::max();
        } else if (whole <= static_cast<double>(std::numeric_limits<int>::min())) {
            hours = std::numeric_limits<int>::min();
        } else {
            hours = static_cast<int>(whole);
        }
        return true;
    }

protected:
    CTime m_sunrise;
    CTime m_sunset;
    float m_latitude = 0.0f;
    float m_longitude = 0.0f;
    int32_t m_utc = 0;
};
