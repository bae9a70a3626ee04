#pragma once

#include <cstdint>

class CDashboardTempo;
class CEngine;
class CPlaybackManager;

// The tempo of the show. Holds it as a beat duration and as whole beats per
// minute, and divides each beat into eight tempo steps numbered 0 to 63; on
// every step it tells the playback manager, so that tempo-driven chases run
// in time, and starts the pulse the tempo section lights. Set by tapping, by
// MIDI timing clock while MIDI sync is on, or by a BPM value. Engine thread
// only; after every change the tempo section shows, it updates that section.
class CBeatSynthesiser {
public:
    // Tap intervals averaged at most: the current one and three kept.
    static constexpr unsigned c_average_n = 4;
    // Seconds the pulse stays on after a step.
    static constexpr float c_pulse_length = 0.1f;

    explicit CBeatSynthesiser(CEngine* engine);
    ~CBeatSynthesiser();
    CBeatSynthesiser(const CBeatSynthesiser&) = delete;
    CBeatSynthesiser& operator=(const CBeatSynthesiser&) = delete;

    void SetManagers();
    void ClearManagers();
    // One engine cycle of `delta` seconds.
    void OnClock(float delta);
    // How many of the next cycles of `delta` seconds, `most` at most, bring
    // no step: the same sums as OnClock, so an engine resting through them
    // wakes for the step's own cycle.
    unsigned CountCyclesWithoutStep(float delta, unsigned most) const;

    // One tap each; the argument is not used.
    void SetTapButtonDown(bool down);
    void OnTap();
    // One MIDI timing clock: every 24th is a tap while MIDI sync is on.
    void OnMidiClock();
    // The next step restarts the chases instead of snapping them.
    void OnRestart();

    // True for a short while after each step.
    bool GetPulse() const { return m_pulse_time > 0.0f; }
    // 0 to 63.
    unsigned GetBeatNumber() const { return m_beat_number; }
    // Seconds.
    float GetBeatDuration() const { return m_beat_duration; }
    unsigned GetBpm() const { return m_bpm; }
    // 0 is ignored.
    void SetBpm(unsigned bpm);
    // Not positive or not a number: ignored.
    void SetBeatDuration(float duration);
    // The BPM alone; the beat duration stays.
    void SetBpmInternal(unsigned bpm);
    // While on, no steps come, but taps are still measured.
    void SetBreak(bool on);
    // True while the tempo is halted.
    bool GetBreak() const { return m_break; }
    void SetMidi(bool on);
    bool GetMidi() const { return m_midi; }
    void Notify(unsigned code);

private:
    void UpdateTempoSection();
    float GetStepDuration() const { return m_beat_duration * 0.125f; }

    CEngine* m_engine;
    CDashboardTempo* m_tempo = nullptr;
    CPlaybackManager* m_playbacks = nullptr;
    float m_beat_duration = 0.5f;
    // Seconds gathered towards the next step.
    float m_accumulator = 0.0f;
    // Seconds since the last tap while a measurement is open.
    float m_tap_timer = 0.0f;
    // The tap intervals before the current one, newest first; 0 for none.
    float m_intervals[c_average_n - 1] = {0.0f, 0.0f, 0.0f};
    float m_pulse_time = 0.0f;
    unsigned m_beat_number = 0;
    unsigned m_bpm = 120;
    bool m_measuring = false;
    bool m_midi = false;
    bool m_break = false;
    bool m_restart = false;

    // MIDI timing clocks since the last 24th; shared by every instance.
    static uint32_t i_midi_clocks;
};
