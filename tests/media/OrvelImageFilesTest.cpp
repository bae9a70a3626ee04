/*
 * Tests loading and saving of pictures, both as files and as a compact byte stream. The file tests
 * write real PNG, BMP, JPEG and GIF files below HOME and compare what is loaded with expected
 * pictures, or check that a failed load leaves the target picture as it was and what it prints.
 * The stream tests save into a byte list and load from it, then feed in short, wrong and oversized
 * input.
 */
#include "media/OrvelImageFiles.h"
#include "base/OrvelImage.h"
#include "media/Gif.h"
#include "media/ToolkitPictures.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace {

std::filesystem::path ImageFilesFolder() {
    // HOME must be set, as its value goes straight into a path. Both file tests share this folder,
    // so their file names must not collide.
    const std::filesystem::path folder = std::filesystem::path(std::getenv("HOME")) / "image-files";
    std::filesystem::create_directories(folder);
    return folder;
}

void ImageFilesWrite(const std::filesystem::path& file, const std::string& bytes) {
    // The stream is a temporary, so the file is closed and complete at the end of the statement,
    // before anything reads it.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

std::string ImageFilesRead(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A surface of the pixels, row by row, in the byte order of the image.
SDL_Surface* ImageFilesSurface(int width, const std::vector<CColour8>& pixels, Uint32 format) {
    const int height = static_cast<int>(pixels.size()) / width;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, format);
    for (int i = 0; i < width * height; ++i) {
        const CColour8 c = pixels[static_cast<unsigned>(i)];
        // Rows are stepped by pitch, in bytes, because SDL may pad them. The format must have 32
        // bits a pixel for the write below to fit, and the caller frees the surface.
        auto* row = static_cast<Uint8*>(surface->pixels) + (i / width) * surface->pitch;
        reinterpret_cast<Uint32*>(row)[i % width] =
            SDL_MapRGBA(surface->format, c.GetRed(), c.GetGreen(), c.GetBlue(), c.GetAlpha());
    }
    return surface;
}

TEST(OrvelImageFiles, ReadsPicturesByTheirKind) {
    const auto folder = ImageFilesFolder();
    SDL_Surface* rgba = ImageFilesSurface(3, ToolkitSixPixels(), SDL_PIXELFORMAT_RGBA32);
    ASSERT_EQ(IMG_SavePNG(rgba, (folder / "picture.png").string().c_str()), 0);
    ASSERT_EQ(IMG_SavePNG(rgba, (folder / "picture.gif.png").string().c_str()), 0);
    // PNG data under a name that is nothing but .gif: the leading dot does not make it a GIF, and
    // it loads like the other PNG files.
    ASSERT_EQ(IMG_SavePNG(rgba, (folder / ".gif").string().c_str()), 0);
    // The BMP is written from a copy without alpha, which is why its expected picture is the
    // opaque one.
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(rgba, SDL_PIXELFORMAT_RGB24, 0);
    ASSERT_EQ(SDL_SaveBMP(rgb, (folder / "picture.bmp").string().c_str()), 0);
    SDL_FreeSurface(rgb);
    SDL_FreeSurface(rgba);
    SDL_Surface* flat =
        ImageFilesSurface(16, std::vector<CColour8>(16 * 8, CColour8(40, 120, 200, 255)), SDL_PIXELFORMAT_RGBA32);
    // One flat colour keeps the loss of JPEG small enough for the tolerance of 2 below.
    ASSERT_EQ(IMG_SaveJPG(flat, (folder / "flat.JPG").string().c_str(), 95), 0);
    SDL_FreeSurface(flat);

    // The program's own GIF: first frame only, its transparency ignored.
    CGif gif(nullptr, 2, 1);
    gif.SetPaletteColour(1, CColour8(255, 0, 0, 255));
    gif.SetPaletteColour(2, CColour8(0, 255, 0, 255));
    CGifImage* frame = gif.Insert(0, -1);
    frame->SetPixel(0, 0, CColour8(255, 0, 0, 255));
    frame->SetPixel(1, 0, CColour8(0, 255, 0, 255));
    frame->SetTransparent(true);
    frame->SetTransparentIndex(1);
    gif.Insert(1, -1);
    ASSERT_TRUE(gif.Save(folder / "picture.GIF"));

    const COrvelImage exact = ToolkitPicture(3, ToolkitSixPixels(), false);
    const COrvelImage opaque = ToolkitPicture(3, ToolkitSixPixels(), true);
    const COrvelImage gifPicture = ToolkitPicture(2, {CColour8(255, 0, 0, 255), CColour8(0, 255, 0, 255)}, true);
    struct SCase {
        const char* name;
        const COrvelImage& expected;
    };
    for (const SCase& c : {SCase{"picture.png", exact}, SCase{"picture.gif.png", exact}, SCase{".gif", exact},
                           SCase{"picture.bmp", opaque}, SCase{"picture.GIF", gifPicture}}) {
        // The size differs from that of every expected picture, so a load that changes nothing
        // cannot pass.
        COrvelImage image(1, 1, CColour8(9, 9, 9, 255));
        testing::internal::CaptureStdout();
        EXPECT_TRUE(COrvelImageFiles::Load(image, folder / c.name)) << c.name;
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << c.name;
        EXPECT_EQ(image, c.expected) << c.name;
    }

    COrvelImage jpeg;
    ASSERT_TRUE(COrvelImageFiles::Load(jpeg, folder / "flat.JPG"));
    ASSERT_EQ(jpeg.GetWidth(), 16);
    ASSERT_EQ(jpeg.GetHeight(), 8);
    for (unsigned i = 0; i < jpeg.GetSize(); ++i) {
        const CColour8 p = jpeg.GetPixel(i);
        EXPECT_NEAR(p.GetRed(), 40, 2);
        EXPECT_NEAR(p.GetGreen(), 120, 2);
        EXPECT_NEAR(p.GetBlue(), 200, 2);
        EXPECT_EQ(p.GetAlpha(), 255);
    }
}

TEST(OrvelImageFiles, BadFilesChangeNothing) {
    const auto folder = ImageFilesFolder();
    SDL_Surface* wide = SDL_CreateRGBSurfaceWithFormat(0, 5121, 1, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_EQ(IMG_SavePNG(wide, (folder / "wide.png").string().c_str()), 0);
    SDL_FreeSurface(wide);
    SDL_Surface* small = ImageFilesSurface(3, ToolkitSixPixels(), SDL_PIXELFORMAT_RGBA32);
    ASSERT_EQ(IMG_SavePNG(small, (folder / "small.png").string().c_str()), 0);
    SDL_FreeSurface(small);
    const std::string png = ImageFilesRead(folder / "small.png");
    ImageFilesWrite(folder / "truncated.png", png.substr(0, png.size() / 2));
    ImageFilesWrite(folder / "corrupt.png", "\x89PNG\r\n\x1a\n but then nothing of the sort");
    ImageFilesWrite(folder / "empty.png", "");
    ImageFilesWrite(folder / "empty.gif", "");
    ImageFilesWrite(folder / "bad.gif", "GIF89a but nothing else");
    // The name decides: PNG data called .gif is treated as a GIF and refused.
    ImageFilesWrite(folder / "misnamed.gif", png);
    ImageFilesWrite(folder / "gif", png); // no dot: its own extension
    std::filesystem::create_directories(folder / "x.gif");
    std::filesystem::create_directories(folder / "folder.png");
    // Reading a pipe would wait for a writer forever.
    ASSERT_EQ(mkfifo((folder / "pipe.png").c_str(), 0600), 0);

    struct SCase {
        const char* name;
        // Null means that nothing is printed. An empty string asks for the error line with any
        // reason, and other text must occur in that reason.
        const char* printed; // after the path
    };
    const std::vector<SCase> cases = {
        {"missing.png", nullptr},
        {"missing.gif", nullptr},
        {"pipe.png", nullptr},
        {"x.gif", nullptr},
        {"folder.png", nullptr},
        {"empty.gif", nullptr},
        {"bad.gif", nullptr},
        {"misnamed.gif", nullptr},
        {"gif", nullptr},
        {"empty.png", ""},
        {"truncated.png", ""},
        {"corrupt.png", ""},
        {"wide.png", "image too large"},
    };
    for (const SCase& c : cases) {
        COrvelImage image(2, 2, CColour8(1, 2, 3, 4));
        const COrvelImage before(image);
        testing::internal::CaptureStdout();
        EXPECT_FALSE(COrvelImageFiles::Load(image, folder / c.name)) << c.name;
        const std::string printed = testing::internal::GetCapturedStdout();
        EXPECT_EQ(image, before) << c.name;
        if (c.printed == nullptr) {
            EXPECT_EQ(printed, "") << c.name;
        } else {
            const std::string head = "IMG_Load error for " + (folder / c.name).string() + ": ";
            EXPECT_EQ(printed.rfind(head, 0), 0u) << printed;
            // The search starts behind the path, so the path cannot supply the words; an empty
            // text is found at once.
            EXPECT_NE(printed.find(c.printed, head.size()), std::string::npos) << printed;
            EXPECT_EQ(printed.back(), '\n') << c.name;
        }
    }
    EXPECT_FALSE(COrvelImageFiles::Save(COrvelImage(1, 1, CColour8()), folder / "out.png"));
}

TEST(OrvelImageFiles, ByteStreamWritesAndReadsBack) {
    std::vector<unsigned char> stream = {7};
    const COrvelImage one(1, 1, CColour8(10, 20, 30, 40));
    COrvelImageFiles::Save(one, stream);
    // The 7 stays because Save appends. After it come 1, the width, the height, 16 and three
    // 16-bit codes, low byte first: 10, 20, 30. Alpha 40 is not stored, so it reads back as 255.
    EXPECT_EQ(stream, std::vector<unsigned char>({7, 1, 1, 1, 16, 10, 0, 20, 0, 30, 0}));
    COrvelImage back;
    EXPECT_TRUE(COrvelImageFiles::Load(back, std::vector<unsigned char>(stream.begin() + 1, stream.end())));
    EXPECT_EQ(back, COrvelImage(1, 1, CColour8(10, 20, 30, 255)));

    std::mt19937 random(50);
    const unsigned sizes[][2] = {{2, 3}, {17, 1}, {64, 64}, {255, 255}, {255, 1}};
    for (const auto& size : sizes) {
        COrvelImage image(size[0], size[1], CColour8());
        // Few colours in runs give the coder long strings; some noise breaks them.
        for (unsigned i = 0; i < image.GetSize(); ++i) {
            // About one pixel in eight is noise. The others come in runs of five from three
            // colours: pixel 7 has 7 / 5 % 3 = 1 and so 0x405060. Alpha is forced to 255, as the
            // stream could not bring back another value.
            const unsigned r = random() % 8 == 0 ? random() : i / 5 % 3 * 0x405060u;
            image.SetPixel(i, CColour8(r | 0xFF000000u));
        }
        std::vector<unsigned char> bytes;
        COrvelImageFiles::Save(image, bytes);
        COrvelImage read(4, 4, CColour8());
        ASSERT_TRUE(COrvelImageFiles::Load(read, bytes)) << size[0];
        EXPECT_EQ(read, image) << size[0] << " x " << size[1];
    }
}

TEST(OrvelImageFiles, ByteStreamBadInput) {
    const COrvelImage before(2, 2, CColour8(1, 2, 3, 4));
    using TBytes = std::vector<unsigned char>;
    // Nothing at all, a header one byte short, a first byte of 2 where Save writes 1, and a first
    // byte of 0 with no codes behind the header.
    for (const TBytes& bytes :
         {TBytes{}, TBytes{1, 2, 2}, TBytes{2, 1, 1, 16, 10, 0, 20, 0, 30, 0}, TBytes{0, 1, 1, 16}}) {
        COrvelImage image(before);
        EXPECT_FALSE(COrvelImageFiles::Load(image, bytes)) << bytes.size();
        EXPECT_EQ(image, before) << bytes.size();
    }

    // Codes that run out leave the rest of the colour bytes 0.
    COrvelImage cut;
    // Two pixels need six colour bytes. The codes give 10 and, with its lost high byte taken as 0,
    // 20; the other four stay 0.
    ASSERT_TRUE(COrvelImageFiles::Load(cut, TBytes{1, 2, 1, 16, 10, 0, 20}));
    EXPECT_EQ(cut, ToolkitPicture(2, {CColour8(10, 20, 0, 255), CColour8(0, 0, 0, 255)}, true));

    // A hostile stream that codes far more than 3 bytes fills one pixel only.
    TBytes hostile = {1, 1, 1, 16};
    // After two codes of 65 the values count up from 256 in step with the decoder's table: i = 2
    // gives 256, stored as 0, 1. Each then stands for a run of 65s, and the runs grow, while the
    // single pixel takes three bytes.
    for (unsigned i = 0; i < 4000; ++i) {
        hostile.push_back(static_cast<unsigned char>(i < 2 ? 65 : (256 + i - 2) & 0xFF));
        hostile.push_back(static_cast<unsigned char>(i < 2 ? 0 : (256 + i - 2) >> 8));
    }
    COrvelImage flood;
    ASSERT_TRUE(COrvelImageFiles::Load(flood, hostile));
    EXPECT_EQ(flood, COrvelImage(1, 1, CColour8(65, 65, 65, 255)));
}

} // namespace
