#pragma once

#include "base/DateAndTime.h"

#include <cstdint>
#include <ctime>

// A reading of the local wall clock with millisecond resolution. Owned by one
// thread; it takes no locks. The calendar part of a reading is worked out
// once for every second and zone, so that reading the clock many times a
// second stays cheap.
class CClock : public CDateAndTime {
public:
    CClock() = default;
    ~CClock() override = default;

    // Keeps the previous reading when the local time cannot be worked out.
    void FetchLocalTime();
    void SetDate(const CDate& date) override;
    void SetTime(const CTime& time) override;

    // Milliseconds from an earlier reading to this one: 0 when `earlier` is in
    // fact later, at most 4294967295.
    uint32_t GetMilisecondsLapsed(const CClock& earlier) const;

    // The zone as tzset() describes it.
    struct SZone {
        const char* standard = nullptr;
        const char* summer = nullptr;
        long offset = 0;
        int has_summer = 0;
        bool operator==(const SZone& other) const;
    };

private:
    // Works out the date and the whole-second time of `second` in the
    // current zone; false, keeping nothing, when it cannot.
    bool FetchSecond(std::time_t second);

    // The second the calendar part below belongs to, and its zone.
    bool m_second_valid = false;
    std::time_t m_second = 0;
    SZone m_zone;
    CDate m_second_date;
    CTime m_second_time;
};
