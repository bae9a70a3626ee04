// Text on areas: measuring, rendering into images and fitting into widths.
// The static forms run on the engine thread too (its text patterns): they
// touch no area and reach the font library only through the font manager's
// calls, which hold the process-wide text lock.
#include "gui/toolkit/Area2.h"

#include "gui/toolkit/ToolkitHost.h"
#include "media/FontManager.h"
#include "media/SurfaceAdapter.h"
#include "media/TextRender.h"

#include <SDL.h>

#include <cstdio>

namespace {

// Dot shortening and fitting never go below this size.
constexpr unsigned c_area2text_smallest_size = CArea2::c_fit_smallest_size;
// Shorter texts are not cut any more.
constexpr std::size_t c_area2text_shortest_cut = 6;

// UTF-8 continuation bytes have the bits 10xxxxxx. In a two-byte character C3 A9, C3 masks to C0
// and starts the character, while A9 masks to 80 and continues it. A position at or past the end
// counts as no continuation.
bool Area2TextIsContinuation(const std::string& text, std::size_t at) {
    return at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0u) == 0x80u;
}

// One pass of dot shortening: the five bytes around the middle become
// "...", widened to whole UTF-8 characters so that none is split.
void Area2TextCutMiddle(std::string& text) {
    // The text must hold at least 5 bytes, or the range around the middle leaves the string; the
    // caller only passes more than 6. With 10 bytes the middle is 5, bytes 3 to 7 go, and
    // "ABCDEFGHIJ" becomes "ABC...IJ".
    const std::size_t middle = text.size() / 2;
    std::size_t from = middle - 2;
    std::size_t to = middle + 3;
    // Moving the start back and the end forward drops a character touched by the cut as a whole.
    // At least five bytes are replaced by three, so each pass shortens the text and the caller's
    // loop must end.
    while (from > 0 && Area2TextIsContinuation(text, from)) {
        --from;
    }
    while (to < text.size() && Area2TextIsContinuation(text, to)) {
        ++to;
    }
    text = text.substr(0, from) + "..." + text.substr(to);
}

// The font library would open a font at size 0 and draw a pixel with it.
TTF_Font* Area2TextFont(const std::string& name, unsigned size, unsigned style) {
    return size > 0 ? CToolkitHost::Get().Font(name, size, style) : nullptr;
}

// The font CreateText draws that text with at a size: the area's, or the
// fallback font when the area's lacks a character of the text.
TTF_Font* Area2TextFontFor(const std::string& text, const std::string& name, unsigned size, unsigned style) {
    // At size 0 both lookups give null, so the result is null whatever the provided check answers.
    TTF_Font* font = Area2TextFont(name, size, style);
    if (!CToolkitHost::Get().StringIsProvided(text, font)) {
        font = Area2TextFont(CArea2::c_fallback_font, size, style);
    }
    return font;
}

} // namespace

// --- measuring ---

void CArea2::GetTextSize(const std::string& text, unsigned& width, unsigned& height, TTF_Font* font) {
    CTextRender::Measure(text, font, width, height);
}

// Sets just the extent of the rectangle, whereas the form without a font argument initialises it
// at 0,0.
void CArea2::GetTextSize(const std::string& text, CRect& rect, TTF_Font* font) {
    unsigned width = 0;
    unsigned height = 0;
    GetTextSize(text, width, height, font);
    rect.SetWidth(static_cast<int>(width));
    rect.SetHeight(static_cast<int>(height));
}

void CArea2::GetTextSize(const std::string& text, CRect& rect) const {
    unsigned width = 0;
    unsigned height = 0;
    GetTextSize(text, width, height, m_font);
    rect.Init(0, 0, static_cast<int>(width), static_cast<int>(height));
}

void CArea2::GetTextSize(const std::string& text, unsigned& width, unsigned& height) const {
    GetTextSize(text, width, height, m_font);
}

