#pragma once

class CArea2;
class COrvelImage;
class CTexture;
struct SDL_Renderer;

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
};
