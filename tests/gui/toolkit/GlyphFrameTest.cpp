/*
 * Builds frames, fills, rounded rectangles, captions and grid strips from small corner and side
 * pieces and checks single pixels of the results. The fixture writes the pieces as PNG files with
 * colours that differ by style and loads them, so a pixel tells which piece landed there and which
 * way it was turned. The cache test counts builds through the global g_glyph_debug and compares
 * with values read beforehand. The last test loads the shipped pieces instead.
 */
#include "gui/toolkit/GlyphManager.h"

#include "GlyphTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace fs = std::filesystem;

namespace {

// Every piece 4 x 4 (corners) or 1 x 4 (edges, outer row first) in a colour
// of its own; a corner's outer pixel is marked so that its turns show.
const CColour8 kFrameMark(1, 2, 3, 255);
// The same grey in every side piece: it proves which way the side faces, while the edge colour
// next to it proves the style.
const CColour8 kFrameOuter(200, 200, 200, 255);

// One on/down combination, the file suffix it has to select, the colours of its pieces and the
// alpha expected in the middle of the frame.
struct SFrameStyle {
    bool on;
    bool down;
    std::string suffix;
    CColour8 corner;
    CColour8 edge;
    unsigned alpha;
};

// The red value differs for each style, and by one between corner and edge, so a piece taken from
// the wrong file cannot pass for the right one.
const std::vector<SFrameStyle> kFrameStyles = {
    {true, false, "on_up", CColour8(10, 0, 0, 255), CColour8(11, 0, 0, 255), 165},
    {true, true, "on_down", CColour8(20, 0, 0, 255), CColour8(21, 0, 0, 255), 255},
    {false, true, "off_down", CColour8(30, 0, 0, 255), CColour8(31, 0, 0, 255), 0},
    {false, false, "off_up", CColour8(40, 0, 0, 255), CColour8(41, 0, 0, 255), 0},
};

class GlyphFrameTest : public CGlyphTest {
protected:
    void SetUp() override {
        CGlyphTest::SetUp();
        for (const SFrameStyle& style : kFrameStyles) {
            SavePieces(style.suffix, style.corner, style.edge);
        }
        SavePieces("fill_down", CColour8(50, 0, 0, 255), CColour8(51, 0, 0, 255));
        SavePieces("fill_up", CColour8(60, 0, 0, 255), CColour8(61, 0, 0, 255));
        // The caption corner's first row climbs through the binarising
        // threshold.
        COrvelImage caption(4, 4, CColour8(9, 9, 9, 255));
        const unsigned char alphas[] = {0, 100, 112, 255};
        for (unsigned x = 0; x < 4; ++x) {
            caption.SetPixel(x, 0, CColour8(9, 9, 9, alphas[x]));
        }
        ASSERT_TRUE(GlyphSavePng(Display() / "corner_caption.png", caption));
        // Load lists the files it finds, so all pieces have to be on disk before it.
        m_manager.Load(m_home / "glyphs");
    }

    fs::path Display() const { return m_home / "glyphs" / "display"; }

    // Writes a corner and a side as they lie at the top left and at the top; the manager has to
    // turn them for the other positions. A failed ASSERT leaves only this helper, not the SetUp
    // that called it.
    void SavePieces(const std::string& suffix, const CColour8& corner, const CColour8& edge) {
        COrvelImage piece(4, 4, corner);
        piece.SetPixel(0, 0, kFrameMark);
        ASSERT_TRUE(GlyphSavePng(Display() / ("corner_" + suffix + ".png"), piece));
        COrvelImage side(1, 4, edge);
        side.SetPixel(0, 0, kFrameOuter);
        ASSERT_TRUE(GlyphSavePng(Display() / ("side_" + suffix + ".png"), side));
    }

    // Corners with their mark turned outwards, edges with the outer row out.
    static void ExpectOutline(const COrvelImage& frame, const CColour8& corner, const CColour8& edge, unsigned alpha) {
        // A wrong size ends the check here, before any pixel outside the frame is read.
        ASSERT_EQ(frame.GetWidth(), 100);
        ASSERT_EQ(frame.GetHeight(), 40);
        // The last column is 99 and the last row 39, so 98 and 38 lie one pixel inwards. The point
        // (50, 20) is beyond the reach of the 4 pixel pieces and shows the black background with
        // the style's alpha.
        const std::vector<std::tuple<unsigned, unsigned, CColour8>> pixels = {
            {0, 0, kFrameMark},   {99, 0, kFrameMark},   {99, 39, kFrameMark},
            {0, 39, kFrameMark},  {1, 1, corner},        {98, 38, corner},
            {50, 0, kFrameOuter}, {50, 1, edge},         {99, 20, kFrameOuter},
            {98, 20, edge},       {50, 39, kFrameOuter}, {50, 38, edge},
            {0, 20, kFrameOuter}, {1, 20, edge},         {50, 20, CColour8(0, 0, 0, static_cast<unsigned char>(alpha))},
        };
        for (const auto& [x, y, colour] : pixels) {
            EXPECT_EQ(frame.GetPixel(x, y).GetUnsigned(), colour.GetUnsigned()) << x << "," << y;
        }
    }

