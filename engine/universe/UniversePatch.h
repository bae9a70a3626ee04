#pragma once

#include <span>

// The patch as the universes see it: the fixtures addressed to each universe
// and the channels they take. The fixture manager fills it in. Engine thread.
class CUniversePatch {
public:
    // The patched fixtures whose address is in universe u.
    virtual unsigned CountInUniverse(unsigned u) const = 0;
    // Adds one for every fixture of universe u to each channel it spans,
    // the first channel at the front; a count stops at 255.
    virtual void CountOccupied(unsigned u, std::span<unsigned char> counts) const = 0;

protected:
    ~CUniversePatch() = default;
};
