#pragma once

#include "engine/dashboard/BaseDashboardDisplay.h"

#include <array>
#include <cstddef>

// The windows opened in one view and tab, the one to show on top. Only the
// top is compared, so a window deeper down may be pushed again; the stack
// keeps the last c_max_depth windows, the oldest dropped first, so that
// windows opened in turn for a whole show never grow it.
class CDashboardDisplayStack {
public:
    // Far more than a console opens on top of each other; fixed, so that
    // opening a window never allocates.
    static constexpr std::size_t c_max_depth = 64;

    // The top, ddwNone when empty.
    TDashDisplayWindow Get() const { return m_count == 0 ? ddwNone : m_windows[Slot(m_count - 1)]; }
    std::size_t GetCount() const { return m_count; }
    // Nothing on an empty stack.
    void Pop();
    // Pushes unless the window is the top; an empty stack's top counts as
    // ddwNone, so that is never pushed onto one. A full stack drops its
    // bottom entry.
    void Add(TDashDisplayWindow window);
    // Unless the window is the top, the stack becomes that window alone
    // (empty for ddwNone).
    void Set(TDashDisplayWindow window);

private:
    // Where the entry at depth `at` from the bottom lives.
    std::size_t Slot(std::size_t at) const { return (m_bottom + at) % c_max_depth; }

    std::array<TDashDisplayWindow, c_max_depth> m_windows{};
    std::size_t m_bottom = 0;
    std::size_t m_count = 0;
};
