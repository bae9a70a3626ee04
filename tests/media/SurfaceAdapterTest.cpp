/*
 * Checks how CSurfaceAdapter moves pixels between SDL surfaces and COrvelImage, and how it draws,
 * fills and dims. The six colours of ToolkitSixPixels are written into surfaces by hand or through
 * the adapter, then read back and compared with ToolkitPicture. AdapterInk turns a drawn surface
 * into rows of text, so that a stretched picture can be compared at a glance. Sizes, null surfaces
 * and points outside a surface are tried as well.
 */
#include "media/SurfaceAdapter.h"

#include "base/OrvelImage.h"
#include "base/Point.h"
#include "media/ToolkitPictures.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// A 3 x 2 surface of the pixels in the format, written value by value.
SDL_Surface* AdapterSurface(Uint32 format) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 3, 2, SDL_BITSPERPIXEL(format), format);
    // An indexed format needs its palette before the pixels are mapped, as SDL_MapRGBA looks for
    // the nearest palette entry. The six colours differ, so pixel i gets index i.
    if (surface->format->palette != nullptr) {
        std::vector<SDL_Color> colours;
        for (const CColour8& c : ToolkitSixPixels()) {
            colours.push_back(SDL_Color{c.GetRed(), c.GetGreen(), c.GetBlue(), 255});
        }
        SDL_SetPaletteColors(surface->format->palette, colours.data(), 0, static_cast<int>(colours.size()));
    }
    for (int i = 0; i < 6; ++i) {
        const CColour8 c = ToolkitSixPixels()[static_cast<unsigned>(i)];
        const Uint32 value = SDL_MapRGBA(surface->format, c.GetRed(), c.GetGreen(), c.GetBlue(), c.GetAlpha());
        // Rows are `pitch` bytes apart, which may be more than three pixels take. Pixel 4 lies in
        // row 1, column 1; with 3 bytes a pixel that is pitch + 3.
        auto* at =
            static_cast<Uint8*>(surface->pixels) + (i / 3) * surface->pitch + (i % 3) * surface->format->BytesPerPixel;
        // Copies the first bytes of the value, which on a little-endian machine are the low ones
        // that hold the pixel.
        std::memcpy(at, &value, surface->format->BytesPerPixel);
    }
    return surface;
}

TEST(SurfaceAdapter, SizesAreLimited) {
    struct SCase {
        unsigned width, height, expectedWidth, expectedHeight;
    };
    for (const SCase& c : {SCase{0, 7000, 1, 5120}, SCase{5120, 3, 5120, 3}, SCase{5119, 1, 5119, 1}}) {
        const CSurfaceAdapter adapter(c.width, c.height);
        EXPECT_EQ(adapter.GetWidth(), c.expectedWidth) << c.width;
        EXPECT_EQ(adapter.GetHeight(), c.expectedHeight) << c.height;
    }
    const CSurfaceAdapter standard;
    EXPECT_EQ(standard.GetWidth(), 10u);
    EXPECT_EQ(standard.Get()->format->format, SDL_PIXELFORMAT_ARGB8888);
    CSurfaceAdapter built(nullptr);
    EXPECT_EQ(built.Get(), nullptr);
    EXPECT_EQ(built.GetWidth(), 0u);
    // Construct takes the size as given; the limit of 5120 belongs to the constructor with a width
    // and a height.
    built.Construct(7000, 2);
    EXPECT_EQ(built.GetWidth(), 7000u);
}

TEST(SurfaceAdapter, SurfacesOfEveryFormatGiveTheSameChannels) {
    struct SCase {
        Uint32 format;
        bool opaque;
    };
    for (const SCase& c : {SCase{SDL_PIXELFORMAT_RGBA32, false}, SCase{SDL_PIXELFORMAT_ARGB8888, false},
                           SCase{SDL_PIXELFORMAT_RGB888, true}, SCase{SDL_PIXELFORMAT_RGB24, true},
                           SCase{SDL_PIXELFORMAT_INDEX8, true}}) {
        SDL_Surface* surface = AdapterSurface(c.format);
        // Starts with another size and colour, so the conversion has to replace both.
        COrvelImage image(7, 7, CColour8(9, 9, 9, 255));
        CSurfaceAdapter::SurfaceToImage(surface, image);
        EXPECT_EQ(image, ToolkitPicture(3, ToolkitSixPixels(), c.opaque)) << SDL_GetPixelFormatName(c.format);
        // A copy keeps the format and converts the same way.
        const CSurfaceAdapter copy(surface);
        EXPECT_EQ(copy.Get()->format->format, c.format);
        EXPECT_EQ(static_cast<COrvelImage>(copy), ToolkitPicture(3, ToolkitSixPixels(), c.opaque))
            << SDL_GetPixelFormatName(c.format);
        // The test frees the surface it made while `copy` still exists, so the adapter must hold a
        // surface of its own.
        SDL_FreeSurface(surface);
    }

    const COrvelImage before(2, 2, CColour8(1, 2, 3, 255));
    COrvelImage image(before);
    CSurfaceAdapter::SurfaceToImage(nullptr, image);
    EXPECT_EQ(image, before);
}

