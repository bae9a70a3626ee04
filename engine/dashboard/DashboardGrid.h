#pragma once

#include "app/EnginePart.h"
#include "engine/dashboard/BaseDashboardGrid.h"
#include "engine/dashboard/DashboardReplies.h"
#include "engine/dashboard/HoldTimers.h"
#include "engine/programmer/GridPanel.h"

class CDashboardDisplay;
class CDashboardProgrammer;
class CEventSink;
struct SDashboardContext;
enum TActionSource : uint32_t;
enum TDashProgButton : uint32_t;

// The engine half of a fixture, group or palette grid: changes the state,
// reports every change to the mirror, answers its requests, runs the record
// and load questions that the GUI shows as dialogs and raises the action
// events of button and label changes. The concrete grid fills the blocks
// from its objects and decides what a press of a block does. Engine thread
// only.
class CDashboardGrid : public CEnginePart, public CBaseDashboardGrid, public CGridPanel {
public:
    // `pages`: how many of the eight page buttons choose a page.
    CDashboardGrid(const SDashboardContext& context, TCmdRecepient recipient, unsigned pages);
    ~CDashboardGrid() override;
    CDashboardGrid(const CDashboardGrid&) = delete;
    CDashboardGrid& operator=(const CDashboardGrid&) = delete;

    // The mirror's requests, presses, pages and answers; other commands are
    // dropped without a reply.
    void Receive(const CCmdItem& item) override;
    // Caches the display and programmer dashboards and the event sink,
    // then fills the blocks. The concrete grids cache their managers first.
    virtual void SetManagers();
    virtual void ClearManagers();
    // Counts down the hold timers of held buttons; nothing reads them here.
    void OnClock(float delta);
    bool NeedsClock() const { return m_hold_timers.Running(); }

    // Press and release: stores and reports the down state, and a press of a
    // page button of this grid shows its page. Unchanged or unknown: nothing.
    void SetDown(TDashGridButton button, bool down) override;
    // On a change: stores, reports and raises the on event.
    void SetOn(TDashGridButton button, bool on) override;
    void SetActive(TDashGridButton button, bool active);
    // On a change: stores, reports and raises the label event.
    void SetLabel(TDashGridButton button, const std::string& text);
    void Clear(TDashGridButton button) { SetOn(button, false); }
    void ToggleOn(TDashGridButton button) { SetOn(button, !GetOn(button)); }
    // No range check: a page beyond the objects shows empty blocks.
    void SetPage(uint32_t page);
    void SetQueryRecord(bool open);
    void SetQueryLoad(bool open);
    // Reports the flag and raises the "Selection" event on a change.
    void SetUniversalSelection(bool universal);

    // The concrete grids act on the answer first and call these last: they
    // close the question and switch Record or Load off. Nothing without an
    // open question.
    virtual void ReplyQueryRecord(TQueryReply reply, int index);
    virtual void ReplyQueryLoad(TQueryReply reply, int index);

    // Redraws every block of the current page.
    void UpdateBlocks() final;
    // Redraws the block showing object i, when it is on the current page.
    void UpdateBlockWithAbsoluteIndex(int i) final;
    // On and down states of page buttons, by page.
    void UpdatePageButtons();

    void Notify(unsigned code);

protected:
    // Raised by SetOn and SetLabel with the grid's own action source.
    virtual void TriggerActionOn(TDashGridButton button) = 0;
    virtual void TriggerActionLabel(TDashGridButton button) = 0;
    void RaiseOn(TActionSource source, TDashGridButton button);
    void RaiseLabel(TActionSource source, TDashGridButton button);

    // The common part of a press or release; true for the press of a block,
    // which the concrete grid then carries out.
    bool ChangeDown(TDashGridButton button, bool down);
    bool IsOn(TDashProgButton mode) const;
    // Switches a programmer mode off after its one use.
    void SwitchOff(TDashProgButton mode);
    void BeepSuccess();

    const SDashboardContext* m_context;
    CDashboardDisplay* m_display = nullptr;
    CDashboardProgrammer* m_programmer_dashboard = nullptr;
    CEventSink* m_events = nullptr;

private:
    void TriggerActionSelection();

    unsigned m_page_buttons;
    // Seconds left until a long press, per button.
    CHoldTimers<c_buttons> m_hold_timers;
};
