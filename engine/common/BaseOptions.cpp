/*
 * Resets only the switches and the forward lists, so a derived Reset must cover the numbers and
 * enums; reading past a list's end gives a default CIpAddress.
 */
#include "engine/common/BaseOptions.h"

void CBaseOptions::Reset() {
    m_24hours_clock = true;
    m_track_cursor = true;
    m_forward_osc = false;
    m_forward_udp = false;
    m_forwards_osc.clear();
    m_forwards_udp.clear();
    m_audio_out_enabled = true;
    m_check_updates = true;
    m_auto_save = true;
}

CIpAddress CBaseOptions::GetForwardOsc(unsigned index) const {
    return index < m_forwards_osc.size() ? m_forwards_osc[index] : CIpAddress();
}

CIpAddress CBaseOptions::GetForwardUdp(unsigned index) const {
    return index < m_forwards_udp.size() ? m_forwards_udp[index] : CIpAddress();
}
