#include "base/LevelBlock.h"

#include "base/OrvelImage.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<unsigned> MarkedOf(const CLevelBlock& block) {
    std::vector<unsigned> marked;
    block.ForEachMarked([&](unsigned channel) { marked.push_back(channel); });
    return marked;
}

// Marks on both sides of every word and pixel boundary survive the image.
TEST(LevelBlock, MarksAndLevelsTravelThroughTheImage) {
    const std::vector<unsigned> channels = {0, 1, 31, 32, 63, 64, 255, 256, 480, 510, 511};
    CLevelBlock block;
    for (unsigned channel : channels) {
        block.Set(channel, static_cast<unsigned char>(channel * 7 + 1));
    }
    block.Set(512, 9);
    EXPECT_EQ(MarkedOf(block), channels);
    EXPECT_EQ(block.GetLevel(512), 0);

    COrvelImage image;
    block.ToImage(image);
    EXPECT_EQ(image.GetWidth(), CLevelBlock::c_width);
    EXPECT_EQ(image.GetHeight(), 1);
    // Channel 4x rides in the red byte of pixel x.
    EXPECT_EQ(image.GetPixel(64u, 0u).GetRed(), block.GetLevel(256));

    CLevelBlock copy;
    copy.Set(100, 3);
    ASSERT_TRUE(copy.FromImage(image));
    EXPECT_EQ(MarkedOf(copy), channels);
    for (unsigned channel = 0; channel < CLevelBlock::c_channels; ++channel) {
        ASSERT_EQ(copy.GetLevel(channel), block.GetLevel(channel)) << channel;
    }
}

TEST(LevelBlock, AReusedImageKeepsItsBuffer) {
    CLevelBlock block;
    block.Set(3, 30);
    COrvelImage image;
    block.ToImage(image);
    const CColour8* buffer = image.GetData();
    block.ClearMarks();
    EXPECT_FALSE(block.AnyMarked());
    block.Set(4, 40);
    block.ToImage(image);
    EXPECT_EQ(image.GetData(), buffer);
    CLevelBlock copy;
    ASSERT_TRUE(copy.FromImage(image));
    EXPECT_EQ(MarkedOf(copy), std::vector<unsigned>{4});
    EXPECT_EQ(copy.GetLevel(3), 30);
}

TEST(LevelBlock, AnImageOfAnotherSizeIsRefused) {
    CLevelBlock block;
    block.Set(7, 70);
    for (const COrvelImage& image :
         {COrvelImage(), COrvelImage(128, 1, CColour8(0u)), COrvelImage(CLevelBlock::c_width, 2, CColour8(0u))}) {
        EXPECT_FALSE(block.FromImage(image));
        EXPECT_EQ(MarkedOf(block), std::vector<unsigned>{7});
        EXPECT_EQ(block.GetLevel(7), 70);
    }
}

} // namespace
