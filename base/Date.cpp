/*
 * Keeps calendar dates that may leave year, month or day open, and turns them into text, Boost
 * dates, day counts and weekdays. The weekday, the millisecond total and the difference all rest
 * on one integer calculation of days since 1970-01-01. Texts are split at hyphens or at fixed
 * positions, and a part that cannot be read falls back to its don't-care value. The weekday is
 * worked out on the first request and kept, so code that changes a part has to reset it to
 * unknown.
 */
#include "base/Date.h"

#include "base/Tvar.h"

#include <boost/date_time/c_local_time_adjustor.hpp>
#include <boost/date_time/gregorian/gregorian_types.hpp>
#include <boost/date_time/posix_time/conversion.hpp>
#include <boost/date_time/posix_time/posix_time_types.hpp>
#include <boost/regex.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <limits>

namespace {

// Rounds down where plain division rounds towards zero: -1 by 12 gives -1, not 0. Years and months
// before the start of a period need this.
int64_t FloorDiv(int64_t a, int64_t b) {
    return a / b - ((a % b != 0 && (a < 0) != (b < 0)) ? 1 : 0);
}

// Days since 1970-01-01 of a proleptic Gregorian date (month 1 to 12).
int64_t DaysFromCivil(int64_t year, int64_t month, int64_t day) {
    // The year is counted from March, so that a leap day comes last and shifts no later month.
    // January and February belong to the year before.
    year -= month <= 2 ? 1 : 0;
    const int64_t era = FloorDiv(year, 400);
    const int64_t year_of_era = year - era * 400;
    // Five months from March on have 153 days together; the rounding spreads the 30s and 31s.
    // April is month 1: (153 + 2) / 5 = 31 days before it.
    const int64_t day_of_year = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const int64_t day_of_era = year_of_era * 365 + year_of_era / 4 - year_of_era / 100 + day_of_year;
    // For 1970-01-01 the year is 1969, era 4, year of era 369 and day of year 306. That makes 4 *
    // 146097 + 135080 - 719468 = 0.
    return era * 146097 + day_of_era - 719468;
}

const boost::regex& YearMonthDayPattern() {
    // Checks the shape only: "XXXX-12-xx" matches, and so does a month of 99.
    static const boost::regex pattern("^([0-9]{4}|XXXX)-([0-9]{2}|XX)-([0-9]{2}|XX)$", boost::regex::icase);
    return pattern;
}

// Indexed by month number, with 0 for don't care and 13 for a name that was not recognised.
const char* const c_strings_month[] = {"Don't care", "January",  "February", "March",  "April",
                                       "May",        "June",     "July",     "August", "September",
                                       "October",    "November", "December", "Unknown"};

} // namespace

const char* const CDate::c_strings_day_of_week[7] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                     "Thursday", "Friday", "Saturday"};
const CTime::Regex& CDate::c_YearMonthDayDontCare = YearMonthDayPattern();

const char* FindFirstHyphen(const char* text) {
    const char* hyphen = std::strchr(text, '-');
    return hyphen != nullptr ? hyphen + 1 : text + std::strlen(text);
}

// Month and day are limited from above only, so 0 stays don't care; the year is taken as it is.
CDate::CDate(unsigned short year, unsigned char month, unsigned char day)
    : m_year(year), m_month(std::min<TMonth>(month, 12)), m_day(std::min<unsigned char>(day, 31)) {}

CDate::CDate(const boost::gregorian::date& date) {
    *this = date;
}

CDate::CDate(const std::filesystem::path& path) {
    boost::posix_time::ptime local;
    // When no time can be had for the file, the date stays at the default 2007-01-01.
    if (FileLocalTime(path, local)) {
        *this = local.date();
    }
}

CDate& CDate::operator=(const boost::gregorian::date& date) {
    // Not-a-date and the infinities have no year, month or day to copy, so they give the default
    // date.
    if (date.is_special()) {
        *this = CDate();
        return *this;
    }
    const boost::gregorian::date::ymd_type ymd = date.year_month_day();
    m_year = ymd.year;
    m_month = ymd.month;
    m_day = static_cast<unsigned char>(ymd.day);
    m_day_of_week = c_day_of_week_unknown;
    return *this;
}

void CDate::SetYear(TYear year) {
    // Any year below 2006 becomes 2006 and thereby don't care.
    m_year = std::clamp<TYear>(year, 2006, 2037);
    m_day_of_week = c_day_of_week_unknown;
}

void CDate::SetMonth(TMonth month) {
    m_month = month;
    m_day_of_week = c_day_of_week_unknown;
}

void CDate::SetDay(unsigned int day) {
    m_day = static_cast<unsigned char>(day);
    m_day_of_week = c_day_of_week_unknown;
}

