#include "base/Digest.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

CDigest::CDigest(const unsigned* words) {
    if (words != nullptr) {
        std::memcpy(m_words, words, sizeof m_words);
    }
}

void CDigest::Set(void* words) {
    if (words != nullptr) {
        std::memcpy(m_words, words, sizeof m_words);
    }
}

bool CDigest::operator==(const CDigest& other) const {
    return std::memcmp(m_words, other.m_words, sizeof m_words) == 0;
}

std::string CDigest::GetString() const {
    char buffer[41];
    for (int i = 0; i < 5; ++i) {
        std::snprintf(buffer + 8 * i, 9, "%08X", m_words[i]);
    }
    return std::string(buffer, 40);
}

void CDigest::Parse(const std::string& text) {
    if (text.size() != 40) {
        return;
    }
    for (int i = 0; i < 5; ++i) {
        // Read like "%X": blanks, a sign and "0x" are accepted; a group that
        // does not start with a number gives 0.
        const std::string group = text.substr(8 * static_cast<std::size_t>(i), 8);
        m_words[i] = static_cast<unsigned>(std::strtoul(group.c_str(), nullptr, 16));
    }
}
