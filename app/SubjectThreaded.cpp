#include "app/SubjectThreaded.h"

#include <algorithm>

CSubjectThreaded::~CSubjectThreaded() {
    NotifyImmediately(ncRelease);
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    m_pending.clear();
}

void CSubjectThreaded::Notify(unsigned code) {
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    if (std::find(m_pending.begin(), m_pending.end(), code) == m_pending.end()) {
        m_pending.push_back(code);
    }
}

void CSubjectThreaded::SendNotifies() {
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    for (size_t i = 0; i < m_pending.size(); ++i) {
        NotifyObservers(m_pending[i]);
    }
    m_pending.clear();
}
