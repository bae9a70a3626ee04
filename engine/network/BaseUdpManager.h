#pragma once

#include "app/MirrorTable.h"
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

    // What the mirror keeps beside the lists: the port, which the engine
    // reads from its server and the mirror keeps apart, and the lists'
    // counts. The counts report with no code of their own: the engine sends
    // them unasked whenever a list changes, so only a general refresh asks.
    static const CMirrorTable<CBaseUdpManager>& MirrorTable() {
        using B = CBaseUdpManager;
        using C = TCmdCommand;
        static constexpr SMirrorField<B> c_fields[] = {
            MirrorOwnRow<B>(ncPort, C::ccGetPort, C::ccSetPort, arUnsigned),
            MirrorCountRow<B>(ncAll, C::GetCountInput),
            MirrorCountRow<B>(ncAll, C::GetCountOutput),
        };
        static constexpr CMirrorTable<B> c_table(c_fields, CMirrorTable<B>::TUnknownCode::AsksEverything);
        return c_table;
    }

protected:
    std::deque<CUdpMessage> m_monitor_in;
    std::deque<CUdpMessage> m_monitor_out;
};
