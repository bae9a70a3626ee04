#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>

// The sleep of an engine that rests through cycles with nothing to do: each
// sleep and wake of a thread costs more than an empty cycle's work, so an
// idle engine wakes only for the cycles that do something. Work handed to
// the engine from another thread ends the rest at once.
class CCycleRest {
public:
    // Any thread: ends the sleep under way, or the next one at once, so that
    // work handed over just before a sleep is not left waiting.
    void Wake();
    // Engine thread: sleeps `miliseconds` at most; true when woken before.
    bool Sleep(uint32_t miliseconds);

private:
    std::mutex m_lock;
    std::condition_variable m_signal;
    bool m_woken = false;
};
