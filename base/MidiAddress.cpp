#include "base/MidiAddress.h"

#include <cstdio>

CMidiAddress& CMidiAddress::operator=(unsigned int packed) {
    m_index = static_cast<unsigned char>(packed & 0xFF);
    m_channel = static_cast<int>((packed >> 8) & 0x0F);
    m_type = static_cast<TMidiMessageType>((packed >> 12) & 0x0F);
    return *this;
}

bool CMidiAddress::operator==(const CMidiAddress& other) const {
    return m_type == other.m_type && m_channel == other.m_channel && m_index == other.m_index;
}

bool CMidiAddress::CompareX(const CMidiAddress& other) const {
    const bool channel = m_channel == other.m_channel || m_channel == -1 || other.m_channel == -1;
    return channel && m_type == other.m_type && m_index == other.m_index;
}

std::string CMidiAddress::GetLabel() const {
    char buffer[80];
    std::snprintf(buffer, sizeof buffer, "Channel %i - Message %u - Index %u", m_channel, static_cast<unsigned>(m_type),
                  static_cast<unsigned>(m_index));
    return buffer;
}

std::string CMidiAddress::GetLabelShort() const {
    return MessageTypeToString(m_type) + " - Index " + std::to_string(static_cast<unsigned>(m_index));
}

void CMidiAddress::Load(const std::string& text) {
    const char* const start = text.c_str();
    int channel = -1;
    int end_of_channel = 0;
    if (std::sscanf(start, "Channel %i%n", &channel, &end_of_channel) != 1 &&
        std::sscanf(start, "channel %i%n", &channel, &end_of_channel) != 1) {
        channel = -1;
        end_of_channel = 0;
    }
    m_channel = channel;

    // Separators are looked for behind the channel number, so that the sign
    // of "Channel -1" (any channel) is not taken for one.
    const char* message = start;
    for (const char* p = start + end_of_channel; *p; ++p) {
        if (*p == '-') {
            message = p + 1;
            break;
        }
    }
    unsigned type = 0;
    m_type = std::sscanf(message, " Message %u", &type) == 1 ? static_cast<TMidiMessageType>(type) : mtNoteOff;

    const char* index_part = message;
    for (const char* p = message; *p; ++p) {
        if (*p == '-') {
            index_part = p + 1;
            break;
        }
    }
    unsigned index = 0;
    m_index = std::sscanf(index_part, " Index %u", &index) == 1 ? static_cast<unsigned char>(index) : 0;
}

std::string CMidiAddress::MessageTypeToString(TMidiMessageType type) {
    switch (type) {
    case mtNoteOff:
        return "Note Off";
    case mtNoteOn:
        return "Note On";
    case mtAfterTouch:
        return "AfterTouch";
    case mtControlChange:
        return "Control Change";
    case mtProgramChange:
        return "Program Change";
    case mtChannelPressure:
        return "Channel Pressure";
    case mtPitchWheel:
        return "Pitch Wheel";
    case mtClock:
        return "Clock";
    }
    return "Unknown";
}
