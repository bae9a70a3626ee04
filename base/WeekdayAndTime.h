#pragma once

#include "base/Date.h"
#include "base/Time.h"

#include <cstdint>
#include <string>

class CDateAndTime;

// A set of weekdays (bit 0 Sunday to bit 6 Saturday) and a time of day: the
// value of weekly clock triggers.
class CWeekdayAndTime {
public:
    static constexpr uint8_t c_everyday = 127;
    static constexpr uint8_t c_weekdays = 62;
    static constexpr uint8_t c_weekend = 65;

    CWeekdayAndTime() = default;
    CWeekdayAndTime(const CWeekdayAndTime&) = default;
    explicit CWeekdayAndTime(const CDateAndTime& moment);
    CWeekdayAndTime& operator=(const CWeekdayAndTime&) = default;

    CTime GetTime() const { return m_time; }
    virtual void SetTime(const CTime& time) { m_time = time; }
    uint8_t GetDayMask() const { return m_day_mask; }
    void SetDay(TDayOfWeek day);
    void EnableDay(TDayOfWeek day, bool enable);
    bool GetDay(TDayOfWeek day) const;

    bool CompareX(const CWeekdayAndTime& other) const;

    // The writers below end the text with a zero and return its position; a
    // buffer of 56 characters holds any of them.
    char* GetLabel(char* buffer) const;
    std::string GetString() const;
    char* GetLabelTechnical(char* buffer) const;
    std::string GetStringTechnical() const;
    void ParseTechnical(const char* text);
    char* AddDays(char* buffer) const;
    char* AddTime(char* buffer) const;

private:
    CTime m_time;
    uint8_t m_day_mask = 0;
};
