#include "gui/toolkit/ScreenPaint.h"

#include "app/App.h"
#include "base/OrvelImage.h"
#include "gui/toolkit/Area2.h"
#include "gui/toolkit/Texture.h"
#include "gui/toolkit/TextureAdapter.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

// The changed part of the locked picture into the cache, row by row; in one
// block when whole rows lie back to back.
void ScreenPaintCopyRows(const CTexture& screen, COrvelImage& cache, const CRect& changed) {
    const unsigned width = screen.GetWidth();
    const unsigned height = screen.GetHeight();
    if (cache.GetWidth() != width || cache.GetHeight() != height) {
        cache.Resize(static_cast<unsigned short>(width), static_cast<unsigned short>(height), true);
    }
    CColour8* to = cache.GetPixelRow(0);
    const auto* from = reinterpret_cast<const unsigned char*>(screen.GetData());
    if (to == nullptr || from == nullptr || cache.GetWidth() != width || cache.GetHeight() != height) {
        return;
    }
    const size_t row_bytes = sizeof(CColour8) * width;
    const auto pitch = static_cast<size_t>(screen.GetPitch());
    const auto left = static_cast<unsigned>(changed.GetLeft());
    const auto top = static_cast<unsigned>(changed.GetTop());
    const auto columns = static_cast<unsigned>(changed.GetWidth());
    const auto rows = static_cast<unsigned>(changed.GetHeight());
    if (pitch == row_bytes && left == 0 && columns == width) {
        std::memcpy(static_cast<void*>(cache.GetPixelRow(top)), from + top * pitch, row_bytes * rows);
        return;
    }
    for (unsigned y = top; y < top + rows; ++y) {
        std::memcpy(static_cast<void*>(cache.GetPixelRow(y) + left), from + y * pitch + left * sizeof(CColour8),
                    columns * sizeof(CColour8));
    }
}

// More changed rectangles than this are copied as the one rectangle round
// them: each costs a copy and a blit call of its own.
constexpr size_t c_screen_paint_most_parts = 256;

// The rectangles that the walk of `area` will change, within the clip: an
// invalid area (or one with a popup) tells its own; the others leave it to
// their children, so that areas changing far apart (the status view's
// fixture tiles) stay apart instead of making one rectangle over the
// screen. Each area is visited once.
void ScreenPaintCollect(const CArea2& area, const CPoint& offset, const CRect& clip, std::vector<CRect>& parts) {
    if (!area.GetVisible()) {
        return;
    }
    const CRect rect = area.GetRect() + offset;
    const CRect shown = rect.Intersect(clip);
    if (shown.IsEmpty()) {
        return;
    }
    if (area.IsInvalid() || area.GetPopup() != nullptr) {
        if (const CRect changed = area.GetInvalidatedRect(offset, clip); !changed.IsEmpty()) {
            parts.push_back(changed);
        }
        return;
    }
    if (!area.MayHoldInvalid()) {
        return;
    }
    for (unsigned i = 0; i < area.GetCountArea(); ++i) {
        ScreenPaintCollect(*area.GetItemArea(i), rect.GetTopLeft(), shown, parts);
    }
}

// What this repaint changes, within the screen: the parts, and the one
// rectangle round them; the whole screen when the walk would change nothing,
// so that a repaint asked for always shows.
CRect ScreenPaintChanged(int width, int height, const CArea2& root, const CArea2* keyboard, std::vector<CRect>& parts) {
    CRect whole;
    whole.Init(0, 0, width, height);
    parts.clear();
    ScreenPaintCollect(root, CPoint(), whole, parts);
    if (keyboard != nullptr) {
        ScreenPaintCollect(*keyboard, CPoint(), whole, parts);
    }
    CRect changed;
    for (const CRect& part : parts) {
        changed = changed.Unite(part);
    }
    if (changed.IsEmpty()) {
        changed = whole;
    }
    if (parts.empty() || parts.size() > c_screen_paint_most_parts) {
        parts.assign(1, changed);
    }
    return changed;
}

// SDL's own software renderer draws into the window's surface, which keeps
// the last frame, so a change alone may be copied when nothing scales it; a
// GPU's back buffer keeps nothing after a present.
bool ScreenPaintKeepsTarget(SDL_Renderer* renderer, const CTexture& screen) {
    SDL_RendererInfo info{};
    int width = 0;
    int height = 0;
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0 &&
           SDL_GetRendererOutputSize(renderer, &width, &height) == 0 && width == screen.GetWidth() &&
           height == screen.GetHeight();
}

// More changed parts than this are drawn again as the one rectangle round
// them on the hardware path: each part walks the whole tree.
constexpr size_t c_screen_paint_most_walks = 4;

unsigned long g_screen_paint_presents = 0;

void ScreenPaintPresent(SDL_Renderer* renderer) {
    SDL_RenderPresent(renderer);
    ++g_screen_paint_presents;
}

} // namespace

