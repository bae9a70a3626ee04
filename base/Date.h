/*
 * Declares a date whose parts can stand open, for matching as well as for calendar arithmetic.
 * Setters and readers store the parts and drop the cached weekday, which the next GetDayOfWeek
 * fills in again. Save and Load use hyphens and X marks, while the Msb pair uses plain digits
 * without separators.
 */
#pragma once

#include "base/Time.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace boost {
namespace gregorian {
// Declared only, so that this header need not include Boost's date headers itself.
class date;
}
} // namespace boost

using TYear = int32_t;
using TMonth = uint32_t;

// The values index c_strings_day_of_week and equal the remainder CalculateDayOfWeek stores, so
// Sunday has to stay 0.
enum TDayOfWeek : int32_t {
    dwSunday = 0,
    dwMonday = 1,
    dwTuesday = 2,
    dwWednesday = 3,
    dwThursday = 4,
    dwFriday = 5,
    dwSaturday = 6
};

// A calendar date whose year (2006), month (0) and day (0) may each be
// "don't care", with a cached day of the week.
class CDate {
public:
    static const char* const c_strings_day_of_week[7];
    static const CTime::Regex& c_YearMonthDayDontCare;

    CDate() = default;
    CDate(unsigned short year, unsigned char month, unsigned char day);
    explicit CDate(const boost::gregorian::date& date);
    explicit CDate(const std::filesystem::path& path);
    CDate& operator=(const boost::gregorian::date& date);

    TYear GetYear() const { return m_year; }
    TMonth GetMonth() const { return m_month; }
    unsigned char GetDay() const { return m_day; }
    void SetYear(TYear year);
    void SetMonth(TMonth month);
    void SetDay(unsigned int day);

    bool operator==(const CDate& other) const;
    bool operator!=(const CDate& other) const { return !(*this == other); }
    bool operator<=(const CDate& other) const;
    // Open parts of this date match anything; open parts of the other do not.
    bool CompareX(const CDate& other) const;
    operator unsigned int() const;
    operator boost::gregorian::date() const;

    bool GetValid() const;
    bool GetLeapYear() const;
    unsigned int GetMonthDays() const;

    TDayOfWeek GetDayOfWeek();
    void CalculateDayOfWeek();
    static std::string DayOfWeekToString(TDayOfWeek day);
    // Writes the weekday name; returns the position of the terminating zero.
    char* GetDayOfWeekString(char* buffer);
    static std::string MonthToString(TMonth month);
    static TMonth StringToMonth(const std::string& text);

    std::string Save() const;
    void Load(const std::string& text);
    void Parse(const char* text);
    std::string GetMsbNotation() const;
    void SetMsbNotation(const std::string& text);

    // Milliseconds from the start of 1970-01-01 to the start of this date, negative before it.
    int64_t GetTotalMs() const;
    unsigned int GetDayDifference(const CDate& other) const;

private:
    // Lies outside 0 to 6, so it cannot be mistaken for a weekday.
    static constexpr int32_t c_day_of_week_unknown = 255;

    int64_t GetDayNumber() const;

    // A new date is the complete date 2007-01-01, with no part open.
    TYear m_year = 2007;
    TMonth m_month = 1;
    unsigned char m_day = 1;
    int32_t m_day_of_week = c_day_of_week_unknown;
};

// The position just behind the first "-", or the terminating zero.
const char* FindFirstHyphen(const char* text);
