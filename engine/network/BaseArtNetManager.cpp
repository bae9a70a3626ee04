#include "engine/network/BaseArtNetManager.h"

#include <cstdio>

std::string CBaseArtNetManager::GetArtNetSubUniString(unsigned short sub, bool prefix) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%s%u.%u", prefix ? "Sub.Uni " : "", static_cast<unsigned>((sub >> 4) & 0x0F),
                  static_cast<unsigned>(sub & 0x0F));
    return buffer;
}
