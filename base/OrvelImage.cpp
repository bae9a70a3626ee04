/*
 * Manages an image's pixel block and its size as one unit through construction, copying, moving,
 * resizing, comparing and filling. New blocks come from Allocate and go back through std::free,
 * and a failed allocation of a non-empty size ends as 0 by 0. Two paths avoid allocating:
 * ReshapeInBlock gives a block already held a new width and height, and ResizeThrough trades
 * blocks with a second image. Requested sizes pass through Limit before they are stored, which
 * keeps pixel counts within 32 bits.
 */
#include "base/OrvelImage.h"

#include <malloc.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

bool (*COrvelImage::i_fail_allocation)() = nullptr;

CColour8* COrvelImage::Allocate(uint16_t width, uint16_t height, bool zeroed) {
    const size_t count = static_cast<size_t>(width) * height;
    // Null stands both for an empty size and for failure, so callers look at the size to tell the
    // two apart.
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
    // An equal size returns at once and keeps the block; a failed Resize leaves no pixels, and the
    // check below then skips the copy.
    Resize(other.m_width, other.m_height, true);
    if (m_pixels && other.m_pixels && m_width == other.m_width && m_height == other.m_height) {
        std::memcpy(static_cast<void*>(m_pixels), other.m_pixels, sizeof(CColour8) * GetSize());
    }
    return *this;
}

void COrvelImage::AssignInBlock(const COrvelImage& other) {
    if (this == &other) {
        return;
    }
    if (other.m_pixels == nullptr || !ReshapeInBlock(other.m_width, other.m_height)) {
        *this = other;
        return;
    }
    std::memcpy(static_cast<void*>(m_pixels), other.m_pixels, sizeof(CColour8) * GetSize());
}

unsigned COrvelImage::GetRoom() const {
    if (m_pixels == nullptr) {
        return 0;
    }
    // The allocator's own record of the block: nothing to keep in step when
    // pixels change hands between images.
    const size_t bytes = malloc_usable_size(m_pixels);
    // With 100 pixels in use and 408 bytes reported, the room is 102 pixels; a block above the
    // limit offers just its current size.
    return bytes <= c_kept_block_bytes ? std::max(static_cast<unsigned>(bytes / sizeof(CColour8)), GetSize())
                                       : GetSize();
}

bool COrvelImage::ReshapeInBlock(uint16_t width, uint16_t height) {
    const unsigned count = static_cast<unsigned>(width) * height;
    if (count == 0 || m_pixels == nullptr) {
        return false;
    }
    // A large block takes in only a picture of its own size.
    if (count != GetSize()) {
        // Asking the allocator, not the current size, lets a 40 by 50 picture cut to 10 by 10 grow
        // back in the same block. A 100 by 50 picture takes 20000 bytes, over the limit: it can
        // become 50 by 100 but not 50 by 50.
        const size_t bytes = malloc_usable_size(m_pixels);
        if (bytes > c_kept_block_bytes || count > bytes / sizeof(CColour8)) {
            return false;
        }
    }
    m_width = width;
    m_height = height;
    return true;
}

COrvelImage::COrvelImage(COrvelImage&& other) noexcept : CBaseImage() {
    *this = std::move(other);
}

COrvelImage& COrvelImage::operator=(COrvelImage&& other) noexcept {
    if (this != &other) {
        std::free(m_pixels);
        // Taking the pointer and zeroing the sizes together keeps the source from freeing or
        // claiming pixels it gave away.
        m_pixels = std::exchange(other.m_pixels, nullptr);
        m_width = std::exchange(other.m_width, 0);
        m_height = std::exchange(other.m_height, 0);
    }
    return *this;
}

