#pragma once

#include "app/EnginePart.h"
#include "base/DmxRange.h"
#include "engine/dashboard/BaseDashboardProgrammer.h"
#include "engine/dashboard/DashboardProgWheel.h"
#include "engine/dashboard/DashboardReplies.h"
#include "engine/dashboard/HoldTimers.h"
#include "engine/programmer/ProgrammerPanel.h"

#include <memory>
#include <vector>

class CCommandLine;
class CCueManager;
class CDashboardDisplay;
class CDashboardGrid;
class CEventSink;
class CPlaybackManager;
class CProgrammer;
class CSelectionCue;
class CSelectionCuelist;
class CSelectionFixture;
class CSelectionGroup;
class CSelectionPalette;
enum TActionTriggerType : uint32_t;
struct SDashboardContext;

// The programmer section of the control surface: 20 buttons (mostly modes
// that other dashboards read and end), the page of wheels and the 14
// attribute wheels. Changes of the programmer or the selection only mark it
// dirty; the next clock refreshes the page buttons' active states and the
// wheels, so a burst of changes costs one refresh. Every change goes to the
// GUI mirror and raises an action event of source "Dashboard Programmer".
// Engine thread only.
class CDashboardProgrammer : public CEnginePart, public CBaseDashboardProgrammer, public CProgrammerPanel {
public:
    static constexpr unsigned c_wheels = CDashboardProgWheel::c_wheels;

    explicit CDashboardProgrammer(const SDashboardContext& context);
    ~CDashboardProgrammer() override;
    CDashboardProgrammer(const CDashboardProgrammer&) = delete;
    CDashboardProgrammer& operator=(const CDashboardProgrammer&) = delete;

    // Items of the dashboard go to Process, those of a wheel to the wheel
    // of the item's index; others are dropped.
    void Receive(const CCmdItem& item) override;
    // The mirror's commands; the answers to one item go up in one macro.
    void Process(const CCmdItem& item);
    // Binds the engine objects, lights the current page's button, makes the
    // wheels once with that page's layout and marks everything dirty.
    void SetManagers();
    // Forgets the engine objects; the wheels stay but reach nothing.
    void ClearManagers();
    // Counts down the held buttons' timers (long presses), then refreshes
    // pages and wheels when dirty.
    void OnClock(float delta);
    bool NeedsClock() const { return m_hold_timers.Running() || m_dirty; }
    // Release: stop all playbacks and end Release; Shift and Highlight
    // become momentary.
    void OnLongTimeDown(TDashProgButton button);

    // Press or release; unchanged or unknown buttons: nothing.
    void SetDown(TDashProgButton button, bool down) override;
    // A mode turned on ends the modes it excludes. Blind drives the
    // programmer's blind mode, Highlight the selection's highlight.
    // Unchanged or unknown buttons: nothing.
    void SetOn(TDashProgButton button, bool on);
    void ToggleOn(TDashProgButton button) { SetOn(button, !GetOn(button)); }
    // The base's, for the areas below that see the dashboard as a panel.
    bool GetOn(TDashProgButton button) const final { return CBaseDashboardProgrammer::GetOn(button); }
    // Ends the button's mode; no other button changes.
    void Clear(TDashProgButton button) final { SetOn(button, false); }
    // Only the page buttons and Clear have one; Clear's raises "ClearOn".
    void SetActive(TDashProgButton button, bool active);

    // Clamped to the last page. A change is pushed, lights its button, lays
    // out the wheels and marks them dirty.
    void SetPage(TProgrammerPage page);
    // The base's, as GetOn.
    TProgrammerPage GetPage() const final { return CBaseDashboardProgrammer::GetPage(); }
    void IncrementPage();
    void DecrementPage();

    // Called by the programmer and the selection after every change.
    void InvalidateProgrammer() final { m_dirty = true; }
    bool GetProgrammerDirty() const { return m_dirty; }
    void UpdateProgrammer();
    void UpdateProgrammerPages();
    void UpdateProgrammerWheels();
    void Notify(unsigned code);

