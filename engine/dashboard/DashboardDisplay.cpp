#include "engine/dashboard/DashboardDisplay.h"

#include "app/App.h"
#include "engine/common/EngineRoot.h"
#include "engine/common/Options.h"
#include "engine/dashboard/DashboardContext.h"

#include <algorithm>
#include <array>

namespace {

const char* const c_display_log_source = "DashboardDisplay";

// The stacks as the display starts, by view from Status on and tab button;
// ddwNone leaves a stack empty.
constexpr TDashDisplayWindow
    c_display_initial_stacks[CDashboardDisplay::c_views][CBaseDashboardDisplay::c_tab_buttons] = {
        {ddwOperatorView, ddwOperatorView, ddwOperatorView, ddwNone},            // Status
        {ddwBank, ddwPlaybackGridEdit, ddwPlaybackRun, ddwNone},                 // Playback
        {ddwMatrixView, ddwLayer, ddwPatternManager, ddwLayoutView},             // Matrix
        {ddwCuelistManager, ddwNone, ddwNone, ddwActionManager},                 // Memories
        {ddwOutputMonitor, ddwGpioMonitor, ddwSerialMonitor, ddwNetworkMonitor}, // Monitor
        {ddwDeviceManager, ddwNone, ddwNone, ddwNone},                           // Network
        {ddwUniverse, ddwPatchView, ddwNone, ddwNone},                           // Patch
        {ddwGeneralOptions, ddwCommunicationOptions, ddwFileOptions, ddwAbout},  // Options
};

// The tabs selected as the display starts, one per view and three in Status.
constexpr TDashDisplayTab c_display_initial_tabs[] = {ddtGroups, ddtFixtures, ddtPalettes, ddtBank,    ddtLayout,
                                                      ddtAction, ddtOutput,   ddtCores,    ddtFixture, ddtGeneral};

// Edit opens the window that edits what the shown one lists.
struct SDisplayEditStep {
    TDashDisplayWindow from;
    TDashDisplayWindow to;
};
constexpr SDisplayEditStep c_display_edit_steps[] = {
    {ddwOperatorView, ddwGroup},     {static_cast<TDashDisplayWindow>(3), ddwPalette},
    {ddwCuelistManager, ddwCuelist}, {ddwCuelist, ddwCue},
    {ddwActionManager, ddwAction},   {ddwPlaybackGridEdit, ddwPlayback},
};

bool DisplayHasArgument(const CArg& argument) {
    return argument.GetType() != arUnknown;
}

} // namespace

// One row per command the display takes: how many arguments it needs and
// who handles it.
struct CDashboardDisplay::SCommandRow {
    TCmdCommand command;
    unsigned arguments;
    void (CDashboardDisplay::*handle)(const CCmdItem& item);
};

namespace {

// The rows in the order of their commands, so that a command is found by a
// sorted search.
template <class TRow, size_t N> constexpr std::array<TRow, N> DisplaySortedRows(const TRow (&rows)[N]) {
    std::array<TRow, N> sorted{};
    std::copy(rows, rows + N, sorted.begin());
    std::sort(sorted.begin(), sorted.end(), [](const TRow& a, const TRow& b) { return a.command < b.command; });
    return sorted;
}

} // namespace

const CDashboardDisplay::SCommandRow CDashboardDisplay::c_commands[] = {
    {TCmdCommand::Add, 1, &CDashboardDisplay::ReceiveAdd},
    {TCmdCommand::ccSetSelection, 2, &CDashboardDisplay::ReceiveSetSelection},
    {TCmdCommand::ccGetOn, 1, &CDashboardDisplay::ReceiveGet},
    {TCmdCommand::ccGetDown, 1, &CDashboardDisplay::ReceiveGet},
    {TCmdCommand::ccSetDown, 2, &CDashboardDisplay::ReceiveSetDown},
    {TCmdCommand::ccGetTab, 1, &CDashboardDisplay::ReceiveGet},
    {TCmdCommand::ccGetWindow, 0, &CDashboardDisplay::ReceiveGet},
    {TCmdCommand::ccEdit, 0, &CDashboardDisplay::ReceiveEdit},
    {TCmdCommand::ccClose, 0, &CDashboardDisplay::ReceiveClose},
};

CDashboardDisplay::CDashboardDisplay(const SDashboardContext& context)
    : CEnginePart(context.root, TCmdRecepient::DashboardDisplay), m_context(&context) {
    for (unsigned view = 0; view < c_views; ++view) {
        for (unsigned tab = 0; tab < c_tab_buttons; ++tab) {
            m_stacks[view * c_tab_buttons + tab].Set(c_display_initial_stacks[view][tab]);
        }
    }
    for (TDashDisplayTab tab : c_display_initial_tabs) {
        m_selected[tab] = true;
    }
    SetOn(ddbStatus, true);
}

