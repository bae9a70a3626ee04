/*
 * Moves pixels between SDL surfaces and the program's images, and paints on the adapter's own
 * surface. Small helpers find a raw pixel by pitch and bytes per pixel; SDL's format calls, or a
 * shorter path for 32-bit words, turn raw values into colours and back. Routines that touch pixels
 * directly hold a scope lock on the surface meanwhile. Surfaces come from Create or Copy, either
 * of which may give null, and are freed by the assignments and the destructor.
 */
#include "media/SurfaceAdapter.h"

#include "base/OrvelImage.h"
#include "base/Point.h"

#include <SDL.h>

#include <cstdint>
#include <cstring>

namespace {

// Holds the surface's lock for a scope when the surface needs one.
class CSurfaceAdapterLock {
public:
    // The surface must not be null, as SDL_MUSTLOCK reads its fields. It is remembered only after
    // a lock that succeeded, so the destructor never unlocks what was not locked.
    explicit CSurfaceAdapterLock(SDL_Surface* surface)
        : m_surface(SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) == 0 ? surface : nullptr) {}
    ~CSurfaceAdapterLock() {
        if (m_surface != nullptr) {
            SDL_UnlockSurface(m_surface);
        }
    }
    CSurfaceAdapterLock(const CSurfaceAdapterLock&) = delete;
    CSurfaceAdapterLock& operator=(const CSurfaceAdapterLock&) = delete;

private:
    SDL_Surface* m_surface;
};

unsigned char* SurfaceAdapterAt(SDL_Surface* surface, int x, int y) {
    // Rows are pitch bytes apart, which can be more than width times pixel size. With 4 bytes per
    // pixel and a pitch of 40, pixel (3, 2) starts at byte 2 * 40 + 3 * 4 = 92. The casts keep the
    // products out of int range limits.
    return static_cast<unsigned char*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch +
           static_cast<std::ptrdiff_t>(x) * surface->format->BytesPerPixel;
}

// The pixel's bytes-per-pixel bytes as a value; the machine is little-endian
// like SDL's own packed formats on it.
uint32_t SurfaceAdapterRead(SDL_Surface* surface, int x, int y) {
    // Starts at zero because a format of fewer than 4 bytes fills only the low bytes. memcpy also
    // allows addresses that are not aligned for a uint32_t.
    uint32_t value = 0;
    std::memcpy(&value, SurfaceAdapterAt(surface, x, y), surface->format->BytesPerPixel);
    return value;
}

// One row of a format of 32-bit words with 8-bit channels; without an alpha
// mask every pixel is opaque.
void SurfaceAdapterWordRow(const SDL_PixelFormat* format, const unsigned char* from, CColour8* to, int width) {
    const uint32_t opaque = format->Amask == 0 ? CColour8::c_image_mask_alpha : 0u;
    for (int x = 0; x < width; ++x) {
        uint32_t value = 0;
        std::memcpy(&value, from + static_cast<std::ptrdiff_t>(x) * 4, 4);
        // Each channel is shifted down to a byte and placed with red lowest and alpha highest.
        // With the adapter's own masks the word 0xFF112233 becomes 0xFF332211. A format without
        // alpha adds nothing from its mask, so the opaque bits supply it.
        to[x] =
            CColour8(((value & format->Rmask) >> format->Rshift) | ((value & format->Gmask) >> format->Gshift) << 8 |
                     ((value & format->Bmask) >> format->Bshift) << 16 |
                     ((value & format->Amask) >> format->Ashift) << 24 | opaque);
    }
}

void SurfaceAdapterWrite(SDL_Surface* surface, int x, int y, uint32_t value) {
    std::memcpy(SurfaceAdapterAt(surface, x, y), &value, surface->format->BytesPerPixel);
}

// Maps colours with a memory of the last one, so runs of a colour map once.
class CSurfaceAdapterMapper {
public:
    // The remembered pair is valid from the start, as opaque black is mapped here. Map reads
    // m_format and m_alpha, so those two must stay declared before m_value.
    CSurfaceAdapterMapper(const SDL_PixelFormat* format, bool alpha)
        : m_format(format), m_alpha(alpha), m_colour(0, 0, 0, 255), m_value(Map(m_colour)) {}
    uint32_t operator()(const CColour8& colour) {
        if (colour != m_colour) {
            m_colour = colour;
            m_value = Map(colour);
        }
        return m_value;
    }

private:
    uint32_t Map(const CColour8& c) const {
        return m_alpha ? SDL_MapRGBA(m_format, c.GetRed(), c.GetGreen(), c.GetBlue(), c.GetAlpha())
                       : SDL_MapRGB(m_format, c.GetRed(), c.GetGreen(), c.GetBlue());
    }

