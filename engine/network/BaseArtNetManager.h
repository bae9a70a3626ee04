#pragma once

#include <string>

// What the Art-Net manager shares with its GUI mirror.
class CBaseArtNetManager {
public:
    // "sub-net.universe" of a sub-universe byte (high and low nibble),
    // preceded by "Sub.Uni " when `prefix` is set.
    static std::string GetArtNetSubUniString(unsigned short sub, bool prefix);
};
