/*
 * Turns elapsed engine time into tempo steps, and taps into a beat duration. OnClock adds each
 * cycle to an accumulator, takes an eighth of a beat off it for a step and tells the playback
 * manager to snap or restart. Taps, counted MIDI clocks and SetBpm all end in SetBeatDuration,
 * which stores the duration before it passes the rounded BPM on. SetManagers has to run before
 * steps can reach the other parts, and ClearManagers before those parts are deleted.
 */
#include "engine/core/BeatSynthesiser.h"

#include "app/App.h"
#include "engine/core/Engine.h"
#include "engine/cue/PlaybackManager.h"
#include "engine/dashboard/DashboardTempo.h"

#include <cmath>

namespace {

constexpr unsigned c_steps = 64;
// A measurement closes after this many seconds without a tap.
constexpr float c_tap_timeout = 3.0f;
// MIDI timing clocks per quarter note.
constexpr uint32_t c_midi_clocks_per_beat = 24;
// A huge BPM would otherwise make millions of steps in one cycle and freeze
// the engine; up to 19200 BPM no cycle of 25 ms needs more.
constexpr unsigned c_max_steps_per_cycle = 64;
// The next step makes it 16, a multiple of the eight steps in a beat, so the count goes on at the
// start of a beat.
constexpr unsigned c_first_tap_beat = 15;
// Seconds of pulse that count as none.
constexpr float c_pulse_rest = 1e-6f;

// 60 / duration in single precision, to the nearest whole BPM, halves up.
unsigned RoundBpm(float duration) {
    const double bpm = static_cast<double>(60.0f / duration) + 0.5;
    // A duration of 0.5 s gives 120.5, cut to 120. The negated test also catches the infinity a
    // tiny duration gives, which must not reach the cast.
    if (!(bpm < 4294967296.0)) {
        return 4294967295u;
    }
    return static_cast<unsigned>(bpm);
}

} // namespace

uint32_t CBeatSynthesiser::i_midi_clocks = 0;

CBeatSynthesiser::CBeatSynthesiser(CEngine* engine) : m_engine(engine) {}

// Touches nothing once ClearManagers has run; the engine root depends on that, as it deletes the
// tempo section first.
CBeatSynthesiser::~CBeatSynthesiser() {
    UpdateTempoSection();
}

void CBeatSynthesiser::SetManagers() {
    m_tempo = m_engine->GetDashboardTempo();
    m_playbacks = m_engine->GetPlaybackManager();
}

void CBeatSynthesiser::ClearManagers() {
    m_tempo = nullptr;
    m_playbacks = nullptr;
}

void CBeatSynthesiser::UpdateTempoSection() {
    if (m_tempo != nullptr) {
        m_tempo->Update();
    }
}

void CBeatSynthesiser::OnClock(float delta) {
    if (m_measuring) {
        m_tap_timer += delta;
        if (m_tap_timer > c_tap_timeout) {
            m_measuring = false;
        }
    }
    if (m_break) {
        return;
    }
    m_accumulator += delta;
    if (m_pulse_time > 0.0f) {
        m_pulse_time -= delta;
        // Float cycles never add up to the pulse exactly: without this a
        // pulse of four cycles would stay on by a rounding rest.
        if (m_pulse_time < c_pulse_rest) {
            m_pulse_time = 0.0f;
        }
    }
    // At 120 BPM a step is 0.0625 s: with cycles of 25 ms the third reaches 0.075, makes a step
    // and leaves 0.0125.
    const float step = GetStepDuration();
    unsigned steps = 0;
    while (m_accumulator >= step) {
        if (steps == c_max_steps_per_cycle) {
            // Drops the time still owed, so that the excess does not pile up from cycle to cycle.
            m_accumulator = 0.0f;
            break;
        }
        ++steps;
        m_accumulator -= step;
        m_pulse_time = c_pulse_length;
        m_beat_number = (m_beat_number + 1) % c_steps;
        UpdateTempoSection();
        if (m_playbacks == nullptr) {
            continue;
        }
        if (m_restart) {
            m_restart = false;
            m_playbacks->TempoRestart();
        } else {
            m_playbacks->SnapToStep(GetStepDuration(), m_beat_number);
        }
    }
}

