#pragma once

#include "base/Connection.h"
#include "base/IpAddress.h"

#include <cstdint>
#include <string>

// The settings of a DMX universe that the engine and its GUI mirror share:
// where its levels go (a device output, Art-Net, sACN) and its label.
class CBaseUniverse {
public:
    CBaseUniverse() { m_artnet_ip.SetIp(0xFFFFFFFFu); }

    const std::string& GetLabel() const { return m_label; }
    // The device output the levels are sent to; 0.0.0.0 for none.
    const CConnection& GetConnection() const { return m_connection; }
    const CIpAddress& GetArtNetIp() const { return m_artnet_ip; }
    // Art-Net sub-net in the high nibble, universe in the low one.
    uint8_t GetArtNetSubUni() const { return m_artnet_sub_uni; }
    bool GetArtNetEnabled() const { return m_artnet_enabled; }
    uint32_t GetsAcnUniverse() const { return m_sacn_universe; }
    bool GetsAcnEnabled() const { return m_sacn_enabled; }
    // No other universe has the same Art-Net sub-universe.
    bool GetValidSubnet() const { return m_valid_subnet; }
    // This program masters the linked device's output.
    bool GetMaster() const { return m_master; }

    // "Disabled", or the destination and sub-universe: 255.255.255.255 @ 0.1.
    std::string GetArtNetString() const;
    // "Disabled", or "Universe " and the sACN universe.
    std::string GetsAcnString() const;

protected:
    std::string m_label;
    CConnection m_connection;
    CIpAddress m_artnet_ip;
    uint8_t m_artnet_sub_uni = 0;
    bool m_artnet_enabled = false;
    uint32_t m_sacn_universe = 1;
    bool m_sacn_enabled = false;
    bool m_valid_subnet = false;
    bool m_master = true;
};
