#pragma once

#include "app/EnginePart.h"
#include "engine/dashboard/BaseDashboardDisplay.h"
#include "engine/dashboard/DashboardDisplayStack.h"

#include <string>

class COptions;
struct SDashboardContext;

// The display section of the control surface: which view is selected, which
// tabs it shows and selects, one stack of opened windows per view and tab,
// the window the GUI must show and the requests to rename an object. Other
// dashboards call it directly on the engine thread; the GUI presses its
// buttons through commands. Its buttons have no long press and raise no
// action events.
class CDashboardDisplay : public CEnginePart, public CBaseDashboardDisplay {
public:
    static constexpr unsigned c_views = ddbPower - ddbStatus;
    static constexpr unsigned c_stacks = c_views * c_tab_buttons;

    // Starts in the Status view with Groups, Fixtures and Palettes selected
    // and the operator view shown.
    explicit CDashboardDisplay(const SDashboardContext& context);
    ~CDashboardDisplay() override;
    CDashboardDisplay(const CDashboardDisplay&) = delete;
    CDashboardDisplay& operator=(const CDashboardDisplay&) = delete;

    // Acts on the GUI's commands and answers its requests; items lacking
    // the arguments their command needs are logged and dropped.
    void Receive(const CCmdItem& item) override;
    // Binds the options and takes the Status tabs from their menu flags; the
    // last selected tab stays on whatever they say.
    void SetManagers();
    void ClearManagers();
    // Nothing runs on the clock.
    bool NeedsClock() const { return false; }
    void OnClock(float delta);

    // A view button is selected (never switched off); a tab button is
    // switched as the view allows: one tab at a time outside Status, never
    // the last one, never a button without a tab. Status tab changes are
    // written to the options' menu flags.
    void SetOn(TDashDisplayButton button, bool on);
    void ToggleOn(TDashDisplayButton button) { SetOn(button, !GetOn(button)); }
    void Clear(TDashDisplayButton button) { SetOn(button, false); }
    // A press of a view or tab button toggles it; the power button only
    // changes its held flag.
    void SetDown(TDashDisplayButton button, bool down) override;
    // Each stores and reports only a change.
    void SetTab(unsigned index, TDashDisplayTab tab);
    void SetWindow(TDashDisplayWindow window);
    void SetPlaybackSelection(TPlaybackType type, unsigned index);

    // Opens a window on the current stack, stack 0 throughout Status.
    void AddWindow(TDashDisplayWindow window);
    // Closes the shown window of the current stack, stack 0 throughout Status.
    void Close();
    // Opens the window that edits what the shown one lists, where it has one.
    void Edit();
    // Asks the GUI to open its rename dialog for the object; every call is
    // sent, repeats included.
    void Rename(const std::string& object, int index, int sub_index);

    bool GetTabSelected(TDashDisplayTab tab) const { return tab < ddtNone && m_selected[tab]; }
    // The stack of a view and tab button; c_stacks for a pair without one.
    static unsigned GetWindowIndex(TDashDisplayButton view, TDashDisplayButton tab_button);
    // Null beyond the last stack.
    const CDashboardDisplayStack* GetStack(unsigned index) const {
        return index < c_stacks ? &m_stacks[index] : nullptr;
    }

private:
    struct SCommandRow;
    static const SCommandRow c_commands[];

    void SetOnView(TDashDisplayButton view);
    void SetOnTab(TDashDisplayButton button, bool on);
    void SwitchDisplayView(TDashDisplayButton view);
    // Whether any tab of the view other than the one on this button is
    // selected.
    bool OtherTabSelected(TDashDisplayButton view, TDashDisplayButton button) const;
    // Tells the options a Status tab change, when there are options.
    void WriteMenu(TDashDisplayButton view, TDashDisplayButton button, bool on);
    void StoreOn(TDashDisplayButton button, bool on);

    // The stack of the selected view's first selected tab; null while
    // nothing is selected.
    CDashboardDisplayStack* CurrentStack();
    // As CurrentStack, but stack 0 throughout Status.
    CDashboardDisplayStack* OpeningStack();
    // The stack's top becomes the window; nothing without a stack.
    void ShowTop(const CDashboardDisplayStack* stack);

    void ReceiveAdd(const CCmdItem& item);
    void ReceiveSetSelection(const CCmdItem& item);
    // A get of the mirror's table, answered from it.
    void ReceiveGet(const CCmdItem& item);
    void ReceiveSetDown(const CCmdItem& item);
    void ReceiveEdit(const CCmdItem& item);
    void ReceiveClose(const CCmdItem& item);

    const SDashboardContext* m_context;
    COptions* m_options = nullptr;
    // Which tabs of every view are selected, kept while other views show.
    bool m_selected[ddtNone] = {};
    CDashboardDisplayStack m_stacks[c_stacks];
};
