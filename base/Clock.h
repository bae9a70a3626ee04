#pragma once

#include "base/DateAndTime.h"

#include <cstdint>

// A reading of the local wall clock with millisecond resolution. Owned by one
// thread; it takes no locks.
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
};
