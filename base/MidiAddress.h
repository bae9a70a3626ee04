#pragma once

#include <cstdint>
#include <string>

// High nibble of a MIDI status byte.
enum TMidiMessageType : uint32_t {
    mtNoteOff = 8,
    mtNoteOn = 9,
    mtAfterTouch = 10,
    mtControlChange = 11,
    mtProgramChange = 12,
    mtChannelPressure = 13,
    mtPitchWheel = 14,
    mtClock = 15,
};

// One MIDI control: message type, channel (0 to 15, -1 for any channel) and
// index (note or controller number).
class CMidiAddress {
public:
    CMidiAddress() = default;

    // A packed short message: index in bits 0-7, channel in 8-11, type in 12-15.
    CMidiAddress& operator=(unsigned int packed);

    TMidiMessageType GetMessageType() const { return m_type; }
    void SetMessageType(TMidiMessageType type) { m_type = type; }
    int GetChannel() const { return m_channel; }
    void SetChannel(int channel) { m_channel = channel; }
    unsigned char GetIndex() const { return m_index; }
    void SetIndex(unsigned char index) { m_index = index; }

    bool operator==(const CMidiAddress& other) const;
    bool operator!=(const CMidiAddress& other) const { return !(*this == other); }
    // Whether `other` matches this address used as a filter: channel -1 on
    // either side matches every channel.
    bool CompareX(const CMidiAddress& other) const;
    // By channel only.
    bool operator<(const CMidiAddress& other) const { return m_channel < other.m_channel; }
    bool operator>(const CMidiAddress& other) const { return m_channel > other.m_channel; }

    // The stored form.
    std::string GetLabel() const;
    // The display form.
    std::string GetLabelShort() const;
    void Load(const std::string& text);

    static std::string MessageTypeToString(TMidiMessageType type);

private:
    TMidiMessageType m_type = mtNoteOn;
    int m_channel = 0;
    unsigned char m_index = 0;
};
