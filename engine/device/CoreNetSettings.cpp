#include "engine/device/CoreNetSettings.h"

namespace {

CIpAddress CoreNetAddress(uint32_t ip) {
    CIpAddress address;
    address.SetIp(ip);
    return address;
}

constexpr uint32_t c_core_net_broadcast = 0xFFFFFFFFu;
constexpr uint32_t c_core_net_all_hosts = 0xE0000001u; // 224.0.0.1

} // namespace

CCoreNetSettings CCoreNetSettings::i_settings;

CCoreNetSettings::CCoreNetSettings()
    : discovery_destinations{CoreNetAddress(c_core_net_broadcast), CoreNetAddress(c_core_net_all_hosts)},
      broadcast_address(CoreNetAddress(c_core_net_broadcast)) {}
