#pragma once

#include "app/MirrorTable.h"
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

    // The values the mirror keeps, in the order a code 0 asks for them; a
    // code no row names asks for all of them.
    static const CMirrorTable<CBaseAstronomicClock>& MirrorTable() {
        using B = CBaseAstronomicClock;
        using C = TCmdCommand;
        static constexpr SMirrorField<B> c_fields[] = {
            MirrorMember<&B::m_latitude>(ncLatitude, C::ccGetLatitude, C::ccSetLatitude),
            MirrorMember<&B::m_longitude>(ncLongitude, C::ccGetLongitude, C::ccSetLongitude),
            // Whole hours travel as a float.
            {{ncUtc, C::ccGetUtc, C::ccSetUtc, arFloat},
             [](const B& clock) { return CArg(static_cast<float>(clock.m_utc)); },
             [](B& clock, const CArg& value) {
                 int hours = 0;
                 return CutToHours(static_cast<float>(value), hours) && MirrorStoreChanged(clock.m_utc, hours);
             }},
            MirrorMember<&B::m_sunrise>(ncSunrise, C::ccGetSunrise),
            MirrorMember<&B::m_sunset>(ncSunset, C::ccGetSunset),
        };
        static constexpr CMirrorTable<B> c_table(c_fields, CMirrorTable<B>::TUnknownCode::AsksEverything);
        return c_table;
    }

protected:
    CTime m_sunrise;
    CTime m_sunset;
    float m_latitude = 0.0f;
    float m_longitude = 0.0f;
    int32_t m_utc = 0;
};