bool COrvelImage::operator==(const COrvelImage& other) const {
    if (m_width != other.m_width || m_height != other.m_height) {
        return false;
    }
    if (!m_pixels || !other.m_pixels) {
        return !m_pixels && !other.m_pixels;
    }
    // All four channels count, so two fully transparent pixels with different colours compare as
    // different.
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
        // Going from 4 by 2 to 2 by 2 keeps the first four pixels, so the old top row fills both
        // new rows. When growing, the loop below is needed because the zeroed block holds alpha 0,
        // while CColour8() is opaque.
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

void COrvelImage::ResizeInBlock(unsigned short width, unsigned short height) {
    if (!ReshapeInBlock(Limit(width), Limit(height))) {
        Resize(width, height, true);
    }
}

void COrvelImage::ResizeThrough(unsigned short width, unsigned short height, bool discard, COrvelImage& working) {
    const uint16_t w = Limit(width);
    const uint16_t h = Limit(height);
    if (w == m_width && h == m_height) {
        return;
    }
    const unsigned count = static_cast<unsigned>(w) * h;
    // Without a matching working picture the ordinary Resize does the work, and working stays
    // untouched.
    if (working.m_width != w || working.m_height != h || (working.m_pixels == nullptr && count != 0)) {
        Resize(width, height, discard);
        return;
    }
    const unsigned kept = !discard && m_pixels ? std::min(count, GetSize()) : 0;
    if (kept > 0) {
        std::memcpy(static_cast<void*>(working.m_pixels), m_pixels, sizeof(CColour8) * kept);
    }
    // As Resize: kept pixels continue in opaque black, discarded ones are
    // all-zero.
    std::fill(working.m_pixels + kept, working.m_pixels + count, !discard && m_pixels ? CColour8() : CColour8(0u));
    // Swapping the sizes along with the blocks leaves working ready for the way back: a 100 by 50
    // image and a 112 by 112 working picture end up exchanged, and the next call for 100 by 50
    // swaps them again.
    std::swap(m_pixels, working.m_pixels);
    std::swap(m_width, working.m_width);
    std::swap(m_height, working.m_height);
}

void COrvelImage::Resize(const CRect& size, bool discard) {
    Resize(Limit(size.GetWidth()), Limit(size.GetHeight()), discard);
}

void COrvelImage::SetWidth(unsigned int width) {
    // Limiting comes before the narrowing to 16 bits; 70000 would otherwise wrap to 4464 instead
    // of becoming 5120.
    Resize(Limit(width), m_height, true);
}

void COrvelImage::SetHeight(unsigned int height) {
    Resize(m_width, Limit(height), true);
}

void COrvelImage::Calloc(const CColour8& colour) {
    std::free(m_pixels);
    // Only the all-zero colour can use zeroed memory as it is; opaque black has its alpha set and
    // must be filled in.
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
    // The choice outside the loop keeps the per-pixel work to one store,
    // and a plain fill to the library's.
    if (!keepAlpha) {
        // A copy: the colour could be one of these pixels, so through the
        // reference every store would reload it and keep the loop scalar.
        const CColour8 fill = colour;
        std::fill(m_pixels, end, fill);
        return;
    }
    CColour8* p = m_pixels;
#if defined(__SSE2__)
    // Four pixels a step: a frame is coloured this way whenever a widget
    // takes a new size.
    static_assert(sizeof(CColour8) == 4, "four pixels to a vector");
    // One mask keeps each pixel's alpha, the other word carries the new colour with its alpha bits
    // cleared, so the OR joins them without mixing.
    const __m128i alpha = _mm_set1_epi32(static_cast<int>(CColour8::c_image_mask_alpha));
    const __m128i rgb = _mm_set1_epi32(static_cast<int>(colour.GetUnsigned() & ~CColour8::c_image_mask_alpha));
    for (; end - p >= 4; p += 4) {
        auto* at = reinterpret_cast<__m128i*>(p);
        _mm_storeu_si128(at, _mm_or_si128(_mm_and_si128(_mm_loadu_si128(at), alpha), rgb));
    }
#endif
    // Finishes the up to three pixels the vector steps leave, two of ten for instance, or does the
    // whole buffer without SSE2.
    for (; p != end; ++p) {
        p->SetKeepingAlpha(colour);
    }
}
