#include "gui/toolkit/Texture.h"
#include "gui/toolkit/TextureAdapter.h"

#include "base/OrvelImage.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace texture_test {

// A software renderer drawing into a surface of its own.
class Texture : public testing::Test {
public:
    // Video is started only if no one has done so yet, and it is left running for the tests that
    // follow.
    static void SetUpTestSuite() {
        if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
            ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        }
    }
    void SetUp() override {
        m_surface = SDL_CreateRGBSurfaceWithFormat(0, 32, 32, 32, SDL_PIXELFORMAT_ABGR8888);
        ASSERT_NE(m_surface, nullptr);
        m_renderer = SDL_CreateSoftwareRenderer(m_surface);
        ASSERT_NE(m_renderer, nullptr);
    }
    void TearDown() override {
        // The renderer draws into the surface, so it goes first. Textures local to a test body
        // have already ended by now.
        SDL_DestroyRenderer(m_renderer);
        SDL_FreeSurface(m_surface);
    }

    // Every pixel different, alpha included.
    static COrvelImage Numbered(unsigned width, unsigned height) {
        COrvelImage image(width, height, CColour8());
        for (unsigned i = 0; i < width * height; ++i) {
            // The sum wraps as unsigned arithmetic does. Pixel 0 is 0x01020304 and pixel 1 is
            // 0x02040608 + 0x10000000 = 0x12040608. The low byte is 4 x (i + 1), which alone tells
            // the first 64 pixels apart.
            image.SetPixel(i, CColour8(0x01020304u * (i + 1) + 0x10000000u * (i % 7)));
        }
        return image;
    }
    // The texture's words read back through Lock.
    static std::vector<uint32_t> Words(CTexture& texture) {
        std::vector<uint32_t> words;
        // A failed lock gives an empty list, which cannot equal the words of a picture with
        // pixels, so the caller's comparison fails.
        if (texture.Lock() != 0) {
            return words;
        }
        for (unsigned y = 0; y < texture.GetHeight(); ++y) {
            // Rows are fetched one by one because the pitch may be larger than the width.
            const CColour8* row = texture.GetPixelRow(y);
            for (unsigned x = 0; x < texture.GetWidth(); ++x) {
                words.push_back(row[x].GetUnsigned());
            }
        }
        texture.Unlock();
        return words;
    }
    static std::vector<uint32_t> Words(const COrvelImage& image) {
        std::vector<uint32_t> words;
        for (unsigned i = 0; i < image.GetSize(); ++i) {
            words.push_back(image.GetPixel(i).GetUnsigned());
        }
        return words;
    }

    SDL_Surface* m_surface = nullptr;
    SDL_Renderer* m_renderer = nullptr;
};

TEST_F(Texture, ImagesBecomeTexturesWordForWord) {
    const COrvelImage image = Numbered(5, 3);
    // Without a renderer no texture is made and the size stays 0 x 0, whatever the image holds.
    const CTexture none(nullptr, image);
    EXPECT_EQ(none.GetWidth(), 0u);
    EXPECT_EQ(none.GetHeight(), 0u);
    EXPECT_EQ(none.GetHandle(), nullptr);

    // The count is shared by all textures of the program, so only its growth can be checked.
    const unsigned long made = CTexture::GetCreatedCount();
    CTexture texture(m_renderer, image);
    ASSERT_NE(texture.GetHandle(), nullptr);
    EXPECT_EQ(CTexture::GetCreatedCount(), made + 1);
    EXPECT_EQ(texture.GetWidth(), 5u);
    EXPECT_EQ(texture.GetHeight(), 3u);
    EXPECT_EQ(Words(texture), Words(image));
    Uint32 format = 0;
    int access = 0;
    SDL_QueryTexture(texture.GetHandle(), &format, &access, nullptr, nullptr);
    EXPECT_EQ(format, static_cast<Uint32>(SDL_PIXELFORMAT_ABGR8888));
    EXPECT_EQ(access, SDL_TEXTUREACCESS_STREAMING);
    // Starts at another mode than the one expected, so the query must really have answered.
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    SDL_GetTextureBlendMode(texture.GetHandle(), &blend);
    EXPECT_EQ(blend, SDL_BLENDMODE_BLEND);
    // Unlocked, the memory is no longer the image's.
    EXPECT_EQ(texture.GetData(), nullptr);

    // A texture SDL cannot make is empty: the lock fails, nothing is copied.
    CTexture empty(m_renderer, COrvelImage());
    EXPECT_EQ(empty.GetHandle(), nullptr);
    EXPECT_LT(empty.Lock(), 0);
    EXPECT_EQ(empty.GetData(), nullptr);
    CTexture blank;
    EXPECT_LT(blank.Lock(), 0);
}

