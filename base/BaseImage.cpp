#include "base/BaseImage.h"

#include "base/BlendPixel.h"
#include "base/OrvelImage.h"

#include <algorithm>
#include <array>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// Text keeps the background's alpha so that a caption never punches a hole
// into an opaque widget.
inline void BaseImageBlendTextPixel(CColour8& d, const CColour8& s) {
    if (d.GetAlpha() == 0 || s.GetAlpha() == 255) {
        d = s;
    } else {
        d = d.InterpolateKeepAlpha(s, s.GetFloatAlpha());
    }
}

// The tint of Blend(colour) over the row's first pixels, four at a time,
// where the machine has the vector instructions; the rest is left. Each
// channel moves towards the premultiplied colour's by trunc(d x alpha / 255)
// of its distance d, as the float interpolation does: for every alpha and
// distance that is the high half of d times the alpha's 16-bit multiplier
// (the tint test checks every alpha against the interpolation).
unsigned BaseImageTintRow(CColour8* row, unsigned width, const CColour8& premultiplied, unsigned alpha) {
#if defined(__SSE2__)
    static_assert(sizeof(CColour8) == 4, "four pixels to a vector");
    const __m128i target = _mm_set1_epi32(static_cast<int>(premultiplied.GetUnsigned()));
    const __m128i multiplier = _mm_set1_epi16(static_cast<short>((alpha * 65536 + 254) / 255));
    const __m128i zero = _mm_setzero_si128();
    const auto part = [&multiplier, &zero](__m128i distance) {
        return _mm_packus_epi16(_mm_mulhi_epu16(_mm_unpacklo_epi8(distance, zero), multiplier),
                                _mm_mulhi_epu16(_mm_unpackhi_epi8(distance, zero), multiplier));
    };
    unsigned x = 0;
    for (; x + 4 <= width; x += 4) {
        auto* at = reinterpret_cast<__m128i*>(row + x);
        const __m128i in = _mm_loadu_si128(at);
        // One of the two distances is 0 in every byte, and so is its part.
        const __m128i up = part(_mm_subs_epu8(target, in));
        const __m128i down = part(_mm_subs_epu8(in, target));
        _mm_storeu_si128(at, _mm_sub_epi8(_mm_add_epi8(in, up), down));
    }
    return x;
#else
    (void)row;
    (void)width;
    (void)premultiplied;
    (void)alpha;
    return 0;
#endif
}

// Whether two runs of count pixels share memory.
bool BaseImageRowsMeet(const CColour8* a, const CColour8* b, unsigned count) {
    const auto at = reinterpret_cast<uintptr_t>(a);
    const auto bt = reinterpret_cast<uintptr_t>(b);
    const uintptr_t bytes = uintptr_t{count} * sizeof(CColour8);
    return at < bt + bytes && bt < at + bytes;
}

} // namespace

CColour8 CBaseImage::GetPixel(const CPoint& p) const {
    if (p.GetX() < 0 || p.GetY() < 0 || p.GetX() >= m_width || p.GetY() >= m_height) {
        return CColour8();
    }
    return GetPixel(static_cast<unsigned>(p.GetX()), static_cast<unsigned>(p.GetY()));
}

CColour8 CBaseImage::GetPixel(unsigned int x, unsigned int y) const {
    if (!m_pixels || x >= m_width || y >= m_height) {
        return CColour8(0u);
    }
    return m_pixels[static_cast<size_t>(y) * m_width + x];
}

CColour8 CBaseImage::GetPixel(unsigned int index) const {
    if (index >= static_cast<unsigned>(m_width) * m_height) {
        return CColour8();
    }
    return GetPixel(index % m_width, index / m_width);
}

void CBaseImage::SetPixel(unsigned int x, unsigned int y, const CColour8& colour) {
    if (!m_pixels || x >= m_width || y >= m_height) {
        return;
    }
    m_pixels[static_cast<size_t>(y) * m_width + x] = colour;
}

void CBaseImage::SetPixel(unsigned int index, const CColour8& colour) {
    if (index < static_cast<unsigned>(m_width) * m_height) {
        SetPixel(index % m_width, index / m_width, colour);
    }
}

void CBaseImage::SetPixel(const CPoint& p, const CColour8& colour) {
    PutPixel(p.GetX(), p.GetY(), colour);
}

const CColour8* CBaseImage::GetPixelRow(unsigned int y) const {
    if (!m_pixels || y >= m_height) {
        return nullptr;
    }
    return m_pixels + static_cast<size_t>(y) * m_width;
}

CColour8* CBaseImage::GetPixelRow(unsigned int y) {
    if (!m_pixels || y >= m_height) {
        return nullptr;
    }
    return m_pixels + static_cast<size_t>(y) * m_width;
}

