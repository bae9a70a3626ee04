#pragma once

#include "app/EnginePart.h"
#include "engine/dashboard/BaseDashboardCommand.h"

class CCommandLine;
class CEventSink;
struct SDashboardContext;

// The command keypad: which of its nineteen keys are held, and on a key's
// release the key's text typed into the command line, or its Back or Enter.
// Engine thread only.
class CDashboardCommand : public CEnginePart, public CBaseDashboardCommand {
public:
    // All keys off, all timers 0.
    explicit CDashboardCommand(const SDashboardContext& context);
    ~CDashboardCommand() override;
    CDashboardCommand(const CDashboardCommand&) = delete;
    CDashboardCommand& operator=(const CDashboardCommand&) = delete;

    // Answers the on and down requests and takes presses and releases;
    // anything else, and items without their arguments, are ignored.
    void Receive(const CCmdItem& item) override;
    void SetManagers();
    void ClearManagers();

    // A change of the held flag notifies 700 + key; a release acts on the
    // command line. Keys outside 0 to 18 and repeats of the same flag are
    // ignored.
    void SetDown(TDashCommandButton key, bool down) override;

    // A change of the on flag notifies 600 + key and raises the key's event.
    void SetOn(TDashCommandButton key, bool on);
    void Clear(TDashCommandButton key) { SetOn(key, false); }
    void ToggleOn(TDashCommandButton key) { SetOn(key, !GetOn(key)); }

    // The key's action event; nothing without an action manager.
    void TriggerActions(TDashCommandButton key, bool state);
    // A change notification with the code, for the GUI mirror.
    void Notify(unsigned code);
    // Counts down the timers of held keys. The engine cycle does not clock
    // the keypad, so a long press has no effect of its own.
    void OnClock(float delta);
    void OnLongTimeDown(TDashCommandButton key);

    // Seconds left on the key's timer; 0 outside 0 to 18.
    float GetTimer(TDashCommandButton key) const { return Valid(key) ? m_timers[key] : 0.0f; }

private:
    void Release(TDashCommandButton key);

    const SDashboardContext* m_context;
    CCommandLine* m_command_line = nullptr;
    CEventSink* m_events = nullptr;
    float m_timers[c_max_buttons] = {};
};
