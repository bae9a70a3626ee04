/*
 * Measures a line of text, shortens it to a width and blends it into an image. Drawing runs in two
 * steps: the font manager renders the text to an SDL surface, then that surface becomes an image
 * which is placed by its alignments and blended. DrawWithin adds FitWidth between them when the
 * first rendering is too wide. FitWidth keeps its result in a buffer per thread, so a cut text has
 * to be used before the same thread cuts another.
 */
#include "media/TextRender.h"

#include "base/BaseImage.h"
#include "base/OrvelImage.h"
#include "media/FontManager.h"
#include "media/SurfaceAdapter.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>

// For an anchor at x = 100 and a width of 51, centring gives 100 - 25 = 75, the left edge 100 and
// the right edge 49.
CPoint CTextRender::Corner(const CPoint& anchor, TAlignment horizontal, TAlignment vertical, int width, int height) {
    int x = anchor.GetX();
    int y = anchor.GetY();
    if (horizontal == 2) {
        x -= width / 2;
    } else if (horizontal != 0 && horizontal != 5) {
        x -= width;
    }
    if (vertical == 2) {
        y -= height / 2;
    } else if (vertical != 0 && vertical != 3 && vertical != 5) {
        y -= height;
    }
    return CPoint(x, y);
}

void CTextRender::Measure(const std::string& text, TTF_Font* font, unsigned& width, unsigned& height) {
    width = 0;
    height = 0;
    if (font == nullptr) {
        return;
    }
    int measured = 0;
    int ignored = 0;
    // An empty text has no width; some library versions call that an error.
    if (!text.empty() && !CFontManager::SizeText(font, text, measured, ignored)) {
        std::printf("TTF error : %s\n", SDL_GetError());
    }
    width = measured > 0 ? static_cast<unsigned>(measured) : 0u;
    // The height comes from the font and not from the text, so an empty text still has the height
    // of a line.
    const int skip = CFontManager::GetLineSkip(font);
    height = skip > 0 ? static_cast<unsigned>(skip) : 0u;
}

// The result refers to either the argument or the thread's buffer, so it must not be kept longer
// than the text passed in.
const std::string& CTextRender::FitWidth(const std::string& text, TTF_Font* font, unsigned maxWidth) {
    unsigned width = 0;
    unsigned height = 0;
    Measure(text, font, width, height);
    if (font == nullptr || width <= maxWidth) {
        return text;
    }
    static const std::string c_ellipsis_glyph = "\xE2\x80\xA6";
    static const std::string c_ellipsis_dots = "...";
    constexpr uint32_t c_ellipsis_code = 0x2026;
    const std::string& ellipsis =
        CFontManager::GlyphIsProvided(font, c_ellipsis_code) ? c_ellipsis_glyph : c_ellipsis_dots;
    thread_local std::string cut;
    // The copy has another address than the buffer, so the call goes only one level deeper.
    if (&text == &cut) {
        // A cut cut again: the buffer is about to be written.
        const std::string copy = text;
        return FitWidth(copy, font, maxWidth);
    }
    cut.clear();
    unsigned ellipsisWidth = 0;
    Measure(ellipsis, font, ellipsisWidth, height);
    if (ellipsisWidth > maxWidth) {
        return cut;
    }
    // The check above keeps this unsigned subtraction from wrapping.
    std::size_t end = CFontManager::PrefixWithin(font, text, static_cast<int>(maxWidth - ellipsisWidth));
    // Advances leave out kerning and the last glyph's overhang, so the cut
    // is measured whole and shortened by a character while it is too wide.
    for (;;) {
        while (end > 0 && text[end - 1] == ' ') {
            --end;
        }
        cut.assign(text, 0, end);
        cut += ellipsis;
        Measure(cut, font, width, height);
        // At end 0 only the ellipsis is left, which was already found to fit, so the loop always
        // ends.
        if (width <= maxWidth || end == 0) {
            break;
        }
        // Steps back over UTF-8 continuation bytes to the start of a character. In "aé", 3 bytes
        // long, end goes from 3 to 2, a continuation byte, and on to 1, leaving "a".
        do {
            --end;
        } while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0u) == 0x80u);
    }
    return cut;
}

namespace {

SDL_Surface* TextRenderSurface(const CBaseImage& target, const std::string& text, const CColour8& colour,
                               TTF_Font* font) {
    if (target.GetWidth() == 0 || target.GetHeight() == 0 || font == nullptr || text.empty()) {
        return nullptr;
    }
    return CFontManager::RenderText(font, text, colour);
}

void TextRenderBlend(CBaseImage& target, SDL_Surface* surface, const CPoint& anchor, TAlignment horizontal,
                     TAlignment vertical) {
    COrvelImage picture;
    // The pixels are copied into the picture, so the surface, which this function takes over, can
    // be freed before blending.
    CSurfaceAdapter::SurfaceToImage(surface, picture);
    SDL_FreeSurface(surface);
    // Uses the picture's size, as the image limit may have made it smaller than the surface.
    const CPoint corner = CTextRender::Corner(anchor, horizontal, vertical, static_cast<int>(picture.GetWidth()),
                                              static_cast<int>(picture.GetHeight()));
    target.BlendText(corner, picture);
}

} // namespace

unsigned CTextRender::Room(unsigned targetWidth, int x, TAlignment horizontal) {
    const int width = static_cast<int>(targetWidth);
    if (x < 0 || x > width) {
        return 0;
    }
    if (horizontal == 2) {
        // On a target 200 wide with the anchor at 150, centred text gets 2 * 50 = 100, text
        // running right 50 and text running left 150.
        return static_cast<unsigned>(2 * std::min(x, width - x));
    }
    return static_cast<unsigned>(horizontal == 0 || horizontal == 5 ? width - x : x);
}

void CTextRender::Draw(CBaseImage& target, const std::string& text, const CColour8& colour, TTF_Font* font,
                       const CPoint& anchor, TAlignment horizontal, TAlignment vertical) {
    SDL_Surface* surface = TextRenderSurface(target, text, colour, font);
    if (surface != nullptr) {
        TextRenderBlend(target, surface, anchor, horizontal, vertical);
    }
}

void CTextRender::DrawWithin(CBaseImage& target, const std::string& text, const CColour8& colour, TTF_Font* font,
                             const CPoint& anchor, TAlignment horizontal, TAlignment vertical, unsigned maxWidth) {
    SDL_Surface* surface = TextRenderSurface(target, text, colour, font);
    if (surface == nullptr) {
        return;
    }
    if (surface->w > static_cast<int>(maxWidth)) {
        SDL_FreeSurface(surface);
        // If not even the ellipsis fits, the cut text is empty, no surface is made and nothing is
        // drawn.
        surface = TextRenderSurface(target, FitWidth(text, font, maxWidth), colour, font);
        if (surface == nullptr) {
            return;
        }
    }
    TextRenderBlend(target, surface, anchor, horizontal, vertical);
}
