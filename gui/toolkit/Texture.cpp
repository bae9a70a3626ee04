#include "gui/toolkit/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <system_error>
#include <vector>

unsigned long CTexture::i_created = 0;

CTexture::CTexture() = default;

CTexture::CTexture(SDL_Renderer* renderer, const CBaseImage& image) : CTexture(renderer, image, false) {}

CTexture::CTexture(SDL_Renderer* renderer, const CBaseImage& image, bool fixed) {
    if (renderer == nullptr) {
        return;
    }
    m_handle = Create(renderer, image.GetWidth(), image.GetHeight(), fixed);
    if (m_handle == nullptr) {
        return;
    }
    m_width = image.GetWidth();
    m_height = image.GetHeight();
    if (!fixed) {
        if (Lock() == 0) {
            Upload(image);
        }
        Unlock();
        return;
    }
    // Rows back to back go up in one call, others one at a time.
    const CColour8* first = image.GetPixelRow(0);
    const CColour8* second = m_height > 1 ? image.GetPixelRow(1) : nullptr;
    const auto row_bytes = static_cast<int>(sizeof(CColour8) * m_width);
    if (first != nullptr && (m_height == 1 || second == first + m_width)) {
        SDL_UpdateTexture(m_handle, nullptr, first, row_bytes);
        return;
    }
    std::vector<CColour8> row(m_width);
    for (unsigned y = 0; y < m_height; ++y) {
        for (unsigned x = 0; x < m_width; ++x) {
            row[x] = image.GetPixel(x, y);
        }
        const SDL_Rect line{0, static_cast<int>(y), static_cast<int>(m_width), 1};
        SDL_UpdateTexture(m_handle, &line, row.data(), row_bytes);
    }
}

CTexture::~CTexture() {
    Destroy();
}

SDL_Texture* CTexture::Create(SDL_Renderer* renderer, unsigned int width, unsigned int height, bool fixed) {
    if (renderer == nullptr || width == 0 || height == 0) {
        return nullptr;
    }
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888,
                                             fixed ? SDL_TEXTUREACCESS_STATIC : SDL_TEXTUREACCESS_STREAMING,
                                             static_cast<int>(width), static_cast<int>(height));
    if (texture != nullptr) {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        ++i_created;
    }
    return texture;
}

void CTexture::Destroy() {
    if (m_handle != nullptr) {
        SDL_DestroyTexture(m_handle);
        m_handle = nullptr;
    }
    m_pixels = nullptr;
}

void CTexture::Upload(const CBaseImage& image) {
    auto* bytes = reinterpret_cast<unsigned char*>(m_pixels);
    const size_t row_bytes = sizeof(CColour8) * m_width;
    for (unsigned y = 0; y < m_height; ++y) {
        auto* to = reinterpret_cast<CColour8*>(bytes + static_cast<size_t>(y) * static_cast<size_t>(m_pitch));
        if (const CColour8* from = image.GetPixelRow(y); from != nullptr) {
            std::memcpy(static_cast<void*>(to), from, row_bytes);
            continue;
        }
        // A view reaching past its buffer has no whole rows.
        for (unsigned x = 0; x < m_width; ++x) {
            to[x] = image.GetPixel(x, y);
        }
    }
}

int CTexture::Lock(const CRect& region) {
    if (m_handle == nullptr) {
        m_pixels = nullptr;
        return -1;
    }
    const int left = std::clamp(region.GetLeft(), 0, static_cast<int>(m_width));
    const int top = std::clamp(region.GetTop(), 0, static_cast<int>(m_height));
    const int right = std::clamp(region.GetRight(), left, static_cast<int>(m_width));
    const int bottom = std::clamp(region.GetBottom(), top, static_cast<int>(m_height));
    SDL_Rect part{left, top, right - left, bottom - top};
    const bool whole = part.w == 0 || part.h == 0;
    void* pixels = nullptr;
    int pitch = 0;
    const int result = SDL_LockTexture(m_handle, whole ? nullptr : &part, &pixels, &pitch);
    // A pitch that is no whole number of pixels, or shorter than a row,
    // could not be addressed; such memory is not used.
    if (result != 0 || pixels == nullptr || pitch % static_cast<int>(sizeof(CColour8)) != 0 ||
        pitch < static_cast<int>(sizeof(CColour8) * m_width)) {
        if (result == 0) {
            SDL_UnlockTexture(m_handle);
        }
        m_pixels = nullptr;
        return result != 0 ? result : -1;
    }
    // SDL keeps a streaming texture's picture as one block and offsets a
    // locked region into it, so the block's start is the image's memory.
    m_pixels = static_cast<CColour8*>(pixels);
    if (!whole) {
        m_pixels -= static_cast<ptrdiff_t>(part.y) * (pitch / static_cast<int>(sizeof(CColour8))) + part.x;
    }
    m_pitch = pitch;
    return 0;
}

void CTexture::Unlock() {
    if (m_handle != nullptr && m_pixels != nullptr) {
        SDL_UnlockTexture(m_handle);
    }
    m_pixels = nullptr;
}

bool CTexture::Resize(unsigned int width, unsigned int height, SDL_Renderer* renderer) {
    if (m_handle != nullptr) {
        int w = 0;
        int h = 0;
        if (SDL_QueryTexture(m_handle, nullptr, nullptr, &w, &h) == 0 && static_cast<unsigned>(w) == width &&
            static_cast<unsigned>(h) == height) {
            return false;
        }
    }
    Destroy();
    m_handle = Create(renderer, width, height);
    m_width = static_cast<uint16_t>(width);
    m_height = static_cast<uint16_t>(height);
    return m_handle != nullptr;
}

void CTexture::Load(const std::filesystem::path& path, SDL_Renderer* renderer) {
    std::error_code error;
    if (!std::filesystem::exists(path, error) || std::filesystem::is_directory(path, error)) {
        return;
    }
    SDL_Surface* surface = IMG_Load(path.c_str());
    if (surface == nullptr) {
        std::printf("IMG_Load error: %s\n", IMG_GetError());
        std::fflush(stdout);
        return;
    }
    SDL_Texture* texture = renderer != nullptr ? SDL_CreateTextureFromSurface(renderer, surface) : nullptr;
    if (texture != nullptr) {
        ++i_created;
        Destroy();
        m_handle = texture;
        m_width = static_cast<uint16_t>(surface->w);
        m_height = static_cast<uint16_t>(surface->h);
    }
    SDL_FreeSurface(surface);
}
