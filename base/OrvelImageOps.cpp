/*
 * Changes colours and alpha across whole images or clipped areas, and combines two images.
 * Operations on one image run straight over the buffer and leave its size alone. Those that place
 * another image at a point mostly pass a rule for one pair of pixels to a shared row walker, or
 * hand over to the general drawing calls. Factors are floats, and tests written as !(f > 0) send a
 * NaN the same way as zero.
 */
#include "base/OrvelImage.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// A pattern repeats its colours, and the HSL round trip of a colour costs
// far more than a look-up, so each colour is converted once per call. The
// conversion depends on red, green and blue only; alpha is put back.
template <class TOperation> void OrvelImageForColours(CColour8* pixels, unsigned count, TOperation operation) {
    constexpr unsigned c_slots = 1024;
    constexpr uint32_t c_rgb = ~CColour8::c_image_mask_alpha;
    // A slot holds its colour plus one, so that 0 means empty.
    uint32_t keys[c_slots] = {};
    // Left unset on purpose: a value is read only after its key has matched, and both are written
    // together.
    uint32_t values[c_slots];
    for (unsigned i = 0; i < count; ++i) {
        const uint32_t word = pixels[i].GetUnsigned();
        const uint32_t rgb = word & c_rgb;
        // The product wraps at 32 bits and the shift keeps its top 10, which gives a slot from 0
        // to 1023. Colour 1, for example, lands in slot 632.
        const unsigned slot = (rgb * 2654435761u) >> 22;
        // Two colours may share a slot. The newer one then replaces the older, which costs another
        // conversion later but never gives a wrong colour, as the key holds the full colour.
        if (keys[slot] != rgb + 1) {
            CColour8 converted(rgb);
            operation(converted);
            keys[slot] = rgb + 1;
            values[slot] = converted.GetUnsigned() & c_rgb;
        }
        pixels[i] = CColour8((word & CColour8::c_image_mask_alpha) | values[slot]);
    }
}

// trunc(f * 255) modulo 256, defined for every float (not a number and the
// infinities give 0).
uint32_t OrvelImageAlphaByte(float f) {
    // The product can overflow to infinity for a huge f, so the check comes after it.
    const float v = f * 255.0f;
    if (!std::isfinite(v)) {
        return 0;
    }
    // Values outside 0 to 1 wrap instead of being limited: 2.0 gives 510 and so 254, while -0.1
    // gives -25 and so 231.
    double rest = std::fmod(std::trunc(static_cast<double>(v)), 256.0);
    if (rest < 0.0) {
        rest += 256.0;
    }
    return static_cast<uint32_t>(rest);
}

} // namespace

// A factor of 1 or more leaves the picture alone, and 0, a negative or a NaN sets each pixel to
// the default colour. DimFull has the same limits but ends at a word of all zero bits.
void COrvelImage::Dim(float f) {
    if (!(f > 0.0f)) {
        std::fill(m_pixels, m_pixels + GetSize(), CColour8());
    } else if (f < 1.0f) {
        for (unsigned i = 0; i < GetSize(); ++i) {
            m_pixels[i] *= f;
        }
    }
}

void COrvelImage::DimFull(float f) {
    if (!(f > 0.0f)) {
        std::fill(m_pixels, m_pixels + GetSize(), CColour8(0u));
    } else if (f < 1.0f) {
        for (unsigned i = 0; i < GetSize(); ++i) {
            m_pixels[i] = m_pixels[i].DimFull(f);
        }
    }
}

// Unlike in Dim, zero, negative factors and a NaN have no branch of their own and go on to the
// pixel's method.
void COrvelImage::DimAlpha(float f) {
    if (f >= 1.0f) {
        return;
    }
    for (unsigned i = 0; i < GetSize(); ++i) {
        m_pixels[i].DimAlpha(f);
    }
}

