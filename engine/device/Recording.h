#pragma once

#include <cstdint>

// A recording in a device's memory: the switches it starts with.
class CRecording {
public:
    static constexpr uint32_t c_default_loop = 1;
    static constexpr uint32_t c_default_timecode = 0;
};