    // Wheels by number; null beyond the list.
    CDashboardProgWheel* GetItem(unsigned wheel) const;
    // The wheel at a position of the visible window; null beyond the list.
    CDashboardProgWheel* GetItemByOffset(unsigned position) const;
    // -1 as unsigned when the wheel is not one of these.
    unsigned IndexOf(const CDashboardProgWheel* wheel) const;
    unsigned GetCount() const { return static_cast<unsigned>(m_wheels.size()); }
    // Scrolls the window of ready wheels; a window of 0 is ignored.
    void IncrementWheelOffset(int delta, unsigned window);
    void ForceBoundsWheelOffset();
    void InitializeWheels();
    int GetWheelOffset() const { return m_wheel_offset; }
    unsigned GetWheelWindow() const { return m_wheel_window; }
    unsigned GetWheelCount() const { return m_wheel_count; }
    // The range that decides whether the selection supports a wheel: each
    // colour-mix wheel its own component, every other wheel any range.
    static TRangeType GetRangeType(TAttribute attribute, unsigned wheel);

    // The engine objects the wheels work on; null outside SetManagers.
    CProgrammer* GetProgrammer() const { return m_programmer; }
    CSelectionFixture* GetSelectionFixture() const { return m_selection; }
    CEventSink* GetEventSink() const { return m_events; }

private:
    using TButtonStep = void (CDashboardProgrammer::*)();
    struct SButtonSteps {
        TButtonStep press;
        TButtonStep release;
    };
    static const SButtonSteps c_button_steps[];

    static void ReceiveSetValue(CDashboardProgrammer& dashboard, CDashboardReplies& replies);
    static void ReceiveSetWheel(CDashboardProgrammer& dashboard, CDashboardReplies& replies);
    static void ReceiveSetPage(CDashboardProgrammer& dashboard, CDashboardReplies& replies);

    void PressRelease();
    void ReleaseRelease();
    void PressKnockout() { ToggleOn(dpbKnockout); }
    void DoRename();
    void DoDump();
    void PressShift();
    void ReleaseShift();
    void DoEdit();
    void DoLoad();
    void DoRecord();
    void PressHighlight();
    void ReleaseHighlight();
    void PressBlind() { ToggleOn(dpbBlind); }
    void PressSwap() { ToggleOn(dpbSwap); }
    void PressClear();
    void PressPage(TProgrammerPage page);
    // Loads the programmer from the selected cuelist, cue or palette as the
    // display's Memories view shows them; false when nothing applies.
    bool LoadFromMemories();

    void UpdatePageButtons();
    void TriggerAction(TActionTriggerType type, bool value);
    void AddWheels();
    // Every wheel's values from one walk through the programmer's streams.
    void CollectWheelValues();
    // Whether the selection supports the wheel, during a refresh that runs
    // in wheel order.
    bool GetEnabledOnce(unsigned wheel) const;

    const SDashboardContext* m_context;
    CCueManager* m_cues = nullptr;
    CPlaybackManager* m_playbacks = nullptr;
    CEventSink* m_events = nullptr;
    CProgrammer* m_programmer = nullptr;
    CCommandLine* m_command_line = nullptr;
    CDashboardDisplay* m_display = nullptr;
    CDashboardGrid* m_fixture_grid = nullptr;
    CSelectionPalette* m_selection_palette = nullptr;
    CSelectionCuelist* m_selection_cuelist = nullptr;
    CSelectionCue* m_selection_cue = nullptr;
    // Kept for the group grid's modes; nothing here reads it.
    CSelectionGroup* m_selection_group = nullptr;
    CSelectionFixture* m_selection = nullptr;
    std::vector<std::unique_ptr<CDashboardProgWheel>> m_wheels;
    // Seconds left until a long press, per button.
    CHoldTimers<c_buttons> m_hold_timers;
    // First wheel of the visible window.
    int m_wheel_offset = 0;
    unsigned m_wheel_window = 3;
    // Scrollable wheels of the current page.
    unsigned m_wheel_count = 0;
    // A long press happened; its release must not act as a short one.
    bool m_release_held = false;
    bool m_highlight_held = false;
    bool m_shift_held = false;
    bool m_dirty = true;
};
