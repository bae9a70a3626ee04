#pragma once

#include "base/Average.h"
#include "base/Clock.h"
#include "base/Time.h"

#include <cstdint>
#include <functional>

// Paces the engine cycle: Pre() at its start, Post() at its end, which sleeps
// what is left of the period. The surplus carries the difference between the
// wanted and the real cycle lengths into later sleeps. Both calls refresh the
// process clock. An engine with nothing to do may rest: sleep through a few
// cycles in one sleep, which a wake-up can end, and run the cycles then due
// together, so that each of them still sees its own delta.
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
    // The sleep of a rest; without one no cycle rests. `sleep` may return
    // early (woken): the cycles then due run.
    void SetRest(TSleep rest) { m_rest = std::move(rest); }
    // Before Post(): when its cycle leaves time to sleep, Post() sleeps
    // through `cycles` more periods in the rest's sleep. Asks for one Post().
    void RestNext(unsigned cycles) { m_rest_asked = m_rest ? cycles : 0; }
    // After Pre(): the cycles that fell due during the last rest before the
    // one starting, which the caller runs first; 0 after any other sleep.
    unsigned GetLate() const { return m_late; }
    // The period in seconds.
    float GetDelta() const { return m_period / 1000.0f; }
    // The instant the last Pre() took from the process clock.
    const CClock& GetCycleStart() const { return m_cycle_start; }

private:
    bool ReadClock(CClock& reading) const;
    void Sleep(uint32_t miliseconds) const;
    // Pre() after a rest: counts the cycles it let fall due; the schedule
    // starts anew from this cycle, with nothing carried.
    void EndRest();
    // Stores the surplus, or 0 (logged) when it left the bounds.
    void KeepSurplus(int64_t surplus, bool check_upper);

    TRefresh m_refresh;
    TSleep m_sleep;
    TSleep m_rest;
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
    // Periods the next Post() may rest through; those the last one did, with
    // the part of its sleep that was the cycle's own; the late cycles.
    unsigned m_rest_asked = 0;
    unsigned m_rest_cycles = 0;
    uint32_t m_rest_own = 0;
    unsigned m_late = 0;
};