// Measures with style 0 in the area's named font, without the switch to the fallback font that the
// drawing forms make.
void CArea2::GetTextSize(const std::string& text, unsigned& width, unsigned& height, unsigned size) const {
    GetTextSize(text, width, height, Area2TextFont(m_font_name, size, 0));
}

// --- rendering ---

void CArea2::CreateText(COrvelImage& image, const std::string& text, const CColour8& colour, TTF_Font* font) {
    // With nothing to draw, the image is left as it was passed in. Callers that reuse an image
    // must therefore reset it first, or its earlier text stays.
    if (font == nullptr || text.empty()) {
        return;
    }
    SDL_Surface* surface = CFontManager::RenderText(font, text, colour);
    if (surface == nullptr) {
        return;
    }
    // The rendered surface belongs to this method and is freed right after the conversion, so the
    // image must not depend on the surface's pixels.
    CSurfaceAdapter::SurfaceToImage(surface, image);
    SDL_FreeSurface(surface);
}

void CArea2::CreateText(COrvelImage& image, const std::string& text, const CColour8& colour) const {
    CreateText(image, text, colour, m_font);
}

void CArea2::CreateText(COrvelImage& image, const std::string& text, const CColour8& colour, unsigned size) const {
    CreateText(image, text, colour, Area2TextFontFor(text, m_font_name, size, m_font_style));
}

// Picks the font the same way as CreateText with a size, so the width is judged with the font that
// will draw the text. The reference comes straight from CTextRender::FitWidth, which decides how
// long it stays valid.
const std::string& CArea2::FitWidth(const std::string& text, unsigned maxWidth, unsigned size) const {
    return CTextRender::FitWidth(text, Area2TextFontFor(text, m_font_name, size, m_font_style), maxWidth);
}

void CArea2::CreateText(COrvelImage& image, const std::string& text, const CColour8& colour, const CColour8& second,
                        TTF_Font* font) {
    (void)second;
    CreateText(image, text, colour, font);
}

// The point is both input and output: it arrives as the anchor and leaves as the corner at which
// the image is to be drawn.
void CArea2::AlignmentForImageRender(TAlignment horizontal, TAlignment vertical, CPoint& point,
                                     const COrvelImage& image) {
    point = CTextRender::Corner(point, horizontal, vertical, static_cast<int>(image.GetWidth()),
                                static_cast<int>(image.GetHeight()));
}

namespace {

// The common tail of every RenderTextToImage form.
void Area2TextBlendAligned(CBaseImage& target, const COrvelImage& text, const CPoint& anchor, TAlignment horizontal,
                           TAlignment vertical, CRect* placed) {
    // Works on a copy, because the alignment call overwrites the point it is given.
    CPoint point = anchor;
    CArea2::AlignmentForImageRender(horizontal, vertical, point, text);
    target.BlendText(point, text);
    // The reported rectangle has the full size of the text image at its computed corner; it is not
    // cut to the target here.
    if (placed != nullptr) {
        placed->Init(point.GetX(), point.GetY(), text.GetWidth(), text.GetHeight());
    }
}

bool Area2TextTargetEmpty(const CBaseImage& target) {
    return target.GetWidth() == 0 || target.GetHeight() == 0;
}

} // namespace

// Unlike the form without a placed rectangle, this one does not shorten a text that is too wide.
// For an empty target it returns early and leaves the placed rectangle untouched.
void CArea2::RenderTextToImage(CBaseImage& target, const std::string& text, const CColour8& colour,
                               const CPoint& anchor, TAlignment horizontal, TAlignment vertical, CRect& placed) const {
    if (Area2TextTargetEmpty(target)) {
        return;
    }
    COrvelImage image;
    CreateText(image, text, colour);
    Area2TextBlendAligned(target, image, anchor, horizontal, vertical, &placed);
}