TEST(SurfaceAdapter, ImagesGoIntoSurfacesAndBack) {
    const COrvelImage original = ToolkitPicture(3, ToolkitSixPixels(), false);
    CSurfaceAdapter adapter(original);
    EXPECT_EQ(static_cast<COrvelImage>(adapter), original);

    CSurfaceAdapter assigned;
    assigned = adapter;
    const CSurfaceAdapter& itself = assigned;
    assigned = itself;
    // Assignment copies the pixels into a separate surface, and assigning an adapter to itself
    // must not lose them.
    EXPECT_NE(assigned.Get(), adapter.Get());
    EXPECT_EQ(static_cast<COrvelImage>(assigned), original);
    assigned = COrvelImage(4, 1, CColour8(5, 6, 7, 8));
    EXPECT_EQ(static_cast<COrvelImage>(assigned), COrvelImage(4, 1, CColour8(5, 6, 7, 8)));

    // A surface smaller than the image takes what fits.
    CSurfaceAdapter small(2, 1);
    // The image is cropped, not scaled: only its first two pixels, from the upper row, arrive.
    small.ImageToSurface(original, small.Get());
    COrvelImage firstTwo(2, 1, CColour8(255, 0, 0, 255));
    firstTwo.SetPixel(1u, 0u, CColour8(0, 255, 0, 128));
    EXPECT_EQ(static_cast<COrvelImage>(small), firstTwo);
    EXPECT_EQ(CSurfaceAdapter::GetPixelSurface(small.Get(), CPoint(1, 0)), CColour8(0, 255, 0, 128));
    small.ImageToSurface(original, nullptr);

    // Column 3 and row 2 are the first ones past the 3 x 2 surface. Points outside read as opaque
    // black, as does a null surface.
    for (const CPoint& p : {CPoint(-1, 0), CPoint(0, -1), CPoint(3, 0), CPoint(0, 2)}) {
        EXPECT_EQ(CSurfaceAdapter::GetPixelSurface(adapter.Get(), p), CColour8(0, 0, 0, 255))
            << p.GetX() << "," << p.GetY();
    }
    EXPECT_EQ(CSurfaceAdapter::GetPixelSurface(nullptr, CPoint(0, 0)), CColour8(0, 0, 0, 255));
    EXPECT_EQ(CSurfaceAdapter::GetPixelSurface(adapter.Get(), CPoint(2, 1)), CColour8(1, 2, 3, 4));
}

// '#' where the surface holds the colour, '.' elsewhere, row by row.
std::vector<std::string> AdapterInk(const CSurfaceAdapter& adapter, const CColour8& ink) {
    std::vector<std::string> rows;
    for (int y = 0; y < static_cast<int>(adapter.GetHeight()); ++y) {
        std::string row;
        for (int x = 0; x < static_cast<int>(adapter.GetWidth()); ++x) {
            // The match includes alpha, so the ink must be given as it reads back from the
            // surface.
            row += CSurfaceAdapter::GetPixelSurface(adapter.Get(), CPoint(x, y)) == ink ? '#' : '.';
        }
        rows.push_back(row);
    }
    return rows;
}

TEST(SurfaceAdapter, StretchDrawSkipsTheKeyColour) {
    const CColour8 magenta(255, 0, 255, 255);
    const CColour8 red(255, 0, 0, 10); // drawn opaque: alpha is not written
    COrvelImage image(2, 2, magenta);
    image.SetPixel(1u, 0u, red);
    CSurfaceAdapter adapter(4, 3);
    // Filled with alpha 0, yet the background reads back with 255 below.
    adapter.Fill(CColour8(0, 0, 200, 0));
    // Two columns become four and two rows become three. Rows 0 and 1 come from image row 0 (1 * 2
    // / 3 is 0) and row 2 from image row 1, so the red pixel covers columns 2 and 3 of the upper
    // two rows.
    adapter.StretchDraw(image, true);
    EXPECT_EQ(AdapterInk(adapter, CColour8(0, 0, 200, 255)), (std::vector<std::string>{"##..", "##..", "####"}));
    EXPECT_EQ(AdapterInk(adapter, CColour8(255, 0, 0, 255)), (std::vector<std::string>{"..##", "..##", "...."}));

    adapter.StretchDraw(image, false);
    EXPECT_EQ(AdapterInk(adapter, magenta), (std::vector<std::string>{"##..", "##..", "####"}));
}

TEST(SurfaceAdapter, FillAndDim) {
    struct SCase {
        float f;
        CColour8 expected;
    };
    // The factor is held to 0 to 1 and results are cut, not rounded: 51 * 0.5 is 25.5 and gives
    // 25. Alpha stays 255.
    for (const SCase& c : {SCase{0.5f, CColour8(100, 50, 25, 255)}, SCase{0.0f, CColour8(0, 0, 0, 255)},
                           SCase{-1.0f, CColour8(0, 0, 0, 255)}, SCase{2.0f, CColour8(200, 100, 51, 255)}}) {
        CSurfaceAdapter adapter(3, 2);
        adapter.Fill(CColour8(200, 100, 51, 0));
        adapter.Dim(c.f);
        EXPECT_EQ(static_cast<COrvelImage>(adapter), COrvelImage(3, 2, c.expected)) << c.f;
    }
    struct SStretch {
        int a, b, c, expected;
    };
    // The result is a * b / c without its fraction: 3 * 2 / 4 gives 1. A divisor of 0 gives 0, and
    // 70000 * 70000 does not fit 32 bits, so the product needs a wider type.
    for (const SStretch& s :
         {SStretch{3, 2, 4, 1}, SStretch{7, 5, 7, 5}, SStretch{1, 1, 0, 0}, SStretch{70000, 70000, 70000, 70000}}) {
        EXPECT_EQ(CSurfaceAdapter::CalculateStretchNormal(s.a, s.b, s.c), s.expected) << s.a;
    }
}

} // namespace
