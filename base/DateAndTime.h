#pragma once

#include "base/Date.h"
#include "base/Time.h"

#include <string>

// A date with a time of day; the value of date-and-time triggers and the base
// of the clock.
class CDateAndTime {
public:
    CDateAndTime() = default;
    CDateAndTime(const CDateAndTime&) = default;
    CDateAndTime& operator=(const CDateAndTime&) = default;
    virtual ~CDateAndTime() = default;

    virtual void SetDate(const CDate& date) { m_date = date; }
    virtual void SetTime(const CTime& time) { m_time = time; }
    CDate GetDate() const { return m_date; }
    CTime GetTime() const { return m_time; }

    std::string GetString() const;
    void Parse(const char* text);
    // The position just behind the first blank, or the terminating zero.
    static const char* FindFirstSpace(const char* text);
    bool CompareX(const CDateAndTime& other) const;

private:
    CDate m_date;
    CTime m_time;
};
