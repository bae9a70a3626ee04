/*
 * Tests CLevelBlock, which holds 512 channel levels and a mark for each channel, and its fixed
 * form of 576 bytes. Set stores a level and marks the channel, Write and Read carry both through
 * the bytes, and StoreMarked copies marked levels from the bytes without building a block. Buffers
 * of another size are refused without being changed.
 */
#include "base/LevelBlock.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

// Collects the marks in the order they are visited; comparing with sorted lists therefore also
// pins ascending order.
std::vector<unsigned> MarkedOf(const CLevelBlock& block) {
    std::vector<unsigned> marked;
    block.ForEachMarked([&](unsigned channel) { marked.push_back(channel); });
    return marked;
}

// Marks on both sides of every byte and word boundary survive the bytes.
TEST(LevelBlock, MarksAndLevelsTravelThroughTheBytes) {
    const std::vector<unsigned> channels = {0, 1, 7, 8, 31, 32, 63, 64, 255, 256, 480, 510, 511};
    CLevelBlock block;
    for (unsigned channel : channels) {
        // The level wraps to one byte: channel 511 gives 3578, stored as 250.
        block.Set(channel, static_cast<unsigned char>(channel * 7 + 1));
    }
    // 512 is one past the last channel: setting it is ignored and reading it gives 0.
    block.Set(512, 9);
    EXPECT_EQ(MarkedOf(block), channels);
    EXPECT_EQ(block.GetLevel(512), 0);

    // The filler makes leftovers visible, as Write must also overwrite mark bytes that end up
    // zero, such as byte 540.
    std::vector<unsigned char> bytes(CLevelBlock::c_size, 0xEE);
    ASSERT_TRUE(block.Write(bytes));
    ASSERT_EQ(CLevelBlock::c_size, 576u);
    // The levels first, then channel 8k + b in bit b of byte 512 + k.
    EXPECT_EQ(bytes[256], block.GetLevel(256));
    // Channels 0, 1 and 7 set bits 1 + 2 + 128 = 0x83. Channel 8 is bit 0 of the next byte, and
    // channels 510 and 511 are bits 6 and 7 of the last, 0xC0.
    EXPECT_EQ(bytes[512], 0x83);
    EXPECT_EQ(bytes[513], 0x01);
    EXPECT_EQ(bytes[575], 0xC0);
    EXPECT_EQ(bytes[540], 0x00);

    CLevelBlock copy;
    // This mark must be gone after Read, which replaces marks instead of merging them.
    copy.Set(100, 3);
    ASSERT_TRUE(copy.Read(bytes));
    EXPECT_EQ(MarkedOf(copy), channels);
    for (unsigned channel = 0; channel < CLevelBlock::c_channels; ++channel) {
        ASSERT_EQ(copy.GetLevel(channel), block.GetLevel(channel)) << channel;
    }
}

// A producer writes every cycle into the same bytes: the last cycle's marks
// are replaced, not added to.
TEST(LevelBlock, AWriteOverEarlierBytesReplacesTheirMarks) {
    CLevelBlock block;
    block.Set(3, 30);
    std::vector<unsigned char> bytes(CLevelBlock::c_size);
    ASSERT_TRUE(block.Write(bytes));
    // Drops the marks but keeps the levels, so level 30 of channel 3 still travels in the second
    // write, unmarked.
    block.ClearMarks();
    EXPECT_FALSE(block.AnyMarked());
    block.Set(4, 40);
    ASSERT_TRUE(block.Write(bytes));
    CLevelBlock copy;
    ASSERT_TRUE(copy.Read(bytes));
    EXPECT_EQ(MarkedOf(copy), std::vector<unsigned>{4});
    EXPECT_EQ(copy.GetLevel(3), 30);
}

TEST(LevelBlock, BytesOfAnotherCountAreRefused) {
    // 512 bytes would hold the levels without marks, and 575 and 577 miss the size by one.
    CLevelBlock block;
    block.Set(7, 70);
    for (const size_t count : {size_t{0}, size_t{512}, size_t{575}, size_t{577}}) {
        std::vector<unsigned char> bytes(count, 0xFF);
        EXPECT_FALSE(block.Read(bytes)) << count;
        EXPECT_EQ(MarkedOf(block), std::vector<unsigned>{7});
        EXPECT_EQ(block.GetLevel(7), 70);
        EXPECT_FALSE(block.Write(bytes)) << count;
        EXPECT_EQ(bytes, std::vector<unsigned char>(count, 0xFF)) << count;
    }
}

// Storing straight from the bytes gives what reading them into a block and
// storing each marked level gives, for runs that start, end and cross word
// boundaries; unmarked channels keep what they held.
TEST(LevelBlock, MarkedLevelsStoreStraightFromTheBytes) {
    // Each pair marks from the first channel up to but not including the second: {63, 65} marks 63
    // and 64, on either side of a 64-bit word boundary, and {0, 64} fills one word exactly.
    const std::vector<std::vector<std::pair<unsigned, unsigned>>> runs = {
        {},         {{0, 1}},   {{511, 512}}, {{0, 64}},
        {{63, 65}}, {{0, 510}}, {{0, 512}},   {{5, 9}, {60, 130}, {200, 201}, {447, 512}},
    };
    for (size_t k = 0; k < runs.size(); ++k) {
        CLevelBlock block;
        for (unsigned channel = 0; channel < CLevelBlock::c_channels; ++channel) {
            // Writing through GetLevels marks nothing, so unmarked channels hold levels too, which
            // must not reach the output.
            block.GetLevels()[channel] = static_cast<unsigned char>(channel * 5 + 3);
        }
        for (const auto& [from, to] : runs[k]) {
            for (unsigned channel = from; channel < to; ++channel) {
                block.Mark(channel);
            }
        }
        std::vector<unsigned char> bytes(CLevelBlock::c_size);
        ASSERT_TRUE(block.Write(bytes));
        std::vector<unsigned char> expected(CLevelBlock::c_channels, 0xAA);
        block.ForEachMarked([&](unsigned channel) { expected[channel] = block.GetLevel(channel); });
        std::vector<unsigned char> levels(CLevelBlock::c_channels, 0xAA);
        // Starts true so that the block without marks has to set it to false.
        bool any = true;
        ASSERT_TRUE(CLevelBlock::StoreMarked(bytes, levels.data(), any)) << k;
        EXPECT_EQ(any, !runs[k].empty()) << k;
        EXPECT_EQ(levels, expected) << k;
    }
    std::vector<unsigned char> levels(CLevelBlock::c_channels, 0xAA);
    for (const size_t count : {size_t{0}, size_t{575}, size_t{577}}) {
        const std::vector<unsigned char> bytes(count, 0xFF);
        bool any = true;
        // A refused buffer clears the flag as well, so a false flag alone does not tell a bad size
        // from an absence of marks; the return value does.
        EXPECT_FALSE(CLevelBlock::StoreMarked(bytes, levels.data(), any)) << count;
        EXPECT_FALSE(any) << count;
        EXPECT_EQ(levels, std::vector<unsigned char>(CLevelBlock::c_channels, 0xAA)) << count;
    }
}

} // namespace
