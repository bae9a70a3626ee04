/*
 * Translates view coordinates into words of a borrowed pixel buffer and turns accesses outside the
 * view or the buffer into no-ops, null or a default colour. Single-pixel calls end in At, which
 * does the bounds tests; the block copies ask GetPixelRow first and go pixel by pixel where it
 * returns null. A nested view copies the buffer's pointer, stride and size from its parent, so it
 * needs the buffer afterwards but not the parent view.
 */
#include "gui/toolkit/TextureAdapter.h"

#include <algorithm>
#include <cstring>

CTextureAdapter::CTextureAdapter(const CBaseImage& image)
    : m_stride(image.GetWidth()), m_buffer_width(image.GetWidth()), m_buffer_height(image.GetHeight()) {
    m_width = image.GetWidth();
    m_height = image.GetHeight();
    // Reading and writing share one pointer, so a view made from a const image can still change
    // that image's pixels.
    m_pixels = const_cast<CColour8*>(image.GetData());
}

CTextureAdapter::CTextureAdapter(const CTexture& texture) : CTextureAdapter(static_cast<const CBaseImage&>(texture)) {
    // The delegated constructor took rows as tightly packed, but a locked texture may pad them.
    // With 4-byte pixels, a pitch of 1088 gives a stride of 272 while a buffer width of 270 stays,
    // so the padding is never addressed.
    if (texture.GetData() != nullptr && texture.GetPitch() > 0) {
        m_stride = static_cast<unsigned>(texture.GetPitch()) / sizeof(CColour8);
    }
}

// The parent's origin is not added and its size does not clip: a child may reach beyond its
// parent, and just the buffer's edges bound it.
CTextureAdapter::CTextureAdapter(const CRect& rectangle, const CTextureAdapter& parent)
    : m_left(rectangle.GetLeft()), m_top(rectangle.GetTop()), m_stride(parent.m_stride),
      m_buffer_width(parent.m_buffer_width), m_buffer_height(parent.m_buffer_height) {
    // Clamped before narrowing to 16 bits: a width of -1 becomes an empty view instead of wrapping
    // to 65535.
    m_width = static_cast<uint16_t>(std::clamp(rectangle.GetWidth(), 0, 65535));
    m_height = static_cast<uint16_t>(std::clamp(rectangle.GetHeight(), 0, 65535));
    m_pixels = parent.m_pixels;
}

CColour8* CTextureAdapter::At(unsigned int x, unsigned int y) const {
    if (m_pixels == nullptr || x >= m_width || y >= m_height) {
        return nullptr;
    }
    // Signed 64-bit sums keep a negative origin negative: with left -3, view x 2 gives -1 and is
    // rejected, while x 3 gives buffer column 0.
    const int64_t bx = int64_t{m_left} + x;
    const int64_t by = int64_t{m_top} + y;
    if (bx < 0 || by < 0 || bx >= m_buffer_width || by >= m_buffer_height) {
        return nullptr;
    }
    return m_pixels + static_cast<size_t>(by) * m_stride + static_cast<size_t>(bx);
}

const CColour8* CTextureAdapter::GetPixelRow(unsigned int y) const {
    // At(0, y) for a row wholly inside the buffer, its tests in one go: the
    // image routines ask for every row they touch.
    const int64_t by = int64_t{m_top} + y;
    // A non-null result is good for m_width pixels. With left 90, width 20 and buffer width 100
    // the row gets null, although At still reaches its first ten pixels.
    if (m_pixels == nullptr || m_width == 0 || y >= m_height || m_left < 0 ||
        int64_t{m_left} + m_width > m_buffer_width || by < 0 || by >= m_buffer_height) {
        return nullptr;
    }
    return m_pixels + static_cast<size_t>(by) * m_stride + static_cast<size_t>(m_left);
}

CColour8* CTextureAdapter::GetPixelRow(unsigned int y) {
    return const_cast<CColour8*>(static_cast<const CTextureAdapter*>(this)->GetPixelRow(y));
}

