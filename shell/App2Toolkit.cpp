// The shell's state that the area tree reads: paint path, window, monitor,
// on-screen keyboard, render cache, renderer, display-device kind, drag and
// held keys.
#include "shell/App2.h"

#include "gui/toolkit/Area2.h"
#include "gui/toolkit/ToolkitHost.h"

#include <SDL.h>

bool CApp2::i_accelerated = false;
bool CApp2::i_resizable = false;
CArea2* CApp2::i_keyboard = nullptr;
COrvelImage CApp2::i_render_cache;
SDL_Renderer* CApp2::i_renderer = nullptr;
TiDevice CApp2::i_idevice = idUnknown;
CArea2* CApp2::i_drag_source = nullptr;
CPoint CApp2::i_drag_origin;
bool CApp2::i_drag_active = false;

namespace {

// Black at half strength over the screen copy.
constexpr unsigned char c_app2_dim_alpha = 127;

} // namespace

// Asks SDL about display 0 only, and answers a default CPoint when the query fails, so callers get
// a value either way.
CPoint CApp2::GetMonitorSize() {
    SDL_DisplayMode mode{};
    if (SDL_GetCurrentDisplayMode(0, &mode) != 0) {
        return CPoint();
    }
    return CPoint(mode.w, mode.h);
}

// The keyboard area is optional. With i_keyboard null, showing still starts SDL's text input, so
// typed text arrives even where no on-screen keyboard exists.
void CApp2::ShowKeyboard(bool show) {
    if (show) {
        StartTextInput();
    }
    if (i_keyboard != nullptr) {
        i_keyboard->SetVisible(show);
    }
}

void CApp2::StartTextInput() {
    SDL_StartTextInput();
}

void CApp2::DimBackground() {
    switch (i_application) {
    case apMManager:
    case apProgrammer:
    case apPennant:
    case apPennantAlias:
        // Blends into the cached picture itself, not into the window. Variants outside the cases
        // above keep their cache untouched.
        i_render_cache.Blend(CColour8(0, 0, 0, c_app2_dim_alpha));
        break;
    default:
        break;
    }
}

void CApp2::PaintRect(const CPoint& point, SDL_Texture* texture) {
    if (i_renderer == nullptr || texture == nullptr) {
        return;
    }
    int width = 0;
    int height = 0;
    // The texture's own size becomes the target size, so this overload never scales.
    if (SDL_QueryTexture(texture, nullptr, nullptr, &width, &height) != 0) {
        return;
    }
    const SDL_Rect target{point.GetX(), point.GetY(), width, height};
    SDL_RenderCopy(i_renderer, texture, nullptr, &target);
}

void CApp2::PaintRect(const CRect& destination, const CRect& source, SDL_Texture* texture) {
    if (i_renderer == nullptr || texture == nullptr) {
        return;
    }
    // The two rectangles are independent: SDL stretches the source part to fill the destination
    // when their sizes differ.
    const SDL_Rect target = destination.AsSDL_Rect();
    const SDL_Rect from = source.AsSDL_Rect();
    SDL_RenderCopy(i_renderer, texture, &from, &target);
}

std::string CApp2::AppendDevice(const std::string& name) {
    return CToolkitHost::SuffixedForDevice(name, i_idevice);
}

std::string CApp2::AppendDeviceForButton(const std::string& name) {
    return CToolkitHost::SuffixedForButton(name, i_idevice);
}

void CApp2::DragStart(CArea2* area) {
    // Keeps a plain pointer without owning the area. CArea2::ShellForgetDragSource resets it, and
    // that has to happen before the area goes away. Clearing the origin and the active flag stops
    // a new drag from inheriting the state of the last one.
    i_drag_source = area;
    i_drag_origin = CPoint();
    i_drag_active = false;
}
