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

// What this repaint changes, within the screen; the whole screen when the
// walk would change nothing, so that a repaint asked for always shows.
CRect ScreenPaintChanged(const CTexture& screen, const CArea2& root, const CArea2* keyboard) {
    CRect whole;
    whole.Init(0, 0, screen.GetWidth(), screen.GetHeight());
    CRect changed = root.GetInvalidatedRect(CPoint(), whole);
    if (keyboard != nullptr) {
        changed = changed.Unite(keyboard->GetInvalidatedRect(CPoint(), whole));
    }
    return changed.IsEmpty() ? whole : changed;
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

} // namespace

bool CScreenPaint::RepaintSoftware(SDL_Renderer* renderer, CTexture& screen, CArea2& root, CArea2* keyboard,
                                   COrvelImage& cache) {
    // Only the changed part is uploaded; the rest of the texture keeps what
    // it showed.
    const CRect changed = ScreenPaintChanged(screen, root, keyboard);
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
    ScreenPaintCopyRows(screen, cache, changed);
    screen.Unlock();
    // The picture is the whole window, with nothing beneath it to show
    // through: copied, not blended, which would cost a pass over every pixel,
    // and over no cleared target, which would cost another.
    SDL_SetTextureBlendMode(screen.GetHandle(), SDL_BLENDMODE_NONE);
    const SDL_Rect part = changed.AsSDL_Rect();
    // SDL's software blitter copies a part of the picture at about half the
    // speed of the whole (measured), so only a change of at most a quarter
    // of the screen goes alone.
    const int64_t part_area = int64_t{changed.GetWidth()} * changed.GetHeight();
    const int64_t whole_area = int64_t{screen_rect.GetWidth()} * screen_rect.GetHeight();
    const bool alone = part_area * 4 <= whole_area && ScreenPaintKeepsTarget(renderer, screen);
    SDL_RenderCopy(renderer, screen.GetHandle(), alone ? &part : nullptr, alone ? &part : nullptr);
    SDL_RenderPresent(renderer);
    return true;
}

void CScreenPaint::RepaintAccelerated(SDL_Renderer* renderer, CArea2& root, CArea2* keyboard) {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    root.RenderCopyRecursive(renderer, CPoint());
    if (keyboard != nullptr) {
        keyboard->RenderCopyRecursive(renderer, CPoint());
    }
    SDL_RenderPresent(renderer);
}
