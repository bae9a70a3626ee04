#pragma once

#include <cstdint>

// The set bits of a word, counted inline. The build targets processors
// without the counting instruction, where std::popcount is a library call;
// the engine counts slot and range bits several times per cell and cycle.
constexpr unsigned CountBits(uint32_t bits) {
    bits = bits - ((bits >> 1) & 0x55555555u);
    bits = (bits & 0x33333333u) + ((bits >> 2) & 0x33333333u);
    return (((bits + (bits >> 4)) & 0x0F0F0F0Fu) * 0x01010101u) >> 24;
}