bool CDate::operator==(const CDate& other) const {
    // The cached weekday is left out, so asking one of two equal dates for its weekday does not
    // make them differ.
    return m_year == other.m_year && m_month == other.m_month && m_day == other.m_day;
}

bool CDate::operator<=(const CDate& other) const {
    return m_year <= other.m_year && m_month <= other.m_month && m_day <= other.m_day;
}

// Only this date's open parts match anything: XXXX-12-25 accepts 2020-12-25, but 2020-12-25 does
// not accept XXXX-12-25. Call it on the pattern, with the actual date as argument.
bool CDate::CompareX(const CDate& other) const {
    return (m_year == 2006 || m_year == other.m_year) && (m_month == 0 || m_month == other.m_month) &&
           (m_day == 0 || m_day == other.m_day);
}

CDate::operator unsigned int() const {
    const unsigned int years = m_year > 2006 ? static_cast<unsigned int>(m_year - 2006) * 365u : 0u;
    return years + m_month * 30u + m_day;
}

CDate::operator boost::gregorian::date() const {
    // An open month or day has no Boost counterpart and gives not_a_date_time. The year 2006 is
    // passed on as a real year here.
    if (m_year < 1400 || m_year > 9999 || m_month < 1 || m_month > 12 || m_day < 1 || m_day > GetMonthDays()) {
        return boost::gregorian::date(boost::date_time::not_a_date_time);
    }
    try {
        return boost::gregorian::date(static_cast<unsigned short>(m_year), static_cast<unsigned short>(m_month), m_day);
    } catch (...) {
        return boost::gregorian::date(boost::date_time::not_a_date_time);
    }
}

bool CDate::GetValid() const {
    if (m_month == 0 || m_day == 0) {
        // With the month or day open there is no month length to check against, so only the
        // month's own range counts.
        return m_month <= 12;
    }
    // A month above 12 has 0 days, so every day fails here.
    return m_day <= GetMonthDays();
}

bool CDate::GetLeapYear() const {
    return m_year % 4 == 0 && (m_year % 100 != 0 || m_year % 400 == 0);
}

unsigned int CDate::GetMonthDays() const {
    switch (m_month) {
    case 2:
        return GetLeapYear() ? 29 : 28;
    case 4:
    case 6:
    case 9:
    case 11:
        return 30;
    case 1:
    case 3:
    case 5:
    case 7:
    case 8:
    case 10:
    case 12:
        return 31;
    default:
        return 0;
    }
}

TDayOfWeek CDate::GetDayOfWeek() {
    // The first call after a change does the calculation; later calls return the stored value,
    // which is why this method is not const.
    if (m_day_of_week == c_day_of_week_unknown) {
        CalculateDayOfWeek();
    }
    return static_cast<TDayOfWeek>(m_day_of_week);
}

// By arithmetic on the proleptic Gregorian calendar, which normalises
// out-of-range parts as the C library does (day 0 is the last day of the
// month before). Not through mktime: with TZ unset it reads the zone file
// and allocates on every call, and the engine asks once a second.
void CDate::CalculateDayOfWeek() {
    const int64_t weekday = (GetDayNumber() + 4) % 7; // 1970-01-01 was a Thursday
    // The remainder is negative for days well before 1970: day -5 gives -1, moved to 6, a
    // Saturday.
    m_day_of_week = static_cast<int32_t>(weekday < 0 ? weekday + 7 : weekday);
}

std::string CDate::DayOfWeekToString(TDayOfWeek day) {
    return day >= dwSunday && day <= dwSaturday ? c_strings_day_of_week[day] : "";
}

char* CDate::GetDayOfWeekString(char* buffer) {
    // The buffer needs room for ten characters, the longest name "Wednesday" and its zero. The
    // returned position lets the caller append more text.
    const char* name = c_strings_day_of_week[GetDayOfWeek()];
    const size_t length = std::strlen(name);
    std::memcpy(buffer, name, length + 1);
    return buffer + length;
}

std::string CDate::MonthToString(TMonth month) {
    return month <= 13 ? c_strings_month[month] : "";
}

TMonth CDate::StringToMonth(const std::string& text) {
    for (TMonth month = 0; month <= 12; ++month) {
        // "Don't care" is in the table too and reads as 0.
        if (tvar::EqualsIC(text, c_strings_month[month])) {
            return month;
        }
    }
    return 13;
}

std::string CDate::Save() const {
    char buffer[48];
    char* p = buffer;
    // Open parts are written as X, so 2006-12-25 becomes "XXXX-12-25", a form the pattern above
    // accepts.
    p += m_year == 2006 ? std::sprintf(p, "XXXX-") : std::sprintf(p, "%04u-", static_cast<unsigned>(m_year));
    p += m_month == 0 ? std::sprintf(p, "XX-") : std::sprintf(p, "%02u-", m_month);
    if (m_day == 0) {
        std::sprintf(p, "XX");
    } else {
        std::sprintf(p, "%02u", static_cast<unsigned>(m_day));
    }
    return buffer;
}