    // Each test gets a new fixture and so a new manager, whose frame cache starts empty.
    CGlyphManager m_manager;
};

TEST_F(GlyphFrameTest, OutlinesPutTheirPiecesOnEverySide) {
    for (const SFrameStyle& style : kFrameStyles) {
        SCOPED_TRACE(style.suffix);
        COrvelImage frame;
        m_manager.CreateFrame(frame, 100, 40, style.on, style.down);
        ExpectOutline(frame, style.corner, style.edge, style.alpha);
    }
    COrvelImage fill;
    m_manager.CreateFrameFill(fill, 100, 40, true);
    ExpectOutline(fill, CColour8(50, 0, 0, 255), CColour8(51, 0, 0, 255), 255);
    m_manager.GetFrameFill(fill, 100, 40, false);
    ExpectOutline(fill, CColour8(60, 0, 0, 255), CColour8(61, 0, 0, 255), 153);

    // Smaller than two corners: built all the same.
    for (unsigned size : {0u, 1u, 5u}) {
        // Two corners need 8 pixels, so at these sizes the pieces overlap or do not fit at all.
        // Only the width is checked, as no pixel has a clear owner.
        m_manager.CreateFrame(fill, size, size, true, false);
        EXPECT_EQ(fill.GetWidth(), size);
    }
}

TEST_F(GlyphFrameTest, OutlinesAreCachedMostRecentlyUsedFirst) {
    // The counter is global and other tests move it too, so only differences from this value
    // count.
    const uint32_t built = g_glyph_debug;
    COrvelImage frame;
    m_manager.GetFrame(frame, 100, 40, true, false);
    COrvelImage again;
    m_manager.GetFrame(again, 100, 40, true, false);
    // Two equal requests cost one build. The next request differs only in its on flag, which is
    // enough to make it a frame of its own.
    EXPECT_EQ(g_glyph_debug, built + 1);
    EXPECT_EQ(again, frame);
    m_manager.GetFrame(again, 100, 40, false, false);
    EXPECT_EQ(g_glyph_debug, built + 2);

    // Empties the cache so that the loop alone decides what is in it. The loop asks for one frame
    // more than fits, which pushes out its first one, of width 10.
    m_manager.FlushBuffer();
    for (unsigned i = 0; i <= CGlyphManager::c_frame_cache_size; ++i) {
        m_manager.GetFrame(frame, 10 + i, 10, false, false);
    }
    EXPECT_EQ(m_manager.GetCountFrameCache(), CGlyphManager::c_frame_cache_size);
    const uint32_t filled = g_glyph_debug;
    // The hit is checked before the miss: asking for width 10 builds a frame again and would
    // change the cache first.
    m_manager.GetFrame(frame, 10 + CGlyphManager::c_frame_cache_size, 10, false, false);
    EXPECT_EQ(g_glyph_debug, filled) << "the latest is still cached";
    m_manager.GetFrame(frame, 10, 10, false, false);
    EXPECT_EQ(g_glyph_debug, filled + 1) << "the least recently used was dropped";

    m_manager.Printdebug();
    EXPECT_TRUE(Logged("GlyphManager", "Debug: " + std::to_string(g_glyph_debug)));
}

TEST_F(GlyphFrameTest, RoundedRectanglesAndCaptionsRoundTheirCorners) {
    const CColour8 red(255, 0, 0, 255);
    COrvelImage shape;
    m_manager.GetRoundedRectangle(shape, 100, 40, red);
    EXPECT_EQ(shape.GetPixel(50u, 20u).GetUnsigned(), red.GetUnsigned());
    // The corner's outer row: alpha 0 and 100 stay, 112 and above become 255.
    const std::vector<std::pair<unsigned, unsigned char>> row = {{0, 0}, {1, 100}, {2, 255}, {3, 255}};
    // The corner file is dark grey (9, 9, 9), yet the pixels are red: the corner gives only its
    // alpha, the colour comes from the request.
    for (const auto& [x, alpha] : row) {
        EXPECT_EQ(shape.GetPixel(x, 0u).GetUnsigned(), CColour8(255, 0, 0, alpha).GetUnsigned()) << x;
    }
    for (const auto& [x, y] : std::vector<std::pair<unsigned, unsigned>>{{99, 0}, {99, 39}, {0, 39}}) {
        EXPECT_EQ(shape.GetPixel(x, y).GetAlpha(), 0) << x << "," << y;
    }

    // A caption is rounded at the top only; its bottom corners keep the background alpha of 153,
    // which is 0.6 of 255.
    m_manager.GetFrameCaption(shape, 100, 40);
    EXPECT_EQ(shape.GetPixel(50u, 20u).GetAlpha(), 153);
    EXPECT_EQ(shape.GetPixel(0u, 0u).GetAlpha(), 0);
    EXPECT_EQ(shape.GetPixel(99u, 0u).GetAlpha(), 0);
    EXPECT_EQ(shape.GetPixel(0u, 39u).GetAlpha(), 153);
    EXPECT_EQ(shape.GetPixel(99u, 39u).GetAlpha(), 153);
}

TEST_F(GlyphFrameTest, GridFramesAndEdgeStrips) {
    COrvelImage top, middle, bottom;
    m_manager.GetFrameGrid(top, middle, bottom, 100, 80, 20);
    // The top strip is 2 rows higher than the 20 asked for, and its last row, 21, holds the
    // dividing line.
    ASSERT_EQ(top.GetHeight(), 22);
    EXPECT_EQ(top.GetWidth(), 100);
    CColour8 line(208, 208, 208, 255);
    line.SetFloatAlpha(0.6f);
    EXPECT_EQ(top.GetPixel(3u, 21u).GetUnsigned(), line.GetUnsigned());
    EXPECT_EQ(top.GetPixel(99u, 21u).GetUnsigned(), line.GetUnsigned());
    // The line runs over the right border at column 99, but at column 0 the left border's outer
    // pixel stays on top.
    EXPECT_EQ(top.GetPixel(0u, 21u).GetUnsigned(), kFrameOuter.GetUnsigned());
    EXPECT_EQ(top.GetPixel(50u, 10u).GetAlpha(), 0);
    EXPECT_EQ(top.GetPixel(0u, 0u).GetUnsigned(), kFrameMark.GetUnsigned());
    EXPECT_EQ(middle.GetWidth(), 4);
    // The strips stack up to the full height: 22 + 54 + 4 = 80. The middle is only as wide as one
    // side piece.
    EXPECT_EQ(middle.GetHeight(), 80 - 22 - 4);
    EXPECT_EQ(middle.GetPixel(0u, 10u).GetUnsigned(), kFrameOuter.GetUnsigned());
    EXPECT_EQ(bottom.GetHeight(), 4);
    EXPECT_EQ(bottom.GetPixel(0u, 3u).GetUnsigned(), kFrameMark.GetUnsigned());
    EXPECT_EQ(bottom.GetPixel(50u, 3u).GetUnsigned(), kFrameOuter.GetUnsigned());

    // Too low for top and bottom: no middle rather than a huge one.
    m_manager.GetFrameGrid(top, middle, bottom, 100, 10, 20);
    // 10 - 22 - 4 would be -16, so the height is held at zero.
    EXPECT_EQ(middle.GetHeight(), 0);

    COrvelImage left, right;
    m_manager.GetFrame(top, left, bottom, right, 100, 40);
    EXPECT_EQ(top.GetWidth(), 100);
    EXPECT_EQ(top.GetHeight(), 4);
    EXPECT_EQ(top.GetPixel(99u, 0u).GetUnsigned(), kFrameMark.GetUnsigned());
    EXPECT_EQ(bottom.GetPixel(99u, 3u).GetUnsigned(), kFrameMark.GetUnsigned());
    // The side strips fill what the top and bottom strips leave: 40 - 4 - 4 = 32. Their outer
    // pixels face apart, column 3 on the right and column 0 on the left.
    EXPECT_EQ(right.GetHeight(), 32);
    EXPECT_EQ(right.GetPixel(3u, 5u).GetUnsigned(), kFrameOuter.GetUnsigned());
    EXPECT_EQ(left.GetPixel(0u, 5u).GetUnsigned(), kFrameOuter.GetUnsigned());
}

TEST_F(GlyphFrameTest, WithoutTheDisplayPageOnlyTheBackgroundIsLeft) {
    CGlyphManager empty;
    COrvelImage frame;
    // Nothing was loaded, so no piece can be drawn. The frame still gets its size and the opaque
    // black that belongs to on and down.
    empty.CreateFrame(frame, 20, 10, true, true);
    EXPECT_EQ(frame, COrvelImage(20, 10, CColour8(0, 0, 0, 255)));
    EXPECT_TRUE(Logged("CGlyphManager", "Could not find \"display\" page"));
}

// The pieces shipped beside the program build every frame.
TEST_F(GlyphFrameTest, TheShippedPiecesAreComplete) {
    const char* fonts = std::getenv("LANTARA_TEST_FONTS");
    ASSERT_NE(fonts, nullptr);
    CGlyphManager shipped;
    shipped.Load(fs::path(fonts).parent_path() / "glyphs");
    for (const char* name : {"corner_on_up", "side_on_up", "corner_on_down", "side_on_down", "corner_off_up",
                             "side_off_up", "corner_off_down", "side_off_down", "corner_fill_up", "side_fill_up",
                             "corner_fill_down", "side_fill_down", "corner caption"}) {
        // A name that is not found yields an image of width 0. The caption corner is asked for
        // with a blank although its file name has an underscore.
        EXPECT_GT(shipped.Get("display", name, 32).GetWidth(), 0) << name;
    }
    COrvelImage frame;
    shipped.GetFrame(frame, 100, 40, true, false);
    EXPECT_EQ(frame.GetPixel(50u, 20u).GetAlpha(), 165);
    EXPECT_EQ(frame.GetPixel(50u, 0u).GetAlpha(), 255);
}

} // namespace
