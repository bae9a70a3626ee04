/*
 * Rebuilds a time position from MIDI bytes, one nibble per data byte. The high nibble names the
 * half of a field to replace and the low nibble is its value; the other half is kept, and piece 7
 * triggers the report.
 */
#include "engine/input/BaseQuarterFrame.h"

namespace {

uint8_t SetLow(uint8_t value, uint8_t nibble) {
    return static_cast<uint8_t>((value & 0xF0) | nibble);
}

uint8_t SetHigh(uint8_t value, uint8_t nibble) {
    return static_cast<uint8_t>((value & 0x0F) | (nibble << 4));
}

} // namespace

// The order of the pieces is not checked: every eighth piece reports the
// position with whatever the other pieces last set.
void CBaseQuarterFrame::Feed(unsigned char byte) {
    if (byte == 0xF1) {
        m_active = 1;
        return;
    }
    m_active = 0;
    if (byte > 0x7F) {
        return;
    }
    const auto value = static_cast<uint8_t>(byte & 0x0F);
    switch (byte >> 4) {
    case 0:
        m_frames = SetLow(m_frames, value);
        break;
    case 1:
        m_frames = SetHigh(m_frames, value);
        break;
    case 2:
        m_seconds = SetLow(m_seconds, value);
        break;
    case 3:
        m_seconds = SetHigh(m_seconds, value);
        break;
    case 4:
        m_minutes = SetLow(m_minutes, value);
        break;
    case 5:
        m_minutes = SetHigh(m_minutes, value);
        break;
    case 6:
        m_hours = SetLow(m_hours, value);
        break;
    default:
        // Only piece 7 gets here, as larger bytes were turned away. Its value packs hour bit 4 and
        // the rate: 0x73 adds 16 to the hours and gives rate code 1.
        m_hours = static_cast<uint8_t>((m_hours & 0x0F) | ((value & 0x01) << 4));
        NotifyManager(static_cast<TTimecodeFps>((value & 0x06) >> 1));
        break;
    }
}
