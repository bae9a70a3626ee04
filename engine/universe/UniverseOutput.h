#pragma once

#include "base/IpAddress.h"

#include <cstdint>

// The published output of one universe position: what the network senders
// copy from their own threads instead of touching universe objects.
struct CUniverseOutput {
    static constexpr unsigned c_channels = 512;

    bool present = false;
    bool artnet_enabled = false;
    CIpAddress artnet_destination;
    uint8_t artnet_sub_uni = 0;
    bool sacn_enabled = false;
    uint16_t sacn_universe = 0;
    unsigned char channels[c_channels] = {};
};