// A region lock addresses the whole picture, in the image's coordinates, and
// what lies outside the region keeps what the texture held.
TEST_F(Texture, ARegionLockAddressesTheWholePictureAndKeepsTheRest) {
    const COrvelImage image = Numbered(8, 6);
    CTexture texture(m_renderer, image);
    const CColour8 mark(9, 8, 7, 6);
    const struct {
        int left, top, width, height;
        unsigned x, y;
    } cases[] = {
        {2, 1, 3, 2, 4, 2},    // inside
        {-5, 4, 100, 9, 7, 5}, // past every edge: clipped
        {3, 3, 0, 2, 0, 0},    // empty: the whole texture
    };
    // The marks add up: the same texture is used for all cases, so each comparison also proves
    // that earlier marks survived.
    std::vector<uint32_t> expected = Words(image);
    for (const auto& c : cases) {
        CRect region;
        region.Init(c.left, c.top, c.width, c.height);
        ASSERT_EQ(texture.Lock(region), 0) << c.left;
        ASSERT_NE(texture.GetPixelRow(c.y), nullptr);
        // Indexed from the picture's corner, not the region's: in the first case pixel 4, 2 is
        // word 2 x 8 + 4 = 20, though the region starts at 2, 1.
        texture.GetPixelRow(c.y)[c.x] = mark;
        texture.Unlock();
        // The clipped case marks pixel 7, 5, the last word: 5 x 8 + 7 = 47.
        expected[c.y * 8 + c.x] = mark.GetUnsigned();
        EXPECT_EQ(Words(texture), expected) << c.left;
    }
    CTexture none;
    CRect any;
    any.Init(0, 0, 2, 2);
    EXPECT_LT(none.Lock(any), 0);
}

// The result is true only when a new texture was made, so false has two meanings: the old texture
// already fits and is kept, or there is none now. The size asked for is recorded even then, as
// with 9 x 9 and no renderer, so a width above 0 does not prove that a texture exists.
TEST_F(Texture, ResizeMakesANewTextureOnlyForANewSize) {
    const COrvelImage image = Numbered(6, 4);
    struct SCase {
        const char* name;
        bool start_with_image;
        unsigned width, height;
        bool with_renderer;
        bool result, has_texture;
    };
    const SCase cases[] = {
        {"own size", true, 6, 4, true, false, true},  {"empty to 800 x 600", false, 800, 600, true, true, true},
        {"new size", true, 7, 4, true, true, true},   {"width 0", true, 0, 4, true, false, false},
        {"height 0", true, 6, 0, true, false, false}, {"no renderer", true, 9, 9, false, false, false},
    };
    for (const SCase& c : cases) {
        CTexture texture = c.start_with_image ? CTexture(m_renderer, image) : CTexture();
        EXPECT_EQ(texture.Resize(c.width, c.height, c.with_renderer ? m_renderer : nullptr), c.result) << c.name;
        EXPECT_EQ(texture.GetHandle() != nullptr, c.has_texture) << c.name;
        EXPECT_EQ(texture.GetWidth(), c.width) << c.name;
        EXPECT_EQ(texture.GetHeight(), c.height) << c.name;
        // Only the "own size" case gets here: no new texture, so the old pixels must still be
        // there.
        if (c.start_with_image && !c.result && c.has_texture) {
            EXPECT_EQ(Words(texture), Words(image)) << c.name << ": contents kept";
        }
    }
}

