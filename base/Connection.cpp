/*
 * Turns an address and output index into text of the form address:letter and back, and compares
 * and orders such pairs.
 */
#include "base/Connection.h"

#include <cstdio>

CConnection::CConnection(const std::string& text) {
    Parse(text);
}

std::string CConnection::GetString() const {
    const uint32_t ip = m_ip.GetIp();
    // An address of all zero or all one bits shows as a dash, without a letter.
    if (ip == 0 || ip == 0xFFFFFFFFu) {
        return "-";
    }
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%s:%c", m_ip.GetV4().c_str(), static_cast<char>('A' + m_universe));
    return buffer;
}

bool CConnection::Parse(const std::string& text) {
    const std::string::size_type colon = text.find(':');
    std::string address = text;
    if (colon != std::string::npos) {
        address = text.substr(0, colon);
        if (colon + 1 < text.size()) {
            const char letter = text[colon + 1];
            m_universe = (letter >= 'A' && letter <= 'I') ? static_cast<uint16_t>(letter - 'A') : 8;
        }
    }
    return m_ip.Parse(address);
}

bool CConnection::operator==(const CConnection& other) const {
    // The port does not count here, though operator< compares it.
    return CIpAddress::EqualsIgnoringPort(m_ip, other.m_ip) && m_universe == other.m_universe;
}

bool CConnection::operator<(const CConnection& other) const {
    // Address as a number, then port (so sorted lists stay consistent), then output.
    if (m_ip.GetIp() != other.m_ip.GetIp()) {
        return m_ip.GetIp() < other.m_ip.GetIp();
    }
    if (m_ip.GetPort() != other.m_ip.GetPort()) {
        return m_ip.GetPort() < other.m_ip.GetPort();
    }
    return m_universe < other.m_universe;
}
