#pragma once

#include <cstdint>

// What the universe list shares with its GUI mirror.
class CBaseUniverseManager {
public:
    // The most universes a show has.
    static constexpr int32_t c_max_universes = 70;
    // Universes of a new or empty show.
    static constexpr int32_t c_default_universes = 2;
};
