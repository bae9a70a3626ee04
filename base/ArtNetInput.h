#pragma once

#include "base/Time.h"

#include <cstdint>

// The last ArtDmx packet seen for one input universe: when it came, from
// whom, its Sequence byte and the 512 channel values.
struct CArtNetInput {
    static constexpr unsigned c_channels = 512;

    // Time of day by the application clock; shown by the monitor only.
    CTime time;
    // IPv4 address, first octet first.
    unsigned char sender[4] = {};
    uint16_t sender_port = 0;
    uint8_t sequence = 0;
    unsigned char channels[c_channels] = {};

    // The sender as one number, first octet in the top byte.
    uint32_t GetSender() const {
        return (uint32_t{sender[0]} << 24) | (uint32_t{sender[1]} << 16) | (uint32_t{sender[2]} << 8) | sender[3];
    }
    void SetSender(uint32_t address) {
        sender[0] = static_cast<unsigned char>(address >> 24);
        sender[1] = static_cast<unsigned char>(address >> 16);
        sender[2] = static_cast<unsigned char>(address >> 8);
        sender[3] = static_cast<unsigned char>(address);
    }
};
