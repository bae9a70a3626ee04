#pragma once

#include <cstdint>
#include <string>

// A cue number "major.minor". The minor part is a whole number, so 1.10
// follows 1.9 and 1.5 differs from 1.50. A major part of 0 means no number.
class CCueNumber {
public:
    CCueNumber() = default;
    CCueNumber(uint16_t major, uint16_t minor) : m_major(major), m_minor(minor) {}
    // Reads "major.minor"; a missing or unreadable part is 0.
    explicit CCueNumber(const std::string& text);

    // For pairs the operator types counting from one (bank and playback):
    // reads as the constructor, then stores each part one lower, so a missing
    // part becomes 65535.
    void ParseOneBased(const std::string& text);

    uint16_t GetMajor() const { return m_major; }
    uint16_t GetMinor() const { return m_minor; }

    bool operator==(const CCueNumber& other) const { return m_major == other.m_major && m_minor == other.m_minor; }
    bool operator!=(const CCueNumber& other) const { return !(*this == other); }
    bool operator>(const CCueNumber& other) const {
        return m_major > other.m_major || (m_major == other.m_major && m_minor > other.m_minor);
    }
    bool operator>=(const CCueNumber& other) const { return *this > other || *this == other; }
    bool operator<=(const CCueNumber& other) const { return !(*this > other); }

private:
    uint16_t m_major = 0;
    uint16_t m_minor = 0;
};