bool CBaseImage::Overlap(const CPoint& p, unsigned width, unsigned height, SOverlap& overlap) const {
    const int64_t left = p.GetX();
    const int64_t top = p.GetY();
    const int64_t x0 = left > 0 ? left : 0;
    const int64_t y0 = top > 0 ? top : 0;
    const int64_t x1 = left + width < m_width ? left + width : m_width;
    const int64_t y1 = top + height < m_height ? top + height : m_height;
    if (x0 >= x1 || y0 >= y1) {
        return false;
    }
    overlap.source_x = static_cast<unsigned>(x0 - left);
    overlap.source_y = static_cast<unsigned>(y0 - top);
    overlap.x = static_cast<unsigned>(x0);
    overlap.y = static_cast<unsigned>(y0);
    overlap.width = static_cast<unsigned>(x1 - x0);
    overlap.height = static_cast<unsigned>(y1 - y0);
    return true;
}

bool CBaseImage::ClipOverlap(const SPart& part, SOverlap& overlap) {
    const unsigned x0 = std::max(overlap.x, part.x0);
    const unsigned y0 = std::max(overlap.y, part.y0);
    const unsigned x1 = std::min(overlap.x + overlap.width, part.x1);
    const unsigned y1 = std::min(overlap.y + overlap.height, part.y1);
    if (x0 >= x1 || y0 >= y1) {
        return false;
    }
    overlap.source_x += x0 - overlap.x;
    overlap.source_y += y0 - overlap.y;
    overlap.x = x0;
    overlap.y = y0;
    overlap.width = x1 - x0;
    overlap.height = y1 - y0;
    return true;
}

void CBaseImage::Fill(const CColour8& colour, bool keepAlpha) {
    // A copy: through the reference the compiler must reload the colour
    // after every store (it could be one of these pixels), which keeps the
    // loop scalar.
    const CColour8 fill = colour;
    for (unsigned y = 0; y < m_height; ++y) {
        if (keepAlpha) {
            ForRowPixels(y, 0, m_width, [fill](CColour8& c, unsigned) { c.SetKeepingAlpha(fill); });
        } else {
            ForRowPixels(y, 0, m_width, [fill](CColour8& c, unsigned) { c = fill; });
        }
    }
}

void CBaseImage::Draw(const CPoint& p, const CBaseImage& other, bool keepAlpha) {
    if (keepAlpha) {
        ComposeRows(p, other, [](CColour8& d, const CColour8& s) { d.SetKeepingAlpha(s); });
        return;
    }
    SOverlap o;
    if (!Overlap(p, other.m_width, other.m_height, o)) {
        return;
    }
    // Whole rows at a time; rows that share memory (an image onto itself, or
    // views of one buffer) go pixel by pixel in order, as before.
    for (unsigned i = 0; i < o.height; ++i) {
        const CColour8* from = other.GetPixelRow(o.source_y + i);
        CColour8* to = GetPixelRow(o.y + i);
        if (from == nullptr || to == nullptr || BaseImageRowsMeet(from + o.source_x, to + o.x, o.width)) {
            ComposeRows(p, other, SPart{0, o.y + i, m_width, o.y + i + 1},
                        [](CColour8& d, const CColour8& s) { d = s; });
            continue;
        }
        std::memcpy(static_cast<void*>(to + o.x), from + o.source_x, sizeof(CColour8) * o.width);
    }
}

void CBaseImage::Draw(const CPoint& p, const CBaseImage& other, const CRect& area) {
    if (area.GetWidth() <= 0 || area.GetHeight() <= 0) {
        return;
    }
    if (&other == this) {
        COrvelImage working(CRect(area.GetWidth(), area.GetHeight()), CColour8());
        // No memory for the working image: the area stays as it was.
        if (working.GetData() == nullptr) {
            return;
        }
        working.Draw(p - area.GetTopLeft(), other, false);
        Draw(area.GetTopLeft(), working, false);
        return;
    }
    // Straight in, without a working image: a belt draws its strip this way
    // on every paint.
    FillRect(CColour8(), area);
    const int64_t left = std::max<int64_t>(area.GetLeft(), p.GetX());
    const int64_t top = std::max<int64_t>(area.GetTop(), p.GetY());
    const int64_t right =
        std::min<int64_t>(int64_t{area.GetLeft()} + area.GetWidth(), int64_t{p.GetX()} + other.m_width);
    const int64_t bottom =
        std::min<int64_t>(int64_t{area.GetTop()} + area.GetHeight(), int64_t{p.GetY()} + other.m_height);
    SOverlap o;
    if (left >= right || top >= bottom ||
        !Overlap(CPoint(static_cast<int>(left), static_cast<int>(top)), static_cast<unsigned>(right - left),
                 static_cast<unsigned>(bottom - top), o)) {
        return;
    }
    const auto from_x = static_cast<unsigned>(left - p.GetX()) + o.source_x;
    const auto from_y = static_cast<unsigned>(top - p.GetY()) + o.source_y;
    for (unsigned i = 0; i < o.height; ++i) {
        const CColour8* from = other.GetPixelRow(from_y + i);
        CColour8* to = GetPixelRow(o.y + i);
        if (from != nullptr && to != nullptr) {
            std::memcpy(static_cast<void*>(to + o.x), from + from_x, sizeof(CColour8) * o.width);
            continue;
        }
        for (unsigned j = 0; j < o.width; ++j) {
            SetPixel(o.x + j, o.y + i, from != nullptr ? from[from_x + j] : other.GetPixel(from_x + j, from_y + i));
        }
    }
}

