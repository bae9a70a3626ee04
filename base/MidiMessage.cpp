#include "base/MidiMessage.h"

unsigned char CMidiMessage::GetValueUser() const {
    // Values above 127 are not MIDI data; they saturate instead of wrapping.
    return m_value >= 127 ? 255 : static_cast<unsigned char>(m_value * 2);
}

bool CMidiMessage::operator==(const CMidiMessage& other) const {
    return m_value == other.m_value && m_address == other.m_address;
}
