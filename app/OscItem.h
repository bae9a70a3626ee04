#pragma once

#include "app/Arg.h"
#include "base/IpAddress.h"
#include "base/Time.h"

#include <string>

// One OSC message of the OSC monitor: when, the peer, the address pattern and
// the value.
class COscItem {
public:
    COscItem() = default;
    COscItem(const CTime& time, const CIpAddress& address, const std::string& pattern, unsigned index,
             const CArg& argument)
        : m_time(time), m_address(address), m_pattern(pattern), m_index(index), m_argument(argument) {}

    CTime GetTime() const { return m_time; }
    void SetTime(const CTime& time) { m_time = time; }
    CIpAddress GetIp() const { return m_address; }
    void SetIp(const CIpAddress& address) { m_address = address; }
    std::string GetUri() const { return m_pattern; }
    void SetUri(const std::string& pattern) { m_pattern = pattern; }
    unsigned GetIndex() const { return m_index; }
    void SetIndex(unsigned index) { m_index = index; }
    CArg GetArgument() const { return m_argument; }
    void SetArgument(const CArg& argument) { m_argument = argument; }

    // Empties everything but the argument.
    void Clear();

private:
    CTime m_time;
    CIpAddress m_address;
    std::string m_pattern;
    unsigned m_index = 0;
    CArg m_argument;
};
