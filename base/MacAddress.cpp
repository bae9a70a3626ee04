#include "base/MacAddress.h"

#include <cstdio>
#include <cstring>

namespace {

int HexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

} // namespace

CMacAddress::CMacAddress(const unsigned char* bytes) {
    if (bytes) {
        std::memcpy(m_bytes, bytes, c_size);
    }
}

bool CMacAddress::operator==(const CMacAddress& other) const {
    return std::memcmp(m_bytes, other.m_bytes, c_size) == 0;
}

std::string CMacAddress::GetString() const {
    char buffer[24];
    std::snprintf(buffer, sizeof buffer, "%02X:%02X:%02X:%02X:%02X:%02X", m_bytes[0], m_bytes[1], m_bytes[2],
                  m_bytes[3], m_bytes[4], m_bytes[5]);
    return buffer;
}

bool CMacAddress::Parse(const std::string& text) {
    uint8_t bytes[c_size];
    size_t p = 0;
    for (unsigned i = 0; i < c_size; ++i) {
        if (i > 0) {
            if (p >= text.size() || text[p] != ':') {
                return false;
            }
            ++p;
        }
        int value = 0;
        int digits = 0;
        while (p < text.size() && digits < 2 && HexValue(text[p]) >= 0) {
            value = value * 16 + HexValue(text[p]);
            ++p;
            ++digits;
        }
        if (digits == 0) {
            return false;
        }
        bytes[i] = static_cast<uint8_t>(value);
    }
    if (p != text.size()) {
        return false;
    }
    std::memcpy(m_bytes, bytes, c_size);
    return true;
}
