#include "base/UdpMessage.h"

#include <cstring>

CUdpMessage::CUdpMessage(const CTime& time, const CIpAddress& address, const std::string& text)
    : m_time(time), m_address(address) {
    SetText(text);
}

void CUdpMessage::SetText(const std::string& text) {
    std::memset(m_text, 0, sizeof m_text);
    std::memcpy(m_text, text.data(), text.size() < c_text_size - 1 ? text.size() : c_text_size - 1);
}

bool CUdpMessage::operator==(const CUdpMessage& other) const {
    return m_time == other.m_time && m_address == other.m_address &&
           std::memcmp(m_text, other.m_text, sizeof m_text) == 0;
}
