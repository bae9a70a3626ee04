#pragma once

#include "base/Clock.h"

#include <cstdint>
#include <functional>

// Paces the GUI frame loop: Pre() at the start of a frame, Post() at its end,
// which sleeps what is left of the period. Time owed by over-running frames
// and by sleeps that lasted longer than asked is carried as debt and paid
// from the spare time of later frames; the debt starts at 0 and is never
// negative, so a frame never sleeps more than one period to make up for
// an earlier one. Its clock readings are its own: the
// process clock, which the engine thread refreshes, is not touched. Logs
// nothing.
class CSchedular2 {
public:
    // Takes the current local time into the reading.
    using TRead = std::function<void(CClock& reading)>;
    using TSleep = std::function<void(uint32_t miliseconds)>;
    // Sleeps up to the given milliseconds or until woken; what it slept.
    using TRest = std::function<uint32_t(uint32_t miliseconds)>;

    static constexpr int32_t c_max_sleep = 100;
    static constexpr int32_t c_max_debt = 5000;
    // The longest rest: what only the clock brings (a quit signal under a
    // driver without input, the logger's hourly write) waits no longer.
    static constexpr uint32_t c_max_rest = 250;

    // `rate` frames per second, on the local wall clock and SDL_Delay.
    explicit CSchedular2(float rate);
    // With a rest, Rest() may sleep past the frame's period.
    CSchedular2(float rate, TRest rest);
    // Tests only: a clock and a sleep of their own.
    CSchedular2(float rate, TRead read, TSleep sleep, TRest rest = nullptr);
    CSchedular2(const CSchedular2&) = delete;
    CSchedular2& operator=(const CSchedular2&) = delete;

    void Pre();
    void Post();
    // In place of Post() for a frame that left nothing to do: sleeps through
    // the rest up to c_max_rest in all, and at least what is left of the
    // period; after a rest that was woken within its period, that part is
    // slept before the rest.
    // A rest is no frame's time: the next Pre() owes nothing for it. The
    // milliseconds the next frame starts later than the period would have
    // it; without a rest this is Post() and gives 0.
    uint32_t Rest();
    // The period in seconds: the delta of every frame, whatever time really passed.
    float GetDelta() const { return m_period / 1000.0f; }

    int32_t GetDebt() const { return m_debt; }
    // What the last Post() asked to sleep before the cut to c_max_sleep; 0
    // or negative when it did not sleep.
    int32_t GetRequestedSleep() const { return m_requested_sleep; }

private:
    TRead m_read;
    TSleep m_sleep;
    TRest m_rest;
    // The last rest ended by the end of its frame's period.
    bool m_woken_early = false;
    // Milliseconds a frame should last.
    float m_period;
    CClock m_frame_start;
    CClock m_frame_end;
    int32_t m_debt;
    int32_t m_requested_sleep = 0;
};
