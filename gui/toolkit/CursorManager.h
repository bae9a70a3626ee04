#pragma once

#include "base/GuiTypes.h"
#include "gui/toolkit/CostumCursor.h"

#include <cstdint>
#include <memory>
#include <string>

class COrvelImage;
struct SDL_Cursor;

// The single owner of the pointer shape: turns a TPointerType into a
// system pointer or a two-colour one drawn from a skin image, makes it
// current and frees the one it replaces. GUI thread only.
class CCursorManager {
public:
    // What the manager asks of the platform; SDL's calls in the program.
    struct SBackend {
        SDL_Cursor* (*create_system)(int id);
        SDL_Cursor* (*create)(const uint8_t* data, const uint8_t* mask, int width, int height, int hotX, int hotY);
        void (*set)(SDL_Cursor* cursor);
        void (*free)(SDL_Cursor* cursor);
    };
    static SBackend i_backend;
    // The skin image of a name at a size; the skin manager's in the program.
    static COrvelImage (*i_skin)(const std::string& name, unsigned size);

    // The holder, with the manager made on the first call. The shell resets
    // it before SDL shuts down, since SDL frees every pointer it still has.
    static std::unique_ptr<CCursorManager>& Instance();

    CCursorManager();
    ~CCursorManager();
    CCursorManager(const CCursorManager&) = delete;
    CCursorManager& operator=(const CCursorManager&) = delete;

    // Makes a new pointer of the shape current, also for the same shape
    // twice; a pointer that cannot be made is not set.
    void Set(TPointerType type);
    // The drag, refused-drop and trash bitmaps are built once and kept.
    void LoadCursersHandGrab();
    void LoadCursersHandDropDenying();
    void LoadCursersTrash();
    // The resize bitmap follows the skin: rebuilt on every request.
    void LoadCursersSize(TPointerType type);

    // Null until built.
    const CCostumCursor* GetBitmap(TPointerType type) const;
    SDL_Cursor* GetCurrent() const { return m_current.get(); }

    // Skin images are fetched at this size, and the bitmaps made this big.
    static constexpr unsigned c_size = 32;
    // The skin image of a drawn shape; empty for the others.
    static std::string SkinName(TPointerType type);

private:
    using TRelease = void (*)(SDL_Cursor*);
    // Releases the current pointer, then makes the new one current when there is one.
    void Replace(SDL_Cursor* cursor);
    void LoadKept(std::unique_ptr<CCostumCursor>& bitmap, TPointerType type);
    static void ReleaseNothing(SDL_Cursor* cursor);

    std::unique_ptr<SDL_Cursor, TRelease> m_current;
    std::unique_ptr<CCostumCursor> m_drag;
    std::unique_ptr<CCostumCursor> m_no_drop;
    std::unique_ptr<CCostumCursor> m_trash;
    std::unique_ptr<CCostumCursor> m_resize;
};
