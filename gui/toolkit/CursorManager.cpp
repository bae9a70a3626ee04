/*
 * Chooses, builds and installs the mouse pointer for a requested type. Set sends plain shapes to
 * the platform backend and drawn ones through a CCostumCursor made from a skin image. Both routes
 * end in Replace, which holds the one live SDL_Cursor and frees its predecessor. The backend and
 * the skin lookup are static function pointers, so both can be exchanged without touching the
 * manager.
 */
#include "gui/toolkit/CursorManager.h"

#include "app/App.h"
#include "base/OrvelImage.h"
#include "gui/toolkit/SkinManager.h"
#include "gui/toolkit/ToolkitPages.h"

#include <SDL.h>

namespace {

SDL_Cursor* CursorManagerCreateSystem(int id) {
    return SDL_CreateSystemCursor(static_cast<SDL_SystemCursor>(id));
}

SDL_Cursor* CursorManagerCreate(const uint8_t* data, const uint8_t* mask, int width, int height, int hotX, int hotY) {
    return SDL_CreateCursor(data, mask, width, height, hotX, hotY);
}

COrvelImage CursorManagerSkin(const std::string& name, unsigned size) {
    return CToolkitPages::i_skin_man.Get(name, size);
}

} // namespace

CCursorManager::SBackend CCursorManager::i_backend = {&CursorManagerCreateSystem, &CursorManagerCreate, &SDL_SetCursor,
                                                      &SDL_FreeCursor};
COrvelImage (*CCursorManager::i_skin)(const std::string& name, unsigned size) = &CursorManagerSkin;

std::unique_ptr<CCursorManager>& CCursorManager::Instance() {
    static std::unique_ptr<CCursorManager> instance;
    // The check runs on every call, so after the holder has been reset the next call makes a new
    // manager.
    if (instance == nullptr) {
        instance = std::make_unique<CCursorManager>();
    }
    return instance;
}

// A unique_ptr with a function pointer as deleter has to be given one at construction;
// ReleaseNothing fills that place until the first Replace.
CCursorManager::CCursorManager() : m_current(nullptr, &CCursorManager::ReleaseNothing) {}

CCursorManager::~CCursorManager() = default;

void CCursorManager::ReleaseNothing(SDL_Cursor* /*cursor*/) {}

std::string CCursorManager::SkinName(TPointerType type) {
    switch (type) {
    case ptDrag:
        return "drag_drop";
    case ptNoDrop:
        return "no_drag";
    case ptTrash:
        return "trash";
    case ptResizeLeftDiagonal:
        return "cursor_left_diagonal";
    case ptResizeRightDiagonal:
        return "cursor_right_diagonal";
    case ptResizeLeftRight:
        return "cursor_left_right";
    case ptResizeTopBottom:
        return "cursor_top_bottom";
    default:
        return std::string();
    }
}

void CCursorManager::Set(TPointerType type) {
    // These types go to SDL unchanged as SDL_SystemCursor values, so their numbers must agree with
    // SDL's.
    if (type >= ptArrow && type <= ptHand) {
        Replace(i_backend.create_system(type));
    } else if (type == ptDrag) {
        LoadCursersHandGrab();
    } else if (type == ptNoDrop) {
        LoadCursersHandDropDenying();
    } else if (type == ptTrash) {
        LoadCursersTrash();
    } else if (type >= ptResizeLeftDiagonal && type <= ptResizeTopBottom) {
        LoadCursersSize(type);
    } else {
        Replace(i_backend.create_system(ptArrow));
    }
}

// Only the bitmap is kept. The SDL_Cursor is created anew each time, because Replace frees the
// previous one. A later skin change does not reach a bitmap already built.
void CCursorManager::LoadKept(std::unique_ptr<CCostumCursor>& bitmap, TPointerType type) {
    if (bitmap == nullptr) {
        bitmap = std::make_unique<CCostumCursor>(i_skin(SkinName(type), c_size), c_size, c_size);
    }
    Replace(bitmap->Create());
}

void CCursorManager::LoadCursersHandGrab() {
    LoadKept(m_drag, ptDrag);
}

void CCursorManager::LoadCursersHandDropDenying() {
    LoadKept(m_no_drop, ptNoDrop);
}

void CCursorManager::LoadCursersTrash() {
    LoadKept(m_trash, ptTrash);
}

void CCursorManager::LoadCursersSize(TPointerType type) {
    const std::string name = SkinName(type);
    const bool resize = type >= ptResizeLeftDiagonal && type <= ptResizeTopBottom;
    // A type outside the resize range gets an empty image and skips the skin lookup.
    m_resize = std::make_unique<CCostumCursor>(resize ? i_skin(name, c_size) : COrvelImage(), c_size, c_size);
    Replace(m_resize->Create());
}

const CCostumCursor* CCursorManager::GetBitmap(TPointerType type) const {
    switch (type) {
    case ptDrag:
        return m_drag.get();
    case ptNoDrop:
        return m_no_drop.get();
    case ptTrash:
        return m_trash.get();
    default:
        // The resize shapes share one bitmap, so this returns the one loaded last, whichever
        // resize type is asked for.
        return type >= ptResizeLeftDiagonal && type <= ptResizeTopBottom ? m_resize.get() : nullptr;
    }
}

// The pointer SDL was showing is released first; with no new one SDL then
// falls back to its default pointer.
void CCursorManager::Replace(SDL_Cursor* cursor) {
    // The assignment frees the old pointer with the deleter stored beside it, then takes over the
    // new deleter, so exchanging the backend does not change how an existing pointer is freed.
    m_current = std::unique_ptr<SDL_Cursor, TRelease>(cursor, i_backend.free);
    if (cursor != nullptr) {
        i_backend.set(cursor);
    }
}