void CArea2::RenderTextToImage(CBaseImage& target, const std::string& text, const CColour8& colour,
                               const CPoint& anchor, TAlignment horizontal, TAlignment vertical) const {
    if (Area2TextTargetEmpty(target)) {
        return;
    }
    COrvelImage image;
    CreateText(image, text, colour);
    // Rendered first: a text that fits, as most do, is measured no more.
    const unsigned room = CTextRender::Room(target.GetWidth(), anchor.GetX(), horizontal);
    if (image.GetWidth() > room) {
        // The reset matters when the fitted text comes out empty: CreateText would then leave the
        // image alone, and the too wide rendering would be blended after all.
        image = COrvelImage();
        CreateText(image, CTextRender::FitWidth(text, m_font, room), colour);
    }
    Area2TextBlendAligned(target, image, anchor, horizontal, vertical, nullptr);
}

void CArea2::RenderTextToImage(CBaseImage& target, const std::string& text, const CColour8& colour, unsigned size,
                               const CPoint& anchor, TAlignment horizontal, TAlignment vertical) const {
    if (Area2TextTargetEmpty(target)) {
        return;
    }
    // The font is chosen once, for the full text, and serves the first rendering, the fitting and
    // the second rendering. The shortened text is thus drawn in the very font it was measured
    // with.
    TTF_Font* font = Area2TextFontFor(text, m_font_name, size, m_font_style);
    COrvelImage image;
    CreateText(image, text, colour, font);
    const unsigned room = CTextRender::Room(target.GetWidth(), anchor.GetX(), horizontal);
    if (image.GetWidth() > room) {
        image = COrvelImage();
        CreateText(image, CTextRender::FitWidth(text, font, room), colour, font);
    }
    Area2TextBlendAligned(target, image, anchor, horizontal, vertical, nullptr);
}

void CArea2::RenderTextToImage(CBaseImage& target, const std::string& text, const CColour8& background,
                               const CColour8& colour, TTF_Font* font, const CPoint& anchor, TAlignment horizontal,
                               TAlignment vertical) {
    (void)background;
    CTextRender::DrawWithin(target, text, colour, font, anchor, horizontal, vertical,
                            CTextRender::Room(target.GetWidth(), anchor.GetX(), horizontal));
}

// The colour is passed twice only to reach the form that takes a font; that form ignores its
// background argument. The empty target is checked before the font is looked up, so no font is
// requested in vain.
void CArea2::RenderTextToImage(CBaseImage& target, const std::string& text, const CColour8& colour,
                               const std::string& fontName, unsigned size, const CPoint& anchor, TAlignment horizontal,
                               TAlignment vertical) {
    if (Area2TextTargetEmpty(target)) {
        return;
    }
    RenderTextToImage(target, text, colour, colour, Area2TextFont(fontName, size, 0), anchor, horizontal, vertical);
}

void CArea2::RenderTextToImage(CBaseImage& target, const std::string& text, const CColour8& background,
                               const CColour8& colour, const std::string& fontName, unsigned size, const CPoint& anchor,
                               TAlignment horizontal, TAlignment vertical) {
    RenderTextToImage(target, text, colour, fontName, size, anchor, horizontal, vertical);
    (void)background;
}

void CArea2::RenderTextShrunk(CBaseImage& target, const std::string& text, const CColour8& colour, const CPoint& anchor,
                              unsigned maxWidth) const {
    unsigned width = 0;
    unsigned height = 0;
    GetTextSize(text, width, height);
    // Reducing the size is no option at the smallest size, so a text too wide there is cut
    // instead. The check also matters because the shrinking loop lowers the size once before
    // comparing it with its limit.
    if (width <= maxWidth || m_font_size <= c_fit_smallest_size) {
        RenderTextToImage(target, width <= maxWidth ? text : CTextRender::FitWidth(text, m_font, maxWidth), colour,
                          anchor, 2, 2);
        return;
    }
    unsigned size = m_font_size;
    ShrinkTextByReducingFontSize(maxWidth, size, text);
    // The text is fitted again after shrinking, since the smallest size is accepted unmeasured and
    // the shrinking measures in style 0 without the fallback font. FitWidth uses the font that
    // really draws, so it catches what is still too wide.
    RenderTextToImage(target, FitWidth(text, maxWidth, size), colour, size, anchor, 2, 2);
}