void COrvelImage::DimAlpha(float f, const CRect& area) {
    if (f >= 1.0f) {
        return;
    }
    // The sums are made in 64 bits because left plus width can exceed an int. An area from -5 with
    // width 20 on a 10 wide image gives columns 0 to 9; one wholly outside gives an empty loop.
    const int64_t left = std::max<int64_t>(area.GetLeft(), 0);
    const int64_t right = std::min<int64_t>(int64_t{area.GetLeft()} + area.GetWidth(), m_width);
    const int64_t bottom = std::min<int64_t>(int64_t{area.GetTop()} + area.GetHeight(), m_height);
    // Straight along the rows, as the whole-image form does: the level
    // graphs dim their upper rows on every redraw.
    for (int64_t y = std::max<int64_t>(area.GetTop(), 0); y < bottom; ++y) {
        CColour8* row = m_pixels + y * m_width;
        for (int64_t x = left; x < right; ++x) {
            row[x].DimAlpha(f);
        }
    }
}

void COrvelImage::FillAlpha(float f) {
    const uint32_t alpha = OrvelImageAlphaByte(f) << 24;
    for (unsigned i = 0; i < GetSize(); ++i) {
        m_pixels[i] = CColour8((m_pixels[i].GetUnsigned() & ~CColour8::c_image_mask_alpha) | alpha);
    }
}

void COrvelImage::BinarizeAlpha(unsigned char threshold) {
    for (unsigned i = 0; i < GetSize(); ++i) {
        m_pixels[i].BinarizeAlpha(threshold);
    }
}

// Amounts outside 0 to 1, zero itself and a NaN change nothing. The colour cache works because the
// amount is the same for each pixel of the call.
void COrvelImage::Saturate(float amount) {
    if (amount > 0.0f && amount <= 1.0f) {
        OrvelImageForColours(m_pixels, GetSize(), [amount](CColour8& c) { c.Saturate(amount); });
    }
}

void COrvelImage::Filter(const CColour8& filter) {
    if (filter.GetUnsigned() == 0xFFFFFFFFu) {
        return;
    }
    for (unsigned i = 0; i < GetSize(); ++i) {
        m_pixels[i].Filter(filter);
    }
}

void COrvelImage::Normalize() {
    for (unsigned i = 0; i < GetSize(); ++i) {
        m_pixels[i].Normalize();
    }
}

// Overwrites the whole picture with alternating rows, starting with the default colour in row 0.
void COrvelImage::CreateGraphZebra() {
    for (unsigned y = 0; y < m_height; ++y) {
        CColour8* row = m_pixels + static_cast<size_t>(y) * m_width;
        std::fill(row, row + m_width, y % 2 == 0 ? CColour8() : CColour8(0u));
    }
}

// Reduces the picture to two colours: pixels equal to the default colour become second, all others
// first. This picture is not changed.
COrvelImage COrvelImage::GetBitmapped(CColour8 first, CColour8 second) const {
    COrvelImage out(m_width, m_height, CColour8(0u));
    for (unsigned i = 0; i < out.GetSize(); ++i) {
        out.m_pixels[i] = m_pixels[i] == CColour8() ? second : first;
    }
    return out;
}

void COrvelImage::InvertRect(const CColour8& first, const CColour8& second, const CRect& area) {
    const int64_t left = std::max<int64_t>(area.GetLeft(), 0);
    const int64_t right = std::min<int64_t>(int64_t{area.GetLeft()} + area.GetWidth(), m_width);
    const int64_t bottom = std::min<int64_t>(int64_t{area.GetTop()} + area.GetHeight(), m_height);
    for (int64_t y = std::max<int64_t>(area.GetTop(), 0); y < bottom; ++y) {
        CColour8* row = m_pixels + y * m_width;
        for (int64_t x = left; x < right; ++x) {
            // A pixel that is neither colour becomes first, so a second call restores only a
            // picture made of these two colours.
            row[x] = row[x] == first ? second : first;
        }
    }
}

void COrvelImage::Invert(const CColour8& first, const CColour8& second) {
    // The constructor, unlike CRect::SetWidth, takes sizes above 4096.
    InvertRect(first, second, CRect(m_width, m_height));
}

