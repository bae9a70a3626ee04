#include "base/OrvelImage.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

CColour8 Rgb(unsigned char r, unsigned char g, unsigned char b, unsigned char a = 255) {
    return CColour8(r, g, b, a);
}

TEST(OrvelImage, ConstructionLimitsAndFills) {
    const COrvelImage empty;
    EXPECT_EQ(empty.GetWidth(), 0);
    EXPECT_EQ(empty.GetData(), nullptr);
    EXPECT_EQ(empty.GetSize(), 0u);

    const COrvelImage wide(6000, 2, CColour8(0x04030201u));
    EXPECT_EQ(wide.GetWidth(), 5120);
    EXPECT_EQ(wide.GetHeight(), 2);
    EXPECT_EQ(wide.GetSize(), 10240u);
    EXPECT_EQ(wide.GetPixel(5119, 1), CColour8(0x04030201u));
    EXPECT_EQ(wide.GetPixel(5120, 0), CColour8(0u));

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
    const COrvelImage& same = c;
    c = same;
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
    image.Resize(1, 1, true);
    EXPECT_EQ(image.GetPixel(0, 0), CColour8(0u));
}

} // namespace

namespace {

class OrvelImageLoad : public testing::Test {
protected:
    fs::path Folder() const { return fs::path(std::getenv("HOME")) / "images"; }
    void SetUp() override { fs::create_directories(Folder()); }
};

TEST_F(OrvelImageLoad, ReadsJpgAndKeepsTheImageWhenAFileCannotBeRead) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 16, 8, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface, nullptr);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 0, 0, 255, 255));
    ASSERT_EQ(IMG_SaveJPG(surface, (Folder() / "blue.JPG").string().c_str(), 95), 0);
    SDL_FreeSurface(surface);
    std::ofstream(Folder() / "bad.gif") << "GIF89a but nothing else";

    COrvelImage image(1, 1, Rgb(1, 2, 3));
    const COrvelImage before(image);
    testing::internal::CaptureStdout();
    EXPECT_FALSE(image.Load(Folder() / "missing.bmp"));
    EXPECT_FALSE(image.Load(Folder() / "bad.gif"));
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_EQ(image, before);
    EXPECT_EQ(printed.rfind("IMG_Load error for " + (Folder() / "missing.bmp").string() + ": ", 0), 0u);
    EXPECT_NE(printed.find("IMG_Load error for " + (Folder() / "bad.gif").string() + ": "), std::string::npos);

    ASSERT_TRUE(image.Load(Folder() / "blue.JPG"));
    EXPECT_EQ(image.GetWidth(), 16);
    EXPECT_EQ(image.GetHeight(), 8);
    const CColour8 pixel = image.GetPixel(15, 7);
    EXPECT_LE(pixel.GetRed(), 8);
    EXPECT_GE(pixel.GetBlue(), 247);
    EXPECT_EQ(pixel.GetAlpha(), 255);
}

} // namespace
