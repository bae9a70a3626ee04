#include "gui/toolkit/PaintCover.h"

#include <cstdint>

bool CPaintCover::i_enabled = true;
std::vector<CRect> CPaintCover::i_covers;

bool CPaintCover::Covers(const CRect& rect) {
    if (!i_enabled || rect.GetWidth() <= 0 || rect.GetHeight() <= 0) {
        return false;
    }
    const int64_t left = rect.GetLeft();
    const int64_t top = rect.GetTop();
    const int64_t right = left + rect.GetWidth();
    const int64_t bottom = top + rect.GetHeight();
    for (const CRect& cover : i_covers) {
        if (left >= cover.GetLeft() && top >= cover.GetTop() && right <= int64_t{cover.GetLeft()} + cover.GetWidth() &&
            bottom <= int64_t{cover.GetTop()} + cover.GetHeight()) {
            return true;
        }
    }
    return false;
}

CPaintCover::CSiblings::CSiblings() : m_base(i_covers.size()) {}

CPaintCover::CSiblings::~CSiblings() {
    i_covers.resize(m_base);
}

void CPaintCover::CSiblings::Add(unsigned index, const CRect& rect) {
    if (!i_enabled || rect.GetWidth() <= 0 || rect.GetHeight() <= 0) {
        return;
    }
    i_covers.push_back(rect);
    m_indices.push_back(index);
}

void CPaintCover::CSiblings::Reach(unsigned index) {
    // A cover drawn before this sibling no longer lies above it, and its
    // own cover must not hide itself.
    while (!m_indices.empty() && m_indices.back() <= index) {
        m_indices.pop_back();
        i_covers.pop_back();
    }
}
