#include "shell/FrameWaiter.h"

#include <chrono>

void CFrameWaiter::Wake(bool event) {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        ++m_wakes;
        m_event_wakes += event ? 1 : 0;
    }
    m_woken.notify_one();
}

uint64_t CFrameWaiter::GetWakes() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_wakes;
}

uint64_t CFrameWaiter::GetEventWakes() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_event_wakes;
}

uint32_t CFrameWaiter::WaitPast(uint64_t seen, uint32_t ms) {
    using TWaitClock = std::chrono::steady_clock;
    const auto start = TWaitClock::now();
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_woken.wait_for(lock, std::chrono::milliseconds(ms), [this, seen] { return m_wakes != seen; });
    }
    const auto slept = std::chrono::duration_cast<std::chrono::milliseconds>(TWaitClock::now() - start).count();
    return static_cast<uint32_t>(slept < 0 ? 0 : slept);
}
