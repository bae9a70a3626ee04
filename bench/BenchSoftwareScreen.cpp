/*
 * Gives a benchmark a texture on a renderer that draws into plain memory, with no window.
 */
#include "BenchSoftwareScreen.h"

#include <SDL.h>

CBenchSoftwareScreen::CBenchSoftwareScreen(unsigned width, unsigned height) {
    m_surface = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(width), static_cast<int>(height), 32,
                                               SDL_PIXELFORMAT_ABGR8888);
    m_renderer = SDL_CreateSoftwareRenderer(m_surface);
    m_texture.Resize(width, height, m_renderer);
}

CBenchSoftwareScreen::~CBenchSoftwareScreen() {
    // Released in reverse order: the texture needs its renderer, and the renderer its surface.
    m_texture.Resize(0, 0, nullptr);
    SDL_DestroyRenderer(m_renderer);
    SDL_FreeSurface(m_surface);
}
