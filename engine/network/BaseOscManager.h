#pragma once

#include <cstdint>

// What the OSC server shares with its GUI mirror: the default port and the
// length of the mirror's monitor lists. The engine keeps no lists itself.
class CBaseOscManager {
public:
    static constexpr uint16_t c_default_port = 8000;
    static constexpr uint16_t c_max_history_items = 20;
};
