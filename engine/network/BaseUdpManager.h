#pragma once

#include "base/UdpMessage.h"

#include <cstdint>
#include <deque>

// The data the UDP text server shares with its GUI mirror: the last messages
// received and sent, newest first.
class CBaseUdpManager {
public:
    static constexpr uint16_t c_default_port = 7000;
    static constexpr uint32_t c_max_monitor = 20;

    unsigned GetCountMonitorIn() const { return static_cast<unsigned>(m_monitor_in.size()); }
    unsigned GetCountMonitorOut() const { return static_cast<unsigned>(m_monitor_out.size()); }
    // The empty message beyond the count.
    CUdpMessage GetItemMonitorIn(unsigned index) const;
    CUdpMessage GetItemMonitorOut(unsigned index) const;

protected:
    std::deque<CUdpMessage> m_monitor_in;
    std::deque<CUdpMessage> m_monitor_out;
};