unsigned CBeatSynthesiser::CountCyclesWithoutStep(float delta, unsigned most) const {
    if (m_break) {
        return most;
    }
    // Adds cycle by cycle instead of dividing, so that rounding falls as in OnClock. From an empty
    // accumulator, cycles of 0.025 s and a step of 0.0625 s give 2.
    const float step = GetStepDuration();
    float accumulator = m_accumulator;
    unsigned cycles = 0;
    while (cycles < most) {
        accumulator += delta;
        if (accumulator >= step) {
            break;
        }
        ++cycles;
    }
    return cycles;
}

void CBeatSynthesiser::SetTapButtonDown(bool /*down*/) {
    OnTap();
}

void CBeatSynthesiser::OnTap() {
    if (!m_measuring) {
        m_beat_number = c_first_tap_beat;
        m_measuring = true;
        m_tap_timer = 0.0f;
        for (float& interval : m_intervals) {
            interval = 0.0f;
        }
        UpdateTempoSection();
        return;
    }
    // Zero when no clock cycle ran since the last tap: there is no interval to average, so the
    // duration stays.
    if (m_tap_timer != 0.0f) {
        float sum = m_tap_timer;
        unsigned count = 1;
        for (float interval : m_intervals) {
            if (interval == 0.0f) {
                break;
            }
            sum += interval;
            ++count;
        }
        // Intervals of 0.4, 0.5 and 0.6 s average to 0.5 s, which is 120 BPM.
        SetBeatDuration(sum / static_cast<float>(count));
    }
    m_intervals[2] = m_intervals[1];
    m_intervals[1] = m_intervals[0];
    m_intervals[0] = m_tap_timer;
    m_tap_timer = 0.0f;
}

void CBeatSynthesiser::OnMidiClock() {
    ++i_midi_clocks;
    if (i_midi_clocks < c_midi_clocks_per_beat) {
        return;
    }
    i_midi_clocks = 0;
    if (m_midi) {
        OnTap();
    }
}

void CBeatSynthesiser::OnRestart() {
    m_restart = true;
}

void CBeatSynthesiser::SetBpm(unsigned bpm) {
    if (bpm == 0) {
        return;
    }
    SetBeatDuration(60.0f / static_cast<float>(bpm));
}

void CBeatSynthesiser::SetBeatDuration(float duration) {
    // Also false for NaN; an infinite beat would never step.
    if (!(duration > 0.0f) || std::isinf(duration) || duration == m_beat_duration) {
        return;
    }
    // Stored first, because SetBpmInternal hands on a step length worked out from it.
    m_beat_duration = duration;
    UpdateTempoSection();
    SetBpmInternal(RoundBpm(duration));
}

void CBeatSynthesiser::SetBpmInternal(unsigned bpm) {
    if (bpm == m_bpm) {
        return;
    }
    m_bpm = bpm;
    UpdateTempoSection();
    if (m_playbacks != nullptr) {
        m_playbacks->SetBeatDuration(GetStepDuration());
    }
}

void CBeatSynthesiser::SetBreak(bool on) {
    if (on == m_break) {
        return;
    }
    m_break = on;
    UpdateTempoSection();
    CApp::Log("BeatSynthesiser", "Set Break", 1);
}

void CBeatSynthesiser::SetMidi(bool on) {
    if (on == m_midi) {
        return;
    }
    m_midi = on;
    UpdateTempoSection();
}

void CBeatSynthesiser::Notify(unsigned code) {
    UpdateTempoSection();
    if (m_playbacks == nullptr) {
        return;
    }
    switch (code) {
    case ncBeatDuration:
        m_playbacks->SetBeatDuration(GetStepDuration());
        break;
    case ncRestart:
        m_playbacks->TempoRestart();
        break;
    case ncSnap:
        m_playbacks->SnapToStep(GetStepDuration(), m_beat_number);
        break;
    default:
        break;
    }
}
