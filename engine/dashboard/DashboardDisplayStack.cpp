/*
 * Keeps the windows in a ring, where m_bottom marks the oldest entry and Slot wraps positions
 * around the array.
 */
#include "engine/dashboard/DashboardDisplayStack.h"

void CDashboardDisplayStack::Pop() {
    if (m_count > 0) {
        --m_count;
    }
}

void CDashboardDisplayStack::Add(TDashDisplayWindow window) {
    if (window == Get()) {
        return;
    }
    if (m_count == c_max_depth) {
        // From m_bottom 0 this gives 1, so the new window lands in Slot(63), index 0.
        m_bottom = Slot(1);
        --m_count;
    }
    m_windows[Slot(m_count)] = window;
    ++m_count;
}

void CDashboardDisplayStack::Set(TDashDisplayWindow window) {
    if (window == Get()) {
        return;
    }
    m_bottom = 0;
    m_count = 0;
    // ddwNone, the empty stack's top, is never stored.
    if (window != ddwNone) {
        Add(window);
    }
}
