#include "engine/dashboard/DashboardCommand.h"

#include "engine/common/ActionTrigger.h"
#include "engine/common/EngineRoot.h"
#include "engine/common/EventSink.h"
#include "engine/dashboard/CommandLine.h"
#include "engine/dashboard/DashboardContext.h"

namespace {

// What a key's release does: type its text, then Back or Enter when asked.
struct SKeypadRow {
    const char* text;
    bool back;
    bool enter;
};

// One row per key, in key order.
constexpr SKeypadRow c_keypad_rows[CBaseDashboardCommand::c_max_buttons] = {
    {"0", false, false},   {"1", false, false},   {"2", false, false}, {"3", false, false}, {"4", false, false},
    {"5", false, false},   {"6", false, false},   {"7", false, false}, {"8", false, false}, {"9", false, false},
    {"", true, false},     {"ALL", false, false}, {"-", false, false}, {"+", false, false}, {"THRU", false, false},
    {"FULL", false, true}, {"@", false, false},   {"", false, true},   {".", false, false},
};

// Taken as a key only when it is one; a key of another type names none.
bool KeypadKeyArgument(const CArg& argument, TDashCommandButton& key) {
    if (argument.GetType() != arUnsigned) {
        return false;
    }
    const unsigned value = argument.GetUnsigned();
    key = value < static_cast<unsigned>(CBaseDashboardCommand::c_max_buttons) ? static_cast<TDashCommandButton>(value)
                                                                              : TDashCommandButton{-1};
    return true;
}

} // namespace

CDashboardCommand::CDashboardCommand(const SDashboardContext& context)
    : CEnginePart(context.root, TCmdRecepient::DashboardCommand), m_context(&context) {}

CDashboardCommand::~CDashboardCommand() = default;

void CDashboardCommand::Receive(const CCmdItem& item) {
    TDashCommandButton key{};
    if (!KeypadKeyArgument(item.GetArgument1(), key)) {
        return;
    }
    CCmdItem reply;
    if (MirrorTable().Answer(*this, item, reply)) {
        SendItem(reply);
    } else if (item.GetCommand() == TCmdCommand::ccSetDown && item.GetArgument2().GetType() == arBool) {
        SetDown(key, static_cast<bool>(item.GetArgument2()));
    }
}

void CDashboardCommand::SetManagers() {
    m_command_line = m_context->command_line;
    m_events = m_context->events;
}

void CDashboardCommand::ClearManagers() {
    m_command_line = nullptr;
    m_events = nullptr;
}

void CDashboardCommand::SetDown(TDashCommandButton key, bool down) {
    if (!Valid(key) || GetDown(key) == down) {
        return;
    }
    CBaseDashboardCommand::SetDown(key, down);
    m_timers[key] = 1.0f;
    Notify(ncButtonPressedBase + static_cast<unsigned>(key));
    if (!down) {
        Release(key);
    }
}

void CDashboardCommand::Release(TDashCommandButton key) {
    if (m_command_line == nullptr) {
        return;
    }
    const SKeypadRow& row = c_keypad_rows[key];
    if (row.text[0] != '\0') {
        m_command_line->Feed(row.text);
    }
    if (row.back) {
        m_command_line->Back();
    }
    if (row.enter) {
        m_command_line->Enter();
    }
}

void CDashboardCommand::SetOn(TDashCommandButton key, bool on) {
    if (!Valid(key) || GetOn(key) == on) {
        return;
    }
    m_on[static_cast<size_t>(key)] = on;
    Notify(ncButtonOnBase + static_cast<unsigned>(key));
    TriggerActions(key, on);
}

void CDashboardCommand::TriggerActions(TDashCommandButton key, bool state) {
    if (m_events == nullptr || !Valid(key)) {
        return;
    }
    CActionTrigger trigger(static_cast<TActionTriggerType>(attKey0 + static_cast<uint32_t>(key)), afChange);
    m_events->OnEvent(asDashboardCommandLine, trigger, CArg(state), 0);
}

void CDashboardCommand::Notify(unsigned code) {
    UpdateProxy(TCmdCommand::Notify, CArg(code));
}

void CDashboardCommand::OnClock(float delta) {
    for (int32_t key = 0; key < c_max_buttons; ++key) {
        if (m_down[static_cast<size_t>(key)] && m_timers[key] > 0.0f) {
            m_timers[key] -= delta;
            if (m_timers[key] <= 0.0f) {
                OnLongTimeDown(static_cast<TDashCommandButton>(key));
            }
        }
    }
}

void CDashboardCommand::OnLongTimeDown(TDashCommandButton /*key*/) {}