TEST_F(Texture, LoadReadsImageFilesAndReportsCorruptOnes) {
    const std::filesystem::path folder = std::filesystem::path(std::getenv("HOME")) / "texture_load";
    std::filesystem::create_directories(folder);
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 7, 5, 32, SDL_PIXELFORMAT_ABGR8888);
    ASSERT_EQ(IMG_SavePNG(picture, (folder / "seven.png").c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(picture);
    // The file starts like a PNG but goes no further, so the decoder opens it and fails.
    std::ofstream(folder / "corrupt.png") << "\x89PNG not really";

    CTexture texture(m_renderer, Numbered(3, 2));
    SDL_Texture* before = texture.GetHandle();
    struct SCase {
        const char* file;
        bool changes;
        std::string output;
    };
    // The order matters: the first three cases must leave the 3 x 2 texture in place, and only the
    // last one replaces it. A missing file and an empty name, which leads to the folder itself,
    // are passed over in silence.
    const SCase cases[] = {
        {"missing.png", false, ""},
        {"", false, ""},
        {"corrupt.png", false, "IMG_Load error: "},
        {"seven.png", true, ""},
    };
    for (const SCase& c : cases) {
        testing::internal::CaptureStdout();
        texture.Load(folder / c.file, m_renderer);
        const std::string output = testing::internal::GetCapturedStdout();
        // Only the start is compared, since the rest of the message comes from the image library.
        // An empty expectation would match any text here, so the next check demands that nothing
        // was printed.
        EXPECT_EQ(output.substr(0, c.output.size()), c.output) << c.file;
        if (c.output.empty()) {
            EXPECT_EQ(output, "") << c.file;
        }
        EXPECT_EQ(texture.GetHandle() != before, c.changes) << c.file;
        EXPECT_EQ(texture.GetWidth(), c.changes ? 7u : 3u) << c.file;
        EXPECT_EQ(texture.GetHeight(), c.changes ? 5u : 2u) << c.file;
    }
}

// The screen texture of a renderer whose rows are padded: the pitch that Lock
// reports is larger than width x 4.
class CTexturePadded : public CTexture {
public:
    // The buffer holds stride x height pixels, while the width and height visible to callers leave
    // the padding out.
    CTexturePadded(unsigned width, unsigned height, unsigned stride)
        : m_buffer(static_cast<size_t>(stride) * height, CColour8(0u)), m_stride(stride) {
        m_width = static_cast<uint16_t>(width);
        m_height = static_cast<uint16_t>(height);
    }
    using CTexture::Lock;
    // Ignores the region and shows the whole buffer. The pitch is in bytes: a stride of 7 gives 7
    // x sizeof(CColour8). The using line above keeps the base class's Lock without arguments
    // callable, which this overload would otherwise hide.
    int Lock(const CRect& /*region*/) override {
        m_pixels = m_buffer.data();
        m_pitch = static_cast<int>(m_stride * sizeof(CColour8));
        return 0;
    }
    // Only the pointer is taken back; the vector keeps the pixels, so tests can look at them after
    // the unlock.
    void Unlock() override { m_pixels = nullptr; }
    std::vector<CColour8> m_buffer;
    unsigned m_stride;
};

TEST(TextureAdapter, ViewsAddressTheirBuffer) {
    COrvelImage buffer(1024, 80, CColour8(0u));
    const CTextureAdapter whole(buffer);
    CRect at;
    at.Init(100, 50, 10, 10);
    CTextureAdapter view(at, whole);
    EXPECT_EQ(view.GetWidth(), 10u);
    // The rectangle mixes two things: left and top are the view's place, width and height are
    // those of the whole buffer.
    EXPECT_EQ(view.GetRectangle().GetLeft(), 100);
    EXPECT_EQ(view.GetRectangle().GetTop(), 50);
    EXPECT_EQ(view.GetRectangle().GetWidth(), 1024);
    EXPECT_EQ(view.GetRectangle().GetHeight(), 80);
    view.SetPixel(0u, 0u, CColour8(1, 2, 3, 4));
    view.SetPixel(CPoint(0, 1), CColour8(5, 6, 7, 8));
    // A single index counts in the view's own 10 columns: 12 is row 1, column 2, which is buffer
    // pixel 102, 51.
    view.SetPixel(12u, CColour8(9, 9, 9, 9));
    EXPECT_EQ(buffer.GetPixel(50u * 1024 + 100), CColour8(1, 2, 3, 4));
    EXPECT_EQ(buffer.GetPixel(51u * 1024 + 100), CColour8(5, 6, 7, 8));
    EXPECT_EQ(buffer.GetPixel(51u * 1024 + 102), CColour8(9, 9, 9, 9));
    // The step from row to row is the buffer's width, not the view's.
    EXPECT_EQ(view.GetPixelRow(1) - view.GetPixelRow(0), 1024);
    EXPECT_EQ(view.GetPixel(CPoint(-1, 0)), CColour8(0u));
    EXPECT_EQ(view.GetPixel(10u, 0u), CColour8(0u));
    // An index past the view's 100 pixels reads as the default colour, while coordinates outside
    // it read as 0.
    EXPECT_EQ(view.GetPixel(100u), CColour8());
    EXPECT_EQ(view.GetPixel(CPoint(0, 1)), CColour8(5, 6, 7, 8));
    EXPECT_EQ(view.GetPixelRow(10), nullptr);
    // Writes outside the view do not reach the buffer next to it.
    view.SetPixel(10u, 0u, CColour8(7, 7, 7, 7));
    view.SetPixel(CPoint(-1, 0), CColour8(7, 7, 7, 7));
    view.SetPixel(100u, CColour8(7, 7, 7, 7));
    // These are the places the three writes would have hit without a check: column 10 is 110,
    // column -1 is 99, and index 100 would start row 10, which is buffer row 60.
    EXPECT_EQ(buffer.GetPixel(50u * 1024 + 110), CColour8(0u));
    EXPECT_EQ(buffer.GetPixel(50u * 1024 + 99), CColour8(0u));
    EXPECT_EQ(buffer.GetPixel(60u * 1024 + 100), CColour8(0u));
    // Locking a view over an image succeeds, so code written for textures can treat both alike.
    EXPECT_EQ(view.Lock(), 0);

    // Over nothing every read is outside and every write ignored.
    const COrvelImage nothing;
    CTextureAdapter empty(nothing);
    empty.SetPixel(0u, 0u, CColour8(1, 1, 1, 1));
    empty.SetPixel(0u, CColour8(1, 1, 1, 1));
    EXPECT_EQ(empty.GetPixel(0u, 0u), CColour8(0u));
    EXPECT_EQ(empty.GetPixel(CPoint()), CColour8(0u));
    EXPECT_EQ(empty.GetPixel(0u), CColour8());
    EXPECT_EQ(empty.GetPixelRow(0), nullptr);
}

TEST(TextureAdapter, ImagesCopyInAndOutAsFarAsBothReach) {
    COrvelImage buffer(20, 10, CColour8(1, 1, 1, 1));
    const CTextureAdapter whole(buffer);
    CRect at;
    at.Init(2, 3, 6, 4);
    CTextureAdapter view(at, whole);
    struct SCase {
        unsigned width, height;
    };
    for (const SCase& c : {SCase{9, 9}, SCase{3, 2}}) {
        buffer.Fill(CColour8(1, 1, 1, 1), false);
        // Assigning an image copies its pixels into the view and does not point the view
        // elsewhere. The 9 x 9 image is cut to the view's 6 x 4, and the 3 x 2 one leaves the rest
        // of the view as it was.
        view = COrvelImage(c.width, c.height, CColour8(200, 0, 0, 255));
        for (unsigned y = 0; y < 10; ++y) {
            for (unsigned x = 0; x < 20; ++x) {
                const bool inside = x >= 2 && x < 2 + std::min(6u, c.width) && y >= 3 && y < 3 + std::min(4u, c.height);
                EXPECT_EQ(buffer.GetPixel(x, y), inside ? CColour8(200, 0, 0, 255) : CColour8(1, 1, 1, 1))
                    << c.width << " at " << x << "," << y;
            }
        }
    }
    // Lies in the view but outside the red 3 x 2 block left by the last case, so it can be told
    // apart in the copy.
    buffer.SetPixel(5u, 4u, CColour8(9, 8, 7, 6));
    COrvelImage out(5, 5, CColour8(2, 2, 2, 2));
    CRect part;
    part.Init(2, 1, 10, 10);
    view.CopySubImage(out, part);
    // View pixel (3, 1) is buffer (5, 4); the view reaches 4 columns and 3 rows.
    EXPECT_EQ(out.GetPixel(1u, 0u), CColour8(9, 8, 7, 6));
    // The part starts at view pixel 2, 1, which is buffer 4, 4, the last red one. The two checks
    // on column 4 and row 3 below show that the target keeps its own pixels where the view has no
    // more to give.
    EXPECT_EQ(out.GetPixel(0u, 0u), CColour8(200, 0, 0, 255));
    EXPECT_EQ(out.GetPixel(3u, 2u), CColour8(1, 1, 1, 1));
    EXPECT_EQ(out.GetPixel(4u, 0u), CColour8(2, 2, 2, 2));
    EXPECT_EQ(out.GetPixel(0u, 3u), CColour8(2, 2, 2, 2));
}

TEST(TextureAdapter, ALockedTexturesRowsFollowItsPitch) {
    CTexturePadded texture(4, 3, 7);
    ASSERT_EQ(texture.Lock(), 0);
    CTextureAdapter whole(texture);
    // The adapter takes its row length from the pitch: 7 pixels here, though the texture is 4
    // wide.
    EXPECT_EQ(whole.GetRectangle().GetWidth(), 7);
    CRect at;
    at.Init(1, 1, 3, 2);
    CTextureAdapter view(at, whole);
    view.Fill(CColour8(5, 5, 5, 5), false);
    for (unsigned i = 0; i < texture.m_buffer.size(); ++i) {
        const unsigned x = i % 7;
        const unsigned y = i / 7;
        // The filled part is columns 1 to 3 of rows 1 and 2. With the visible width as row length
        // the second row would land 3 pixels too early.
        EXPECT_EQ(texture.m_buffer[i], x >= 1 && x < 4 && y >= 1 ? CColour8(5, 5, 5, 5) : CColour8(0u)) << i;
    }
    // The padding beyond the visible width is outside the buffer.
    CRect past;
    // The view asks for columns 3 to 5, but the texture ends after column 3, so one pixel is
    // painted and index 4, the first of the padding, stays 0.
    past.Init(3, 0, 3, 1);
    CTextureAdapter beyond(past, whole);
    beyond.Fill(CColour8(6, 6, 6, 6), false);
    EXPECT_EQ(texture.m_buffer[3], CColour8(6, 6, 6, 6));
    EXPECT_EQ(texture.m_buffer[4], CColour8(0u));
}

// Every primitive that can paint into a view, drawing at the same place as on
// an image of the view's size: through a view partly outside its buffer only
// the view's part inside the buffer changes.
TEST(TextureAdapter, PrimitivesOnViewsPastTheirBufferStayInside) {
    // An uneven colour in all four channels, so a stray write of any of them shows.
    const CColour8 canary(0xA5, 0x5A, 0xC3, 0x3C);
    COrvelImage source(9, 7, CColour8());
    for (unsigned i = 0; i < source.GetSize(); ++i) {
        // The fourth channel runs from 60 to 246, never fully clear or opaque, so that blending
        // has to mix the colours. The first one wraps past 255 by the cast.
        source.SetPixel(i, CColour8(static_cast<unsigned char>(i * 9), static_cast<unsigned char>(255 - i), 40,
                                    static_cast<unsigned char>(60 + i * 3)));
    }
    using TPaint = std::function<void(CBaseImage&)>;
    // Reaches past the left edge of the 16 x 12 picture, so the primitives that take an area must
    // clip it as well.
    const CRect area(CPoint(-3, 2), CPoint(12, 9));
    // Each entry takes a CBaseImage, so the same call can paint a plain image for reference and
    // then a view. A new primitive that writes pixels belongs in this table.
    const std::vector<std::pair<const char*, TPaint>> primitives = {
        {"Fill", [](CBaseImage& i) { i.Fill(CColour8(1, 2, 3, 255), false); }},
        {"Fill keeping alpha", [](CBaseImage& i) { i.Fill(CColour8(1, 2, 3, 255), true); }},
        {"Draw", [&](CBaseImage& i) { i.Draw(CPoint(3, -2), source, false); }},
        {"Draw keeping alpha", [&](CBaseImage& i) { i.Draw(CPoint(-4, 5), source, true); }},
        {"Draw through area", [&](CBaseImage& i) { i.Draw(CPoint(1, 1), source, area); }},
        {"Blend", [&](CBaseImage& i) { i.Blend(CPoint(8, 3), source); }},
        {"BlendText", [&](CBaseImage& i) { i.BlendText(CPoint(2, 6), source); }},
        {"Mix", [&](CBaseImage& i) { i.Mix(CPoint(10, 1), source); }},
        {"Blend colour", [](CBaseImage& i) { i.Blend(CColour8(200, 100, 50, 100)); }},
        {"DrawLine", [](CBaseImage& i) { i.DrawLine(-5, -3, 30, 17, CColour8(9, 9, 9, 255)); }},
        {"FillRect", [&](CBaseImage& i) { i.FillRect(CColour8(7, 7, 7, 255), area); }},
        {"Rectangle", [&](CBaseImage& i) { i.Rectangle(CColour8(8, 8, 8, 255), area); }},
        {"GrayOutRect", [&](CBaseImage& i) { i.GrayOutRect(area, CColour8(6, 6, 6, 255), false); }},
        {"GrayOutRect lines", [&](CBaseImage& i) { i.GrayOutRect(area, CColour8(6, 6, 6, 255), true); }},
        {"StretchDraw", [&](CBaseImage& i) { i.StretchDraw(source, false); }},
        {"StretchDraw smooth", [&](CBaseImage& i) { i.StretchDraw(source, true); }},
        {"StretchDraw into area", [&](CBaseImage& i) { i.StretchDraw(source, area); }},
        {"DrawFromImage", [&](CBaseImage& i) { i.DrawFromImage(CPoint(-2, 1), source); }},
        {"SetPixel",
         [](CBaseImage& i) {
             for (int k = -2; k < 20; ++k) {
                 i.SetPixel(CPoint(k, k / 2), CColour8(4, 4, 4, 255));
                 // For k = -2 and -1 the cast gives huge unsigned numbers, which must be ignored
                 // like any other coordinate past the edge.
                 i.SetPixel(static_cast<unsigned>(k), 3u, CColour8(4, 4, 4, 255));
                 i.SetPixel(static_cast<unsigned>(k * 5), CColour8(4, 4, 4, 255));
             }
         }},
    };
    // A 16 x 12 view over a 40 x 30 buffer, past each edge and a corner.
    const std::vector<CPoint> places = {CPoint(-5, 9),  CPoint(12, -4), CPoint(30, 9),
                                        CPoint(12, 24), CPoint(-7, -6), CPoint(12, 9)};
    for (const auto& [name, paint] : primitives) {
        // The reference starts with the same canary as the buffer, since blending results depend
        // on what lay beneath.
        COrvelImage expected(16, 12, canary);
        paint(expected);
        for (const CPoint& place : places) {
            COrvelImage buffer(40, 30, canary);
            const CTextureAdapter whole(buffer);
            // Both corners belong to the rectangle, so adding 15 and 11 gives 16 x 12.
            CTextureAdapter view(CRect(place, place + CPoint(15, 11)), whole);
            paint(view);
            for (int y = 0; y < 30; ++y) {
                for (int x = 0; x < 40; ++x) {
                    const CPoint in_view(x - place.GetX(), y - place.GetY());
                    const bool inside =
                        in_view.GetX() >= 0 && in_view.GetX() < 16 && in_view.GetY() >= 0 && in_view.GetY() < 12;
                    // Inside the view the buffer must match the reference pixel at the same view
                    // position, even when the view's own corner lies outside the buffer.
                    // Everywhere else the canary must remain.
                    const CColour8 want = inside ? expected.GetPixel(in_view) : canary;
                    // Stops at the first wrong pixel; one fault could otherwise report up to 1200
                    // of them for each place.
                    ASSERT_EQ(buffer.GetPixel(CPoint(x, y)), want)
                        << name << " at " << place.GetX() << "," << place.GetY() << ": " << x << "," << y;
                }
            }
            // Read back through the view, the part inside is what was painted.
            COrvelImage read(16, 12, CColour8(0u));
            read.DrawFromImage(CPoint(), view);
            for (int y = 0; y < 12; ++y) {
                for (int x = 0; x < 16; ++x) {
                    const CPoint at(place.GetX() + x, place.GetY() + y);
                    const bool in_buffer = at.GetX() >= 0 && at.GetX() < 40 && at.GetY() >= 0 && at.GetY() < 30;
                    // View pixels beyond the buffer give 0 and not the reference colour, because
                    // the paint there was dropped.
                    ASSERT_EQ(read.GetPixel(CPoint(x, y)), in_buffer ? expected.GetPixel(CPoint(x, y)) : CColour8(0u))
                        << name << " read at " << x << "," << y;
                }
            }
        }
    }
}

} // namespace texture_test
