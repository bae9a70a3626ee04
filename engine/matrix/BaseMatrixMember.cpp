#include "engine/matrix/BaseMatrixMember.h"

#include <algorithm>
#include <array>
#include <cstdint>

const CColour8 CBaseMatrixMember::c_colour_not_selected(0, 0, 128, 255);
const CColour8 CBaseMatrixMember::c_colour_selected_top_left_pixel(255, 0, 0, 255);
const CColour8 CBaseMatrixMember::c_colour_selected_other_pixels(87, 253, 233, 255);

namespace {

using TMatrixMemberPlacement = CPoint (CBaseMatrixMember::*)(unsigned, unsigned, unsigned) const;

// One row per mapping, in the order of TMatrixMapping; "Unknown" lies as
// "hlvt".
constexpr std::array<TMatrixMemberPlacement, mmUnknown + 1> c_matrix_member_placements = {
    &CBaseMatrixMember::GetSubPointHLVT, &CBaseMatrixMember::GetSubPointHRVT, &CBaseMatrixMember::GetSubPointVBHR,
    &CBaseMatrixMember::GetSubPointVBHL, &CBaseMatrixMember::GetSubPointVTHL, &CBaseMatrixMember::GetSubPointCWTL,
    &CBaseMatrixMember::GetSubPointCCTL, &CBaseMatrixMember::GetSubPointCWBR, &CBaseMatrixMember::GetSubPointCWBL,
    &CBaseMatrixMember::GetSubPointHLVT,
};

// The four cells of the 2 by 2 mappings, as offsets from the anchor.
using TMatrixMemberQuad = std::array<CPoint, 4>;
constexpr std::array<TMatrixMemberQuad, 4> c_matrix_member_cwbr = {{
    {CPoint(1, 1), CPoint(0, 1), CPoint(0, 0), CPoint(1, 0)},
    {CPoint(0, 1), CPoint(0, 0), CPoint(1, 0), CPoint(1, 1)},
    {CPoint(0, 0), CPoint(1, 0), CPoint(1, 1), CPoint(0, 1)},
    {CPoint(1, 0), CPoint(1, 1), CPoint(0, 1), CPoint(0, 0)},
}};
constexpr TMatrixMemberQuad c_matrix_member_cwbl_90 = {CPoint(0, 0), CPoint(1, 0), CPoint(1, 1), CPoint(0, 1)};
constexpr TMatrixMemberQuad c_matrix_member_cwbl_270 = {CPoint(1, 1), CPoint(0, 1), CPoint(0, 0), CPoint(1, 0)};

// The quarter turns of a rotation; anything but 90, 180 and 270 counts as
// none.
enum TMatrixMemberQuarter : unsigned {
    mmqNone,
    mmqRight,
    mmqHalf,
    mmqLeft,
};

TMatrixMemberQuarter MatrixMemberQuarter(int rotation) {
    if (rotation == 90) {
        return mmqRight;
    }
    if (rotation == 180) {
        return mmqHalf;
    }
    return rotation == 270 ? mmqLeft : mmqNone;
}

// The sums of a placement are taken wide and narrowed as CPoint narrows.
CPoint MatrixMemberPoint(int64_t x, int64_t y) {
    return CPoint(static_cast<int>(x), static_cast<int>(y));
}

} // namespace

CBaseMatrixMember::SCellLayout CBaseMatrixMember::MakeLayout(TMatrixMapping mapping, unsigned width, unsigned count) {
    SCellLayout layout;
    layout.mapping = mapping;
    if (width == 0) {
        layout.width = std::max(count, 1u);
        layout.height = count > 0 ? 1 : 0;
    } else {
        layout.width = width;
        layout.height = count / width;
    }
    return layout;
}

CPoint CBaseMatrixMember::GetSubPoint(const SCellLayout& layout, unsigned index) const {
    const unsigned row = static_cast<unsigned>(layout.mapping) <= mmUnknown ? layout.mapping : mmUnknown;
    return (this->*c_matrix_member_placements[row])(std::max(layout.width, 1u), layout.height, index);
}

CPoint CBaseMatrixMember::Turned(int dx, int dy) const {
    const int64_t x = m_x;
    const int64_t y = m_y;
    switch (MatrixMemberQuarter(m_rotation)) {
    case mmqRight:
        return MatrixMemberPoint(x - dy, y + dx);
    case mmqHalf:
        return MatrixMemberPoint(x - dx, y - dy);
    case mmqLeft:
        return MatrixMemberPoint(x + dy, y - dx);
    default:
        return MatrixMemberPoint(x + dx, y + dy);
    }
}

CPoint CBaseMatrixMember::GetSubPointHLVT(unsigned width, unsigned /*height*/, unsigned index) const {
    const unsigned w = std::max(width, 1u);
    return Turned(static_cast<int>(index % w), static_cast<int>(index / w));
}

CPoint CBaseMatrixMember::GetSubPointHRVT(unsigned width, unsigned height, unsigned index) const {
    const int64_t w = std::max(width, 1u);
    const int64_t h = std::max(height, 1u);
    const int64_t i = index;
    switch (MatrixMemberQuarter(m_rotation)) {
    case mmqRight:
        return MatrixMemberPoint(m_x + h - 1 - i / w, m_y + w - 1 - i % w);
    case mmqHalf:
        return MatrixMemberPoint(m_x + i % w, m_y + h - 1 - i / w);
    case mmqLeft:
        return MatrixMemberPoint(m_x + i / w, m_y + i % w);
    default:
        return MatrixMemberPoint(m_x + w - 1 - i % w, m_y + i / w);
    }
}

