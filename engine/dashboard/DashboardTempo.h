#pragma once

#include "app/EnginePart.h"
#include "engine/dashboard/BaseDashboardTempo.h"
#include "engine/dashboard/DashboardReplies.h"
#include "engine/dashboard/HoldTimers.h"
#include "engine/fixture/TempoDisplay.h"

class CBeatSynthesiser;
class CEventSink;
struct SDashboardContext;
enum TActionTriggerType : uint32_t;

// The tempo section of the control surface: a tap button (lit by the beat
// pulse; held for a second it toggles MIDI clock mode), a break button, one
// level, and the mirror of the beat synthesiser's tempo, beat number, break
// and MIDI clock mode. The beat synthesiser calls Update after each of its
// changes; every change goes on to the GUI mirror and, where it has one, is
// raised as an action event of source "Dashboard Tempo". Engine thread only.
class CDashboardTempo : public CEnginePart, public CBaseDashboardTempo, public CTempoDisplay {
public:
    explicit CDashboardTempo(const SDashboardContext& context);
    ~CDashboardTempo() override;
    CDashboardTempo(const CDashboardTempo&) = delete;
    CDashboardTempo& operator=(const CDashboardTempo&) = delete;

    // Tempo, MIDI mode, beat number, level, on and down states and presses
    // from the mirror; the answers to one item go up in one macro. Other
    // commands are dropped.
    void Receive(const CCmdItem& item) override;
    void SetManagers();
    void ClearManagers();
    // Counts down the hold timers of held buttons: the tap button's long
    // press fires once when its timer runs out.
    void OnClock(float delta);
    bool NeedsClock() const { return m_hold_timers.Running(); }
    // Toggles MIDI clock mode for the tap button; nothing for the others.
    void OnLongTimeDown(TDashTempoButton button);

    // A press taps (leaving MIDI clock mode first) or flips the break; press
    // and release alike raise the button's event with the down flag.
    // Unchanged or unknown: nothing.
    void SetDown(TDashTempoButton button, bool down) override;
    // Takes the beat synthesiser's state over: pulse, break, tempo, MIDI
    // clock mode and beat number, each reported when it changed. Before
    // SetManagers nothing happens.
    void Update() override;

    // Each stores, reports and raises its event only on a change.
    void SetBpm(uint32_t bpm);
    void SetBeatNumber(uint32_t beat);
    // Also hands the mode to the beat synthesiser.
    void SetMidi(bool midi);
    // Not a number differs from every level, itself included.
    void SetLevel(TDashTempoLevel level, float value);
    // The break button's on state raises "BreakOn"; the tap button's
    // (the pulse) raises nothing.
    void SetOn(TDashTempoButton button, bool on);
    void Clear(TDashTempoButton button) { SetOn(button, false); }
    void ToggleOn(TDashTempoButton button) { SetOn(button, !GetOn(button)); }
    void Notify(unsigned code);

    // 77 "Tap" and 78 "Break", else 113.
    static TActionTriggerType ConvertToTriggerType(TDashTempoButton button);
    // 27 for level 0, else 113.
    static TActionTriggerType ConvertToTriggerType(TDashTempoLevel level);

private:
    // Hands a tempo to the beat synthesiser, which updates this dashboard.
    static void ReceiveSetBpm(CDashboardTempo& tempo, CDashboardReplies& replies);
    void Press(TDashTempoButton button);
    void TriggerActions(TActionTriggerType type, const CArg& value);

    const SDashboardContext* m_context;
    CEventSink* m_events = nullptr;
    CBeatSynthesiser* m_beat = nullptr;
    // Seconds left until a long press, per button.
    CHoldTimers<c_buttons> m_hold_timers;
};
