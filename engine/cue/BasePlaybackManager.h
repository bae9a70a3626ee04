#pragma once

#include <cstdint>

// The limits of the playback manager that its GUI mirror shares.
class CBasePlaybackManager {
public:
    // Banks of each type that loading and clearing guarantee.
    static constexpr uint32_t c_min_bank = 1;
    // Banks of each type that adding allows; a show file may hold more.
    static constexpr uint32_t c_max_bank = 32;
    // Playbacks per bank in the running playback number.
    static constexpr uint32_t c_bank_size = 8;
};
