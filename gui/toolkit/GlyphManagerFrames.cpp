// The procedural frames of the glyph manager: outlines, filled frames,
// rounded rectangles, captions and grid frames, put together from a corner
// piece (the top-left corner) and an edge piece (a bit of the top edge) of
// the page "display", each turned clockwise to the other sides.
#include "gui/toolkit/GlyphManager.h"

#include "app/App.h"

#include <algorithm>

uint32_t g_glyph_debug = 0;

namespace {

constexpr const char* kFramePage = "display";
constexpr unsigned kFramePieceSize = 32;

// Brings a side into the range an image can have before it is narrowed to 16 bits. Negative
// differences become 0: a height of 10 less two corners of 8 gives 0 and not a huge number.
unsigned short FrameSide(long size) {
    return static_cast<unsigned short>(std::clamp<long>(size, 0, COrvelImage::c_image_max_size));
}

// Clears the image to width x height with every alpha the fraction.
void FrameBackground(COrvelImage& image, unsigned width, unsigned height, float alpha) {
    image.Resize(FrameSide(width), FrameSide(height), true);
    image.FillAlpha(alpha);
}

// The corner at the top left, then turned clockwise into each other corner.
void FrameCorners(COrvelImage& image, COrvelImage corner) {
    // The corner comes by value, since it is turned in place. Its sides are measured before the
    // first turn, so the right and bottom positions count on a corner as wide as it is high.
    const int w = image.GetWidth();
    const int h = image.GetHeight();
    const int cw = corner.GetWidth();
    const int ch = corner.GetHeight();
    image.Draw(0, 0, corner, false);
    corner.Rotate(90);
    image.Draw(w - cw, 0, corner, false);
    corner.Rotate(90);
    image.Draw(w - cw, h - ch, corner, false);
    corner.Rotate(90);
    image.Draw(0, h - ch, corner, false);
}

} // namespace

// The three-argument Get doubles the size, so this looks for the variant nearest to 64 wide. The
// piece stays empty when the page or the glyph is missing.
COrvelImage CGlyphManager::GetDisplayPiece(const std::string& name) const {
    return Get(kFramePage, name, kFramePieceSize);
}

CGlyphManager::CFramePieces CGlyphManager::GetOutlinePieces(bool on, bool down) const {
    CFramePieces pieces;
    if (on && down) {
        // This style alone takes the variant nearest the size itself.
        Get(pieces.corner, kFramePage, "corner_on_down", kFramePieceSize);
        Get(pieces.edge, kFramePage, "side_on_down", kFramePieceSize);
    } else {
        // Off and down, for instance, leads to the glyphs corner_off_down and side_off_down.
        const std::string style = std::string(on ? "on" : "off") + (down ? "_down" : "_up");
        pieces.corner = GetDisplayPiece("corner_" + style);
        pieces.edge = GetDisplayPiece("side_" + style);
    }
    return pieces;
}

// Lays the edge once per pixel position along each side, turning its own copy a quarter clockwise
// from side to side. With w 100, fromX 8 and cw 8 the top run takes x from 8 to 91. When the
// corners leave no room between them, the loops do not run.
void CGlyphManager::DrawEdges(COrvelImage& image, COrvelImage edge, int fromX, int fromY, int cw, int ch) {
    const int w = image.GetWidth();
    const int h = image.GetHeight();
    for (int x = fromX; x < w - cw; ++x) {
        image.Draw(x, 0, edge, false);
    }
    edge.Rotate(90);
    for (int y = fromY; y < h - ch; ++y) {
        image.Draw(w - cw, y, edge, false);
    }
    edge.Rotate(90);
    for (int x = fromX; x < w - cw; ++x) {
        image.Draw(x, h - ch, edge, false);
    }
    edge.Rotate(90);
    for (int y = fromY; y < h - ch; ++y) {
        image.Draw(0, y, edge, false);
    }
}

void CGlyphManager::CreateFrame(COrvelImage& image, unsigned width, unsigned height, bool on, bool down) {
    // The alpha depends on the style: 1.0 for on and down, 0.65 for on and up, 0 for off. It is
    // laid first because clearing later would wipe the pieces.
    FrameBackground(image, width, height, on ? (down ? 1.0f : 0.65f) : 0.0f);
    const CFramePieces pieces = GetOutlinePieces(on, down);
    const int cw = pieces.corner.GetWidth();
    const int ch = pieces.corner.GetHeight();
    FrameCorners(image, pieces.corner);
    // The runs start where the turned corners end.
    DrawEdges(image, pieces.edge, ch, cw, cw, ch);
    // Counts real builds only; a frame that GetFrame finds in its cache does not pass here.
    ++g_glyph_debug;
}

