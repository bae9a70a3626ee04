/*
 * Converts timecodes to and from clock times and text, and does arithmetic on them. Sums and
 * differences go through a total frame count at the left operand's rate and are then split back
 * into parts within one day. Text is checked as a whole by Parse before Load cuts it up, while
 * Load alone is lenient and fills unreadable parts with "don't care" values. The step methods
 * change one part and stop at the end of its range without a carry.
 */
#include "base/Timecode.h"

#include "base/Tvar.h"

#include <boost/regex.hpp>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>

namespace {

// "%u" into a byte, stopping at 255 instead of wrapping.
bool ReadByte(const char* p, unsigned char& value) {
    uint32_t n = 0;
    // On failure the value stays untouched, so the caller picks the replacement.
    if (!tvar::ReadUnsignedLimited(p, 255, n)) {
        return false;
    }
    value = static_cast<unsigned char>(n);
    return true;
}

const boost::regex& TimecodePattern() {
    // Compiled on the first call and then shared; a local static is initialised once even when
    // several threads arrive together.
    static const boost::regex pattern(CTimecode::c_regex_pattern, boost::regex::perl);
    return pattern;
}

} // namespace

// Each entry is frame * 100 / 24 rounded to the nearest hundredth: frame 3 gives 12.5 and so 13.
const unsigned char CTimecode::i_24fps[24] = {0,  4,  8,  13, 17, 21, 25, 29, 33, 38, 42, 46,
                                              50, 54, 58, 63, 67, 71, 75, 79, 83, 88, 92, 96};
const unsigned char CTimecode::i_30fps[30] = {0,  3,  7,  10, 13, 17, 20, 23, 27, 30, 33, 37, 40, 43, 47,
                                              50, 53, 57, 60, 63, 67, 70, 73, 77, 80, 83, 87, 90, 93, 97};
// Rounds down, hundredth * 30 / 100: 99 gives 29.7 and so frame 29, which keeps the result a valid
// frame.
const unsigned char CTimecode::i_huns_to_30fps[100] = {
    0,  0,  0,  0,  1,  1,  1,  2,  2,  2,  3,  3,  3,  3,  4,  4,  4,  5,  5,  5,  6,  6,  6,  6,  7,
    7,  7,  8,  8,  8,  9,  9,  9,  9,  10, 10, 10, 11, 11, 11, 12, 12, 12, 12, 13, 13, 13, 14, 14, 14,
    15, 15, 15, 15, 16, 16, 16, 17, 17, 17, 18, 18, 18, 18, 19, 19, 19, 20, 20, 20, 21, 21, 21, 21, 22,
    22, 22, 23, 23, 23, 24, 24, 24, 24, 25, 25, 25, 26, 26, 26, 27, 27, 27, 27, 28, 28, 28, 29, 29, 29};
// Takes one or two digits per part, up to 23, 59, 59 and 29, whatever the frame rate. "XX" does
// not match, so "don't care" parts can only be read by calling Load directly.
const char* const CTimecode::c_regex_pattern =
    "\\b(2[0-3]|[01]?[0-9])[\\:\\.\\-]([012345]?[0-9])[\\:\\.\\-]([012345]?[0-9])[\\:\\.\\-]([012]?[0-9])\\b";

// The rate stays at its default of 30, which is why the 30 fps table fits. The limit of 99 guards
// the table, since a CTime can hold more than 999 milliseconds. The sign of the time is dropped.
CTimecode::CTimecode(const CTime& time)
    : m_hour(static_cast<unsigned char>(time.GetHour())), m_minute(static_cast<unsigned char>(time.GetMinute())),
      m_second(static_cast<unsigned char>(time.GetSecond())),
      m_frame(i_huns_to_30fps[std::min(time.GetHundreds(), 99u)]) {}

CTimecode::CTimecode(const std::string& text) {
    // Text that does not match leaves the default 00:00:00:00 at 30 fps.
    Parse(text);
}

void CTimecode::SetFrame(unsigned char frame) {
    // A frame of 30 or more is ignored and the old one kept; the bound does not depend on the
    // rate.
    if (frame < 30) {
        m_frame = frame;
    }
}

unsigned int CTimecode::GetNumberOfFrames(TTimecodeFps fps) {
    switch (fps) {
    case tf24:
        return 24;
    case tf25:
        return 25;
    default:
        return 30;
    }
}

// A frame beyond the rate's last (frames run to 29 whatever the rate) counts
// as the last one, so that the hundredths stay within the second.
CTimecode::operator CTime() const {
    CTime time(m_hour, m_minute, m_second);
    unsigned int hundreds = 0;
    switch (m_fps) {
    case tf24:
        hundreds = i_24fps[std::min<unsigned>(m_frame, 23)];
        break;
    case tf25:
        // At 25 fps a frame lasts exactly 4 hundredths, so no table is needed; the last frame, 24,
        // starts at 96.
        hundreds = std::min<unsigned>(m_frame, 24) * 4;
        break;
    default:
        hundreds = i_30fps[std::min<unsigned>(m_frame, 29)];
        break;
    }
    time.SetHundreds(hundreds);
    return time;
}

