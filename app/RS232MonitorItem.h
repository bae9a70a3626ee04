#pragma once

#include "app/Arg.h"
#include "base/IpAddress.h"

// One value received from or sent to the serial port of a device.
class CRS232MonitorItem {
public:
    CRS232MonitorItem() = default;
    CRS232MonitorItem(const CIpAddress& address, const CArg& argument) : m_address(address), m_argument(argument) {}

    CIpAddress GetIP() const { return m_address; }
    void SetIP(const CIpAddress& address) { m_address = address; }
    CArg GetArgument() const { return m_argument; }
    void SetArgument(const CArg& argument) { m_argument = argument; }

private:
    CIpAddress m_address;
    CArg m_argument;
};
