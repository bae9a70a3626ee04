#pragma once

#include <cstdint>

// The brand variant of a device.
enum TOem : int32_t {
    omMaker = 0,
    omOem = 1,
    omNorvane = 2,
    omNone = 3,
};