bool CScreenPaint::RepaintSoftware(SDL_Renderer* renderer, CTexture& screen, CArea2& root, CArea2* keyboard,
                                   COrvelImage& cache) {
    // Only the changed part is uploaded; the rest of the texture keeps what
    // it showed. Kept between frames: no allocation in a steady frame.
    static std::vector<CRect> parts;
    const CRect changed = ScreenPaintChanged(screen.GetWidth(), screen.GetHeight(), root, keyboard, parts);
    if (screen.Lock(changed) != 0) {
        CApp::Log("ScreenPaint", std::string("Screen texture not locked, repaint skipped: ") + SDL_GetError(), 1);
        return false;
    }
    CTextureAdapter whole(screen);
    CRect screen_rect;
    screen_rect.Init(0, 0, screen.GetWidth(), screen.GetHeight());
    CTextureAdapter view(screen_rect, whole);
    root.PaintRecursive(view, CPoint(), false);
    if (keyboard != nullptr) {
        keyboard->PaintRecursive(view, CPoint(), false);
    }
    for (const CRect& part : parts) {
        ScreenPaintCopyRows(screen, cache, part);
    }
    screen.Unlock();
    // The picture is the whole window, with nothing beneath it to show
    // through: copied, not blended, which would cost a pass over every pixel,
    // and over no cleared target, which would cost another.
    SDL_SetTextureBlendMode(screen.GetHandle(), SDL_BLENDMODE_NONE);
    // SDL's software blitter copies a part of the picture at about half the
    // speed of the whole (measured), so only changes of at most a quarter of
    // the screen go alone.
    int64_t part_area = 0;
    for (const CRect& part : parts) {
        part_area += int64_t{part.GetWidth()} * part.GetHeight();
    }
    const int64_t whole_area = int64_t{screen_rect.GetWidth()} * screen_rect.GetHeight();
    if (part_area * 4 <= whole_area && ScreenPaintKeepsTarget(renderer, screen)) {
        for (const CRect& part : parts) {
            const SDL_Rect area = part.AsSDL_Rect();
            SDL_RenderCopy(renderer, screen.GetHandle(), &area, &area);
        }
    } else {
        SDL_RenderCopy(renderer, screen.GetHandle(), nullptr, nullptr);
    }
    ScreenPaintPresent(renderer);
    return true;
}

void CScreenPaint::RepaintAccelerated(SDL_Renderer* renderer, CArea2& root, CArea2* keyboard) {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    root.RenderCopyRecursive(renderer, CPoint());
    if (keyboard != nullptr) {
        keyboard->RenderCopyRecursive(renderer, CPoint());
    }
    ScreenPaintPresent(renderer);
}

void CScreenPaint::RepaintAccelerated(SDL_Renderer* renderer, const SKeptPicture& kept, CArea2& root, CArea2* keyboard,
                                      bool whole) {
    int width = 0;
    int height = 0;
    const bool sized = kept.texture != nullptr ? SDL_QueryTexture(kept.texture, nullptr, nullptr, &width, &height) == 0
                                               : SDL_GetRendererOutputSize(renderer, &width, &height) == 0;
    if (!sized || (kept.texture != nullptr && SDL_SetRenderTarget(renderer, kept.texture) != 0)) {
        RepaintAccelerated(renderer, root, keyboard);
        return;
    }
    // Kept between frames: no allocation in a steady frame.
    static std::vector<CRect> parts;
    const CRect changed = ScreenPaintChanged(width, height, root, keyboard, parts);
    if (whole) {
        parts.assign(1, CRect(width, height));
    } else if (parts.size() > c_screen_paint_most_walks) {
        parts.assign(1, changed);
    }
    // Outside the clip nothing is drawn, and areas outside it copy nothing,
    // so a part costs what it covers; the rest of the picture stays as the
    // last frame left it. A clear ignores the clip: the part is filled.
    for (const CRect& part : parts) {
        const SDL_Rect clip = part.AsSDL_Rect();
        SDL_RenderSetClipRect(renderer, &clip);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderFillRect(renderer, &clip);
        root.RenderCopyClipped(renderer, CPoint(), part);
        if (keyboard != nullptr) {
            keyboard->RenderCopyClipped(renderer, CPoint(), part);
        }
    }
    SDL_RenderSetClipRect(renderer, nullptr);
    if (kept.texture != nullptr) {
        SDL_SetRenderTarget(renderer, nullptr);
        // The picture covers the window: copied, not blended.
        SDL_SetTextureBlendMode(kept.texture, SDL_BLENDMODE_NONE);
        SDL_RenderCopy(renderer, kept.texture, nullptr, nullptr);
    }
    if (kept.show_parts) {
        SDL_RenderFlush(renderer);
        kept.show_parts(parts, height);
        ++g_screen_paint_presents;
    } else {
        ScreenPaintPresent(renderer);
    }
}

unsigned long CScreenPaint::GetPresentCount() {
    return g_screen_paint_presents;
}
