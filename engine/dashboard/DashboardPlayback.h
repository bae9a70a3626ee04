#pragma once

#include "app/EnginePart.h"
#include "engine/dashboard/BaseDashboardPlayback.h"
#include "engine/dashboard/DashboardReplies.h"
#include "engine/dashboard/HoldTimers.h"

class CCommandLine;
class CDashboardBank;
class CDashboardDisplay;
class CDashboardFixture;
class CDashboardProgrammer;
class CEventSink;
class CPlayback;
class CPlaybackManager;
class CProgrammer;
class CSelectionCuelist;
class CSelectionPlayback;
enum TActionSource : uint32_t;
struct SDashboardContext;

// One strip of a dashboard bank (recipient 123 in the fader bank, 124 in the
// button bank): it shows one playback of the bank's page, mirrors it to the
// GUI, keeps its four levels and the playback's equal, and turns presses
// into playback operations through the programmer's modes. Every button,
// level, state and pick-up change is raised as an action event. Reached
// through its bank; engine thread only.
class CDashboardPlayback : public CEnginePart, public CBaseDashboardPlayback {
public:
    // Takes the managers from the bank's context, which the root has filled
    // by then; without one the strip reaches nothing.
    CDashboardPlayback(CDashboardBank* bank, const SDashboardContext* context, TPlaybackType type);
    ~CDashboardPlayback() override;
    CDashboardPlayback(const CDashboardPlayback&) = delete;
    CDashboardPlayback& operator=(const CDashboardPlayback&) = delete;

    // Requests, level changes and presses; anything else is dropped.
    void Receive(const CCmdItem& item) override;

    // The position in the bank.
    int GetIndex() const;
    // The playback's number 0..63 within the first eight pages, as the
    // playback grids count them.
    unsigned GetRelativeIndex() const;
    TActionSource GetActionSource() const;
    CPlayback* GetPlayback() const { return m_playback; }
    bool GetPickup() const { return m_pickup; }

    // Another playback is copied in and the pick-up is lost; the same one
    // changes nothing. Null keeps the values shown last.
    void SetPlayback(CPlayback* playback);
    // Copies label, state, levels and cue position in, each reported only
    // when it changed; nothing without a playback.
    void Update();

    // Press and release, through the programmer's modes. Unchanged or
    // unknown: nothing.
    void SetDown(TDashPlaybackButton button, bool down) override;
    // Acts on the release of the secondary button (and of the tertiary one
    // in the Release, Edit and Rename modes).
    void SetDownSecundary(bool down);
    // The Load mode on a playback: first cue of a short cuelist, else the
    // grid's load question opened or answered.
    static void HandleLoad(CDashboardFixture* grid, CDashboardProgrammer* modes, CSelectionPlayback* selection,
                           CProgrammer* programmer, CPlayback* playback);

    // Clamped to -1..1 (infinities to the ends), stored, reported and applied
    // to the playback; unchanged, not a number or unknown: nothing.
    void SetLevel(TDashPlaybackLevel level, float value);
    // An external fader: taken only once it came within 0.05 of the
    // intensity, until the strip shows another playback.
    void SetIntensityPickup(float value);
    void SetPickup(bool pickup);

    // Counts the held buttons' timers down; a hold of a second on a Go
    // button releases the playback instead.
    void OnClock(float delta);
    bool NeedsClock() const { return m_hold_timers.Running(); }
    void OnLongTimeDown(TDashPlaybackButton button);

    void TriggerActions(TDashPlaybackButton button);
    void TriggerActions(TDashPlaybackLevel level);
    void TriggerActionsState(TActionSource source);
    // Every button's and level's event, with the page's relative index.
    void TriggerActionsRelative();
    void Notify(unsigned code);

private:
    bool IsOn(unsigned mode) const;
    void SwitchOff(unsigned mode);
    void Select();
    void Record();
    void Dump();
    // Stores a clamped level, reports it and writes it to the playback.
    void ChangeLevel(TDashPlaybackLevel level, float value);
    void ApplyLevel(TDashPlaybackLevel level, float value);
    void RaiseEvent(TActionSource source, unsigned type, const CArg& triggerValue, const CArg& value);

    CDashboardBank* m_bank;
    CDashboardProgrammer* m_programmer_dashboard = nullptr;
    CDashboardDisplay* m_display = nullptr;
    CDashboardFixture* m_grid = nullptr;
    CPlaybackManager* m_playbacks = nullptr;
    CProgrammer* m_programmer = nullptr;
    CEventSink* m_events = nullptr;
    CCommandLine* m_command_line = nullptr;
    CPlayback* m_playback = nullptr;
    CSelectionPlayback* m_selection = nullptr;
    CSelectionCuelist* m_cuelists = nullptr;
    // Seconds left until a long press, per button.
    CHoldTimers<c_buttons> m_hold_timers;
    // A hold released the playback: the button's release does not step it.
    bool m_long_press = false;
    bool m_pickup = false;
};
