#pragma once

#include <string>

// Three-part version number (major, minor, build), ordered part by part.
class CVersion {
public:
    CVersion() = default;
    CVersion(unsigned major, unsigned minor, unsigned build) : m_major(major), m_minor(minor), m_build(build) {}
    // Reads dotted text; parts that are missing or not numbers stay 0.
    explicit CVersion(const std::string& text);

    unsigned GetMajor() const { return m_major; }
    unsigned GetMinor() const { return m_minor; }
    unsigned GetBuild() const { return m_build; }

    bool operator==(const CVersion& other) const;
    bool operator!=(const CVersion& other) const { return !(*this == other); }
    bool operator>=(const CVersion& other) const { return Compare(other) >= 0; }
    bool operator>(const CVersion& other) const { return Compare(other) > 0; }
    bool operator<=(const CVersion& other) const { return Compare(other) <= 0; }

private:
    int Compare(const CVersion& other) const;

    unsigned m_major = 0;
    unsigned m_minor = 0;
    unsigned m_build = 0;
};