    // Borrowed from the surface, which must outlive the mapper.
    const SDL_PixelFormat* m_format;
    bool m_alpha;
    CColour8 m_colour;
    uint32_t m_value;
};

// Compared as unsigned, so a negative number converted by a caller arrives as a huge side and ends
// at the limit.
unsigned int SurfaceAdapterSide(unsigned int side) {
    if (side == 0) {
        return 1;
    }
    return side >= static_cast<unsigned>(c_image_max_size) ? static_cast<unsigned>(c_image_max_size) : side;
}

} // namespace

CSurfaceAdapter::CSurfaceAdapter() : m_surface(Create(10, 10)) {}

CSurfaceAdapter::CSurfaceAdapter(unsigned int width, unsigned int height)
    : m_surface(Create(SurfaceAdapterSide(width), SurfaceAdapterSide(height))) {}

CSurfaceAdapter::CSurfaceAdapter(SDL_Surface* surface) : m_surface(Copy(surface)) {}

CSurfaceAdapter::CSurfaceAdapter(const COrvelImage& image) {
    *this = image;
}

CSurfaceAdapter::CSurfaceAdapter(const CSurfaceAdapter& other) : m_surface(Copy(other.m_surface)) {}

CSurfaceAdapter::~CSurfaceAdapter() {
    SDL_FreeSurface(m_surface);
}

CSurfaceAdapter& CSurfaceAdapter::operator=(const CSurfaceAdapter& other) {
    // Without this check a self-assignment would free the surface and then copy from it.
    if (this != &other) {
        SDL_FreeSurface(m_surface);
        m_surface = Copy(other.m_surface);
    }
    return *this;
}

CSurfaceAdapter& CSurfaceAdapter::operator=(const COrvelImage& image) {
    SDL_FreeSurface(m_surface);
    // The new surface has the image's own size, so ImageToSurface leaves no pixel out; if SDL made
    // none, it returns at once.
    m_surface = Create(image.GetWidth(), image.GetHeight());
    ImageToSurface(image, m_surface);
    return *this;
}

void CSurfaceAdapter::Construct(unsigned int width, unsigned int height) {
    m_surface = Create(width, height);
}

unsigned int CSurfaceAdapter::GetWidth() const {
    return m_surface == nullptr ? 0u : static_cast<unsigned>(m_surface->w);
}

unsigned int CSurfaceAdapter::GetHeight() const {
    return m_surface == nullptr ? 0u : static_cast<unsigned>(m_surface->h);
}

CSurfaceAdapter::operator COrvelImage() const {
    COrvelImage image;
    // Without a surface the image is returned as its default constructor left it.
    SurfaceToImage(m_surface, image);
    return image;
}

SDL_Surface* CSurfaceAdapter::Create(unsigned int width, unsigned int height) {
    return SDL_CreateRGBSurface(0, static_cast<int>(width), static_cast<int>(height), 32, c_surface_mask_red,
                                c_surface_mask_green, c_surface_mask_blue, c_surface_mask_alpha);
}

SDL_Surface* CSurfaceAdapter::Copy(SDL_Surface* surface) {
    // Converting to the format it already has makes SDL allocate a new surface with its own
    // pixels, so both can be freed independently.
    return surface == nullptr ? nullptr : SDL_ConvertSurface(surface, surface->format, 0);
}

void CSurfaceAdapter::SurfaceToImage(SDL_Surface* surface, COrvelImage& image) {
    if (surface == nullptr) {
        return;
    }
    // Limits the side before narrowing it, as a larger int would wrap in an unsigned short.
    const auto side = [](int n) {
        return static_cast<unsigned short>(n <= 0 ? 0 : n > c_image_max_size ? c_image_max_size : n);
    };
    image.Resize(side(surface->w), side(surface->h), true);
    // What the image could not take is dropped.
    const int width = image.GetWidth() < surface->w ? image.GetWidth() : surface->w;
    const int height = image.GetHeight() < surface->h ? image.GetHeight() : surface->h;
    const CSurfaceAdapterLock lock(surface);
    const SDL_PixelFormat* format = surface->format;
    // Rendered text comes in 32-bit words of whole bytes: their channels
    // are shifts of the word, as SDL_GetRGBA works them out, without a call
    // and a virtual store for every pixel.
    const bool words = format->BytesPerPixel == 4 && format->palette == nullptr && format->Rloss == 0 &&
                       format->Gloss == 0 && format->Bloss == 0 && (format->Amask == 0 || format->Aloss == 0);
    for (int y = 0; y < height; ++y) {
        CColour8* row = image.GetPixelRow(static_cast<unsigned>(y));
        // A row that cannot be had as a pointer takes the slower path below, as do palettes and
        // channels narrower than 8 bits.
        if (words && row != nullptr) {
            SurfaceAdapterWordRow(format, SurfaceAdapterAt(surface, 0, y), row, width);
            continue;
        }
        for (int x = 0; x < width; ++x) {
            Uint8 r = 0, g = 0, b = 0, a = 0;
            SDL_GetRGBA(SurfaceAdapterRead(surface, x, y), format, &r, &g, &b, &a);
            image.SetPixel(static_cast<unsigned>(x), static_cast<unsigned>(y), CColour8(r, g, b, a));
        }
    }
}

