#pragma once

#include "app/App.h"
#include "base/Clock.h"
#include "base/Date.h"
#include "base/Time.h"
#include "engine/core/Schedular.h"

#include <cstdint>
#include <memory>
#include <vector>

// A process clock that moves only when told, and a sleep that moves it by
// exactly what was asked and remembers it.
class CFakeTime {
public:
    explicit CFakeTime(int64_t start_ms = 9 * 3600000) : m_now(start_ms) {
        CApp::i_clock = std::make_unique<CClock>();
        CApp::i_clock->SetDate(CDate(2024, 3, 15));
        Refresh();
    }

    // What the system clock would read now, taken into the process clock.
    void Refresh() const {
        if (CApp::i_clock) {
            CApp::i_clock->SetTime(TimeOf(m_now));
        }
    }
    void Advance(int64_t ms) { m_now += ms; }
    int64_t Now() const { return m_now; }

    static CTime TimeOf(int64_t ms) {
        CTime time(static_cast<unsigned char>(ms / 3600000), static_cast<unsigned char>(ms / 60000 % 60),
                   static_cast<unsigned char>(ms / 1000 % 60));
        time.SetMiliseconds(static_cast<unsigned short>(ms % 1000));
        return time;
    }

    CSchedular Make(float hz = 40.0f) {
        return CSchedular(
            hz, [this] { Refresh(); },
            [this](uint32_t ms) {
                sleeps.push_back(ms);
                m_now += ms;
            });
    }

    std::vector<uint32_t> sleeps;

private:
    int64_t m_now;
};