CDashboardDisplay::~CDashboardDisplay() = default;

void CDashboardDisplay::Receive(const CCmdItem& item) {
    static const auto c_sorted = DisplaySortedRows(c_commands);
    const auto found =
        std::lower_bound(c_sorted.begin(), c_sorted.end(), item.GetCommand(),
                         [](const SCommandRow& row, TCmdCommand wanted) { return row.command < wanted; });
    if (found != c_sorted.end() && found->command == item.GetCommand()) {
        const SCommandRow& row = *found;
        if ((row.arguments >= 1 && !DisplayHasArgument(item.GetArgument1())) ||
            (row.arguments >= 2 && !DisplayHasArgument(item.GetArgument2()))) {
            CApp::Log(c_display_log_source,
                      "Command " + std::to_string(static_cast<int>(row.command)) + " without its arguments ignored", 1);
            return;
        }
        (this->*row.handle)(item);
    }
}

void CDashboardDisplay::SetManagers() {
    m_options = m_context->options;
    if (m_options == nullptr) {
        return;
    }
    for (unsigned i = ddbTab0; i <= ddbTab2; ++i) {
        SetOn(static_cast<TDashDisplayButton>(i), m_options->GetMenu(i));
    }
}

void CDashboardDisplay::ClearManagers() {
    m_options = nullptr;
}

void CDashboardDisplay::OnClock(float /*delta*/) {}

// ---------------------------------------------------------------- buttons

void CDashboardDisplay::SetOn(TDashDisplayButton button, bool on) {
    if (button >= ddbPower || GetOn(button) == on) {
        return;
    }
    if (button >= ddbStatus) {
        // A view is left only by selecting another.
        if (on) {
            SetOnView(button);
        }
        return;
    }
    SetOnTab(button, on);
}

void CDashboardDisplay::SetOnView(TDashDisplayButton view) {
    StoreOn(view, true);
    SwitchDisplayView(view);
    ShowTop(CurrentStack());
}

void CDashboardDisplay::SetOnTab(TDashDisplayButton button, bool on) {
    const TDashDisplayButton view = GetSelectedView();
    const TDashDisplayTab tab = ButtonsToTab(view, button);
    if (tab == ddtNone || (!on && !OtherTabSelected(view, button))) {
        // No tab to switch on, or the view's last selected one.
        return;
    }
    m_selected[tab] = on;
    WriteMenu(view, button, on);
    StoreOn(button, on);
    if (!on) {
        return;
    }
    if (view != ddbStatus) {
        for (unsigned k = ddbTab0; k < c_tab_buttons; ++k) {
            if (k != button) {
                SetOn(static_cast<TDashDisplayButton>(k), false);
            }
        }
    }
    ShowTop(CurrentStack());
}

void CDashboardDisplay::SwitchDisplayView(TDashDisplayButton view) {
    for (unsigned b = ddbTab0; b < ddbPower; ++b) {
        if (b != view && m_on[b]) {
            StoreOn(static_cast<TDashDisplayButton>(b), false);
        }
    }
    bool any = false;
    for (unsigned i = ddbTab0; i < c_tab_buttons; ++i) {
        const auto button = static_cast<TDashDisplayButton>(i);
        const TDashDisplayTab tab = ButtonsToTab(view, button);
        SetTab(i, tab);
        any = any || GetTabSelected(tab);
        SetOn(button, GetTabSelected(tab));
    }
    if (any) {
        return;
    }
    for (unsigned i = ddbTab0; i < c_tab_buttons; ++i) {
        if (m_tabs[i] != ddtNone) {
            SetOn(static_cast<TDashDisplayButton>(i), true);
            return;
        }
    }
}

bool CDashboardDisplay::OtherTabSelected(TDashDisplayButton view, TDashDisplayButton button) const {
    for (unsigned k = ddbTab0; k < c_tab_buttons; ++k) {
        if (k != button && GetTabSelected(ButtonsToTab(view, static_cast<TDashDisplayButton>(k)))) {
            return true;
        }
    }
    return false;
}

void CDashboardDisplay::WriteMenu(TDashDisplayButton view, TDashDisplayButton button, bool on) {
    if (view == ddbStatus && m_options != nullptr) {
        m_options->SetMenu(button, on);
    }
}

void CDashboardDisplay::StoreOn(TDashDisplayButton button, bool on) {
    m_on[button] = on;
    UpdateProxy(TCmdCommand::ccGetOn, CArg(static_cast<unsigned>(button)), CArg(on));
}

