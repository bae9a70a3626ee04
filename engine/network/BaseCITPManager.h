#pragma once

#include <cstdint>

// What the CITP manager shares beyond its server: its ports.
class CBaseCITPManager {
public:
    static constexpr uint16_t c_default_port = 4811;
    static constexpr uint16_t c_multicast_port = 4809;
    static constexpr uint16_t c_listen_port = 4810;

    CBaseCITPManager() = default;
    CBaseCITPManager(const CBaseCITPManager&) = delete;
    CBaseCITPManager& operator=(const CBaseCITPManager&) = delete;
    virtual ~CBaseCITPManager() = default;
};
