#pragma once

#include <cstdint>
#include <string>

// The order in which the chase generator walks the fixtures; 5 is none.
// The settings keep the generator's order by its name.
enum TCueGeneratorOrder : uint32_t {
    cgoForward = 0,
    cgoReversed = 1,
    cgoZigzag = 2,
    cgoSynchronous = 3,
    cgoRandom = 4,
    cgoUnknown = 5
};

// "" beyond the names, 5 is "Unknown".
std::string CueGeneratorOrderToString(TCueGeneratorOrder order);
// Ignores case; 5 when nothing matches.
TCueGeneratorOrder StringToCueGeneratorOrder(const std::string& text);