CPoint CBaseMatrixMember::GetSubPointVBHR(unsigned /*width*/, unsigned height, unsigned index) const {
    const unsigned h = std::max(height, 1u);
    return Turned(-static_cast<int>(index / h), -static_cast<int>(index % h));
}

// Columns upwards from the anchor at the bottom-left, moving right: the
// mirror image of "vbhr", turned about the anchor like the other vertical
// mappings.
CPoint CBaseMatrixMember::GetSubPointVBHL(unsigned /*width*/, unsigned height, unsigned index) const {
    const unsigned h = std::max(height, 1u);
    return Turned(static_cast<int>(index / h), -static_cast<int>(index % h));
}

CPoint CBaseMatrixMember::GetSubPointVTHL(unsigned /*width*/, unsigned height, unsigned index) const {
    const unsigned h = std::max(height, 1u);
    return Turned(static_cast<int>(index / h), static_cast<int>(index % h));
}

CPoint CBaseMatrixMember::GetSubPointCWTL(unsigned width, unsigned height, unsigned index) const {
    const int64_t w = std::max(width, 1u);
    const int64_t h = std::max(height, 1u);
    const int64_t i = index;
    // The turned forms are those of a fixture of two rows, for every height.
    const int64_t half = (w * height) / 2;
    switch (MatrixMemberQuarter(m_rotation)) {
    case mmqRight:
        return MatrixMemberPoint(m_x + h - 1 - i / w, i < half ? m_y + i : m_y + 2 * w - 1 - i);
    case mmqHalf:
        return MatrixMemberPoint(i < half ? m_x + w - 1 - i : m_x + i - half, m_y + h - 1 - i / w);
    case mmqLeft:
        return MatrixMemberPoint(m_x + i / w, i < half ? m_y + w - 1 - i : m_y + i - w);
    default:
        return GetSubPointCWTL_90(width, height, index);
    }
}

CPoint CBaseMatrixMember::GetSubPointCWTL_90(unsigned width, unsigned height, unsigned index) const {
    if (uint64_t{width} * height <= index) {
        return CPoint();
    }
    int64_t w = width;
    int64_t h = height;
    int64_t j = index;
    int64_t ring = 0;
    // Skip whole rings; a ring of one row or one column is the last.
    for (;;) {
        const int64_t cells = (w == 1 || h == 1) ? w * h : 2 * (w + h) - 4;
        if (j < cells) {
            break;
        }
        j -= cells;
        w -= 2;
        h -= 2;
        ++ring;
    }
    int64_t dx = 0;
    int64_t dy = 0;
    if (h == 1) {
        dx = j;
    } else if (w == 1) {
        dy = j;
    } else if (j < w) {
        dx = j;
    } else if (j < w + h - 1) {
        dx = w - 1;
        dy = j - (w - 1);
    } else if (j < 2 * w + h - 2) {
        dx = w - 1 - (j - (w + h - 2));
        dy = h - 1;
    } else {
        dy = h - 1 - (j - (2 * w + h - 3));
    }
    return MatrixMemberPoint(m_x + ring + dx, m_y + ring + dy);
}

CPoint CBaseMatrixMember::GetSubPointCCTL(unsigned width, unsigned height, unsigned index) const {
    const int64_t w = std::max(width, 1u);
    const int64_t h = std::max(height, 1u);
    const int64_t i = index;
    // The forms of a fixture of two columns, for every width.
    const int64_t half = (w * height) / 2;
    const bool first = i < half;
    switch (MatrixMemberQuarter(m_rotation)) {
    case mmqRight:
        return MatrixMemberPoint(first ? m_x + h - 1 - i : m_x + i - h, m_y + i / h);
    case mmqHalf:
        return MatrixMemberPoint(m_x + w - 1 - i / h, first ? m_y + h - 1 - i : m_y + i - h);
    case mmqLeft:
        return MatrixMemberPoint(first ? m_x + i : m_x + 2 * h - 1 - i, m_y + w - 1 - i / h);
    default:
        return MatrixMemberPoint(m_x + i / h, first ? m_y + i : m_y + 2 * h - 1 - i);
    }
}

CPoint CBaseMatrixMember::GetSubPointCWBR(unsigned /*width*/, unsigned /*height*/, unsigned index) const {
    if (index >= 4) {
        return CPoint();
    }
    return CPoint(m_x, m_y) + c_matrix_member_cwbr[MatrixMemberQuarter(m_rotation)][index];
}

CPoint CBaseMatrixMember::GetSubPointCWBL(unsigned /*width*/, unsigned height, unsigned index) const {
    const TMatrixMemberQuarter quarter = MatrixMemberQuarter(m_rotation);
    if (quarter == mmqRight || quarter == mmqLeft) {
        if (index >= 4) {
            return CPoint();
        }
        return CPoint(m_x, m_y) + (quarter == mmqRight ? c_matrix_member_cwbl_90 : c_matrix_member_cwbl_270)[index];
    }
    // The first column upwards from the anchor, the others downwards; 180
    // is the half turn of it.
    const int64_t h = std::max(height, 1u);
    const int64_t i = index;
    const int64_t dx = i / h;
    const int64_t dy = i < h ? -(i % h) : i % h - h + 1;
    return quarter == mmqHalf ? MatrixMemberPoint(m_x - dx, m_y - dy) : MatrixMemberPoint(m_x + dx, m_y + dy);
}