void CGlyphManager::CreateFrameFill(COrvelImage& image, unsigned width, unsigned height, bool down) {
    FrameBackground(image, width, height, down ? 1.0f : 0.6f);
    COrvelImage corner = GetDisplayPiece(down ? "corner_fill_down" : "corner_fill_up");
    const COrvelImage edge = GetDisplayPiece(down ? "side_fill_down" : "side_fill_up");
    const int w = image.GetWidth();
    const int h = image.GetHeight();
    const int cw = corner.GetWidth();
    const int ch = corner.GetHeight();
    // The corner is turned before its first drawing, so the round starts at the top right. The
    // fourth turn brings the piece back to its original position, for the top left.
    corner.Rotate(90);
    image.Draw(w - cw, 0, corner, false);
    corner.Rotate(90);
    image.Draw(w - cw, h - ch, corner, false);
    corner.Rotate(90);
    image.Draw(0, h - ch, corner, false);
    corner.Rotate(90);
    image.Draw(0, 0, corner, false);
    DrawEdges(image, edge, cw, ch, cw, ch);
}

void CGlyphManager::CreateRoundedRectangle(COrvelImage& image, unsigned width, unsigned height, CColour8 colour) {
    image.Resize(FrameSide(width), FrameSide(height), true);
    image.Fill(colour, false);
    COrvelImage corner = GetDisplayPiece("corner caption");
    corner.BinarizeAlpha(112);
    // Here the flag keeps the corner's alpha and changes the colour alone; a plain fill like the
    // one above would lose the transparent pixels that form the rounding.
    corner.Fill(colour, true);
    // Outside the rounding the corner's transparent pixels replace the fill.
    FrameCorners(image, corner);
}

void CGlyphManager::CreateFrameCaption(COrvelImage& image, unsigned width, unsigned height) {
    FrameBackground(image, width, height, 0.6f);
    COrvelImage corner = GetDisplayPiece("corner caption");
    const int cw = corner.GetWidth();
    image.Draw(0, 0, corner, false);
    corner.Rotate(90);
    image.Draw(image.GetWidth() - cw, 0, corner, false);
}

void CGlyphManager::GetRoundedRectangle(COrvelImage& image, unsigned width, unsigned height, CColour8 colour) {
    CreateRoundedRectangle(image, width, height, colour);
}

void CGlyphManager::GetFrameCaption(COrvelImage& image, unsigned width, unsigned height) {
    CreateFrameCaption(image, width, height);
}

void CGlyphManager::GetFrame(COrvelImage& image, unsigned width, unsigned height, bool on, bool down) {
    for (auto it = m_frame_cache.begin(); it != m_frame_cache.end(); ++it) {
        if (it->image.GetWidth() == width && it->image.GetHeight() == height && it->on == on && it->down == down) {
            // Relinks the entry at the front without copying its image. This keeps the list in
            // order of last use, which the removal at the back relies on.
            m_frame_cache.splice(m_frame_cache.begin(), m_frame_cache, it);
            image = m_frame_cache.front().image;
            return;
        }
    }
    CreateFrame(image, width, height, on, down);
    m_frame_cache.emplace_front(image, on, down);
    // The new frame is counted before the test: the 151st exceeds the limit, and the entry at the
    // back, unused for the longest time, goes.
    if (++m_frame_count > c_frame_cache_size) {
        m_frame_cache.pop_back();
        --m_frame_count;
    }
}

void CGlyphManager::GetFrameFill(COrvelImage& image, unsigned width, unsigned height, bool down) {
    for (const CGlyphFrame& entry : m_fill_cache) {
        if (entry.image.GetWidth() == width && entry.image.GetHeight() == height && entry.down == down) {
            image = entry.image;
            return;
        }
    }
    CreateFrameFill(image, width, height, down);
    // The lookup above does not compare the on flag, so false merely fills the field.
    m_fill_cache.emplace_back(image, false, down);
}

