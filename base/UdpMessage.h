#pragma once

#include "base/IpAddress.h"
#include "base/Time.h"

#include <string>

// One UDP text message as received or sent: when, the peer, and at most 31
// characters of text.
class CUdpMessage {
public:
    static constexpr unsigned c_text_size = 32;

    CUdpMessage() = default;
    CUdpMessage(const CTime& time, const CIpAddress& address, const std::string& text);

    const CTime& GetTime() const { return m_time; }
    void SetTime(const CTime& time) { m_time = time; }
    const CIpAddress& GetAddress() const { return m_address; }
    void SetAddress(const CIpAddress& address) { m_address = address; }
    std::string GetText() const { return m_text; }
    // Longer texts are cut to 31 characters.
    void SetText(const std::string& text);

    bool operator==(const CUdpMessage& other) const;
    bool operator!=(const CUdpMessage& other) const { return !(*this == other); }

private:
    CTime m_time;
    CIpAddress m_address;
    // Zero-filled behind the text, so that equal texts are equal bytes.
    char m_text[c_text_size] = {};
};