CColour8 CSurfaceAdapter::GetPixelSurface(SDL_Surface* surface, const CPoint& point) {
    const int x = point.GetX();
    const int y = point.GetY();
    // Checked before the lock and the read, because SurfaceAdapterAt does no bounds check of its
    // own.
    if (surface == nullptr || x < 0 || y < 0 || x >= surface->w || y >= surface->h) {
        return CColour8(0, 0, 0, 255);
    }
    const CSurfaceAdapterLock lock(surface);
    Uint8 r = 0, g = 0, b = 0, a = 0;
    SDL_GetRGBA(SurfaceAdapterRead(surface, x, y), surface->format, &r, &g, &b, &a);
    return CColour8(r, g, b, a);
}

void CSurfaceAdapter::ImageToSurface(const COrvelImage& image, SDL_Surface* surface) const {
    if (surface == nullptr) {
        return;
    }
    // Only the overlap from the top-left corner is copied; surface pixels outside it keep their
    // value.
    const int width = image.GetWidth() < surface->w ? image.GetWidth() : surface->w;
    const int height = image.GetHeight() < surface->h ? image.GetHeight() : surface->h;
    const CSurfaceAdapterLock lock(surface);
    // Declared after the lock and used only within this scope, while the surface and its format
    // are there.
    CSurfaceAdapterMapper map(surface->format, true);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            SurfaceAdapterWrite(surface, x, y, map(image.GetPixel(static_cast<unsigned>(x), static_cast<unsigned>(y))));
        }
    }
}

void CSurfaceAdapter::StretchDraw(const COrvelImage& image, bool colourKey) {
    const CSurfaceAdapterLock lock(m_surface);
    CSurfaceAdapterMapper map(m_surface->format, false);
    // Read once before drawing: the key belongs to the image, so what the surface already shows
    // has no part in it.
    const CColour8 key = image.GetPixel(0u, 0u);
    const int width = m_surface->w;
    const int height = m_surface->h;
    for (int y = 0; y < height; ++y) {
        // The source row depends on y alone and is worked out once per row. y stays below height,
        // so for an image that is not empty the result stays below the image's height.
        const int sy = CalculateStretchNormal(y, image.GetHeight(), height);
        for (int x = 0; x < width; ++x) {
            const int sx = CalculateStretchNormal(x, image.GetWidth(), width);
            const CColour8 colour = image.GetPixel(static_cast<unsigned>(sx), static_cast<unsigned>(sy));
            if (!colourKey || colour != key) {
                SurfaceAdapterWrite(m_surface, x, y, map(colour));
            }
        }
    }
}

void CSurfaceAdapter::Fill(const CColour8& colour) {
    // The null rectangle stands for the whole surface. The format is read from m_surface, so there
    // must be one.
    SDL_FillRect(m_surface, nullptr,
                 SDL_MapRGB(m_surface->format, colour.GetRed(), colour.GetGreen(), colour.GetBlue()));
}

void CSurfaceAdapter::Dim(float f) {
    const CSurfaceAdapterLock lock(m_surface);
    for (int y = 0; y < m_surface->h; ++y) {
        for (int x = 0; x < m_surface->w; ++x) {
            Uint8 r = 0, g = 0, b = 0, a = 0;
            SDL_GetRGBA(SurfaceAdapterRead(m_surface, x, y), m_surface->format, &r, &g, &b, &a);
            // Reads and writes the same pixel, so the effect adds up: a second call dims what the
            // first one left.
            const CColour8 dimmed = CColour8(r, g, b, a).Dim(f);
            SurfaceAdapterWrite(m_surface, x, y,
                                SDL_MapRGB(m_surface->format, dimmed.GetRed(), dimmed.GetGreen(), dimmed.GetBlue()));
        }
    }
}

int CSurfaceAdapter::CalculateStretchNormal(int a, int b, int c) {
    // Multiplied in 64 bits, as 100000 * 50000 would overflow an int. Stretching 2 source pixels
    // over 5 maps positions 0 to 4 to 0, 0, 0, 1, 1.
    return c == 0 ? 0 : static_cast<int>(static_cast<int64_t>(a) * b / c);
}
