#pragma once

#include "base/IpAddress.h"

#include <cstdint>
#include <vector>

// Where the device code sends what is not addressed to one known device: the
// discovery requests, and the broadcasts of 0 GetMac, 236 SetIpBroadcasted
// and 237 SetSubnetBroadcasted. Process-wide; set before discovery and the
// device links start (tests point them at loopback or at the simulator).
struct CCoreNetSettings {
    static constexpr uint16_t c_discovery_port = 16945;

    // Port of the identify request.
    uint16_t discovery_port = c_discovery_port;
    // Fixed destinations of the identify request, in sending order.
    std::vector<CIpAddress> discovery_destinations;
    // Whether the directed broadcast of each local address follows them.
    bool discovery_local_broadcasts = true;
    // Target of the broadcast commands, at the device's own command port
    // unless broadcast_port is set.
    CIpAddress broadcast_address;
    uint16_t broadcast_port = 0;

    CCoreNetSettings();

    // The port a broadcast command to a device of that command port goes to.
    uint16_t GetBroadcastPort(uint16_t devicePort) const { return broadcast_port != 0 ? broadcast_port : devicePort; }

    static CCoreNetSettings i_settings;
};
