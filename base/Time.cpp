/*
 * Keeps a time as hours, minutes, seconds, milliseconds and a separate sign, and converts it to
 * and from numbers, text, file times and device data. Hours of 24 and minutes or seconds of 60
 * double as don't-care marks, printed as XX by the clock-style output and honoured by CompareX.
 * Sums and differences go through a signed count of milliseconds, products and quotients through
 * seconds as a double; both end in SetFromMs, which splits the total into fields. StringToTime
 * tries the clock pattern, then the unit letters, then the plain numeric forms, whereas Load reads
 * the form that GetString stores. Text that a parser refuses leaves the time as it was.
 */
#include "base/Time.h"

#include "base/Tvar.h"

#include <boost/date_time/c_local_time_adjustor.hpp>
#include <boost/date_time/posix_time/conversion.hpp>
#include <boost/date_time/posix_time/posix_time_types.hpp>
#include <boost/regex.hpp>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <type_traits>

static_assert(std::is_same_v<CTime::Regex, boost::regex>, "the forward declaration in Time.h must name boost::regex");

namespace {

constexpr uint64_t c_ms_per_hour = 3600000;
constexpr uint64_t c_max_hours = std::numeric_limits<THour>::max();
// The last millisecond of the highest hour that THour holds. Arithmetic results are limited to it
// so that the cast to THour in SetFromMs keeps the whole value.
constexpr uint64_t c_max_ms = c_max_hours * c_ms_per_hour + c_ms_per_hour - 1;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsSpace(char c) {
    // The cast matters: std::isspace is undefined for a negative char, which a byte above 127 can
    // be.
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

// One "%d" of a scanned text: its value without sign, the sign, and where its
// digits are (the fraction rule reads the digits themselves).
struct CNumber {
    int64_t value = 0;
    bool negative = false;
    const char* digits = nullptr;
    size_t count = 0;
};

// Negative, so it cannot be mistaken for a count of conversions.
constexpr int c_scan_overflow = -1;

// A sscanf restricted to "%d" and literal characters, without its overflow:
// returns the number of conversions made, or c_scan_overflow when a number
// does not fit an int.
int Scan(const char* p, const char* format, CNumber* numbers) {
    int done = 0;
    for (; *format != '\0'; ++format) {
        if (format[0] == '%' && format[1] == 'd') {
            ++format;
            // As in sscanf, white space is skipped before a number but not before a literal
            // character.
            while (IsSpace(*p)) {
                ++p;
            }
            CNumber& number = numbers[done];
            number = CNumber();
            if (*p == '+' || *p == '-') {
                number.negative = *p == '-';
                ++p;
            }
            if (!IsDigit(*p)) {
                return done;
            }
            number.digits = p;
            for (; IsDigit(*p); ++p) {
                number.value = number.value * 10 + (*p - '0');
                // Tested after each digit, so the int64_t itself can never overflow however long
                // the number is.
                if (number.value > std::numeric_limits<int>::max()) {
                    return c_scan_overflow;
                }
            }
            number.count = static_cast<size_t>(p - number.digits);
            ++done;
        } else if (*p == *format) {
            // At the end of the text *p is the terminator, which matches no format character, so
            // the scan cannot run past it.
            ++p;
        } else {
            return done;
        }
    }
    return done;
}

// Milliseconds of the digits after a decimal point: ".5" 500, ".25" 250,
// ".05" 50, ".125" 125; digits beyond the third are dropped.
unsigned FractionMs(const CNumber& number) {
    unsigned ms = 0;
    for (size_t i = 0; i < 3; ++i) {
        // Missing digits count as 0, so a lone 5 goes 5, 50, 500.
        ms = ms * 10 + (i < number.count ? static_cast<unsigned>(number.digits[i] - '0') : 0u);
    }
    return ms;
}

// Reads the digits of [begin, end) into value; an empty range is 0. False when
// any other character appears. Sets `any` when a digit was seen.
bool ReadSpan(const char* begin, const char* end, uint64_t& value, bool& any) {
    value = 0;
    for (const char* p = begin; p != end; ++p) {
        if (!IsDigit(*p)) {
            return false;
        }
        // Capped at 1000000000, which keeps the 64-bit value from overflowing here and when the
        // callers turn it into milliseconds.
        value = std::min<uint64_t>(value * 10 + static_cast<uint64_t>(*p - '0'), 1000000000ull);
        any = true;
    }
    return true;
}

const boost::regex& HourMinuteSecondPattern() {
    // Built on first use, so it is ready even when a time is parsed while other static objects are
    // still being set up. Hour 24 and minute or second 60 are accepted as digits too and end up as
    // the don't-care marks.
    static const boost::regex pattern(std::string("^\\s*([01]?[0-9]|2[0-4]|XX)[") + CTime::c_delimiters +
                                          "]([0-5][0-9]|60|XX)[" + CTime::c_delimiters + "]([0-5][0-9]|60|XX)\\s*$",
                                      boost::regex::ECMAScript | boost::regex::icase);
    return pattern;
}

const boost::regex& DontCarePiece() {
    static const boost::regex pattern("XX", boost::regex::icase);
    return pattern;
}

// The unit-letter forms, tried in this order on the whole text.
enum TUnitForm { ufSeconds, ufMinutes, ufHours, ufHoursMinutes, ufMinutesSeconds, ufHoursMinutesSeconds, ufCount };

const boost::regex& UnitPattern(int form) {
    static const boost::regex patterns[ufCount] = {
        boost::regex("[0-9]*s"),         boost::regex("[0-9]*m"),         boost::regex("[0-9]*h"),
        boost::regex("[0-9]*h[0-9]*m?"), boost::regex("[0-9]*m[0-9]*s?"), boost::regex("[0-9]*h[0-9]*m?[0-9]*s")};
    return patterns[form];
}

// A part of the stored form: at least two digits, as "%02u" writes them,
// or the don't-care mark; printf's parsing of the format cost more than the
// rest of a cue's save.
char* StoredPart(char* p, unsigned value, bool any, char separator) {
    if (any) {
        *p++ = 'X';
        *p++ = 'X';
    } else {
        if (value < 10u) {
            *p++ = '0';
        }
        // An unsigned of 32 bits has at most 10 digits, so the limit of 12 is enough, provided the
        // caller's buffer has that much room left. No terminator is written.
        p = std::to_chars(p, p + 12, value).ptr;
    }
    if (separator != '\0') {
        *p++ = separator;
    }
    return p;
}

} // namespace

const char* const CTime::c_delimiters = "\\s\\.\\-\\/:";
const CTime::Regex& CTime::c_HourMinuteSecondDontCare = HourMinuteSecondPattern();

// The values are taken unchecked, so 24 and 60 set the don't-care marks.
CTime::CTime(unsigned char hours, unsigned char minutes, unsigned char seconds)
    : m_hours(hours), m_minutes(minutes), m_seconds(seconds) {}

CTime::CTime(double seconds) {
    Split(seconds);
}

CTime::CTime(const boost::posix_time::ptime& time) {
    // Not-a-date-time and the infinities have no time of day to read.
    if (time.is_special()) {
        return;
    }
    const boost::posix_time::time_duration day = time.time_of_day();
    m_hours = static_cast<THour>(day.hours());
    m_minutes = static_cast<TMinute>(day.minutes());
    m_seconds = static_cast<TMinute>(day.seconds());
    // Taken from the total microseconds because the unit of fractional_seconds depends on how the
    // library is configured.
    m_miliseconds = static_cast<unsigned short>((day.total_microseconds() / 1000) % 1000);
}

CTime::CTime(const std::string& text) {
    StringToTime(text);
}

CTime::CTime(const std::filesystem::path& path) {
    boost::posix_time::ptime local;
    // When the file's time cannot be read, the object keeps its default value.
    if (FileLocalTime(path, local)) {
        *this = CTime(local);
    }
}

void CTime::SetMiliseconds(unsigned short miliseconds) {
    if (miliseconds < 1000) {
        m_miliseconds = miliseconds;
    }
}

void CTime::SetHundreds(unsigned int hundreds) {
    // Above 99 the milliseconds would leave their range (and wrap at 6554).
    if (hundreds < 100) {
        m_miliseconds = static_cast<unsigned short>(hundreds * 10);
    }
}

// The split behind every arithmetic operation: sign, then whole hours, minutes
// and seconds, then the fraction rounded to the nearest millisecond.
void CTime::Split(double seconds) {
    if (std::isnan(seconds)) {
        *this = CTime();
        return;
    }
    m_positive = seconds >= 0;
    const double magnitude = std::fabs(seconds);
    // Written as a negated "less than" and placed before the casts: infinity and values too large
    // for the fields end here as the largest time, with their sign kept.
    if (!(magnitude < static_cast<double>(c_max_ms / 1000))) {
        SetFromMs(c_max_ms);
        return;
    }
    const double whole = std::floor(magnitude);
    // Seconds and rounded fraction are joined before the split, so a fraction that rounds up to
    // 1000 carries: 1.9996 gives 1000 + 1000 = 2000 ms, which is 2 s.
    const uint64_t ms = static_cast<uint64_t>(whole) * 1000 + static_cast<uint64_t>((magnitude - whole) * 1000 + 0.5);
    SetFromMs(std::min(ms, c_max_ms));
}

int64_t CTime::GetSignedMs() const {
    const int64_t total = GetTotalMs();
    return m_positive ? total : -total;
}

// Zero counts as positive, so a difference of nothing equals a plain zero time.
void CTime::SetFromSignedMs(int64_t miliseconds) {
    m_positive = miliseconds >= 0;
    // Negated as unsigned, because the lowest int64_t has no positive counterpart.
    const uint64_t magnitude = m_positive ? static_cast<uint64_t>(miliseconds) : 0 - static_cast<uint64_t>(miliseconds);
    SetFromMs(std::min(magnitude, c_max_ms));
}

// Expects at most c_max_ms and leaves the sign to the caller. 5025250 ms gives 1 h, then 23 min,
// 45 s and 250 ms. Minutes and seconds come out below 60, so a computed value never holds their
// don't-care marks.
void CTime::SetFromMs(uint64_t miliseconds) {
    m_hours = static_cast<THour>(miliseconds / c_ms_per_hour);
    miliseconds %= c_ms_per_hour;
    m_minutes = static_cast<TMinute>(miliseconds / 60000);
    miliseconds %= 60000;
    m_seconds = static_cast<TMinute>(miliseconds / 1000);
    m_miliseconds = static_cast<unsigned short>(miliseconds % 1000);
}

CTime& CTime::operator+=(const CTime& other) {
    // Works on whole milliseconds, so no rounding creeps in, and the sign follows the result: 10 s
    // plus -15 s is -5 s.
    SetFromSignedMs(GetSignedMs() + other.GetSignedMs());
    return *this;
}

CTime CTime::operator+(const CTime& other) const {
    CTime result = *this;
    result += other;
    return result;
}

CTime& CTime::operator-=(const CTime& other) {
    SetFromSignedMs(GetSignedMs() - other.GetSignedMs());
    return *this;
}

CTime CTime::operator-(const CTime& other) const {
    CTime result = *this;
    result -= other;
    return result;
}

CTime CTime::operator*(const CTime& other) const {
    // The other time serves as a plain factor in seconds: 90 s times 2 s is 180 s.
    return CTime(CastToDouble() * other.CastToDouble());
}

CTime& CTime::operator*=(double factor) {
    Split(CastToDouble() * factor);
    return *this;
}

CTime& CTime::operator/=(const CTime& other) {
    // The quotient is read as seconds: 90 s by 60 s gives 1.5 s. A zero divisor yields infinity,
    // which Split turns into the largest time, and zero by zero is not a number and gives a zero
    // time.
    Split(CastToDouble() / other.CastToDouble());
    return *this;
}

// Field by field, sign included; a don't-care mark equals only the same mark here.
bool CTime::operator==(const CTime& other) const {
    return m_hours == other.m_hours && m_minutes == other.m_minutes && m_seconds == other.m_seconds &&
           m_miliseconds == other.m_miliseconds && m_positive == other.m_positive;
}

bool CTime::operator<(const double& seconds) const {
    // The number goes through CTime first, so both sides are rounded to milliseconds: 1.5 is not
    // less than 1.5000004.
    return CastToDouble() < CTime(seconds).CastToDouble();
}

// Only the marks of this object match everything, so the call is not symmetric: XX:30:00 accepts
// 07:30:00, but not the other way round. Milliseconds and sign are ignored.
bool CTime::CompareX(const CTime& other) const {
    return (m_hours == 24 || m_hours == other.m_hours) && (m_minutes == 60 || m_minutes == other.m_minutes) &&
           (m_seconds == 60 || m_seconds == other.m_seconds);
}

bool CTime::InSameSecond(const CTime& other) const {
    return m_hours == other.m_hours && m_minutes == other.m_minutes && m_seconds == other.m_seconds;
}

// Summed in 64 bits: a 32-bit sum overflows from about 596523 hours on.
double CTime::CastToDouble() const {
    const int64_t whole = static_cast<int64_t>(m_hours) * 3600 + static_cast<int64_t>(m_minutes) * 60 + m_seconds;
    const double value = static_cast<double>(whole) + m_miliseconds / 1000.0;
    return m_positive ? value : -value;
}

uint32_t CTime::CastToUnsigned() const {
    // Whole seconds only; the sign and the milliseconds are dropped.
    return static_cast<uint32_t>(static_cast<uint64_t>(m_hours) * 3600 + static_cast<uint64_t>(m_minutes) * 60 +
                                 m_seconds);
}

// Without the sign, which GetSignedMs adds. Don't-care marks count as the plain numbers 24 and 60.
int64_t CTime::GetTotalMs() const {
    return static_cast<int64_t>(m_hours) * 3600000 + static_cast<int64_t>(m_minutes) * 60000 +
           static_cast<int64_t>(m_seconds) * 1000 + m_miliseconds;
}

int64_t CTime::GetMilisecondsLapsed(const CTime& earlier) const {
    return GetSignedMs() - earlier.GetSignedMs();
}

int64_t CTime::GetSecondsLapsed(const CTime& earlier) const {
    // The division cuts towards zero, so both 1999 and -1999 ms count as one second in size, and
    // less than a second in either direction is 0.
    return GetMilisecondsLapsed(earlier) / 1000;
}

// Keeps hundredths only, as the devices store them.
void CTime::ConvertFromMiliseconds(unsigned int miliseconds) {
    m_hours = miliseconds / 3600000;
    // Hundredths within the hour: 3661239 ms gives hour 1 and 366123 % 360000 = 6123, hence 1 min,
    // 1 s and 23 hundredths, stored as 230 ms.
    unsigned int hundreds = (miliseconds / 10) % 360000;
    m_minutes = hundreds / 6000;
    hundreds %= 6000;
    m_seconds = hundreds / 100;
    m_miliseconds = static_cast<unsigned short>((hundreds % 100) * 10);
}

void CTime::LoadEmbedded(const void* data) {
    if (data == nullptr) {
        return;
    }
    const auto* bytes = static_cast<const unsigned char*>(data);
    // Four bytes, lowest first, put together one by one, so neither the alignment of the data nor
    // the byte order of the machine matters. E8 03 00 00 is 1000 ms.
    ConvertFromMiliseconds(static_cast<uint32_t>(bytes[0]) | (static_cast<uint32_t>(bytes[1]) << 8) |
                           (static_cast<uint32_t>(bytes[2]) << 16) | (static_cast<uint32_t>(bytes[3]) << 24));
}

std::string CTime::GetString() const {
    // Ample: a sign and four parts of at most ten digits, three of them with a separator, take 44
    // characters.
    char buffer[64];
    char* p = buffer;
    if (!m_positive) {
        *p++ = '-';
    }
    p = StoredPart(p, m_hours, m_hours == 24, '-');
    p = StoredPart(p, m_minutes, m_minutes == 60, '-');
    p = StoredPart(p, m_seconds, m_seconds == 60, '-');
    p = StoredPart(p, GetHundreds(), false, '\0');
    return std::string(buffer, p);
}

// Returns the position of the terminator, so the caller can append there. The buffer is the
// caller's: "01:02:03.04" needs 12 bytes, and hours of three or more digits need more. The sign is
// not written.
char* CTime::GetString(char* buffer, bool hundreds) const {
    char* p = buffer;
    p += m_hours == 24 ? std::sprintf(p, "XX:") : std::sprintf(p, "%02u:", m_hours);
    p += m_minutes == 60 ? std::sprintf(p, "XX:") : std::sprintf(p, "%02u:", m_minutes);
    p += m_seconds == 60 ? std::sprintf(p, "XX") : std::sprintf(p, "%02u", m_seconds);
    if (hundreds) {
        p += std::sprintf(p, ".%02u", GetHundreds());
    }
    return p;
}

std::string CTime::GetLabel24(bool hours, bool seconds, bool hundreds) const {
    char buffer[64];
    char* p = buffer;
    if (!m_positive) {
        *p++ = '-';
    }
    if (hours) {
        p += m_hours == 24 ? std::sprintf(p, "XX:") : std::sprintf(p, "%02u:", m_hours);
    }
    p += m_minutes == 60 ? std::sprintf(p, "XX") : std::sprintf(p, "%02u", m_minutes);
    if (seconds) {
        p += m_seconds == 60 ? std::sprintf(p, ":XX") : std::sprintf(p, ":%02u", m_seconds);
        // Hundredths appear only behind seconds; asking for them without seconds has no effect.
        if (hundreds) {
            p += std::sprintf(p, ".%02u", GetHundreds());
        }
    }
    return buffer;
}

std::string CTime::GetLabel12(bool hours, bool seconds, bool hundreds) const {
    char buffer[64];
    char* p = buffer;
    if (!m_positive) {
        *p++ = '-';
    }
    if (hours) {
        // Hours 0 and 12 both show as 12, and 13 shows as 1. Hour 24 would also give 12, but the
        // next line prints its mark instead.
        const unsigned twelve = m_hours % 12 == 0 ? 12u : m_hours % 12;
        p += m_hours == 24 ? std::sprintf(p, "XX:") : std::sprintf(p, "%2u:", twelve);
    }
    p += m_minutes == 60 ? std::sprintf(p, "XX") : std::sprintf(p, "%02u", m_minutes);
    if (seconds) {
        p += m_seconds == 60 ? std::sprintf(p, ":XX") : std::sprintf(p, ":%02u", m_seconds);
        if (hundreds) {
            p += std::sprintf(p, ".%02u", GetHundreds());
        }
    }
    std::sprintf(p, " %s", IsPm() ? "PM" : "AM");
    return buffer;
}

// Shows the largest unit and at most the one below it: 1 h 30 min 20 s is "1h30m", and 1 h 0 min
// 20 s is just "1h". Fractions appear only below one minute, as in "1.25s". The sign is not shown.
std::string CTime::GetStringSmart() const {
    char buffer[64];
    if (m_hours != 0) {
        int n = std::sprintf(buffer, "%uh", m_hours);
        if (m_minutes != 0) {
            std::sprintf(buffer + n, "%um", m_minutes);
        }
    } else if (m_minutes != 0) {
        int n = std::sprintf(buffer, "%um", m_minutes);
        if (m_seconds != 0) {
            std::sprintf(buffer + n, "%us", m_seconds);
        }
    } else if (m_seconds != 0) {
        if (m_miliseconds != 0) {
            std::sprintf(buffer, "%.2fs", m_seconds + m_miliseconds / 1000.0);
        } else {
            std::sprintf(buffer, "%us", m_seconds);
        }
    } else if (m_miliseconds != 0) {
        std::sprintf(buffer, "%.2fs", m_miliseconds / 1000.0);
    } else {
        std::sprintf(buffer, "0s");
    }
    return buffer;
}

void CTime::Load(const std::string& text) {
    const char* start = text.c_str();
    const bool negative = *start == '-';
    const char* body = negative ? start + 1 : start;
    // Searched from behind the sign, so that a leading minus is not taken for a separator.
    const char* first = std::strpbrk(body, "-:");
    // Without a separator the text is not a stored time, and nothing, not even the sign, has been
    // changed yet.
    if (first == nullptr) {
        return;
    }
    m_positive = !negative;
    // A part that cannot be read as a number, such as XX, becomes the don't-care mark of its
    // field.
    if (!tvar::ReadUnsignedLimited(body, UINT32_MAX, m_hours)) {
        m_hours = 24;
    }
    if (!tvar::ReadUnsignedLimited(first + 1, UINT32_MAX, m_minutes)) {
        m_minutes = 60;
    }
    const char* second = std::strpbrk(first + 1, "-:");
    // A shorter text is accepted; the fields it does not mention keep their values.
    if (second == nullptr) {
        return;
    }
    if (!tvar::ReadUnsignedLimited(second + 1, UINT32_MAX, m_seconds)) {
        m_seconds = 60;
    }
    // A point is also allowed here, as GetString with a buffer writes one before the hundredths.
    const char* third = std::strpbrk(second + 1, "-:.");
    if (third == nullptr) {
        return;
    }
    uint32_t hundreds = 0;
    tvar::ReadUnsignedLimited(third + 1, UINT32_MAX, hundreds);
    // Limited to 99 so that the milliseconds stay below 1000.
    m_miliseconds = static_cast<unsigned short>(std::min<uint32_t>(hundreds, 99) * 10);
}

void CTime::StringToTime(const std::string& text) {
    boost::smatch parts;
    // Comes first because only this form knows the marks: "12:30:60" keeps 60 as don't care, while
    // "0:90:00" fails the pattern and is carried to 01:30:00 by ParseNumeric.
    if (boost::regex_match(text, parts, HourMinuteSecondPattern())) {
        const auto piece = [&parts](int index, uint32_t dont_care) {
            const std::string value = parts[index].str();
            // Starts as the mark of its field, and XX simply leaves it so.
            uint32_t n = dont_care;
            if (!boost::regex_search(value, DontCarePiece())) {
                tvar::ReadUnsignedLimited(value.c_str(), UINT32_MAX, n);
            }
            return n;
        };
        m_hours = piece(1, 24);
        m_minutes = piece(2, 60);
        m_seconds = piece(3, 60);
        return;
    }

    // The first form that fits decides, even if its parser then refuses the text. "5m" also fits
    // the minutes-and-seconds form, but ParseMS wants two numbers and would leave the time
    // unchanged, so the shorter forms must come first.
    for (int form = 0; form < ufCount; ++form) {
        if (!boost::regex_match(text, UnitPattern(form))) {
            continue;
        }
        switch (form) {
        case ufSeconds:
            ParseS(text);
            break;
        case ufMinutes:
            ParseM(text);
            break;
        case ufHours:
        case ufHoursMinutes:
            ParseH(text);
            break;
        case ufMinutesSeconds:
            ParseMS(text);
            break;
        default:
            ParseHMS(text);
            break;
        }
        return;
    }

    ParseNumeric(text);
}

// The typed numeric forms. A minus sign is taken only on the first number and
// makes the whole time negative; hundredths of 100 and more are refused. The
// parts are carried into range, so "90" is 00:01:30 and never a don't-care 60.
bool CTime::ParseNumeric(const std::string& text) {
    std::string copy = text;
    // A decimal comma is read as a point.
    for (char& c : copy) {
        if (c == ',') {
            c = '.';
        }
    }
    // The scanned numbers point into this copy, so it has to outlive the loop below.
    const char* s = copy.c_str();

    enum TPart { pHours, pMinutes, pSeconds, pHundreds, pFraction, pNone };
    static const struct {
        const char* format;
        // Order matters because Scan ignores text left over: with "%d" first, "5.5" would be read
        // as 5 s. After a single number the digits are a decimal fraction, so "1.5" is 1.5 s;
        // after minutes they are hundredths, so "1:30.5" is 1 min 30.05 s.
        TPart parts[4];
    } forms[] = {{"%d-%d-%d-%d", {pHours, pMinutes, pSeconds, pHundreds}},
                 {"%d:%d:%d.%d", {pHours, pMinutes, pSeconds, pHundreds}},
                 {"%d:%d:%d", {pHours, pMinutes, pSeconds, pNone}},
                 {"%d:%d.%d", {pMinutes, pSeconds, pHundreds, pNone}},
                 {"%d.%d", {pSeconds, pFraction, pNone, pNone}},
                 {"%d:%d", {pHours, pMinutes, pNone, pNone}},
                 {"%d", {pSeconds, pNone, pNone, pNone}},
                 {".%d", {pFraction, pNone, pNone, pNone}}};

    for (const auto& form : forms) {
        // The number of conversions this form needs; a partial match moves on to the next form.
        int wanted = 0;
        while (wanted < 4 && form.parts[wanted] != pNone) {
            ++wanted;
        }
        CNumber numbers[4];
        const int done = Scan(s, form.format, numbers);
        // A number too large for one form is too large for the others, so the text is refused
        // outright.
        if (done == c_scan_overflow) {
            return false;
        }
        if (done != wanted) {
            continue;
        }

        uint64_t hours = 0, minutes = 0, seconds = 0, ms = 0;
        for (int i = 0; i < wanted; ++i) {
            const CNumber& n = numbers[i];
            // A bare fraction has no place for a sign, so ".-5" is refused.
            const bool first = i == 0 && form.parts[0] != pFraction;
            if (n.negative && !first) {
                return false;
            }
            const uint64_t value = static_cast<uint64_t>(n.value);
            switch (form.parts[i]) {
            case pHours:
                hours = value;
                break;
            case pMinutes:
                minutes = value;
                break;
            case pSeconds:
                seconds = value;
                break;
            case pHundreds:
                if (value > 99) {
                    return false;
                }
                ms = value * 10;
                break;
            case pFraction:
                ms = FractionMs(n);
                break;
            case pNone:
                break;
            }
        }
        // Nothing has been stored up to here, so each refusal above leaves the time untouched. The
        // parts are summed before the split, which is what carries 90 seconds into 1 min 30 s.
        const uint64_t total = ((hours * 60 + minutes) * 60 + seconds) * 1000 + ms;
        SetFromMs(total);
        if (numbers[0].negative && form.parts[0] != pFraction) {
            // "-1:30" makes the whole 1 h 30 min negative, whereas "-0" stays positive and so
            // equals a plain zero.
            m_positive = total == 0;
        }
        return true;
    }
    return false;
}

void CTime::Parse(const char* text) {
    if (text != nullptr) {
        StringToTime(text);
    }
}

// Total seconds, read as a decimal number (a leading zero does not make it octal).
void CTime::ParseS(const std::string& text) {
    CNumber n;
    // Scan stops at the letter, so "90s" yields 90 and is stored as 1 min 30 s. A number beyond
    // int gives c_scan_overflow and is refused like any other mismatch.
    if (Scan(text.c_str(), "%d", &n) != 1 || n.negative) {
        return;
    }
    SetFromMs(static_cast<uint64_t>(n.value) * 1000);
}

void CTime::ParseMS(const std::string& text) {
    CNumber n[2];
    // The closing s is optional: "2m5s" and "2m5" both give 125 s.
    if (Scan(text.c_str(), "%dm%d", n) != 2 || n[0].negative || n[1].negative) {
        return;
    }
    SetFromMs((static_cast<uint64_t>(n[0].value) * 60 + static_cast<uint64_t>(n[1].value)) * 1000);
}

void CTime::ParseM(const std::string& text) {
    // At most three characters, the letter included: "90m" is stored as 1 h 30 min, "120m" is
    // refused.
    if (text.empty() || text.size() > 3) {
        return;
    }
    const char* begin = text.c_str();
    const char* end = begin + text.size();
    if (end[-1] == 'm') {
        --end;
    }
    uint64_t minutes = 0;
    bool any = false;
    if (!ReadSpan(begin, end, minutes, any) || !any) {
        return;
    }
    SetFromMs(minutes * 60000);
}

namespace {

// Hours, minutes and seconds of a unit-letter text such as '1h30m' or '2m5s':
// each number ends at its letter, and a missing letter gives 0. False when a
// number holds another character or when there is no digit at all.
bool ReadUnits(const std::string& text, bool with_seconds, uint64_t& total_seconds) {
    const char* p = text.c_str();
    const char* end = p + text.size();
    const char letters[] = {'h', 'm', 's'};
    const uint64_t factors[] = {3600, 60, 1};
    total_seconds = 0;
    // Shared by all the numbers: the pattern also lets a bare "h" through, and this flag is what
    // turns it down.
    bool any = false;
    for (int i = 0; i < (with_seconds ? 3 : 2); ++i) {
        const char* letter = std::find(p, end, letters[i]);
        if (letter == end) {
            // The position stays where it is, so the number is left for the next letter: in "1h5s"
            // the 5 is passed over for m and read for s, giving 3605.
            continue;
        }
        uint64_t value = 0;
        if (!ReadSpan(p, letter, value, any)) {
            return false;
        }
        total_seconds += value * factors[i];
        p = letter + 1;
    }
    return any;
}

} // namespace

void CTime::ParseH(const std::string& text) {
    uint64_t seconds = 0;
    // Six characters hold the longest two-digit form, "12h30m", which is 45000 s.
    if (text.empty() || text.size() > 6 || !ReadUnits(text, false, seconds)) {
        return;
    }
    SetFromMs(seconds * 1000);
}

void CTime::ParseHMS(const std::string& text) {
    uint64_t seconds = 0;
    // Nine characters hold "12h30m15s".
    if (text.empty() || text.size() > 9 || !ReadUnits(text, true, seconds)) {
        return;
    }
    SetFromMs(seconds * 1000);
}

TMinute CTime::IncrementMinutes() {
    // Stops at 59 without carrying into the hours, and a don't-care 60 stays as it is.
    if (m_minutes <= 58) {
        ++m_minutes;
    }
    return m_minutes;
}

TMinute CTime::DecrementMinutes() {
    // Stops at 0 without borrowing; a don't-care 60 becomes an ordinary 59.
    if (m_minutes > 0) {
        --m_minutes;
    }
    return m_minutes;
}

TMinute CTime::IncrementSeconds() {
    // Same limits as the minutes: no carry, and 60 is left alone.
    if (m_seconds <= 58) {
        ++m_seconds;
    }
    return m_seconds;
}

TMinute CTime::DecrementSeconds() {
    if (m_seconds > 0) {
        --m_seconds;
    }
    return m_seconds;
}

unsigned short CTime::IncrementHundreds() {
    // One step is 10 ms, and the limit keeps the result below 1000. The value returned is in
    // milliseconds, not hundredths.
    if (m_miliseconds < 990) {
        m_miliseconds = static_cast<unsigned short>(m_miliseconds + 10);
    }
    return m_miliseconds;
}

unsigned short CTime::DecrementHundreds() {
    if (m_miliseconds == 0) {
        return 0;
    }
    // A remainder of 10 ms or less goes to 0, since subtracting from an unsigned value below 10
    // would wrap.
    m_miliseconds = m_miliseconds > 10 ? static_cast<unsigned short>(m_miliseconds - 10) : 0;
    return m_miliseconds;
}

// `local` is meaningful only when the result is true, as it may already have been overwritten when
// the last check fails.
bool FileLocalTime(const std::filesystem::path& path, boost::posix_time::ptime& local) {
    try {
        std::error_code error;
        // With an error code, a missing file is reported here without an exception.
        const auto written = std::filesystem::last_write_time(path, error);
        if (error) {
            return false;
        }
        // The epoch of the file clock is up to the implementation, so the time is moved to the
        // system clock before it is counted as time_t.
        const auto system = std::chrono::file_clock::to_sys(written);
        const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(system.time_since_epoch()).count();
        const auto utc = boost::posix_time::from_time_t(static_cast<std::time_t>(seconds));
        // Uses the time zone and daylight saving rules of the C library. The value has whole
        // seconds only, so a CTime made from it has 0 ms.
        local = boost::date_time::c_local_adjustor<boost::posix_time::ptime>::utc_to_local(utc);
        return !local.is_special();
    } catch (...) {
        return false;
    }
}
