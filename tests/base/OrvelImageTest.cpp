#include "base/OrvelImage.h"

#include <gtest/gtest.h>

#include <utility>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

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

// A move hands the block over (a queue moves frame pictures around); the
// moved-from image is an empty one that stays usable.
TEST(OrvelImage, MovesHandThePixelsOver) {
    COrvelImage a(3, 2, CColour8(0x00070809u));
    const CColour8* block = a.GetData();
    COrvelImage b(std::move(a));
    EXPECT_EQ(b.GetData(), block);
    EXPECT_EQ(b.GetWidth(), 3);
    EXPECT_EQ(a.GetSize(), 0u);
    EXPECT_EQ(a.GetData(), nullptr);

    COrvelImage c(5, 5, CColour8());
    c = std::move(b);
    EXPECT_EQ(c.GetData(), block);
    EXPECT_EQ(c.GetPixel(2, 1), CColour8(0x00070809u));
    COrvelImage& same = c;
    c = std::move(same);
    EXPECT_EQ(c.GetData(), block);
    b = c;
    EXPECT_EQ(b, c);
    EXPECT_NE(b.GetData(), block);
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

TEST(OrvelImage, SizesFromRectanglesAndSettersDiscardPixels) {
    const COrvelImage filled(CRect(3, 2), Rgb(1, 2, 3));
    EXPECT_EQ(filled, COrvelImage(3, 2, Rgb(1, 2, 3)));
    EXPECT_EQ(COrvelImage(CRect(6000, 1), Rgb(1, 2, 3)).GetWidth(), 5120);
    EXPECT_EQ(COrvelImage(CRect(-3, 2), Rgb(1, 2, 3)).GetSize(), 0u);
    EXPECT_EQ(c_image_max_size, 5120);

    COrvelImage image(4, 2, CColour8(0u));
    for (unsigned i = 0; i < 8; ++i) {
        image.SetPixel(i, CColour8(i + 1));
    }
    COrvelImage tall(image);
    tall.Resize(CRect(2, 4), false);
    EXPECT_EQ(tall.GetPixel(1u, 3u), CColour8(8u));
    tall.Resize(CRect(-1, 70000), false);
    EXPECT_EQ(tall.GetWidth(), 0);
    EXPECT_EQ(tall.GetHeight(), 5120);

    struct Case {
        void (COrvelImage::*set)(unsigned int);
        unsigned value;
        uint16_t width;
        uint16_t height;
    };
    const Case cases[] = {
        {&COrvelImage::SetWidth, 5, 5, 2},
        {&COrvelImage::SetHeight, 3, 4, 3},
        {&COrvelImage::SetWidth, 70000, 5120, 2},
        {&COrvelImage::SetHeight, 0, 4, 0},
    };
    for (const Case& c : cases) {
        COrvelImage changed(image);
        (changed.*c.set)(c.value);
        EXPECT_EQ(changed, COrvelImage(c.width, c.height, CColour8(0u))) << c.value;
    }
    // The same size keeps the pixels.
    COrvelImage same(image);
    same.SetWidth(4);
    EXPECT_EQ(same, image);

    const COrvelImage odd(5, 3, CColour8());
    EXPECT_EQ(odd.GetRect(), CRect(5, 3));
    EXPECT_EQ(odd.GetCenter(), CPoint(2, 1));
    EXPECT_EQ(odd.GetContentType(), 0);
}

TEST(OrvelImage, FreshBuffers) {
    COrvelImage image(3, 2, Rgb(1, 2, 3));
    image.Calloc(CColour8(0u));
    EXPECT_EQ(image, COrvelImage(3, 2, CColour8(0u)));
    image.Calloc();
    EXPECT_EQ(image, COrvelImage(3, 2, CColour8()));
    image.Alloc();
    EXPECT_EQ(image.GetSize(), 6u);
    EXPECT_NE(image.GetData(), nullptr);
    image.Fill(Rgb(4, 5, 6, 7), false);
    image.Fill(Rgb(1, 1, 1), true);
    EXPECT_EQ(image, COrvelImage(3, 2, Rgb(1, 1, 1, 7)));
}

unsigned g_image_blocks = 0;

// A value refilled with pictures of changing sizes: a small block held
// takes in each picture that fits without a new block and then holds that
// picture alone, nothing of the one before; a larger picture, and any other
// size in a large block, gets a block of its own.
TEST(OrvelImage, SmallBlocksTakeInPicturesThatFit) {
    const struct {
        const char* name;
        bool load;
        uint16_t width;
        uint16_t height;
        unsigned blocks;
    } steps[] = {
        {"the first picture", false, 32, 32, 1},
        {"fewer pixels", false, 16, 4, 0},
        {"another shape", false, 4, 30, 0},
        {"raw bytes", true, 144, 1, 0},
        {"nearly the block's size", false, 31, 32, 0},
        {"raw bytes filling the block", true, 1024, 1, 0},
        {"more than the block holds", false, 33, 32, 1},
        {"a large picture", false, 100, 100, 1},
        {"less in a large block", false, 50, 50, 1},
        {"its own size in a large block", false, 50, 50, 0},
        {"raw bytes into a large block", true, 10, 1, 1},
        {"the new small block", false, 3, 3, 0},
    };
    COrvelImage image;
    unsigned shade = 0;
    for (const auto& step : steps) {
        ++shade;
        COrvelImage source(step.width, step.height, Rgb(shade, 2, 3));
        source.SetPixel(step.width - 1u, step.height - 1u, Rgb(9, shade, 7, 1));
        std::vector<unsigned char> bytes(source.GetSize() * 4);
        source.Save(bytes.data(), static_cast<unsigned>(bytes.size()));
        g_image_blocks = 0;
        COrvelImage::i_fail_allocation = [] {
            ++g_image_blocks;
            return false;
        };
        if (step.load) {
            image.Load(bytes.data(), static_cast<unsigned>(bytes.size()));
        } else {
            image.AssignInBlock(source);
        }
        COrvelImage::i_fail_allocation = nullptr;
        EXPECT_EQ(g_image_blocks, step.blocks) << step.name;
        EXPECT_EQ(image, source) << step.name;
        EXPECT_GE(image.GetRoom(), image.GetSize()) << step.name;
    }
    // Without pixels to copy the image takes the other's size, as assigned.
    image.AssignInBlock(COrvelImage());
    EXPECT_EQ(image.GetData(), nullptr);
    EXPECT_EQ(image.GetSize(), 0u);
    EXPECT_EQ(image.GetRoom(), 0u);
}

// Every allocation fails: images end 0 by 0 (or, for the operations that
// build a working image, as they were) and everything after stays safe.
class OrvelImageOutOfMemory : public testing::Test {
protected:
    void SetUp() override {
        COrvelImage::i_fail_allocation = [] { return true; };
    }
    void TearDown() override { COrvelImage::i_fail_allocation = nullptr; }
};

TEST_F(OrvelImageOutOfMemory, ImagesEndEmptyOrUnchanged) {
    COrvelImage::i_fail_allocation = nullptr;
    const COrvelImage original(4, 3, Rgb(1, 2, 3, 4));
    const COrvelImage other(2, 5, Rgb(7, 7, 7));
    COrvelImage::i_fail_allocation = [] { return true; };

    // Results built anew come back without pixels.
    const std::vector<std::pair<const char*, std::function<COrvelImage(const COrvelImage&)>>> built = {
        {"construct", [](const COrvelImage&) { return COrvelImage(4, 3, Rgb(1, 2, 3)); }},
        {"construct zeroed", [](const COrvelImage&) { return COrvelImage(CRect(4, 3), CColour8(0u)); }},
        {"copy", [](const COrvelImage& i) { return COrvelImage(i); }},
        {"crop", [](const COrvelImage& i) { return i.Crop(CRect(2, 2)); }},
        {"bitmapped", [](const COrvelImage& i) { return i.GetBitmapped(Rgb(1, 1, 1), Rgb(2, 2, 2)); }},
    };
    // Changes in place: true where the image stays as it was.
    const std::vector<std::tuple<const char*, std::function<void(COrvelImage&)>, bool>> changed = {
        {"resize", [](COrvelImage& i) { i.Resize(5, 5, false); }, false},
        {"set width", [](COrvelImage& i) { i.SetWidth(1); }, false},
        {"assign", [&](COrvelImage& i) { i = other; }, false},
        {"calloc", [](COrvelImage& i) { i.Calloc(Rgb(1, 1, 1)); }, false},
        {"interpolate to another size", [&](COrvelImage& i) { i.Interpolate(i, other, 2.0f); }, false},
        {"rotate a quarter", [](COrvelImage& i) { i.Rotate(90); }, true},
        {"rotate by 45", [](COrvelImage& i) { i.Rotate(45); }, true},
        {"turn", [](COrvelImage& i) { i.RotateFluent(0.3); }, true},
        {"draw through an area", [](COrvelImage& i) { i.Draw(CPoint(), i, CRect(2, 2)); }, true},
        {"interpolate keeping the size", [](COrvelImage& i) { i.Interpolate(i, i, 0.5f); }, true},
    };
    // Whatever came out, later work on it is safe.
    const auto use = [&](COrvelImage& later, const char* name) {
        const uint16_t width = later.GetWidth();
        later.SetPixel(0u, 0u, Rgb(9, 9, 9));
        later.Dim(0.5f);
        later.Blend(CPoint(-1, -1), original);
        later.StretchDraw(original, true);
        later.Rotate(90);
        later.FloodFill(0, 0, Rgb(9, 9, 9));
        later.Resize(7, 7, true);
        EXPECT_EQ(later.GetData(), nullptr) << name;
        EXPECT_LE(later.GetWidth(), width) << name;
    };
    for (const auto& [name, build] : built) {
        COrvelImage result = build(original);
        EXPECT_EQ(result.GetSize(), 0u) << name;
        EXPECT_EQ(result.GetData(), nullptr) << name;
        use(result, name);
    }
    for (const auto& [name, change, unchanged] : changed) {
        COrvelImage::i_fail_allocation = nullptr;
        COrvelImage image(original);
        COrvelImage::i_fail_allocation = [] { return true; };
        change(image);
        if (unchanged) {
            EXPECT_EQ(image, original) << name;
        } else {
            EXPECT_EQ(image.GetSize(), 0u) << name;
            EXPECT_EQ(image.GetData(), nullptr) << name;
        }
        use(image, name);
    }
}

} // namespace
