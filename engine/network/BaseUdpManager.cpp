/*
 * Reads the monitor lists by index; size() is compared first, so an empty list yields a default
 * message.
 */
#include "engine/network/BaseUdpManager.h"

CUdpMessage CBaseUdpManager::GetItemMonitorIn(unsigned index) const {
    return index < m_monitor_in.size() ? m_monitor_in[index] : CUdpMessage();
}

CUdpMessage CBaseUdpManager::GetItemMonitorOut(unsigned index) const {
    return index < m_monitor_out.size() ? m_monitor_out[index] : CUdpMessage();
}
