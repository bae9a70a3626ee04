/*
 * Turns selection button presses into steps, jumps, select-all and clear on the fixture selection.
 * A press reaches SetDown from the mirror through Receive; the change is reported, a press then
 * acts on the selection, and press and release both raise an action event. The lit state runs the
 * other way, from the selection through Update to the None button. SetManagers copies the managers
 * from the context; while they are null a button is still reported but acts on nothing and raises
 * no event.
 */
#include "engine/dashboard/DashboardSelection.h"

#include "engine/common/ActionTrigger.h"
#include "engine/common/EngineRoot.h"
#include "engine/common/EventSink.h"
#include "engine/dashboard/DashboardContext.h"
#include "engine/dashboard/DashboardProgrammer.h"
#include "engine/programmer/SelectionFixture.h"

#include "base/ActionTypes.h"

CDashboardSelection::CDashboardSelection(const SDashboardContext& context)
    : CEnginePart(context.root, TCmdRecepient::DashboardSelection), m_context(&context) {}

CDashboardSelection::~CDashboardSelection() = default;

void CDashboardSelection::Receive(const CCmdItem& item) {
    static constexpr auto c_selection_commands = CDashboardReplies::Rows<CDashboardSelection>({
        {TCmdCommand::ccSetDown, &CDashboardReplies::SetDown<CDashboardSelection, TDashSelectionButton>},
    });
    CDashboardReplies::Serve<CDashboardSelection>(*this, MirrorTable(), c_selection_commands, item);
}

void CDashboardSelection::SetManagers() {
    m_events = m_context->events;
    m_selection = m_context->selection;
    m_programmer = m_context->programmer_dashboard;
}

void CDashboardSelection::ClearManagers() {
    m_events = nullptr;
    m_selection = nullptr;
    m_programmer = nullptr;
}

void CDashboardSelection::OnClock(float delta) {
    // The step only lets the timer run out. From 1.0 with cycles of 0.4 it goes 0.6, 0.2, -0.2,
    // and once no held button has a timer above 0, NeedsClock turns false.
    m_hold_timers.OnClock([this](unsigned b) { return m_down[b]; },
                          [delta](unsigned, float& timer) { timer -= delta; });
}

void CDashboardSelection::SetDown(TDashSelectionButton button, bool down) {
    if (button >= c_buttons || m_down[button] == down) {
        return;
    }
    CBaseDashboardSelection::SetDown(button, down);
    // Also restarted on release, but OnClock counts only held buttons, so that timer waits for the
    // next press.
    m_hold_timers.Start(button);
    Notify(ncButtonPressedBase + static_cast<unsigned>(button));
    if (down) {
        Press(button);
    }
    // Comes after Press, so the event carries the on state the press left behind.
    TriggerActions(button);
}

void CDashboardSelection::SetOn(TDashSelectionButton button, bool on) {
    if (button >= c_buttons || m_on[button] == on) {
        return;
    }
    m_on[button] = on;
    Notify(ncButtonOnBase + static_cast<unsigned>(button));
}

void CDashboardSelection::Update() {
    if (m_selection != nullptr) {
        SetOn(dsbNone, m_selection->GetCount() != 0);
    }
}

void CDashboardSelection::Notify(unsigned code) {
    CCmdItem item(TCmdRecepient::DashboardSelection, TCmdCommand::Notify);
    item.SetArgument1(CArg(code));
    NotifyUpwards(item);
}

TActionTriggerType CDashboardSelection::ConvertToTriggerType(TDashSelectionButton button) {
    // Relies on dsbNone being the last button with a function: it gives 23 + 3 = 26.
    return button <= dsbNone ? static_cast<TActionTriggerType>(static_cast<uint32_t>(attButtonPrimair) + button)
                             : attTypeUnknown;
}

void CDashboardSelection::Press(TDashSelectionButton button) {
    if (m_selection == nullptr) {
        return;
    }
    // Without a programmer dashboard Shift counts as off, and the buttons step instead of jumping.
    const bool shift = m_programmer != nullptr && m_programmer->GetOn(dpbShift);
    switch (button) {
    case dsbPrevious:
        shift ? m_selection->First() : m_selection->Previous();
        break;
    case dsbNext:
        shift ? m_selection->Last() : m_selection->Next();
        break;
    case dsbAll:
        m_selection->All();
        break;
    case dsbNone:
        m_selection->Clear();
        break;
    default:
        // The last two buttons carry no function.
        break;
    }
}

void CDashboardSelection::TriggerActions(TDashSelectionButton button) {
    if (m_events == nullptr) {
        return;
    }
    CActionTrigger trigger(ConvertToTriggerType(button), afChange);
    m_events->OnEvent(asDashboardSelection, trigger, CArg(GetOn(button)), 0);
}
