#pragma once

#include <cstdint>

// What the universe list shares with its GUI mirror.
class CBaseUniverseManager {
public:
    // The most universes a show has.
    static constexpr int32_t c_max_universes = 70;
    // Universes of a new or empty show.
    static constexpr int32_t c_default_universes = 2;
    // The most fixtures the patch of a show holds, which a universe counts
    // the space left against.
    static constexpr unsigned c_max_fixtures = 512;
};
