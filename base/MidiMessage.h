#pragma once

#include "base/MidiAddress.h"
#include "base/Time.h"

// One received or sent MIDI message: its address, data value and when it was seen.
class CMidiMessage {
public:
    CMidiMessage() = default;
    explicit CMidiMessage(const CTime& time) : m_time(time) {}

    const CMidiAddress& GetAddress() const { return m_address; }
    void SetAddress(const CMidiAddress& address) { m_address = address; }
    unsigned char GetValueReal() const { return m_value; }
    void SetValueReal(unsigned char value) { m_value = value; }
    const CTime& GetTime() const { return m_time; }
    void SetTime(const CTime& time) { m_time = time; }

    // The 0-127 MIDI value stretched over the whole byte: 127 gives 255.
    unsigned char GetValueUser() const;

    // The time is not compared.
    bool operator==(const CMidiMessage& other) const;
    bool operator!=(const CMidiMessage& other) const { return !(*this == other); }

private:
    unsigned char m_value = 0;
    CMidiAddress m_address;
    CTime m_time;
};