void CDashboardDisplay::SetDown(TDashDisplayButton button, bool down) {
    if (button >= c_buttons || m_down[button] == down) {
        return;
    }
    m_down[button] = down;
    UpdateProxy(TCmdCommand::ccGetDown, CArg(static_cast<unsigned>(button)), CArg(down));
    if (down && button < ddbPower) {
        ToggleOn(button);
    }
}

// ---------------------------------------------------------------- values

void CDashboardDisplay::SetTab(unsigned index, TDashDisplayTab tab) {
    if (index >= c_tab_buttons || m_tabs[index] == tab) {
        return;
    }
    m_tabs[index] = tab;
    UpdateProxy(TCmdCommand::ccGetTab, CArg(index), CArg(static_cast<unsigned>(tab)));
}

void CDashboardDisplay::SetWindow(TDashDisplayWindow window) {
    if (m_window == window) {
        return;
    }
    m_window = window;
    UpdateProxy(TCmdCommand::ccGetWindow, CArg(static_cast<unsigned>(window)));
}

void CDashboardDisplay::SetPlaybackSelection(TPlaybackType type, unsigned index) {
    if (m_playback_type == type && m_playback_index == index) {
        return;
    }
    m_playback_type = type;
    m_playback_index = index;
    UpdateProxy(TCmdCommand::ccGetSelection, CArg(static_cast<unsigned>(type)), CArg(index));
}

// ---------------------------------------------------------------- windows

unsigned CDashboardDisplay::GetWindowIndex(TDashDisplayButton view, TDashDisplayButton tab_button) {
    if (view < ddbStatus || view >= ddbPower || tab_button >= c_tab_buttons) {
        return c_stacks;
    }
    return (view - ddbStatus) * c_tab_buttons + tab_button;
}

CDashboardDisplayStack* CDashboardDisplay::CurrentStack() {
    const unsigned index = GetWindowIndex(GetSelectedView(), GetSelectedTab());
    return index < c_stacks ? &m_stacks[index] : nullptr;
}

CDashboardDisplayStack* CDashboardDisplay::OpeningStack() {
    return GetSelectedView() == ddbStatus ? &m_stacks[0] : CurrentStack();
}

void CDashboardDisplay::ShowTop(const CDashboardDisplayStack* stack) {
    if (stack != nullptr) {
        SetWindow(stack->Get());
    }
}

void CDashboardDisplay::AddWindow(TDashDisplayWindow window) {
    CDashboardDisplayStack* stack = OpeningStack();
    if (stack != nullptr) {
        stack->Add(window);
    }
    ShowTop(stack);
}

void CDashboardDisplay::Close() {
    CDashboardDisplayStack* stack = OpeningStack();
    if (stack != nullptr) {
        stack->Pop();
    }
    ShowTop(stack);
}

void CDashboardDisplay::Edit() {
    CDashboardDisplayStack* stack = CurrentStack();
    for (const SDisplayEditStep& step : c_display_edit_steps) {
        if (step.from == m_window && stack != nullptr) {
            stack->Add(step.to);
            break;
        }
    }
    ShowTop(stack);
}

void CDashboardDisplay::Rename(const std::string& object, int index, int sub_index) {
    CCmdItem item(TCmdRecepient::DashboardDisplay, TCmdCommand::ccRename);
    item.SetIndex(index);
    item.SetIndexSub(sub_index);
    item.SetArgument1(CArg(object));
    SendItem(item);
}

// ---------------------------------------------------------------- commands

void CDashboardDisplay::ReceiveAdd(const CCmdItem& item) {
    // Kept as sent: a number that names no window shows nothing.
    AddWindow(static_cast<TDashDisplayWindow>(item.GetArgument1().GetUnsigned()));
}

void CDashboardDisplay::ReceiveSetSelection(const CCmdItem& item) {
    SetPlaybackSelection(static_cast<TPlaybackType>(item.GetArgument1().GetUnsigned()),
                         item.GetArgument2().GetUnsigned());
}

void CDashboardDisplay::ReceiveGet(const CCmdItem& item) {
    CCmdItem reply;
    if (MirrorTable().Answer(*this, item, reply)) {
        SendItem(reply);
    }
}

void CDashboardDisplay::ReceiveSetDown(const CCmdItem& item) {
    SetDown(static_cast<TDashDisplayButton>(item.GetArgument1().GetUnsigned()), static_cast<bool>(item.GetArgument2()));
}

void CDashboardDisplay::ReceiveEdit(const CCmdItem& /*item*/) {
    Edit();
}

void CDashboardDisplay::ReceiveClose(const CCmdItem& /*item*/) {
    Close();
}
