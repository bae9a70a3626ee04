#pragma once

#include "base/Time.h"

#include <cstdint>

// The commands of recipient kind 77; each carries its value in the first
// argument.
enum : int32_t {
    cmdAstronomicGetLatitude = 547,
    cmdAstronomicSetLatitude = 548,
    cmdAstronomicGetLongitude = 549,
    cmdAstronomicSetLongitude = 550,
    // The offset travels as a float holding whole hours.
    cmdAstronomicGetUtc = 551,
    cmdAstronomicSetUtc = 552,
    cmdAstronomicGetSunrise = 553,
    cmdAstronomicGetSunset = 554,
};

// Change codes of the astronomic clock.
enum : unsigned {
    NOTIFY_ASTRONOMIC_UTC = 198,
    NOTIFY_ASTRONOMIC_LATITUDE = 200,
    NOTIFY_ASTRONOMIC_LONGITUDE = 201,
    NOTIFY_ASTRONOMIC_SUNRISE = 259,
    NOTIFY_ASTRONOMIC_SUNSET = 260,
};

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

protected:
    CTime m_sunrise;
    CTime m_sunset;
    float m_latitude = 0.0f;
    float m_longitude = 0.0f;
    int32_t m_utc = 0;
};
