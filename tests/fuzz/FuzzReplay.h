#pragma once

// The fuzz targets the seed replay program holds (Replays.cmake builds
// them into one program, each under its own names).

#include <cstddef>
#include <cstdint>

struct SFuzzReplayTarget {
    const char* name;
    int (*test_one_input)(const uint8_t* data, size_t size);
    // Null for a target without an initialisation.
    int (*initialize)(int* argc, char*** argv);
};

extern const SFuzzReplayTarget c_fuzz_replay_targets[];
extern const size_t c_fuzz_replay_target_count;
