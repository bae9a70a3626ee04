#pragma once

#include "base/IpAddress.h"
#include "base/Time.h"

#include <string>

// One UDP text message of the UDP monitor: when, the peer and the text.
class CUdpItem {
public:
    CUdpItem() = default;
    CUdpItem(const CTime& time, const CIpAddress& address, const std::string& command)
        : m_time(time), m_address(address), m_command(command) {}

    CTime GetTime() const { return m_time; }
    void SetTime(const CTime& time) { m_time = time; }
    CIpAddress GetIP() const { return m_address; }
    void SetIP(const CIpAddress& address) { m_address = address; }
    std::string GetCommand() const { return m_command; }
    void SetCommand(const std::string& command) { m_command = command; }

    void Clear();

private:
    CTime m_time;
    CIpAddress m_address;
    std::string m_command;
};
