#pragma once

#include "base/Colour8.h"

class COrvelImage;
class CPoint;
struct SDL_Surface;

// Owns one SDL surface and converts between surfaces and images: text
// rendered by SDL2_ttf and files decoded by SDL2_image become images here.
// Surfaces made by the adapter are 32 bits per pixel, a packed ARGB word;
// copied surfaces keep their own format. When SDL cannot make a surface the
// adapter holds none: conversions then do nothing and sizes read 0, while
// the drawing operations expect a surface.
class CSurfaceAdapter {
public:
    static constexpr unsigned int c_surface_mask_red = 0x00FF0000u;
    static constexpr unsigned int c_surface_mask_green = 0x0000FF00u;
    static constexpr unsigned int c_surface_mask_blue = 0x000000FFu;
    static constexpr unsigned int c_surface_mask_alpha = 0xFF000000u;

    // 10 by 10.
    CSurfaceAdapter();
    // A zero side becomes 1, a side of the image size limit or more the limit.
    CSurfaceAdapter(unsigned int width, unsigned int height);
    // A copy in the surface's own format; the caller keeps its surface.
    explicit CSurfaceAdapter(SDL_Surface* surface);
    // The image's size and pixels.
    explicit CSurfaceAdapter(const COrvelImage& image);
    CSurfaceAdapter(const CSurfaceAdapter& other);
    ~CSurfaceAdapter();
    CSurfaceAdapter& operator=(const CSurfaceAdapter& other);
    CSurfaceAdapter& operator=(const COrvelImage& image);

    // A surface of exactly that size, not limited; for an adapter without one.
    void Construct(unsigned int width, unsigned int height);

    SDL_Surface* Get() const { return m_surface; }
    unsigned int GetWidth() const;
    unsigned int GetHeight() const;
    operator COrvelImage() const;

    // The image takes the surface's size (limited like any image) and
    // pixels; nothing for a null surface.
    static void SurfaceToImage(SDL_Surface* surface, COrvelImage& image);
    // Opaque black for a null surface or a point outside it.
    static CColour8 GetPixelSurface(SDL_Surface* surface, const CPoint& point);
    // Alpha included; pixels beyond the surface are left out. Nothing for a
    // null surface.
    void ImageToSurface(const COrvelImage& image, SDL_Surface* surface) const;

    // Drawing on the own surface. Alpha is not written: a surface with an
    // alpha channel gets its format's opaque value.

    // The whole surface, the image scaled by nearest pixel; with colourKey
    // the image's top-left colour is transparent and leaves the surface
    // pixel as it was.
    void StretchDraw(const COrvelImage& image, bool colourKey);
    void Fill(const CColour8& colour);
    // The colour of every pixel scaled like CColour8::Dim.
    void Dim(float f);
    // a * b / c truncated, the source coordinate of a nearest-pixel stretch;
    // 0 for c = 0.
    static int CalculateStretchNormal(int a, int b, int c);

private:
    // A surface of the adapter's own format, or null.
    static SDL_Surface* Create(unsigned int width, unsigned int height);
    static SDL_Surface* Copy(SDL_Surface* surface);

    SDL_Surface* m_surface = nullptr;
};
