#include "base/OrvelImage.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

bool (*COrvelImage::i_fail_allocation)() = nullptr;

CColour8* COrvelImage::Allocate(uint16_t width, uint16_t height, bool zeroed) {
    const size_t count = static_cast<size_t>(width) * height;
    if (count == 0 || (i_fail_allocation != nullptr && i_fail_allocation())) {
        return nullptr;
    }
    return static_cast<CColour8*>(zeroed ? std::calloc(count, sizeof(CColour8))
                                         : std::malloc(count * sizeof(CColour8)));
}

COrvelImage::COrvelImage(unsigned int width, unsigned int height, const CColour8& colour) {
    m_width = Limit(width);
    m_height = Limit(height);
    Calloc(colour);
}

COrvelImage::COrvelImage(const CRect& size, const CColour8& colour) {
    m_width = Limit(size.GetWidth());
    m_height = Limit(size.GetHeight());
    Calloc(colour);
}

COrvelImage::COrvelImage(const COrvelImage& other) : CBaseImage() {
    m_width = other.m_width;
    m_height = other.m_height;
    Alloc();
    if (m_pixels && other.m_pixels) {
        std::memcpy(static_cast<void*>(m_pixels), other.m_pixels, sizeof(CColour8) * GetSize());
    }
}

COrvelImage& COrvelImage::operator=(const COrvelImage& other) {
    if (this == &other) {
        return *this;
    }
    Resize(other.m_width, other.m_height, true);
    if (m_pixels && other.m_pixels && m_width == other.m_width && m_height == other.m_height) {
        std::memcpy(static_cast<void*>(m_pixels), other.m_pixels, sizeof(CColour8) * GetSize());
    }
    return *this;
}

COrvelImage::~COrvelImage() {
    std::free(m_pixels);
    m_pixels = nullptr;
}

bool COrvelImage::operator==(const COrvelImage& other) const {
    if (m_width != other.m_width || m_height != other.m_height) {
        return false;
    }
    if (!m_pixels || !other.m_pixels) {
        return !m_pixels && !other.m_pixels;
    }
    return std::memcmp(m_pixels, other.m_pixels, sizeof(CColour8) * GetSize()) == 0;
}

void COrvelImage::Resize(unsigned short width, unsigned short height, bool discard) {
    const uint16_t w = Limit(width);
    const uint16_t h = Limit(height);
    if (w == m_width && h == m_height) {
        return;
    }
    CColour8* pixels = Allocate(w, h, true);
    const unsigned count = static_cast<unsigned>(w) * h;
    if (pixels == nullptr && count != 0) {
        // Out of memory: an empty image rather than a size without pixels.
        std::free(m_pixels);
        m_pixels = nullptr;
        m_width = 0;
        m_height = 0;
        return;
    }
    if (!discard && m_pixels && pixels) {
        const unsigned kept = count < GetSize() ? count : GetSize();
        std::memcpy(static_cast<void*>(pixels), m_pixels, sizeof(CColour8) * kept);
        for (unsigned i = kept; i < count; ++i) {
            pixels[i] = CColour8();
        }
    }
    std::free(m_pixels);
    m_pixels = pixels;
    m_width = w;
    m_height = h;
}

void COrvelImage::Resize(const CRect& size, bool discard) {
    Resize(Limit(size.GetWidth()), Limit(size.GetHeight()), discard);
}

void COrvelImage::SetWidth(unsigned int width) {
    Resize(Limit(width), m_height, true);
}

void COrvelImage::SetHeight(unsigned int height) {
    Resize(m_width, Limit(height), true);
}

void COrvelImage::Calloc(const CColour8& colour) {
    std::free(m_pixels);
    const bool zeroed = colour.GetUnsigned() == 0;
    m_pixels = Allocate(m_width, m_height, zeroed);
    if (m_pixels == nullptr) {
        // Out of memory leaves 0 by 0; an empty side keeps its size.
        if (GetSize() != 0) {
            m_width = 0;
            m_height = 0;
        }
        return;
    }
    if (!zeroed) {
        std::fill(m_pixels, m_pixels + GetSize(), colour);
    }
}

void COrvelImage::Alloc() {
    std::free(m_pixels);
    m_pixels = Allocate(m_width, m_height, false);
    if (m_pixels == nullptr && GetSize() != 0) {
        m_width = 0;
        m_height = 0;
    }
}

void COrvelImage::Fill(const CColour8& colour, bool keepAlpha) {
    CColour8* const end = m_pixels + GetSize();
    for (CColour8* p = m_pixels; p != end; ++p) {
        if (keepAlpha) {
            p->SetKeepingAlpha(colour);
        } else {
            *p = colour;
        }
    }
}

bool COrvelImage::TakeOver(const COrvelImage& working, unsigned width, unsigned height) {
    if (working.m_pixels == nullptr && width != 0 && height != 0) {
        return false;
    }
    *this = working;
    return true;
}

bool COrvelImage::Load(const std::filesystem::path& file) {
    const std::string name = file.string();
    SDL_Surface* loaded = IMG_Load(name.c_str());
    if (loaded == nullptr) {
        std::printf("IMG_Load error for %s: %s\n", name.c_str(), IMG_GetError());
        std::fflush(stdout);
        return false;
    }
    // Byte order red, green, blue, alpha: the layout of a pixel here.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (rgba == nullptr) {
        std::printf("IMG_Load error for %s: %s\n", name.c_str(), SDL_GetError());
        std::fflush(stdout);
        return false;
    }
    bool done = false;
    if (rgba->w > c_image_max_size || rgba->h > c_image_max_size) {
        std::printf("IMG_Load error for %s: %s\n", name.c_str(), "image too large");
        std::fflush(stdout);
    } else if (SDL_LockSurface(rgba) == 0) {
        COrvelImage image(static_cast<unsigned>(rgba->w), static_cast<unsigned>(rgba->h), CColour8(0u));
        // No pixels: an empty picture or no memory; either way nothing to take.
        if (image.m_pixels != nullptr) {
            const auto* rows = static_cast<const unsigned char*>(rgba->pixels);
            for (int y = 0; y < rgba->h; ++y) {
                std::memcpy(static_cast<void*>(image.m_pixels + static_cast<size_t>(y) * image.m_width),
                            rows + static_cast<size_t>(y) * static_cast<size_t>(rgba->pitch),
                            sizeof(CColour8) * image.m_width);
            }
            // The decoded pixels are taken over; the old ones leave with `image`.
            std::swap(m_pixels, image.m_pixels);
            std::swap(m_width, image.m_width);
            std::swap(m_height, image.m_height);
            done = true;
        }
        SDL_UnlockSurface(rgba);
    }
    SDL_FreeSurface(rgba);
    return done;
}