int64_t CTimecode::GetTotalFrames(unsigned int frames_per_second) const {
    // At 25 frames per second, 01:00:00:10 gives 3600 * 25 + 10 = 90010.
    return ((int64_t{m_hour} * 60 + m_minute) * 60 + m_second) * frames_per_second + m_frame;
}

// Wraps around midnight.
void CTimecode::SetTotalFrames(int64_t frames) {
    const int64_t n = GetNumberOfFrames(m_fps);
    const int64_t day = 24 * 3600 * n;
    frames %= day;
    // The remainder keeps the sign of a negative count, so a day is added: at 30 fps, -1 becomes
    // 2591999, which is 23:59:59:29.
    if (frames < 0) {
        frames += day;
    }
    m_frame = static_cast<unsigned char>(frames % n);
    frames /= n;
    m_second = static_cast<unsigned char>(frames % 60);
    frames /= 60;
    m_minute = static_cast<unsigned char>(frames % 60);
    m_hour = static_cast<unsigned char>(frames / 60);
}

// Both counted in frames of this timecode's rate: the same carries and borrows
// as part-by-part arithmetic, and defined for parts beyond their range too.
CTimecode& CTimecode::operator+=(const CTimecode& other) {
    // The other side's frame number is taken as it is, not rescaled from its own rate, and this
    // timecode keeps its rate.
    const unsigned int n = GetNumberOfFrames(m_fps);
    SetTotalFrames(GetTotalFrames(n) + other.GetTotalFrames(n));
    return *this;
}

CTimecode& CTimecode::operator-=(const CTimecode& other) {
    const unsigned int n = GetNumberOfFrames(m_fps);
    SetTotalFrames(GetTotalFrames(n) - other.GetTotalFrames(n));
    return *this;
}

bool CTimecode::operator==(const CTimecode& other) const {
    // The ordering operators ignore the rate, so two timecodes at the same position but with
    // different rates are unequal while both <= and >= hold.
    return GetPosition() == other.GetPosition() && m_fps == other.m_fps;
}

std::string CTimecode::GetString() const {
    // Four parts of up to three digits, three colons and the terminating zero need at most 16
    // characters.
    char buffer[24];
    char* p = buffer;
    p += m_hour == 24 ? std::sprintf(p, "XX:") : std::sprintf(p, "%02u:", unsigned{m_hour});
    p += m_minute == 60 ? std::sprintf(p, "XX:") : std::sprintf(p, "%02u:", unsigned{m_minute});
    p += m_second == 60 ? std::sprintf(p, "XX:") : std::sprintf(p, "%02u:", unsigned{m_second});
    std::sprintf(p, "%02u", unsigned{m_frame});
    return buffer;
}

void CTimecode::Load(const std::string& text) {
    const char* start = text.c_str();
    // Text without a separator changes nothing, and text that ends early leaves the remaining
    // parts as they were. "12:xx:5" sets hour 12, minute 60 and second 5 and keeps the frame.
    const char* first = std::strpbrk(start, "-:");
    if (first == nullptr) {
        return;
    }
    if (!ReadByte(start, m_hour)) {
        m_hour = 24;
    }
    if (!ReadByte(first + 1, m_minute)) {
        m_minute = 60;
    }
    const char* second = std::strpbrk(first + 1, "-:");
    if (second == nullptr) {
        return;
    }
    if (!ReadByte(second + 1, m_second)) {
        m_second = 60;
    }
    // The frame may also follow a dot, as in "10:20:30.12".
    const char* third = std::strpbrk(second + 1, "-:.");
    if (third == nullptr) {
        return;
    }
    if (!ReadByte(third + 1, m_frame)) {
        m_frame = 0;
    }
}

bool CTimecode::Parse(const std::string& text) {
    // Checked before Load touches any member, so rejected text leaves the timecode unchanged.
    if (!boost::regex_match(text, TimecodePattern())) {
        return false;
    }
    Load(text);
    return true;
}

void CTimecode::IncrementHours() {
    // Hour 23 stays, and so does the "don't care" hour 24; DecrementHours takes 24 back to 23.
    if (m_hour <= 22) {
        ++m_hour;
    }
}

void CTimecode::DecrementHours() {
    if (m_hour > 0) {
        --m_hour;
    }
}

void CTimecode::IncrementMinutes() {
    if (m_minute <= 58) {
        ++m_minute;
    }
}

void CTimecode::DecrementMinutes() {
    if (m_minute > 0) {
        --m_minute;
    }
}

void CTimecode::IncrementSeconds() {
    if (m_second <= 58) {
        ++m_second;
    }
}

void CTimecode::DecrementSeconds() {
    // A "don't care" second of 60 steps down to 59, an ordinary value.
    if (m_second > 0) {
        --m_second;
    }
}

void CTimecode::IncrementFrames() {
    // Stops at 29 at each rate, the same bound as SetFrame.
    if (m_frame <= 28) {
        ++m_frame;
    }
}

void CTimecode::DecrementFrames() {
    if (m_frame > 0) {
        --m_frame;
    }
}
