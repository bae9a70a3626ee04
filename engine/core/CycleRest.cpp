/*
 * Rests the engine thread on a condition variable; m_woken, kept under the lock, carries an early
 * Wake into the next Sleep.
 */
#include "engine/core/CycleRest.h"

#include <chrono>

void CCycleRest::Wake() {
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_woken = true;
    }
    m_signal.notify_one();
}

bool CCycleRest::Sleep(uint32_t miliseconds) {
    std::unique_lock<std::mutex> lock(m_lock);
    const bool woken = m_signal.wait_for(lock, std::chrono::milliseconds(miliseconds), [this] { return m_woken; });
    m_woken = false;
    return woken;
}
