/*
 * Gives the members of a matrix their positions on its grid. Arrange picks one of four walks from
 * a table; a walk takes its step from the first member's size and hands each position to Place,
 * which assigns members in index order. It ends when the grid is covered or the members run out.
 */
#include "proxy/MatrixArranger.h"

#include "proxy/fixture/PrxFixtureSub.h"
#include "proxy/matrix/PrxMatrix.h"
#include "proxy/matrix/PrxMatrixMember.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <utility>

namespace {

using TMatrixArrange = void (CMatrixArranger::*)();

// One row per arrangement, in the order of TMatrixArrangement.
constexpr std::array<TMatrixArrange, 4> c_matrix_arrangements = {
    &CMatrixArranger::ArrangeHLTV,
    &CMatrixArranger::ArrangeTVHL,
    &CMatrixArranger::ArrangeSTLR,
    &CMatrixArranger::ArrangeSTRL,
};

// At least 1, since a step of 0 would keep the walks from ever advancing.
int MatrixArrangerSide(unsigned value) {
    return static_cast<int>(std::clamp(value, 1u, static_cast<unsigned>(INT_MAX)));
}

} // namespace

void CMatrixArranger::Arrange(TMatrixArrangement arrangement) {
    // The unsigned cast turns negative values into large ones, so this one comparison rejects them
    // too.
    if (static_cast<unsigned>(arrangement) < c_matrix_arrangements.size()) {
        (this->*c_matrix_arrangements[arrangement])();
    }
}

void CMatrixArranger::ArrangeHLTV() {
    ArrangeRows(false, false);
}

void CMatrixArranger::ArrangeSTLR() {
    ArrangeRows(true, false);
}

void CMatrixArranger::ArrangeSTRL() {
    ArrangeRows(true, true);
}

void CMatrixArranger::ArrangeTVHL() {
    if (m_matrix == nullptr) {
        return;
    }
    int width = 1;
    int height = 1;
    DetermineMemberSize(width, height);
    // 64-bit, so that adding a large step to a position cannot overflow.
    const int64_t columns = m_matrix->GetWidth();
    const int64_t rows = m_matrix->GetHeight();
    unsigned next = 0;
    for (int64_t x = 0; x < columns; x += width) {
        for (int64_t y = 0; y < rows; y += height) {
            if (!Place(next, static_cast<int>(x), static_cast<int>(y))) {
                return;
            }
        }
    }
}

void CMatrixArranger::ArrangeRows(bool snake, bool right_first) {
    if (m_matrix == nullptr) {
        return;
    }
    int width = 1;
    int height = 1;
    DetermineMemberSize(width, height);
    const int64_t columns = m_matrix->GetWidth();
    const int64_t rows = m_matrix->GetHeight();
    unsigned next = 0;
    bool from_right = right_first;
    for (int64_t y = 0; y < rows; y += height) {
        if (from_right) {
            // Starts one member width in from the right edge: 8 columns and a width of 4 give x =
            // 4, then 0.
            for (int64_t x = columns - width; x >= 0; x -= width) {
                if (!Place(next, static_cast<int>(x), static_cast<int>(y))) {
                    return;
                }
            }
        } else {
            for (int64_t x = 0; x < columns; x += width) {
                if (!Place(next, static_cast<int>(x), static_cast<int>(y))) {
                    return;
                }
            }
        }
        // A snake over 3 columns of width 1 visits 0, 1, 2 and in the next row 2, 1, 0.
        from_right = snake ? !from_right : from_right;
    }
}

bool CMatrixArranger::Place(unsigned& next, int x, int y) {
    CPrxMatrixMember* member = m_matrix->GetItemMember(next);
    if (member == nullptr) {
        return false;
    }
    ++next;
    member->SetX(x);
    member->SetY(y);
    return true;
}

void CMatrixArranger::DetermineMemberSize(int& width, int& height) const {
    width = 1;
    height = 1;
    const CPrxMatrixMember* first = m_matrix != nullptr ? m_matrix->GetItemMember(0) : nullptr;
    const CPrxFixtureSub* sub = first != nullptr ? first->GetFixtureSub() : nullptr;
    if (sub == nullptr || sub->GetParent() != nullptr) {
        return;
    }
    const unsigned cells = sub->GetPersonalityCountSub();
    // A matrix width of 0 means a single row of all cells. 12 cells with a width of 4 make 4 by 3,
    // or 3 by 4 once turned by 90 or 270.
    const unsigned across = sub->GetPersonalityMatrixWidth() != 0 ? sub->GetPersonalityMatrixWidth() : cells;
    width = MatrixArrangerSide(across);
    // across is still 0 when there are no cells either, which would divide by zero.
    height = across != 0 ? MatrixArrangerSide(cells / across) : 1;
    if (first->GetRotation() == 90 || first->GetRotation() == 270) {
        std::swap(width, height);
    }
}
