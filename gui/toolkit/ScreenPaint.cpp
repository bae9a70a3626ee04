#include "gui/toolkit/ScreenPaint.h"

#include "app/App.h"
#include "base/OrvelImage.h"
#include "gui/toolkit/Area2.h"
#include "gui/toolkit/Texture.h"
#include "gui/toolkit/TextureAdapter.h"

#include <SDL.h>

#include <cstring>
#include <string>

namespace {

// The locked rows into the cache; in one block when they lie back to back.
void ScreenPaintCopyRows(const CTexture& screen, COrvelImage& cache) {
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
    if (pitch == row_bytes) {
        std::memcpy(static_cast<void*>(to), from, row_bytes * height);
        return;
    }
    for (unsigned y = 0; y < height; ++y) {
        std::memcpy(static_cast<void*>(cache.GetPixelRow(y)), from + y * pitch, row_bytes);
    }
}

} // namespace

bool CScreenPaint::RepaintSoftware(SDL_Renderer* renderer, CTexture& screen, CArea2& root, CArea2* keyboard,
                                   COrvelImage& cache) {
    SDL_RenderClear(renderer);
    if (screen.Lock() != 0) {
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
    ScreenPaintCopyRows(screen, cache);
    screen.Unlock();
    // The picture is the whole window, with nothing beneath it to show
    // through: copied, not blended, which would cost a pass over every pixel.
    SDL_SetTextureBlendMode(screen.GetHandle(), SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer, screen.GetHandle(), nullptr, nullptr);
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