// The mask lies at the top left corner. Pixels it does not reach are set to the default colour, so
// a small mask also clears the rest of the picture.
void COrvelImage::ApplyMask(const COrvelImage& mask) {
    for (unsigned y = 0; y < m_height; ++y) {
        CColour8* row = m_pixels + static_cast<size_t>(y) * m_width;
        const CColour8* mask_row = y < mask.m_height ? mask.m_pixels + static_cast<size_t>(y) * mask.m_width : nullptr;
        for (unsigned x = 0; x < m_width; ++x) {
            if (mask_row != nullptr && x < mask.m_width) {
                row[x].Mask(mask_row[x]);
            } else {
                row[x] = CColour8();
            }
        }
    }
}

void COrvelImage::AlphaMap(int x, int y, const COrvelImage& mask) {
    ComposeRows(CPoint(x, y), mask, [](CColour8& d, const CColour8& s) { d.SetFloatAlpha(s.GetGrayScale()); });
}

// The pixel with the higher alpha wins whole, colour and alpha together; on a tie the one drawn
// now replaces the old.
void COrvelImage::DrawHtp(const CPoint& p, const COrvelImage& other) {
    ComposeRows(p, other, [](CColour8& d, const CColour8& s) {
        if (s.GetAlpha() >= d.GetAlpha()) {
            d = s;
        }
    });
}

// The brighter pixel wins, and ties go to the one drawn now. Red at 255 alone does not replace a
// grey of 100, 100, 100, as 255 is below 300. Alpha has no say but moves along with the winner.
void COrvelImage::DrawHtpGrayscale(const CPoint& p, const COrvelImage& other) {
    // The sums order like the grey levels, which divide them by the same 765.
    ComposeRows(p, other, [](CColour8& d, const CColour8& s) {
        if (s.GetRed() + s.GetGreen() + s.GetBlue() >= d.GetRed() + d.GetGreen() + d.GetBlue()) {
            d = s;
        }
    });
}

void COrvelImage::DrawAdditive(const CPoint& p, const COrvelImage& other) {
    Mix(p, other);
}

void COrvelImage::BlendText(const CPoint& p, const COrvelImage& text) {
    Blend(p, text);
}

void COrvelImage::DrawCentered(const COrvelImage& other) {
    // Each half is rounded down by itself: a width of 5 in 10 starts at 5 - 2 = 3. A larger
    // picture starts at a negative position, 20 in 10 at -5.
    Draw(CPoint(m_width / 2 - other.m_width / 2, m_height / 2 - other.m_height / 2), other, false);
}

void COrvelImage::Tile(const COrvelImage& tile) {
    // An empty tile would never advance.
    if (tile.m_width == 0 || tile.m_height == 0) {
        return;
    }
    // The last column and row of tiles may reach past the edge: a tile 4 wide in a width of 10 is
    // drawn at 0, 4 and 8.
    for (unsigned y = 0; y < m_height; y += tile.m_height) {
        for (unsigned x = 0; x < m_width; x += tile.m_width) {
            Draw(CPoint(static_cast<int>(x), static_cast<int>(y)), tile, false);
        }
    }
}

// At the ends the picture becomes a full copy of a or b. In between it keeps its own size, so it
// must have the wanted one before the call.
void COrvelImage::Interpolate(const COrvelImage& a, const COrvelImage& b, float f) {
    if (!(f > 0.0f)) {
        *this = a;
        return;
    }
    if (f >= 1.0f) {
        *this = b;
        return;
    }
    for (unsigned y = 0; y < m_height; ++y) {
        CColour8* row = m_pixels + static_cast<size_t>(y) * m_width;
        const CColour8* row_a = a.GetPixelRow(y);
        const CColour8* row_b = b.GetPixelRow(y);
        for (unsigned x = 0; x < m_width; ++x) {
            // Where a or b is smaller than this picture, its missing pixels count as all zero
            // bits, so the other one fades towards that.
            const CColour8 from = row_a != nullptr && x < a.m_width ? row_a[x] : CColour8(0u);
            const CColour8 to = row_b != nullptr && x < b.m_width ? row_b[x] : CColour8(0u);
            row[x] = from.Interpolate(to, f);
        }
    }
}
