#pragma once

#include <cstdint>
#include <string>

// A DMX channel of the show: a zero-based universe index and the channel
// within it as the user numbers it (the first channel is 1). A plain record:
// dialogs and the patch read and write the two fields directly.
class CDmxAddress {
public:
    // The most universes a show has: a universe index is below it.
    static constexpr int32_t c_universes = 70;

    uint8_t universe = 0;
    uint16_t address = 1;

    bool operator==(const CDmxAddress& other) const = default;

    // Reads "universe:address" (universe counted from 1; "." works as
    // separator too). A bad field ends the reading there, keeping the fields
    // read before it; the result tells whether the whole text was read.
    bool Load(const std::string& text);
};
