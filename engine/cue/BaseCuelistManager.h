#pragma once

#include <cstdint>
#include <string>

// The order in which the chase generator walks the fixtures; 5 is none.
enum TCueGeneratorOrder : uint32_t {
    cgoForward = 0,
    cgoReversed = 1,
    cgoZigzag = 2,
    cgoSynchronous = 3,
    cgoRandom = 4,
    cgoUnknown = 5
};

// The data the cuelist manager shares with its GUI mirror.
class CBaseCuelistManager {
public:
    // Other values "Unknown".
    static std::string CueGeneratorOrderToString(TCueGeneratorOrder order);
    // Ignores case; 5 when nothing matches.
    static TCueGeneratorOrder StringToCueGeneratorOrder(const std::string& text);
};
