#include "shell/Schedular2.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Truncated toward zero and kept within 32 bits, so that no clock reading
// or rate can overflow the conversion.
int32_t Schedular2Cut(double value) {
    if (std::isnan(value)) {
        return 0;
    }
    constexpr double c_low = std::numeric_limits<int32_t>::min();
    constexpr double c_high = std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(std::clamp(value, c_low, c_high));
}

} // namespace

CSchedular2::CSchedular2(float rate) : CSchedular2(rate, TRest()) {}

CSchedular2::CSchedular2(float rate, TRest rest)
    : CSchedular2(
          rate, [](CClock& reading) { reading.FetchLocalTime(); }, [](uint32_t ms) { SDL_Delay(ms); },
          std::move(rest)) {}

CSchedular2::CSchedular2(float rate, TRead read, TSleep sleep, TRest rest)
    : m_read(std::move(read)), m_sleep(std::move(sleep)), m_rest(std::move(rest)),
      // A rate that is no number or not above 0 leaves the loop unpaced.
      m_period(rate > 0.0f && std::isfinite(1000.0f / rate) ? 1000.0f / rate : 0.0f), m_debt(0) {
    m_read(m_frame_end);
}

void CSchedular2::Pre() {
    m_read(m_frame_start);
    // Only time lost is owed: lowering the debt by a period here would make
    // the frame after an over-run sleep longer than a whole period.
    if (m_requested_sleep > 0) {
        // The sleep's overshoot, and the loop's own time between the frames.
        const double lapsed = m_frame_start.GetMilisecondsLapsed(m_frame_end);
        m_debt = std::max(0, Schedular2Cut(static_cast<double>(m_debt) + lapsed - m_requested_sleep));
    }
}

void CSchedular2::Post() {
    m_read(m_frame_end);
    const int32_t spare =
        Schedular2Cut(m_period - static_cast<double>(m_frame_end.GetMilisecondsLapsed(m_frame_start)));
    if (spare <= 0) {
        m_debt = Schedular2Cut(static_cast<double>(m_debt) - spare);
        m_requested_sleep = spare;
    } else if (spare < m_debt) {
        m_debt -= spare;
        m_requested_sleep = 0;
    } else {
        const int32_t sleep = Schedular2Cut(static_cast<double>(spare) - m_debt);
        m_debt = 0;
        m_requested_sleep = sleep;
        if (sleep > 0) {
            m_sleep(static_cast<uint32_t>(std::min(sleep, c_max_sleep)));
        }
    }
    if (m_debt > c_max_debt) {
        m_debt = 0;
    }
}

uint32_t CSchedular2::Rest() {
    if (!m_rest) {
        Post();
        return 0;
    }
    m_read(m_frame_end);
    const int64_t spare = std::max<int64_t>(
        0, Schedular2Cut(m_period - static_cast<double>(m_frame_end.GetMilisecondsLapsed(m_frame_start))));
    // While wake-ups keep coming within the period (a show that reports
    // every cycle) the period is slept first, so that a frame wakes once.
    int64_t slept = 0;
    if (m_woken_early && spare > 0) {
        m_sleep(static_cast<uint32_t>(spare));
        slept = spare;
    }
    slept += m_rest(static_cast<uint32_t>(std::max<int64_t>(0, c_max_rest - slept)));
    m_woken_early = slept <= spare;
    // Woken early: the frames keep their rate.
    if (slept < spare) {
        m_sleep(static_cast<uint32_t>(spare - slept));
    }
    m_read(m_frame_end);
    m_requested_sleep = 0;
    return static_cast<uint32_t>(std::max<int64_t>(0, slept - spare));
}
