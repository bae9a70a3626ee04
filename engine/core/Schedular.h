#pragma once

#include "base/Average.h"
#include "base/Clock.h"
#include "base/Time.h"

#include <cstdint>
#include <functional>

// Paces the engine cycle: Pre() at its start, Post() at its end, which sleeps
// what is left of the period. The surplus carries the difference between the
// wanted and the real cycle lengths into later sleeps. Both calls refresh the
// process clock.
class CSchedular {
public:
    // Refreshes the process clock; without one the schedular refreshes and
    // reads it in one step.
    using TRefresh = std::function<void()>;
    using TSleep = std::function<void(uint32_t miliseconds)>;

    static constexpr int32_t c_max_sleep = 100;
    static constexpr int32_t c_max_surplus = 5000;

    explicit CSchedular(float hz);
    // Tests only: a process clock and a sleep of their own.
    CSchedular(float hz, TRefresh refresh, TSleep sleep);
    ~CSchedular();
    CSchedular(const CSchedular&) = delete;
    CSchedular& operator=(const CSchedular&) = delete;

    void Pre();
    void Post();
    // The period in seconds.
    float GetDelta() const { return m_period / 1000.0f; }
    // The instant the last Pre() took from the process clock.
    const CClock& GetCycleStart() const { return m_cycle_start; }

private:
    bool ReadClock(CClock& reading) const;
    void Sleep(uint32_t miliseconds) const;
    // Stores the surplus, or 0 (logged) when it left the bounds.
    void KeepSurplus(int64_t surplus, bool check_upper);

    TRefresh m_refresh;
    TSleep m_sleep;
    // Seconds between the starts of consecutive cycles.
    CAverage m_rate{20};
    // Milliseconds a cycle should last.
    float m_period;
    CTime m_last_start;
    CClock m_cycle_start;
    CClock m_cycle_end;
    // What Post() asked to sleep: negative for an over-run, 0 for none.
    int32_t m_last_sleep = 0;
    int32_t m_surplus;
};
