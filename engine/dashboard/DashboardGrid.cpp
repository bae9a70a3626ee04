/*
 * Holds the state of the block and page buttons and passes on what changes. Commands enter through
 * Receive and become calls on the grid, with dialog answers going to virtual methods so that a
 * concrete grid can act before the base class closes the question. The setters share one order:
 * compare, store, report, then raise an event where there is one. Redrawing runs through the
 * concrete grid's UpdateBlock, which feeds its results back into these setters. Until SetManagers
 * has run, programmer modes read as off and no events are raised.
 */
#include "engine/dashboard/DashboardGrid.h"

#include "engine/common/ActionTrigger.h"
#include "engine/common/EngineRoot.h"
#include "engine/common/EventSink.h"
#include "engine/dashboard/DashboardContext.h"
#include "engine/dashboard/DashboardDisplay.h"
#include "engine/dashboard/DashboardProgrammer.h"

#include "base/ActionTypes.h"

namespace {

void DashboardGridSetPage(CDashboardGrid& grid, CDashboardReplies& replies) {
    if (replies.HasArguments(1)) {
        grid.SetPage(replies.GetItem().GetArgument1().GetUnsigned());
    }
}

// The index travels as the unsigned image of an int, -1 for none.
void DashboardGridReplyQueryRecord(CDashboardGrid& grid, CDashboardReplies& replies) {
    if (replies.HasArguments(2)) {
        const CCmdItem& item = replies.GetItem();
        // An index sent as 4294967295 becomes -1 again here. The call is virtual, so the concrete
        // grid sees the answer before the base class does.
        grid.ReplyQueryRecord(static_cast<TQueryReply>(item.GetArgument1().GetUnsigned()),
                              static_cast<int>(item.GetArgument2().GetUnsigned()));
    }
}

void DashboardGridReplyQueryLoad(CDashboardGrid& grid, CDashboardReplies& replies) {
    if (replies.HasArguments(2)) {
        const CCmdItem& item = replies.GetItem();
        grid.ReplyQueryLoad(static_cast<TQueryReply>(item.GetArgument1().GetUnsigned()),
                            static_cast<int>(item.GetArgument2().GetUnsigned()));
    }
}

} // namespace

// A page count above c_pages is cut down to it, which keeps m_page_buttons within the page buttons
// that exist.
CDashboardGrid::CDashboardGrid(const SDashboardContext& context, TCmdRecepient recipient, unsigned pages)
    : CEnginePart(context.root, recipient), m_context(&context), m_page_buttons(pages < c_pages ? pages : c_pages) {}

CDashboardGrid::~CDashboardGrid() = default;

void CDashboardGrid::Receive(const CCmdItem& item) {
    static constexpr auto c_grid_commands = CDashboardReplies::Rows<CDashboardGrid>({
        {TCmdCommand::ccSetPage, &DashboardGridSetPage},
        {TCmdCommand::ccSetDown, &CDashboardReplies::SetDown<CDashboardGrid, TDashGridButton>},
        {TCmdCommand::ccReplyQueryRecord, &DashboardGridReplyQueryRecord},
        {TCmdCommand::ccReplyQueryLoad, &DashboardGridReplyQueryLoad},
    });
    CDashboardReplies::Serve<CDashboardGrid>(*this, MirrorTable(), c_grid_commands, item);
}

// The pointers are copies taken from the context at this moment; a later change in the context is
// picked up only by another call. UpdateBlocks stays last because SetOn and SetLabel raise events
// through m_events.
void CDashboardGrid::SetManagers() {
    m_display = m_context->display;
    m_programmer_dashboard = m_context->programmer_dashboard;
    m_events = m_context->events;
    UpdateBlocks();
}

// Doesn't redraw, so the blocks keep their last labels and states until the next update.
void CDashboardGrid::ClearManagers() {
    m_display = nullptr;
    m_programmer_dashboard = nullptr;
    m_events = nullptr;
}

void CDashboardGrid::OnClock(float delta) {
    // A released button's timer stands still, as the first function lets just the held ones count.
    m_hold_timers.OnClock([this](unsigned b) { return m_down[b]; },
                          [delta](unsigned, float& timer) { timer -= delta; });
}

// ---------------------------------------------------------------- state changes

void CDashboardGrid::SetDown(TDashGridButton button, bool down) {
    ChangeDown(button, down);
}

// The early return on an unchanged state keeps a repeated press from toggling or recording a block
// twice. Releases and page buttons are dealt with entirely here and return false, so the caller
// acts on block presses alone.
bool CDashboardGrid::ChangeDown(TDashGridButton button, bool down) {
    if (button >= c_buttons || m_down[button] == down) {
        return false;
    }
    m_down[button] = down;
    m_hold_timers.Start(button);
    Notify(ncButtonPressedBase + static_cast<unsigned>(button));
    if (!down) {
        return false;
    }
    // Page buttons are numbered after the blocks: dgbPageFirst + 3 gives page 3. In a grid with
    // fewer pages the button still reports its down state but changes no page.
    if (button >= dgbPageFirst) {
        const unsigned page = button - dgbPageFirst;
        if (page < m_page_buttons) {
            SetPage(page);
        }
        return false;
    }
    return true;
}

void CDashboardGrid::SetOn(TDashGridButton button, bool on) {
    if (button >= c_buttons || m_on[button] == on) {
        return;
    }
    // Stored before the event is raised, because RaiseOn reads the state back with GetOn.
    m_on[button] = on;
    Notify(ncButtonOnBase + static_cast<unsigned>(button));
    TriggerActionOn(button);
}