// --- fitting ---

void CArea2::ShrinkTextByReducingFontSize(unsigned maxWidth, unsigned& size, const std::string& text,
                                          unsigned smallest) const {
    TTF_Font* font = Area2TextFont(m_font_name, size, 0);
    unsigned width = 0;
    unsigned height = 0;
    GetTextSize(text, width, height, font);
    // Starting at 14 with a limit of 10, the sizes 14 to 11 are measured and 10 is taken as it is.
    // A size without a font ends the search and stays in size.
    while (font != nullptr && width > maxWidth && size > 0) {
        --size;
        // The smallest size is taken unmeasured.
        if (size <= smallest) {
            return;
        }
        font = Area2TextFont(m_font_name, size, 0);
        GetTextSize(text, width, height, font);
    }
}

void CArea2::ShrinkTextByReplacingWithDots(unsigned maxWidth, unsigned size, std::string& text) const {
    TTF_Font* font = Area2TextFont(m_font_name, size, 0);
    if (font == nullptr) {
        return;
    }
    unsigned width = 0;
    unsigned height = 0;
    GetTextSize(text, width, height, font);
    // The length is counted in bytes, dots included. If no pass fits, 10 plain letters go to 8 and
    // then 6 bytes, where the loop stops, so the result may still be wider than asked.
    while (width > maxWidth && text.size() > c_area2text_shortest_cut) {
        Area2TextCutMiddle(text);
        GetTextSize(text, width, height, font);
    }
}

// The size must be reduced first, because the dots are then measured at the final size and cut
// only what shrinking could not solve.
void CArea2::ShrinkText(unsigned maxWidth, unsigned& size, std::string& text) const {
    ShrinkTextByReducingFontSize(maxWidth, size, text);
    ShrinkTextByReplacingWithDots(maxWidth, size, text);
}

// Searches for a size from the given one upwards until the text reaches a side of the box, then
// steps back. Only size is changed; the text is just measured.
void CArea2::FitTextInBox(unsigned maxWidth, unsigned maxHeight, unsigned& size, std::string& text) const {
    unsigned width = 0;
    unsigned skip = 0;
    // Without a font the last width and height stay in place, so a missing size neither ends the
    // growth nor counts as a fit. The variable skip holds the height.
    const auto measure = [&](unsigned at) {
        TTF_Font* font = at > 0 ? CToolkitHost::Get().Font(m_font_name, at, 0) : nullptr;
        if (font != nullptr) {
            GetTextSize(text, width, skip, font);
        }
        return font != nullptr;
    };
    const unsigned first = size;
    bool found = measure(size);
    if (!found && (maxWidth == 0 || maxHeight == 0)) {
        size = size > 0 ? size - 1 : 0;
        return;
    }
    // Sizes without a font are stepped over; the growth stops at the largest
    // size, where a text that still fits keeps the last size with a font.
    unsigned lastFound = found ? size : 0;
    while (width < maxWidth && skip < maxHeight) {
        if (size >= c_fit_largest_size) {
            // If no size tried had a font, the caller's own size is restored.
            size = lastFound > 0 ? lastFound : first;
            return;
        }
        ++size;
        if (measure(size)) {
            lastFound = size;
        }
    }
    // One step back suffices when the last measured size met the box exactly. If it overshot, a
    // second step follows: growing from 10 with 14 the first size too wide gives 13, then 12,
    // which is measured and kept if it fits.
    size = size > 0 ? size - 1 : 0;
    if (width <= maxWidth && skip <= maxHeight) {
        return;
    }
    size = size > 0 ? size - 1 : 0;
    // Goes down until a size fits or has no font. The smallest size ends the loop unmeasured, so a
    // text may still exceed the box there.
    while (size > c_area2text_smallest_size) {
        if (!measure(size) || (width <= maxWidth && skip <= maxHeight)) {
            return;
        }
        --size;
    }
}

void CArea2::LabelSecondLine(std::string& text) {
    text += "/n";
}
