#include "engine/dashboard/DashboardDisplayStack.h"

void CDashboardDisplayStack::Pop() {
    if (!m_windows.empty()) {
        m_windows.pop_back();
    }
}

void CDashboardDisplayStack::Add(TDashDisplayWindow window) {
    if (window != Get()) {
        m_windows.push_back(window);
    }
}

void CDashboardDisplayStack::Set(TDashDisplayWindow window) {
    if (window == Get()) {
        return;
    }
    m_windows.clear();
    // ddwNone, the empty stack's top, is never stored.
    if (window != ddwNone) {
        m_windows.push_back(window);
    }
}
