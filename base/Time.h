/*
 * Declares a time value kept as separate unsigned parts plus a sign, so one type serves clock
 * times, signed durations and trigger patterns. A default-built value is a positive zero. The
 * inline setters store what they are given, while the ordering operators turn both sides into one
 * number through CastToDouble. The "possible" tests look at a single part and tell whether it can
 * take a step without leaving its own range.
 */
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

// Boost stays out of this header, which nearly every file includes; Time.cpp
// checks that the declared regular-expression type is boost::regex.
namespace boost {
namespace posix_time {
// An incomplete type is enough because ptime is only passed by reference here; code that builds or
// reads one needs the Boost header itself.
class ptime;
}
// Boost's own headers give the default template arguments, and C++ allows a default to be given
// only once, so none stand here and the Regex alias has to spell out each argument.
template <class charT> class cpp_regex_traits;
template <class charT, class implementationT> struct regex_traits;
template <class charT, class traits> class basic_regex;
} // namespace boost

using THour = uint32_t;
using TMinute = uint32_t;

// A time of day or a signed duration: hours, minutes, seconds, milliseconds and
// a sign. Hour 24, minute 60 and second 60 double as "don't care" for triggers.
class CTime {
public:
    using Regex = boost::basic_regex<char, boost::regex_traits<char, boost::cpp_regex_traits<char>>>;

    static const char* const c_delimiters;
    static const Regex& c_HourMinuteSecondDontCare;

    CTime() = default;
    CTime(unsigned char hours, unsigned char minutes, unsigned char seconds);
    explicit CTime(double seconds);
    explicit CTime(const boost::posix_time::ptime& time);
    explicit CTime(const std::string& text);
    explicit CTime(const std::filesystem::path& path);

    THour GetHour() const { return m_hours; }
    TMinute GetMinute() const { return m_minutes; }
    TMinute GetSecond() const { return m_seconds; }
    unsigned short GetMiliseconds() const { return m_miliseconds; }
    // Rounds down: 678 milliseconds give 67.
    unsigned int GetHundreds() const { return m_miliseconds / 10u; }
    bool GetPositive() const { return m_positive; }
    // True from hour 12 on, which includes the "don't care" hour 24.
    bool IsPm() const { return m_hours > 11; }

    // Hour, minute and second are stored unchecked, which lets the "don't care" values 24 and 60
    // in; keeping other values in range is up to the caller.
    void SetHour(THour hours) { m_hours = hours; }
    void SetMinute(TMinute minutes) { m_minutes = minutes; }
    void SetSecond(TMinute seconds) { m_seconds = seconds; }
    void SetMiliseconds(unsigned short miliseconds);
    void SetHundreds(unsigned int hundreds);

    CTime& operator+=(const CTime& other);
    CTime operator+(const CTime& other) const;
    CTime& operator-=(const CTime& other);
    CTime operator-(const CTime& other) const;
    CTime operator*(const CTime& other) const;
    CTime& operator*=(double factor);
    CTime& operator/=(const CTime& other);

    bool operator==(const CTime& other) const;
    bool operator!=(const CTime& other) const { return !(*this == other); }
    bool operator<(const CTime& other) const { return CastToDouble() < other.CastToDouble(); }
    bool operator>(const CTime& other) const { return CastToDouble() > other.CastToDouble(); }
    bool operator<=(const CTime& other) const { return CastToDouble() <= other.CastToDouble(); }
    bool operator>=(const CTime& other) const { return CastToDouble() >= other.CastToDouble(); }
    // The constructor from double is explicit, so comparing with a plain number needs this
    // overload.
    bool operator<(const double& seconds) const;
    bool CompareX(const CTime& other) const;
    bool InSameSecond(const CTime& other) const;

    double CastToDouble() const;
    uint32_t CastToUnsigned() const;
    int64_t GetTotalMs() const;
    int64_t GetMilisecondsLapsed(const CTime& earlier) const;
    int64_t GetSecondsLapsed(const CTime& earlier) const;
    void ConvertFromMiliseconds(unsigned int miliseconds);
    void LoadEmbedded(const void* data);

    std::string GetString() const;
    // Writes HH:MM:SS[.hh] without sign; the buffer must hold 36 characters.
    // Returns the position of the terminating zero.
    char* GetString(char* buffer, bool hundreds) const;
    std::string GetLabel24(bool hours, bool seconds, bool hundreds) const;
    std::string GetLabel12(bool hours, bool seconds, bool hundreds) const;
    std::string GetStringSmart() const;

    void Load(const std::string& text);
    void StringToTime(const std::string& text);
    void Parse(const char* text);
    void ParseS(const std::string& text);
    void ParseMS(const std::string& text);
    void ParseM(const std::string& text);
    void ParseH(const std::string& text);
    void ParseHMS(const std::string& text);

    TMinute IncrementMinutes();
    TMinute DecrementMinutes();
    // Looks at the minute alone, with no carry into the hour: 59 cannot go up, and the "don't
    // care" value 60 can only go down.
    bool IncrementMinutesPossible() const { return m_minutes < 59; }
    bool DecrementMinutesPossible() const { return m_minutes > 0; }
    TMinute IncrementSeconds();
    TMinute DecrementSeconds();
    bool IncrementSecondsPossible() const { return m_seconds < 59; }
    bool DecrementSecondsPossible() const { return m_seconds > 0; }
    unsigned short IncrementHundreds();
    unsigned short DecrementHundreds();
    // A hundredth is 10 milliseconds: one more takes 989 to 999, still within the second, while
    // 990 would reach 1000.
    bool IncrementHundredsPossible() const { return m_miliseconds < 990; }
    bool DecrementHundredsPossible() const { return m_miliseconds != 0; }

private:
    void Split(double seconds);
    int64_t GetSignedMs() const;
    void SetFromSignedMs(int64_t miliseconds);
    void SetFromMs(uint64_t miliseconds);
    bool ParseNumeric(const std::string& text);

    // Wider than the constructor's byte parameters, so SetHour can store more than 255 hours.
    THour m_hours = 0;
    TMinute m_minutes = 0;
    TMinute m_seconds = 0;
    unsigned short m_miliseconds = 0;
    // Kept apart because the other parts are unsigned; a negative quarter of an hour has hour 0,
    // which could not carry a sign.
    bool m_positive = true;
};

// Local time of a file's last modification, in whole seconds; false when the
// file or its time cannot be read.
bool FileLocalTime(const std::filesystem::path& path, boost::posix_time::ptime& local);
