#pragma once

#include "engine/dashboard/BaseDashboardDisplay.h"

#include <cstddef>
#include <deque>

// The windows opened in one view and tab, the one to show on top. Only the
// top is compared, so a window deeper down may be pushed again; there is no
// depth limit.
class CDashboardDisplayStack {
public:
    // The top, ddwNone when empty.
    TDashDisplayWindow Get() const { return m_windows.empty() ? ddwNone : m_windows.back(); }
    std::size_t GetCount() const { return m_windows.size(); }
    // Nothing on an empty stack.
    void Pop();
    // Pushes unless the window is the top; an empty stack's top counts as
    // ddwNone, so that is never pushed onto one.
    void Add(TDashDisplayWindow window);
    // Unless the window is the top, the stack becomes that window alone
    // (empty for ddwNone).
    void Set(TDashDisplayWindow window);

private:
    std::deque<TDashDisplayWindow> m_windows;
};
