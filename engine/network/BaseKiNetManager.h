#pragma once

#include <cstdint>

// What the KiNet manager shares beyond its server: its ports.
class CBaseKiNetManager {
public:
    // No fixed local port: the system chooses one.
    static constexpr uint16_t c_default_port = 0;
    static constexpr uint16_t c_dest_port = 6038;

    CBaseKiNetManager() = default;
    CBaseKiNetManager(const CBaseKiNetManager&) = delete;
    CBaseKiNetManager& operator=(const CBaseKiNetManager&) = delete;
    virtual ~CBaseKiNetManager() = default;
};
