#pragma once

#include <cstdint>

// 16- and 32-bit numbers in packet bytes, low byte first (Le) or high byte
// first (Be), whatever the host's own order.

inline void ByteWriteLe16(unsigned char* at, uint16_t value) {
    at[0] = static_cast<unsigned char>(value & 0xFFu);
    at[1] = static_cast<unsigned char>(value >> 8);
}

inline void ByteWriteLe32(unsigned char* at, uint32_t value) {
    ByteWriteLe16(at, static_cast<uint16_t>(value & 0xFFFFu));
    ByteWriteLe16(at + 2, static_cast<uint16_t>(value >> 16));
}

inline void ByteWriteBe16(unsigned char* at, uint16_t value) {
    at[0] = static_cast<unsigned char>(value >> 8);
    at[1] = static_cast<unsigned char>(value & 0xFFu);
}

inline uint16_t ByteReadLe16(const unsigned char* at) {
    return static_cast<uint16_t>(at[0] | (at[1] << 8));
}

inline uint32_t ByteReadLe32(const unsigned char* at) {
    return ByteReadLe16(at) | (static_cast<uint32_t>(ByteReadLe16(at + 2)) << 16);
}

inline uint16_t ByteReadBe16(const unsigned char* at) {
    return static_cast<uint16_t>((at[0] << 8) | at[1]);
}
