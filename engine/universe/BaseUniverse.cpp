/*
 * Turns a universe's network settings into text for display and decides whether two universes'
 * Art-Net outputs collide.
 */
#include "engine/universe/BaseUniverse.h"

#include "base/ArtNetPortAddress.h"

#include <cstdio>

std::string CBaseUniverse::GetArtNetString() const {
    if (!m_artnet_enabled) {
        return "Disabled";
    }
    return m_artnet_ip.GetV4() + " @ " + GetArtNetSubUniString(m_artnet_sub_uni, false);
}

bool CBaseUniverse::ArtNetClashesWith(const CBaseUniverse& other) const {
    // A universe never clashes with itself, nor while either side's Art-Net is off.
    if (&other == this || !m_artnet_enabled || !other.m_artnet_enabled || m_artnet_sub_uni != other.m_artnet_sub_uni) {
        return false;
    }
    const auto broadcast = [](const CIpAddress& address) { return (address.GetIp() & 0xFFu) == 0xFFu; };
    return m_artnet_ip.GetIp() == other.m_artnet_ip.GetIp() || broadcast(m_artnet_ip) || broadcast(other.m_artnet_ip);
}

std::string CBaseUniverse::GetsAcnString() const {
    if (!m_sacn_enabled) {
        return "Disabled";
    }
    return "Universe " + std::to_string(m_sacn_universe);
}

std::string CBaseUniverse::GetArtNetSubUniString(unsigned short sub, bool prefix) {
    char buffer[32];
    // With the sub-net in the high nibble, 0x12 gives "1.2", or "Sub.Uni 1.2" with the prefix.
    std::snprintf(buffer, sizeof buffer, "%s%u.%u", prefix ? "Sub.Uni " : "", unsigned{GetArtNetSubNet(sub)},
                  unsigned{GetArtNetUniverse(sub)});
    return buffer;
}
