#include "engine/universe/BaseUniverse.h"

#include "engine/network/BaseArtNetManager.h"

std::string CBaseUniverse::GetArtNetString() const {
    if (!m_artnet_enabled) {
        return "Disabled";
    }
    return m_artnet_ip.GetV4() + " @ " + CBaseArtNetManager::GetArtNetSubUniString(m_artnet_sub_uni, false);
}

std::string CBaseUniverse::GetsAcnString() const {
    if (!m_sacn_enabled) {
        return "Disabled";
    }
    return "Universe " + std::to_string(m_sacn_universe);
}