void CDashboardGrid::SetActive(TDashGridButton button, bool active) {
    if (button >= c_buttons || m_active[button] == active) {
        return;
    }
    m_active[button] = active;
    Notify(ncGridActiveBase + static_cast<unsigned>(button));
}

void CDashboardGrid::SetLabel(TDashGridButton button, const std::string& text) {
    if (button >= c_buttons || m_labels[button] == text) {
        return;
    }
    // RaiseLabel likewise reads the stored text, so this must precede the event.
    m_labels[button] = text;
    Notify(ncLabel + static_cast<unsigned>(button));
    TriggerActionLabel(button);
}

void CDashboardGrid::SetPage(uint32_t page) {
    if (page == m_page) {
        return;
    }
    // Must be set before the two updates, since the page buttons are compared with it.
    m_page = page;
    Notify(ncPage);
    UpdatePageButtons();
    UpdateBlocks();
}

// Goes through SetOn, so only buttons that change are reported: from page 1 to page 2, button 1
// goes off and button 2 on. A page of c_pages or higher leaves them all off.
void CDashboardGrid::UpdatePageButtons() {
    for (unsigned p = 0; p < c_pages; ++p) {
        SetOn(static_cast<TDashGridButton>(dgbPageFirst + p), p == m_page);
    }
}

void CDashboardGrid::UpdateBlocks() {
    for (unsigned b = 0; b < c_blocks; ++b) {
        UpdateBlock(b);
    }
}

void CDashboardGrid::UpdateBlockWithAbsoluteIndex(int i) {
    const TDashGridButton block = IndexToButton(i);
    if (block != dgbNone) {
        UpdateBlock(block);
    }
}

void CDashboardGrid::SetQueryRecord(bool open) {
    if (open == m_query_record) {
        return;
    }
    m_query_record = open;
    // The dialog flags go out with their value under the matching get command, not as a Notify
    // code.
    UpdateProxy(TCmdCommand::ccGetQueryRecord, CArg(open));
}

void CDashboardGrid::SetQueryLoad(bool open) {
    if (open == m_query_load) {
        return;
    }
    m_query_load = open;
    UpdateProxy(TCmdCommand::ccGetQueryLoad, CArg(open));
}

void CDashboardGrid::SetUniversalSelection(bool universal) {
    if (universal == m_universal_selection) {
        return;
    }
    m_universal_selection = universal;
    UpdateProxy(TCmdCommand::ccGetSelection, CArg(universal));
    TriggerActionSelection();
}

void CDashboardGrid::ReplyQueryRecord(TQueryReply /*reply*/, int /*index*/) {
    // A late or second answer stops here, so it can't switch off a Record mode that the user has
    // turned on again since.
    if (!m_query_record) {
        return;
    }
    SetQueryRecord(false);
    SwitchOff(dpbRecord);
}

void CDashboardGrid::ReplyQueryLoad(TQueryReply /*reply*/, int /*index*/) {
    if (!m_query_load) {
        return;
    }
    SetQueryLoad(false);
    SwitchOff(dpbLoad);
}

void CDashboardGrid::Notify(unsigned code) {
    CCmdItem item(GetRecipient(), TCmdCommand::Notify);
    item.SetArgument1(CArg(code));
    NotifyUpwards(item);
}

// ---------------------------------------------------------------- helpers of the concrete grids

bool CDashboardGrid::IsOn(TDashProgButton mode) const {
    // Without a programmer dashboard every mode counts as off, so a press falls through to the
    // grid's plain action.
    return m_programmer_dashboard != nullptr && m_programmer_dashboard->GetOn(mode);
}

void CDashboardGrid::SwitchOff(TDashProgButton mode) {
    if (m_programmer_dashboard != nullptr) {
        m_programmer_dashboard->SetOn(mode, false);
    }
}

void CDashboardGrid::BeepSuccess() {
    if (m_context->root != nullptr) {
        m_context->root->BeepSuccess();
    }
}

// ---------------------------------------------------------------- action events

void CDashboardGrid::RaiseOn(TActionSource source, TDashGridButton button) {
    if (m_events == nullptr) {
        return;
    }
    const bool on = GetOn(button);
    // The event carries the change as a press or release: on gives afDown, off gives afUp, with
    // the button number as the trigger's value.
    CActionTrigger trigger(attButtonPrimair, on ? afDown : afUp);
    trigger.SetValue(CArg(static_cast<unsigned>(button)));
    m_events->OnEvent(source, trigger, CArg(on), 0);
}

void CDashboardGrid::RaiseLabel(TActionSource source, TDashGridButton button) {
    if (m_events == nullptr) {
        return;
    }
    const std::string& label = GetLabel(button);
    CActionTrigger trigger(attWheelLabel, afChange);
    trigger.SetValue(CArg(static_cast<unsigned>(button)));
    // An empty label is sent as a single space, so listeners get a text that is not empty.
    m_events->OnEvent(source, trigger, CArg(label.empty() ? std::string(" ") : label), 0);
}

void CDashboardGrid::TriggerActionSelection() {
    if (m_events == nullptr) {
        return;
    }
    // The fixture source is the default for a recipient that is neither the group nor the palette
    // grid.
    TActionSource source = asDashboardFixture;
    if (GetRecipient() == TCmdRecepient::DashboardGroup) {
        source = asDashboardGroup;
    } else if (GetRecipient() == TCmdRecepient::DashboardPalette) {
        source = asDashboardPalette;
    }
    CActionTrigger trigger(attUniversalSelection, afChange);
    m_events->OnEvent(source, trigger, CArg(m_universal_selection), 0);
}
