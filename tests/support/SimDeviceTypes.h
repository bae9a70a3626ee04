#pragma once

#include "SimDevice.h"

#include <cstdint>
#include <string>
#include <vector>

// What the device types add to a simulated device: an identity in the
// property table that every type answers, the DMX port direction text,
// serial input pushed to the program, and the DMX datagrams as they came.
class CSimDeviceTypes {
public:
    static constexpr uint16_t c_get_label = 17;
    static constexpr uint16_t c_get_firmware = 9;
    static constexpr uint16_t c_dmx_direction = 171;
    static constexpr uint16_t c_serial_in = 223;
    static constexpr uint16_t c_dmx_out = 182;

    // Label, MAC, subnet, router, PCB and protocol versions, serial and DHCP;
    // the firmware in the panel's 3-byte form for type 13, else 2 bytes.
    static void SetIdentity(CSimDevice& device, const std::string& label);
    // 171 answers the text, with its NUL or without.
    static void SetDmxDirection(CSimDevice& device, const std::string& text, bool terminated = true);
    // One 223 reply with these bytes, unasked, to the program.
    static bool PushSerial(CSimDevice& device, const std::vector<uint8_t>& bytes);
    // Every 182 datagram received, whole, in arrival order.
    static std::vector<std::vector<uint8_t>> GetDmxDatagrams(const CSimDevice& device);
};
