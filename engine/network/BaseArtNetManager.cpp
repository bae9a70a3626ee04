#include "engine/network/BaseArtNetManager.h"

#include "base/ArtNetPortAddress.h"

#include <cstdio>

unsigned char CBaseArtNetManager::GetChannel(unsigned short universe, unsigned short channel) const {
    if (universe >= c_input_universes || channel >= CArtNetInput::c_channels) {
        return 0;
    }
    return m_input[universe].channels[channel];
}

std::string CBaseArtNetManager::GetArtNetSubUniString(unsigned short sub, bool prefix) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%s%u.%u", prefix ? "Sub.Uni " : "", unsigned{GetArtNetSubNet(sub)},
                  unsigned{GetArtNetUniverse(sub)});
    return buffer;
}