void CDate::Load(const std::string& text) {
    const char* year_part = text.c_str();
    const char* hyphen = std::strchr(year_part, '-');
    const char* month_part = hyphen != nullptr ? hyphen + 1 : year_part;
    hyphen = std::strchr(month_part, '-');
    const char* day_part = hyphen != nullptr ? hyphen + 1 : month_part;

    uint32_t n = 0;
    // Years up to 2005 count as open, later ones are limited to 2037.
    m_year = tvar::ReadUnsignedLimited(year_part, UINT32_MAX, n) && n > 2005
                 ? static_cast<TYear>(std::min<uint32_t>(n, 2037))
                 : 2006;
    m_month = tvar::ReadUnsignedLimited(month_part, UINT32_MAX, n) ? std::min<uint32_t>(n, 12) : 0;
    m_day =
        tvar::ReadUnsignedLimited(day_part, UINT32_MAX, n) ? static_cast<unsigned char>(std::min<uint32_t>(n, 31)) : 0;
    m_day_of_week = c_day_of_week_unknown;
}

// Less strict than Load: the year may go beyond 2037, the month is stored unlimited, and a day
// above 31 is left open instead of being cut to 31. Null reads as an empty text.
void CDate::Parse(const char* text) {
    if (text == nullptr) {
        text = "";
    }
    m_year = 2006;
    m_month = 0;
    m_day = 0;
    m_day_of_week = c_day_of_week_unknown;
    uint32_t n = 0;
    if (tvar::ReadUnsignedLimited(text, UINT32_MAX, n)) {
        m_year = static_cast<TYear>(std::min<uint32_t>(n, std::numeric_limits<TYear>::max()));
    }
    // Without a hyphen this points at the terminating zero, so month and day are read from an
    // empty text and not from the year again.
    const char* month_part = FindFirstHyphen(text);
    if (tvar::ReadUnsignedLimited(month_part, UINT32_MAX, n)) {
        m_month = n;
    }
    if (tvar::ReadUnsignedLimited(FindFirstHyphen(month_part), UINT32_MAX, n) && n < 32) {
        m_day = static_cast<unsigned char>(n);
    }
}

std::string CDate::GetMsbNotation() const {
    char buffer[40];
    // Open month and day appear as zeros, not X: the date 2006-00-00 gives "20060000".
    std::sprintf(buffer, "%04u%02u%02u", static_cast<unsigned>(m_year), m_month, static_cast<unsigned>(m_day));
    return buffer;
}

void CDate::SetMsbNotation(const std::string& text) {
    const auto part = [&text](size_t position, size_t length, uint32_t& value) {
        // The position is tested first because substr throws when it lies behind the end; a short
        // text just leaves its later parts open.
        return position < text.size() &&
               tvar::ReadUnsignedLimited(text.substr(position, length).c_str(), UINT32_MAX, value);
    };
    uint32_t n = 0;
    m_year = part(0, 4, n) ? static_cast<TYear>(n) : 2006;
    m_month = part(4, 2, n) ? std::min<uint32_t>(n, 12) : 0;
    m_day = part(6, 2, n) ? static_cast<unsigned char>(n) : 0;
    m_day_of_week = c_day_of_week_unknown;
}

// Days since 1970-01-01; parts out of range are carried as the C library does.
int64_t CDate::GetDayNumber() const {
    const int64_t month = static_cast<int64_t>(m_month) - 1;
    // Whole years are carried out of the month before the day is added. For 2020-00-00 the month
    // becomes December 2019, and day 0 steps back to 30 November 2019.
    const int64_t year = static_cast<int64_t>(m_year) + FloorDiv(month, 12);
    return DaysFromCivil(year, month - FloorDiv(month, 12) * 12 + 1, 1) + m_day - 1;
}

int64_t CDate::GetTotalMs() const {
    // Limited so that a time of day added to it, and differences, stay exact.
    constexpr int64_t limit = (int64_t{1} << 62) / 86400000;
    return std::clamp<int64_t>(GetDayNumber(), -limit, limit) * 86400000;
}

unsigned int CDate::GetDayDifference(const CDate& other) const {
    const int64_t a = GetDayNumber();
    const int64_t b = other.GetDayNumber();
    // The order of the two dates does not matter: 2006-12-31 and 2007-01-01 are 1 apart either
    // way.
    const uint64_t difference = a > b ? static_cast<uint64_t>(a - b) : static_cast<uint64_t>(b - a);
    return static_cast<unsigned int>(std::min<uint64_t>(difference, std::numeric_limits<unsigned int>::max()));
}
