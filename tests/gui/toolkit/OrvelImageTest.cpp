/*
 * Checks the pixel storage of COrvelImage: the width limit, empty images, deep copies, comparison
 * and both kinds of Resize. The tests write known words and read them back by coordinate or
 * straight from GetData.
 */
#include "gui/toolkit/OrvelImage.h"

#include <gtest/gtest.h>

namespace {

TEST(OrvelImage, ConstructionLimitsAndFills) {
    const COrvelImage empty;
    EXPECT_EQ(empty.GetWidth(), 0);
    EXPECT_EQ(empty.GetData(), nullptr);
    EXPECT_EQ(empty.GetSize(), 0u);

    // The width is cut to 5120, so the size is 5120 x 2 = 10240 pixels. Reading column 5120 is
    // past the edge and gives 0.
    const COrvelImage wide(6000, 2, CColour8(0x04030201u));
    EXPECT_EQ(wide.GetWidth(), 5120);
    EXPECT_EQ(wide.GetHeight(), 2);
    EXPECT_EQ(wide.GetSize(), 10240u);
    EXPECT_EQ(wide.GetPixel(5119, 1), CColour8(0x04030201u));
    EXPECT_EQ(wide.GetPixel(5120, 0), CColour8(0u));

    // A zero width keeps the height but allocates no pixels.
    const COrvelImage flat(0, 7, CColour8());
    EXPECT_EQ(flat.GetHeight(), 7);
    EXPECT_EQ(flat.GetData(), nullptr);
}

TEST(OrvelImage, CopiesOwnTheirPixels) {
    COrvelImage a(3, 2, CColour8(0u));
    a.SetPixel(2, 1, CColour8(0x00070809u));
    COrvelImage b(a);
    EXPECT_EQ(a, b);
    EXPECT_NE(a.GetData(), b.GetData());
    b.SetPixel(0, 0, CColour8(0xFF010101u));
    EXPECT_NE(a, b);
    EXPECT_EQ(a.GetPixel(0, 0), CColour8(0u));

    COrvelImage c(1, 1, CColour8());
    c = a;
    EXPECT_EQ(c, a);
    // Assigning an image to itself must not free the pixels it is about to copy.
    c = c;
    EXPECT_EQ(c, a);
    c = COrvelImage();
    EXPECT_EQ(c.GetSize(), 0u);
    EXPECT_EQ(c.GetData(), nullptr);
    EXPECT_NE(c, a);

    // Same size, one pixel apart.
    COrvelImage d(a);
    d.SetPixel(1, 0, CColour8(0x00010000u));
    EXPECT_NE(d, a);
    EXPECT_NE(COrvelImage(2, 3, CColour8(0u)), COrvelImage(3, 2, CColour8(0u)));
}

TEST(OrvelImage, Resize) {
    COrvelImage image(4, 2, CColour8(0u));
    for (unsigned i = 0; i < 8; ++i) {
        image.SetPixel(i % 4, i / 4, CColour8(i + 1));
    }
    COrvelImage tall(image);
    // With false the words stay in storage order and only the row length changes. Going to 3 x 3
    // keeps the eight old words and fills the ninth with the default colour.
    tall.Resize(2, 4, false);
    for (unsigned i = 0; i < 8; ++i) {
        EXPECT_EQ(tall.GetData()[i], CColour8(i + 1));
    }
    COrvelImage square(image);
    square.Resize(3, 3, false);
    EXPECT_EQ(square.GetData()[7], CColour8(8u));
    EXPECT_EQ(square.GetData()[8], CColour8());
    image.Resize(4, 2, true);
    EXPECT_EQ(image.GetPixel(3, 1), CColour8(8u));
    // With true a new size clears the picture: pixel 0 held 1 and now reads 0, while the same size
    // above kept its pixels.
    image.Resize(1, 1, true);
    EXPECT_EQ(image.GetPixel(0, 0), CColour8(0u));
}

} // namespace