void CBaseImage::Blend(const CPoint& p, const CBaseImage& other) {
    ComposeRows(p, other, [](CColour8& d, const CColour8& s) { BlendPixel(d, s); });
}

void CBaseImage::BlendAround(const CPoint& p, const CBaseImage& other, const CRect& hole) {
    // Most of a frame's ring is see-through, which changes no destination
    // that is not: those pixels end at the first test.
    const auto rule = [](CColour8& d, const CColour8& s) {
        if (s.GetAlpha() != 0 || d.GetAlpha() == 0) {
            BlendPixel(d, s);
        }
    };
    const auto clamp = [](int64_t v, unsigned high) { return static_cast<unsigned>(std::clamp<int64_t>(v, 0, high)); };
    const unsigned left = clamp(hole.GetLeft(), m_width);
    const unsigned top = clamp(hole.GetTop(), m_height);
    const unsigned right = clamp(int64_t{hole.GetLeft()} + std::max(0, hole.GetWidth()), m_width);
    const unsigned bottom = clamp(int64_t{hole.GetTop()} + std::max(0, hole.GetHeight()), m_height);
    if (left >= right || top >= bottom) {
        ComposeRows(p, other, rule);
        return;
    }
    // Above, left of, right of and below the hole, in the order of rows.
    ComposeRows(p, other, SPart{0, 0, m_width, top}, rule);
    for (const SPart& side : {SPart{0, top, left, bottom}, SPart{right, top, m_width, bottom}}) {
        ComposeRows(p, other, side, rule);
    }
    ComposeRows(p, other, SPart{0, bottom, m_width, m_height}, rule);
}

void CBaseImage::BlendText(const CPoint& p, const CBaseImage& text) {
    ComposeRows(p, text, [](CColour8& d, const CColour8& s) { BaseImageBlendTextPixel(d, s); });
}

void CBaseImage::Mix(const CPoint& p, const CBaseImage& other) {
    ComposeRows(p, other, [](CColour8& d, const CColour8& s) { d |= s; });
}

void CBaseImage::Blend(const CColour8& colour) {
    if (colour.GetAlpha() == 255) {
        Fill(colour, false);
        return;
    }
    const float f = colour.GetFloatAlpha();
    CColour8 premultiplied(colour);
    premultiplied.Normalize();
    // A channel's result depends on that channel alone, so one table a
    // channel, worked out by the same interpolation, stands in for four float
    // steps a pixel: the software path darkens whole screens with this.
    std::array<std::array<uint8_t, 256>, 4> channels{};
    for (unsigned v = 0; v < 256; ++v) {
        const auto byte = static_cast<unsigned char>(v);
        const uint32_t out = CColour8(byte, byte, byte, byte).Interpolate(premultiplied, f).GetUnsigned();
        for (unsigned k = 0; k < 4; ++k) {
            channels[k][v] = static_cast<uint8_t>(out >> (8 * k));
        }
    }
    const auto by_table = [&channels](CColour8& c, unsigned) {
        const uint32_t in = c.GetUnsigned();
        c = CColour8(static_cast<unsigned>(channels[0][in & 0xFF]) | channels[1][(in >> 8) & 0xFF] << 8 |
                     channels[2][(in >> 16) & 0xFF] << 16 | static_cast<uint32_t>(channels[3][in >> 24]) << 24);
    };
    for (unsigned y = 0; y < m_height; ++y) {
        CColour8* row = GetPixelRow(y);
        const unsigned done = row != nullptr ? BaseImageTintRow(row, m_width, premultiplied, colour.GetAlpha()) : 0;
        ForRowPixels(y, done, m_width, by_table);
    }
}
