#include "base/BitCount.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

namespace {

// Words with the bits at the edges of each step of the count: single bits at
// both ends, every nibble and byte pattern the folding adds, all set.
TEST(BitCount, CountsAsTheStandardCountDoes) {
    const uint32_t words[] = {0u,          1u,          0x80000000u, 0x80000001u, 0x0000FFFFu, 0xFFFF0000u,
                              0x55555555u, 0xAAAAAAAAu, 0x0F0F0F0Fu, 0xF0F0F0F0u, 0x00FF00FFu, 0x7FFFFFFFu,
                              0xFFFFFFFEu, 0xFFFFFFFFu, 0x12345678u, 0xDEADBEEFu, 0x3FFFu,     0x10101010u};
    for (const uint32_t word : words) {
        EXPECT_EQ(CountBits(word), static_cast<unsigned>(std::popcount(word))) << std::hex << word;
    }
}

} // namespace