CColour8 CTextureAdapter::GetPixel(const CPoint& p) const {
    if (p.GetX() < 0 || p.GetY() < 0) {
        return CColour8(0u);
    }
    return GetPixel(static_cast<unsigned>(p.GetX()), static_cast<unsigned>(p.GetY()));
}

CColour8 CTextureAdapter::GetPixel(unsigned int x, unsigned int y) const {
    const CColour8* at = At(x, y);
    return at != nullptr ? *at : CColour8(0u);
}

CColour8 CTextureAdapter::GetPixel(unsigned int index) const {
    if (m_width == 0 || index >= static_cast<unsigned>(m_width) * m_height) {
        return CColour8();
    }
    return GetPixel(index % m_width, index / m_width);
}

void CTextureAdapter::SetPixel(unsigned int x, unsigned int y, const CColour8& colour) {
    if (CColour8* at = At(x, y); at != nullptr) {
        *at = colour;
    }
}

void CTextureAdapter::SetPixel(unsigned int index, const CColour8& colour) {
    if (m_width != 0 && index < static_cast<unsigned>(m_width) * m_height) {
        SetPixel(index % m_width, index / m_width, colour);
    }
}

void CTextureAdapter::SetPixel(const CPoint& p, const CColour8& colour) {
    if (p.GetX() >= 0 && p.GetY() >= 0) {
        SetPixel(static_cast<unsigned>(p.GetX()), static_cast<unsigned>(p.GetY()), colour);
    }
}

CTextureAdapter& CTextureAdapter::operator=(const CBaseImage& image) {
    const unsigned rows = std::min<unsigned>(m_height, image.GetHeight());
    const unsigned columns = std::min<unsigned>(m_width, image.GetWidth());
    for (unsigned y = 0; y < rows; ++y) {
        const CColour8* from = image.GetPixelRow(y);
        CColour8* to = GetPixelRow(y);
        if (from != nullptr && to != nullptr) {
            // Both rows may lie in the same buffer and overlap, which memcpy does not allow.
            std::memmove(static_cast<void*>(to), from, sizeof(CColour8) * columns);
            continue;
        }
        for (unsigned x = 0; x < columns; ++x) {
            SetPixel(x, y, from != nullptr ? from[x] : image.GetPixel(x, y));
        }
    }
    return *this;
}

CRect CTextureAdapter::GetRectangle() const {
    CRect rectangle;
    rectangle.Init(m_left, m_top, static_cast<int>(m_stride), static_cast<int>(m_buffer_height));
    return rectangle;
}

void CTextureAdapter::CopySubImage(CBaseImage& target, CRect rectangle) const {
    const int64_t left = rectangle.GetLeft();
    const int64_t top = rectangle.GetTop();
    // The smallest of the rows asked for, those left in the view and those of the target: top 90
    // in a view 100 high leaves 10 of 20.
    const int64_t rows = std::min<int64_t>({rectangle.GetHeight(), int64_t{m_height} - top, target.GetHeight()});
    const int64_t columns = std::min<int64_t>({rectangle.GetWidth(), int64_t{m_width} - left, target.GetWidth()});
    // A negative count must not reach the memcpy below, where the cast to size_t would make it
    // huge.
    if (columns <= 0) {
        return;
    }
    for (int64_t i = 0; i < rows; ++i) {
        // Whole rows inside the buffer go at once: a transparent area keeps
        // its background this way on every forced paint.
        const CColour8* from = left >= 0 && top + i >= 0 ? GetPixelRow(static_cast<unsigned>(top + i)) : nullptr;
        if (CColour8* to = target.GetPixelRow(static_cast<unsigned>(i)); from != nullptr && to != nullptr) {
            std::memcpy(static_cast<void*>(to), from + left, sizeof(CColour8) * static_cast<size_t>(columns));
            continue;
        }
        for (int64_t k = 0; k < columns; ++k) {
            // Source pixels outside the view or buffer overwrite the target too: with left -2,
            // target columns 0 and 1 become transparent black and column 2 gets view column 0.
            target.SetPixel(static_cast<unsigned>(k), static_cast<unsigned>(i),
                            GetPixel(CPoint(static_cast<int>(left + k), static_cast<int>(top + i))));
        }
    }
}
