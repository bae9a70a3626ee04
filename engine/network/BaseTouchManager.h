#pragma once

#include <cstdint>

// The data half of the touch-panel server.
class CBaseTouchManager {
public:
    static constexpr uint16_t c_default_port = 16945;
};
