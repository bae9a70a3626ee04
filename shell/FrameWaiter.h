#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>

// Lets an idle frame loop sleep until something may have work for it: the
// engine queued reports, an event was pushed, a flag of the loop was set.
// Every wake-up is counted; a waiter sleeps only while the count stays
// where it read it, so that one between its reading and its sleep is not
// lost.
class CFrameWaiter {
public:
    // Any thread. `event`: for an event about to be queued, which a frame
    // woken at once may not find yet.
    void Wake(bool event = false);
    // Any thread: the wake-ups so far, and those for events.
    uint64_t GetWakes() const;
    uint64_t GetEventWakes() const;
    // GUI thread: sleeps up to `ms` while the count stays at `seen`; the
    // milliseconds it slept.
    uint32_t WaitPast(uint64_t seen, uint32_t ms);

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_woken;
    uint64_t m_wakes = 0;
    uint64_t m_event_wakes = 0;
};
