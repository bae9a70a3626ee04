#pragma once

#include "app/EnginePart.h"
#include "engine/dashboard/BaseDashboardSelection.h"
#include "engine/dashboard/DashboardReplies.h"
#include "engine/dashboard/HoldTimers.h"
#include "engine/programmer/SelectionPanel.h"

class CDashboardProgrammer;
class CEventSink;
class CSelectionFixture;
struct SDashboardContext;
enum TActionTriggerType : uint32_t;

// The fixture-selection buttons of the control surface: step to the previous
// or next fixture (with the programmer's Shift: jump to the first or last),
// select all, select none. Every press and release is reported to the mirror
// and raised as an action event of source "Dashboard Selection". Engine
// thread only.
class CDashboardSelection : public CEnginePart, public CBaseDashboardSelection, public CSelectionPanel {
public:
    explicit CDashboardSelection(const SDashboardContext& context);
    ~CDashboardSelection() override;
    CDashboardSelection(const CDashboardSelection&) = delete;
    CDashboardSelection& operator=(const CDashboardSelection&) = delete;

    // On and down states and presses from the mirror; other commands are
    // dropped.
    void Receive(const CCmdItem& item) override;
    void SetManagers();
    void ClearManagers();
    // Counts down the hold timers of held buttons; nothing acts on a long
    // press here.
    void OnClock(float delta);
    bool NeedsClock() const { return m_hold_timers.Running(); }

    // A press acts on the fixture selection; press and release alike raise
    // the button's event with its on state. Unchanged or unknown: nothing.
    void SetDown(TDashSelectionButton button, bool down) override;
    // On a change only the report; no event.
    void SetOn(TDashSelectionButton button, bool on);
    void Clear(TDashSelectionButton button) { SetOn(button, false); }
    void ToggleOn(TDashSelectionButton button) { SetOn(button, !GetOn(button)); }
    // "None" is lit while fixtures are selected. Called by the fixture
    // selection after each of its changes.
    void Update() final;
    void Notify(unsigned code);

    // 23 to 26 for the four buttons with a function, else 113.
    static TActionTriggerType ConvertToTriggerType(TDashSelectionButton button);

private:
    void Press(TDashSelectionButton button);
    void TriggerActions(TDashSelectionButton button);

    const SDashboardContext* m_context;
    CEventSink* m_events = nullptr;
    CSelectionFixture* m_selection = nullptr;
    CDashboardProgrammer* m_programmer = nullptr;
    // Seconds left until a long press, per button.
    CHoldTimers<c_buttons> m_hold_timers;
};
