#include "base/LevelBlock.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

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
        block.Set(channel, static_cast<unsigned char>(channel * 7 + 1));
    }
    block.Set(512, 9);
    EXPECT_EQ(MarkedOf(block), channels);
    EXPECT_EQ(block.GetLevel(512), 0);

    std::vector<unsigned char> bytes(CLevelBlock::c_size, 0xEE);
    ASSERT_TRUE(block.Write(bytes));
    ASSERT_EQ(CLevelBlock::c_size, 576u);
    // The levels first, then channel 8k + b in bit b of byte 512 + k.
    EXPECT_EQ(bytes[256], block.GetLevel(256));
    EXPECT_EQ(bytes[512], 0x83);
    EXPECT_EQ(bytes[513], 0x01);
    EXPECT_EQ(bytes[575], 0xC0);
    EXPECT_EQ(bytes[540], 0x00);

    CLevelBlock copy;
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

} // namespace
