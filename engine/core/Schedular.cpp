#include "engine/core/Schedular.h"

#include "app/App.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

namespace {

const char* const c_schedular_source = "Schedular";

// Cut toward zero like a float-to-integer conversion, but bounded, so that no
// reading of the clock can make the conversion overflow.
int64_t Cut(double value) {
    if (std::isnan(value)) {
        return 0;
    }
    constexpr double c_bound = 1e15;
    return static_cast<int64_t>(std::clamp(value, -c_bound, c_bound));
}

int32_t ToInt32(int64_t value) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

std::string HertzText(const char* head, float hz) {
    char text[64];
    std::snprintf(text, sizeof(text), "%s%.9g Hz", head, static_cast<double>(hz));
    return text;
}

} // namespace

CSchedular::CSchedular(float hz) : CSchedular(hz, nullptr, [](uint32_t ms) { SDL_Delay(ms); }) {}

CSchedular::CSchedular(float hz, TRefresh refresh, TSleep sleep)
    : m_refresh(std::move(refresh)), m_sleep(std::move(sleep)),
      // A rate that is no number or not above 0 leaves the cycle unpaced.
      m_period(hz > 0.0f && std::isfinite(1000.0f / hz) ? 1000.0f / hz : 0.0f), m_surplus(ToInt32(Cut(m_period))) {
    CDateAndTime now;
    if (CApp::ReadClock(now)) {
        m_cycle_end.SetDate(now.GetDate());
        m_cycle_end.SetTime(now.GetTime());
    }
    CApp::Log(c_schedular_source, HertzText("Schedular set to ", hz), 1);
}

CSchedular::~CSchedular() {
    const float average = m_rate.GetAverage();
    CApp::Log(c_schedular_source, HertzText("Schedular average was ", average > 0.0f ? 1.0f / average : 0.0f), 1);
}

bool CSchedular::ReadClock(CClock& reading) const {
    CDateAndTime now;
    if (m_refresh) {
        m_refresh();
        if (!CApp::ReadClock(now)) {
            return false;
        }
    } else if (!CApp::RefreshAndReadClock(now)) {
        return false;
    }
    reading.SetDate(now.GetDate());
    reading.SetTime(now.GetTime());
    return true;
}

void CSchedular::Sleep(uint32_t miliseconds) const {
    if (m_sleep) {
        m_sleep(miliseconds);
    }
}

void CSchedular::KeepSurplus(int64_t surplus, bool check_upper) {
    // Sustained over-runs drive the surplus down without end; far below zero
    // it would only stretch the sleeps long after the load has gone.
    if (surplus < -c_max_surplus || (check_upper && surplus > c_max_surplus)) {
        m_surplus = 0;
        CApp::Log(c_schedular_source, "Surplus reset to 0 miliseconds", 1);
        return;
    }
    m_surplus = ToInt32(surplus);
}

void CSchedular::Pre() {
    m_late = 0;
    if (!ReadClock(m_cycle_start)) {
        return;
    }
    if (m_rest_cycles > 0) {
        EndRest();
        return;
    }
    int64_t surplus = m_surplus;
    if (m_last_sleep > 0) {
        // How long the sleep really took, and whatever ran between the cycles.
        surplus += static_cast<int64_t>(m_cycle_start.GetMilisecondsLapsed(m_cycle_end)) - m_last_sleep;
    } else {
        surplus = Cut(static_cast<double>(m_surplus) - m_period);
    }
    // The upper bound is checked after the cycle, when the surplus has been used.
    KeepSurplus(surplus, false);

    const CTime start = m_cycle_start.GetTime();
    m_rate.Insert(static_cast<float>((start - m_last_start).CastToDouble()));
    m_last_start = start;
}

void CSchedular::Post() {
    if (!ReadClock(m_cycle_end)) {
        m_rest_asked = 0;
        return;
    }
    const uint32_t work = m_cycle_end.GetMilisecondsLapsed(m_cycle_start);
    const int64_t wanted = Cut(static_cast<double>(m_period) - work);
    int64_t surplus = m_surplus;
    if (wanted <= 0) {
        surplus -= wanted;
        m_last_sleep = ToInt32(wanted);
    } else if (wanted < surplus) {
        surplus -= wanted;
        m_last_sleep = 0;
    } else {
        const int64_t sleep = wanted - surplus;
        surplus = 0;
        m_last_sleep = ToInt32(sleep);
        if (m_rest_asked > 0 && sleep <= c_max_sleep) {
            // No over-run and no debt: nothing is owed to the schedule.
            m_rest_cycles = m_rest_asked;
            m_rest_asked = 0;
            m_rest_own = static_cast<uint32_t>(sleep);
            m_surplus = 0;
            m_rest(static_cast<uint32_t>(sleep + Cut(m_period * static_cast<float>(m_rest_cycles))));
            return;
        }
        if (sleep == 0) {
            m_surplus = 0;
            return;
        }
        if (sleep > c_max_sleep) {
            // The last sleep keeps the larger value: the next Pre() finds the
            // part not slept and later sleeps grow by it.
            CApp::Log(c_schedular_source, "EMERGENCY, delay = " + std::to_string(sleep) + " Ms", 1);
            Sleep(c_max_sleep);
        } else {
            Sleep(static_cast<uint32_t>(sleep));
        }
    }
    m_rest_asked = 0;
    KeepSurplus(surplus, true);
}

void CSchedular::EndRest() {
    const uint32_t slept = m_cycle_start.GetMilisecondsLapsed(m_cycle_end);
    // The cycle after the rested one fell due once the cycle's own sleep had
    // passed, each one more a period later; the last due is this one.
    if (slept >= m_rest_own && m_period > 0.0f) {
        const auto due = static_cast<unsigned>(static_cast<float>(slept - m_rest_own) / m_period);
        m_late = std::min(due, m_rest_cycles);
    }
    m_rest_cycles = 0;
    m_last_sleep = 0;
    m_surplus = 0;
    const CTime start = m_cycle_start.GetTime();
    m_rate.Insert(static_cast<float>((start - m_last_start).CastToDouble()) / static_cast<float>(m_late + 1));
    m_last_start = start;
}
