#pragma once

#include "base/Rect.h"

#include <functional>
#include <vector>

class CArea2;
class COrvelImage;
class CTexture;
struct SDL_Renderer;
struct SDL_Texture;

// One repaint of the screen on either paint path: the root area first, then
// the on-screen keyboard. The frame loop calls it in frames in which the
// root's GetInvalidatedRecursive() is true; the screenshot gallery calls it
// too. GUI thread only.
class CScreenPaint {
public:
    // Software path: clears the renderer, locks the screen texture and
    // paints the invalid areas straight into it through views, copies the
    // locked pixels into `cache` (made the texture's size), unlocks, copies
    // the texture to the whole window without blending (its alpha is not
    // applied; the texture keeps that mode) and presents. Valid areas keep what the
    // texture held. When the lock fails nothing is painted, one line is
    // logged and the result is false.
    static bool RepaintSoftware(SDL_Renderer* renderer, CTexture& screen, CArea2& root, CArea2* keyboard,
                                COrvelImage& cache);
    // Hardware path: clears the renderer to black, lets every visible area
    // copy its cached texture (made again where it is invalid) and presents.
    static void RepaintAccelerated(SDL_Renderer* renderer, CArea2& root, CArea2* keyboard);

    // Where the hardware path keeps its picture between frames.
    struct SKeptPicture {
        // A target texture of the window's size, copied whole to the window
        // at each present; null: the window's own buffer keeps the picture
        // (a buffer that a present does not swap away).
        SDL_Texture* texture = nullptr;
        // Shows the changed parts (in the window's coordinates, whose height
        // is given) of the window's buffer in place of a present, which
        // would leave its content undefined; empty: SDL_RenderPresent.
        std::function<void(const std::vector<CRect>& parts, int height)> show_parts;
    };
    // Hardware path on a kept picture: only the changed parts (as the
    // software path finds them) are drawn again, clipped, so that a small
    // change costs little on a driver that draws with the processor; then
    // the picture is shown. `whole` draws all of it (a new picture holds
    // nothing yet). When the renderer cannot draw into the texture it
    // repaints as the overload above.
    static void RepaintAccelerated(SDL_Renderer* renderer, const SKeptPicture& kept, CArea2& root, CArea2* keyboard,
                                   bool whole);
    // Frames presented or shown by either path in this process; tests count them.
    static unsigned long GetPresentCount();
};