void CGlyphManager::GetFrameGrid(COrvelImage& top, COrvelImage& middle, COrvelImage& bottom, unsigned width,
                                 unsigned height, unsigned headerHeight) {
    const COrvelImage corner = GetDisplayPiece("corner_off_up");
    COrvelImage edge = GetDisplayPiece("side_off_up");
    const int cw = corner.GetWidth();
    const int ch = corner.GetHeight();

    // Top and bottom are sized first, as the middle gets the height they leave. With a height of
    // 100, a header of 20 and a corner 8 high, the top takes 22, the bottom 8 and the middle 70.
    top.Resize(FrameSide(width), FrameSide(long(headerHeight) + 2), false);
    top.FillAlpha(0.0f);
    top.Draw(0, 0, corner, false);
    for (int x = cw; x < top.GetWidth(); ++x) {
        top.Draw(x, 0, edge, false);
    }

    COrvelImage turned = corner;
    turned.Rotate(270);
    bottom.Resize(FrameSide(width), FrameSide(ch), false);
    bottom.Draw(0, 0, turned, false);
    // The turns of the edge add up: 180 degrees suit the bottom, and the 90 that follow make it
    // the left edge.
    edge.Rotate(180);
    for (int x = turned.GetWidth(); x < bottom.GetWidth(); ++x) {
        bottom.Draw(x, 0, edge, false);
    }

    // Left edge; a height too small for top and bottom leaves no middle.
    edge.Rotate(90);
    middle.Resize(edge.GetWidth(), FrameSide(long(height) - top.GetHeight() - bottom.GetHeight()), false);
    for (int y = 0; y < middle.GetHeight(); ++y) {
        middle.Draw(0, y, edge, false);
    }
    // The top's share of the left edge waits until the piece has reached that turn. It starts
    // below the corner so as not to draw over it.
    for (int y = turned.GetHeight(); y < top.GetHeight(); ++y) {
        top.Draw(0, y, edge, false);
    }

    CColour8 line(208, 208, 208, 255);
    line.SetFloatAlpha(0.6f);
    // The top is headerHeight + 2 high, so this is its last row: row 21 for a header of 20.
    top.DrawLine(3, int(headerHeight) + 1, int(width), int(headerHeight) + 1, line);
}

void CGlyphManager::GetFrame(COrvelImage& top, COrvelImage& left, COrvelImage& bottom, COrvelImage& right,
                             unsigned width, unsigned height) {
    COrvelImage corner = GetDisplayPiece("corner_off_up");
    COrvelImage edge = GetDisplayPiece("side_off_up");
    const int w = FrameSide(width);
    const int cw = corner.GetWidth();
    const int ch = corner.GetHeight();
    // The side strips get what the corners leave: a height of 60 with corners of 8 x 8 gives 44. A
    // height too small for both corners gives 0.
    const unsigned short sides = FrameSide(long(height) - 2 * cw);

    top.Resize(w, FrameSide(ch), false);
    bottom.Resize(w, FrameSide(ch), false);
    top.Draw(0, 0, corner, false);
    for (int x = cw; x < w - cw; ++x) {
        top.Draw(x, 0, edge, false);
    }
    // One corner piece serves all four places, turned by another 90 degrees before each: top
    // right, bottom right, bottom left.
    corner.Rotate(90);
    top.Draw(w - cw, 0, corner, false);
    corner.Rotate(90);
    bottom.Draw(w - cw, 0, corner, false);
    corner.Rotate(90);
    bottom.Draw(0, 0, corner, false);

    // The order right, bottom, left follows the turns, each side needing the edge a quarter
    // further than the one before.
    edge.Rotate(90);
    right.Resize(edge.GetWidth(), sides, false);
    for (int y = 0; y < sides; ++y) {
        right.Draw(0, y, edge, false);
    }
    edge.Rotate(90);
    for (int x = cw; x < w - cw; ++x) {
        bottom.Draw(x, 0, edge, false);
    }
    edge.Rotate(90);
    left.Resize(edge.GetWidth(), sides, false);
    for (int y = 0; y < sides; ++y) {
        left.Draw(0, y, edge, false);
    }
}

void CGlyphManager::Printdebug() const {
    // The total runs on for the whole process; FlushBuffer does not set it back.
    CApp::Log("GlyphManager", "Debug: " + std::to_string(g_glyph_debug), 1);
}
