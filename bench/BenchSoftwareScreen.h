#pragma once

// The screen a benchmark repaints in place of a window: SDL's software
// renderer on a surface of the benchmark's size, the screen texture made that
// size and the render cache, as the frame loop's software path holds them.
// GUI thread only, like the renderer.

#include "base/OrvelImage.h"
#include "gui/toolkit/ScreenPaint.h"
#include "gui/toolkit/Texture.h"

class CArea2;
struct SDL_Renderer;
struct SDL_Surface;

class CBenchSoftwareScreen {
public:
    // A 32-bit surface of width x height in the toolkit's byte order, its
    // software renderer and the screen texture of that size. Needs no video
    // driver; what the areas paint with (fonts, skin) is the benchmark's.
    CBenchSoftwareScreen(unsigned width, unsigned height);
    // The texture goes before the renderer it belongs to, the surface last:
    // areas holding textures of this renderer must be gone before.
    ~CBenchSoftwareScreen();
    CBenchSoftwareScreen(const CBenchSoftwareScreen&) = delete;
    CBenchSoftwareScreen& operator=(const CBenchSoftwareScreen&) = delete;

    // One repaint of `root`, then of `keyboard` when given, on the frame
    // loop's software path; false when the texture could not be locked.
    // Inline, so that a timed loop measures CScreenPaint alone.
    bool Repaint(CArea2& root, CArea2* keyboard = nullptr) {
        return CScreenPaint::RepaintSoftware(m_renderer, m_texture, root, keyboard, m_cache);
    }

    // For textures a benchmark makes of its own.
    SDL_Renderer* GetRenderer() const { return m_renderer; }
    // The screen texture: benchmarks lock it to paint areas through a view.
    CTexture& GetTexture() { return m_texture; }

private:
    SDL_Surface* m_surface = nullptr;
    SDL_Renderer* m_renderer = nullptr;
    CTexture m_texture;
    COrvelImage m_cache;
};
