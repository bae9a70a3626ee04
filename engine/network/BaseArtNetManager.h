#pragma once

#include "base/ArtNetInput.h"

#include <cstdint>
#include <string>

// What the Art-Net manager shares with its GUI mirror: the default port and
// the table of input universes, one per port address 0 to 255 (net 0).
class CBaseArtNetManager {
public:
    static constexpr uint16_t c_default_port = 6454;
    static constexpr unsigned c_input_universes = 256;

    CBaseArtNetManager() = default;
    CBaseArtNetManager(const CBaseArtNetManager&) = delete;
    CBaseArtNetManager& operator=(const CBaseArtNetManager&) = delete;
    virtual ~CBaseArtNetManager() = default;

    // Channel 0..511 of input universe 0..255; 0 outside those ranges.
    unsigned char GetChannel(unsigned short universe, unsigned short channel) const;

    // "sub-net.universe" of a sub-universe byte (high and low nibble),
    // preceded by "Sub.Uni " when `prefix` is set.
    static std::string GetArtNetSubUniString(unsigned short sub, bool prefix);

protected:
    CArtNetInput m_input[c_input_universes];
};
