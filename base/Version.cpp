#include "base/Version.h"

#include <cstdio>

namespace {

void ReadPart(const std::string& part, unsigned& number) {
    if (!part.empty()) {
        std::sscanf(part.c_str(), "%u", &number);
    }
}

} // namespace

CVersion::CVersion(const std::string& text) {
    const std::size_t first = text.find('.');
    ReadPart(text.substr(0, first), m_major);
    if (first == std::string::npos) {
        return;
    }
    const std::size_t second = text.find('.', first + 1);
    ReadPart(text.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1), m_minor);
    if (second != std::string::npos) {
        ReadPart(text.substr(second + 1), m_build);
    }
}

bool CVersion::operator==(const CVersion& other) const {
    return m_major == other.m_major && m_minor == other.m_minor && m_build == other.m_build;
}

int CVersion::Compare(const CVersion& other) const {
    if (m_major != other.m_major) {
        return m_major < other.m_major ? -1 : 1;
    }
    if (m_minor != other.m_minor) {
        return m_minor < other.m_minor ? -1 : 1;
    }
    if (m_build != other.m_build) {
        return m_build < other.m_build ? -1 : 1;
    }
    return 0;
}
