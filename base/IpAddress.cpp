#include "base/IpAddress.h"

#include <boost/regex.hpp>

#include <cstdio>

namespace {

// Reads the digits of [begin, end) as a decimal number; false when empty, when
// any other character appears or when it exceeds `limit`.
bool ReadDecimal(const char* begin, const char* end, uint64_t limit, uint64_t& value) {
    if (begin == end) {
        return false;
    }
    value = 0;
    for (const char* p = begin; p != end; ++p) {
        if (*p < '0' || *p > '9') {
            return false;
        }
        value = value * 10 + static_cast<uint64_t>(*p - '0');
        if (value > limit) {
            return false;
        }
    }
    return true;
}

bool IsSeparator(char c) {
    return c == '.' || c == ':';
}

const boost::regex& PlainPattern() {
    static const boost::regex pattern(CIpAddress::c_regex_pattern, boost::regex::perl);
    return pattern;
}

const boost::regex& PortPattern() {
    static const boost::regex pattern(CIpAddress::c_regex_pattern_with_port, boost::regex::perl);
    return pattern;
}

} // namespace

const char* const CIpAddress::c_regex_pattern =
    "\\b(25[0-5]|2[0-4][0-9]|[01]?[0-9][0-9]?)\\.(25[0-5]|2[0-4][0-9]|[01]?[0-9][0-9]?)\\.(25[0-5]|2[0-4][0-9]|[01]?["
    "0-9][0-9]?)\\.(25[0-5]|2[0-4][0-9]|[01]?[0-9][0-9]?)\\b";
const char* const CIpAddress::c_regex_pattern_with_port =
    "\\b(25[0-5]|2[0-4][0-9]|[01]?[0-9][0-9]?)\\.(25[0-5]|2[0-4][0-9]|[01]?[0-9][0-9]?)\\.(25[0-5]|2[0-4][0-9]|[01]?["
    "0-9][0-9]?)\\.(25[0-5]|2[0-4][0-9]|[01]?[0-9][0-9]?)\\:([0-9][0-9]?[0-9]?[0-9]?[0-9]?)\\b";

const CIpAddress CIpAddress::c_local_host("127.0.0.1");

CIpAddress::CIpAddress(const std::string& text) {
    Parse(text);
}

uint32_t CIpAddress::GetIp() const {
    return (static_cast<uint32_t>(m_octets[0]) << 24) | (static_cast<uint32_t>(m_octets[1]) << 16) |
           (static_cast<uint32_t>(m_octets[2]) << 8) | static_cast<uint32_t>(m_octets[3]);
}

void CIpAddress::SetIp(uint32_t ip) {
    m_octets[0] = static_cast<uint8_t>(ip >> 24);
    m_octets[1] = static_cast<uint8_t>(ip >> 16);
    m_octets[2] = static_cast<uint8_t>(ip >> 8);
    m_octets[3] = static_cast<uint8_t>(ip);
}

std::string CIpAddress::GetV4() const {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%u.%u.%u.%u", m_octets[0], m_octets[1], m_octets[2], m_octets[3]);
    return buffer;
}

std::string CIpAddress::GetString() const {
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%u.%u.%u.%u:%u", m_octets[0], m_octets[1], m_octets[2], m_octets[3],
                  static_cast<unsigned>(m_port));
    return buffer;
}

std::string CIpAddress::GetStringOptionalPort() const {
    return m_port != 0 ? GetString() : GetV4();
}

bool CIpAddress::Validate(const std::string& text) {
    return boost::regex_match(text, PlainPattern()) || boost::regex_match(text, PortPattern());
}

bool CIpAddress::Parse(const std::string& text) {
    if (!Validate(text)) {
        return false;
    }
    // The pattern lets five-digit ports through; one above 65535 is a typing
    // error, and keeping its low bits would send to an unrelated port.
    uint64_t parts[5] = {0, 0, 0, 0, 0};
    int count = 0;
    const char* p = text.c_str();
    const char* end = p + text.size();
    while (p < end && count < 5) {
        const char* q = p;
        while (q < end && !IsSeparator(*q)) {
            ++q;
        }
        ReadDecimal(p, q, 99999, parts[count++]);
        p = q + 1;
    }
    if (count == 5 && parts[4] > 65535) {
        return false;
    }
    for (int i = 0; i < 4; ++i) {
        m_octets[i] = static_cast<uint8_t>(parts[i]);
    }
    m_port = static_cast<uint16_t>(parts[4]);
    return true;
}

bool CIpAddress::SetV4(const std::string& text) {
    for (uint8_t& octet : m_octets) {
        octet = 0;
    }
    const char* p = text.c_str();
    const char* end = p + text.size();
    for (int n = 0; n < 4; ++n) {
        const char* q = p;
        while (q < end && !IsSeparator(*q)) {
            ++q;
        }
        const char* digits = p;
        bool negative = false;
        if (digits < q && (*digits == '+' || *digits == '-')) {
            negative = *digits == '-';
            ++digits;
        }
        uint64_t value = 0;
        if (!ReadDecimal(digits, q, 4294967295ULL, value)) {
            return false;
        }
        if (negative) {
            value = (0x100000000ULL - value) & 0xFFFFFFFFULL;
        }
        m_octets[n] = static_cast<uint8_t>(value);
        if (q >= end) {
            return true;
        }
        p = q + 1;
    }
    return true;
}

bool CIpAddress::EqualsIgnoringPort(const CIpAddress& a, const CIpAddress& b) {
    return a.GetIp() == b.GetIp();
}

CIpAddress CIpAddress::CreateMask(const CIpAddress& address) {
    const uint32_t n = address.GetIp();
    CIpAddress mask;
    if (n < 0x80000000u) {
        mask.SetIp(0xFF000000u);
    } else if (n < 0xC0000000u) {
        mask.SetIp(0xFFFF0000u);
    } else if (n < 0xE0000000u) {
        mask.SetIp(0xFFFFFF00u);
    } else if (n < 0xF0000000u) {
        mask.SetIp(n);
    } else {
        mask.SetIp(0xFF000000u);
    }
    return mask;
}

CIpAddress CIpAddress::GetMaskedBroadcast(const CIpAddress& address, const CIpAddress& mask) {
    CIpAddress result = address;
    result.m_octets[3] = 255;
    if (mask.m_octets[2] == 0) {
        result.m_octets[2] = 255;
        if (mask.m_octets[1] == 0) {
            result.m_octets[1] = 255;
        }
    }
    return result;
}

bool CIpAddress::operator==(const CIpAddress& other) const {
    return GetIp() == other.GetIp() && m_port == other.m_port;
}
