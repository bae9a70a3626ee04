// Rows and columns of equal cells for dialogs and windows.
#include "gui/toolkit/Area2.h"

#include "app/App.h"

#include <algorithm>
#include <cstdint>

namespace {

// Side by side the cells run along the width; stacked along the height.
constexpr int c_arrange_widest_areas = 3839;
constexpr int c_arrange_widest_rects = 2047;
constexpr int c_arrange_lowest = 5;
constexpr unsigned c_arrange_grid_side = 8;

// The cells of n entries, n > 0. All arithmetic is unsigned 32-bit with the
// remainders dropped; the last cell sits at the far edge and every middle
// cell shares out what is still free before it, so the remainder spreads
// over the row instead of collecting at its end.
std::vector<CRect> ArrangeCells(std::size_t count, const CRect& rect, unsigned gap, TOrientation orientation) {
    const bool stacked = orientation == 0;
    const uint32_t n = static_cast<uint32_t>(count);
    const uint32_t start = static_cast<uint32_t>(stacked ? rect.GetTop() : rect.GetLeft());
    const uint32_t length = static_cast<uint32_t>(stacked ? rect.GetHeight() : rect.GetWidth());
    // More gaps than length (170 cells of a bar in a 33-pixel tile) would
    // wrap the cell size to millions of pixels: the cells then touch.
    if (static_cast<uint64_t>(n - 1) * gap > length) {
        gap = 0;
    }
    const uint32_t cell = (length - (n - 1) * gap) / n;
    std::vector<uint32_t> from(n, start);
    std::vector<uint32_t> size(n, cell);
    if (n > 1) {
        from[n - 1] = start + length - cell;
        for (uint32_t k = 1; k + 1 < n; ++k) {
            const uint32_t previousEnd = from[k - 1] + size[k - 1];
            from[k] = previousEnd + gap;
            const uint32_t taken = previousEnd + (n - k) * gap;
            size[k] = from[n - 1] > taken ? (from[n - 1] - taken) / (n - k - 1) : 0;
        }
    }
    std::vector<CRect> cells(n);
    for (uint32_t k = 0; k < n; ++k) {
        const int at = static_cast<int>(from[k]);
        const int extent = static_cast<int>(size[k]);
        if (stacked) {
            cells[k].Init(rect.GetLeft(), at, rect.GetWidth(), extent);
        } else {
            cells[k].Init(at, rect.GetTop(), extent, rect.GetHeight());
        }
    }
    return cells;
}

} // namespace

void CArea2::ArrangeControls(const std::vector<CArea2*>& areas, const CRect& rect, unsigned gap,
                             TOrientation orientation) {
    if (rect.GetWidth() > c_arrange_widest_areas || rect.GetHeight() <= c_arrange_lowest || areas.empty()) {
        return;
    }
    if (orientation == 0 && areas.size() == 1) {
        if (areas[0] != nullptr) {
            areas[0]->SetRect(rect);
        }
        return;
    }
    const std::vector<CRect> cells = ArrangeCells(areas.size(), rect, gap, orientation);
    for (std::size_t k = 0; k < areas.size(); ++k) {
        if (areas[k] != nullptr) {
            areas[k]->SetRect(cells[k]);
        }
    }
}

void CArea2::ArrangeControls(std::vector<CRect*>& rects, const CRect& rect, unsigned gap, TOrientation orientation) {
    if (rect.GetWidth() > c_arrange_widest_rects || rect.GetHeight() <= c_arrange_lowest || rects.empty()) {
        return;
    }
    if (rects.size() == 1) {
        if (rects[0] != nullptr) {
            *rects[0] = rect;
        }
        return;
    }
    const std::vector<CRect> cells = ArrangeCells(rects.size(), rect, gap, orientation);
    for (std::size_t k = 0; k < rects.size(); ++k) {
        if (rects[k] != nullptr) {
            *rects[k] = cells[k];
        }
    }
}

void CArea2::ArrangeControlsGrid(const std::vector<CArea2*>& areas, const CRect& rect, unsigned gap) {
    if (rect.GetWidth() > c_arrange_widest_rects || rect.GetHeight() <= c_arrange_lowest) {
        return;
    }
    const std::vector<CRect> rows = ArrangeCells(c_arrange_grid_side, rect, gap, 0);
    std::vector<CArea2*> group;
    group.reserve(c_arrange_grid_side);
    for (std::size_t row = 0; row < c_arrange_grid_side; ++row) {
        const std::size_t first = row * c_arrange_grid_side;
        if (first >= areas.size()) {
            break;
        }
        const std::size_t last = std::min(areas.size(), first + c_arrange_grid_side);
        group.assign(areas.begin() + static_cast<std::ptrdiff_t>(first),
                     areas.begin() + static_cast<std::ptrdiff_t>(last));
        ArrangeControls(group, rows[row], gap, 1);
    }
}

CRect CArea2::CalculateSize(unsigned width, unsigned height) const {
    if (CApp::GetRetina()) {
        width *= 2;
        height *= 2;
    }
    if (CApp::GetOperatingSystem() == osAndroid && width > 0 && height > 0 &&
        (m_width <= width || m_height <= height)) {
        const float scale = std::min(static_cast<float>(m_height) / static_cast<float>(height),
                                     static_cast<float>(m_width) / static_cast<float>(width));
        width = static_cast<unsigned>(static_cast<float>(width) * scale);
        height = static_cast<unsigned>(static_cast<float>(height) * scale);
    }
    return CRect(static_cast<int>(width), static_cast<int>(height));
}
