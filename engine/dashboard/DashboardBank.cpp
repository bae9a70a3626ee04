#include "engine/dashboard/DashboardBank.h"

#include "engine/common/ActionTrigger.h"
#include "engine/common/EngineRoot.h"
#include "engine/common/EventSink.h"
#include "engine/common/Options.h"
#include "engine/cue/BasePlaybackBank.h"
#include "engine/cue/Playback.h"
#include "engine/cue/PlaybackBank.h"
#include "engine/cue/PlaybackManager.h"
#include "engine/dashboard/DashboardContext.h"
#include "engine/dashboard/DashboardDisplay.h"
#include "engine/dashboard/DashboardPlayback.h"
#include "engine/dashboard/DashboardProgrammer.h"

#include "base/ActionTypes.h"

#include <climits>

namespace {

// Items of the strips' kinds go to the strip by first index.
bool DashboardBankIsStripKind(TCmdRecepient recipient) {
    return recipient == TCmdRecepient::DashboardPlaybackFader || recipient == TCmdRecepient::DashboardPlaybackButton;
}

} // namespace

CDashboardBank::CDashboardBank(const SDashboardContext& context, TPlaybackType type)
    : CEnginePart(context.root,
                  type == ptFader ? TCmdRecepient::DashboardBankFader : TCmdRecepient::DashboardBankButton),
      CBaseDashboardBank(type), m_context(&context) {}

CDashboardBank::~CDashboardBank() {
    ClearManagers();
}

void CDashboardBank::Receive(const CCmdItem& item) {
    static constexpr auto c_bank_commands = CDashboardReplies::Rows<CDashboardBank>({
        {TCmdCommand::ccSetDown, &CDashboardReplies::SetDown<CDashboardBank, TDashBankButton>},
    });
    if (item.GetRecepient() == GetRecipient()) {
        CDashboardReplies::Serve<CDashboardBank>(*this, MirrorTable(), c_bank_commands, item);
    } else if (DashboardBankIsStripKind(item.GetRecepient()) && item.GetIndex() >= 0) {
        if (CDashboardPlayback* strip = GetItem(static_cast<unsigned>(item.GetIndex()))) {
            strip->Receive(item);
        }
    }
}

void CDashboardBank::SetManagers() {
    m_events = m_context->events;
    m_playbacks = m_context->playbacks;
    m_programmer_dashboard = m_context->programmer_dashboard;
    m_display = m_context->display;
    m_options = m_context->options;
    ClearStrips();
    m_strips.reserve(CBasePlaybackBank::c_number_of_playbacks);
    for (uint32_t i = 0; i < CBasePlaybackBank::c_number_of_playbacks; ++i) {
        m_strips.push_back(std::make_unique<CDashboardPlayback>(this, m_context, m_type));
        m_strips.back()->SetPlayback(nullptr);
    }
    const unsigned remembered = m_options != nullptr ? m_options->GetBank(m_type) : 0;
    SetPage(remembered > INT_MAX ? INT_MAX : static_cast<int>(remembered));
}

void CDashboardBank::ClearManagers() {
    m_playbacks = nullptr;
    m_programmer_dashboard = nullptr;
    m_display = nullptr;
    m_events = nullptr;
    m_options = nullptr;
    ClearStrips();
}

void CDashboardBank::ClearStrips() {
    while (!m_strips.empty()) {
        m_strips.pop_back();
    }
}

void CDashboardBank::OnClock(float delta) {
    m_strips_timing = false;
    for (const std::unique_ptr<CDashboardPlayback>& strip : m_strips) {
        strip->OnClock(delta);
        m_strips_timing = m_strips_timing || strip->NeedsClock();
    }
    m_hold_timers.OnClock([this](unsigned b) { return m_down[b]; },
                          [delta](unsigned, float& timer) { timer -= delta; });
}

// ---------------------------------------------------------------- pages

unsigned CDashboardBank::GetPage() const {
    const int index = m_shown != nullptr ? m_shown->GetIndex() : -1;
    return index >= 0 ? static_cast<unsigned>(index) : 0u;
}

unsigned CDashboardBank::GetPageCount() const {
    return m_playbacks != nullptr ? m_playbacks->GetCount(m_type) : 0u;
}

void CDashboardBank::SetPage(int page) {
    const int count = static_cast<int>(GetPageCount());
    if (page < 0) {
        page = count - 1;
    }
    if (page >= count) {
        page = 0;
    }
    m_shown = m_playbacks != nullptr && page >= 0 ? m_playbacks->GetItem(m_type, static_cast<unsigned>(page)) : nullptr;
    if (m_shown != nullptr) {
        Notify(ncPage);
        m_page_number = page;
        if (m_options != nullptr) {
            m_options->SetBank(m_type, static_cast<unsigned>(page));
        }
        SetLabel(m_shown->GetLabel());
        TriggerActions();
    }
    for (uint32_t i = 0; i < m_strips.size(); ++i) {
        m_strips[i]->SetPlayback(m_shown != nullptr ? m_shown->GetItem(i) : nullptr);
    }
}

void CDashboardBank::Update() {
    if (m_page_number < 0 && m_shown == nullptr) {
        // The page remembered at start is asked for before any bank exists:
        // the first banks to come show it.
        const unsigned remembered = m_options != nullptr ? m_options->GetBank(m_type) : 0;
        SetPage(remembered > INT_MAX ? INT_MAX : static_cast<int>(remembered));
        return;
    }
    SetPage(static_cast<int>(GetPage()));
}

void CDashboardBank::Update(const CPlayback* playback) {
    if (playback == nullptr) {
        return;
    }
    const int index = playback->GetIndex();
    if (CDashboardPlayback* strip = index >= 0 ? GetItem(static_cast<unsigned>(index)) : nullptr) {
        strip->Update();
    }
}

void CDashboardBank::Remove(const CPlaybackBank* bank) {
    if (m_playbacks == nullptr) {
        // Unwired at shutdown: nothing is shown any more, but the bank must
        // not be asked for its index once it is gone.
        if (bank == m_shown) {
            m_shown = nullptr;
        }
        return;
    }
    if (bank == m_shown) {
        SetPage(0);
        return;
    }
    const int index = m_shown != nullptr ? m_playbacks->IndexOf(m_type, m_shown) : -1;
    if (m_shown != nullptr && index != m_page_number) {
        SetPage(index);
    }
}

void CDashboardBank::Release() {
    if (m_shown != nullptr) {
        m_shown->Release();
    }
}

void CDashboardBank::SetLabel(const std::string& label) {
    if (label == m_label) {
        return;
    }
    m_label = label;
    Notify(ncLabel);
}

// ---------------------------------------------------------------- bank buttons

void CDashboardBank::SetDown(TDashBankButton button, bool down) {
    if (button >= c_buttons || m_down[button] == down) {
        return;
    }
    CBaseDashboardBank::SetDown(button, down);
    m_hold_timers.Start(button);
    Notify(ncButtonPressedBase + static_cast<unsigned>(button));
    if (down) {
        Press(button);
    }
    TriggerActions(button);
}

void CDashboardBank::Press(TDashBankButton button) {
    CDashboardProgrammer* modes = m_programmer_dashboard;
    // With no bank shown the two modes have nothing to act on: the press
    // pages as without them and the mode stays on.
    if (modes != nullptr && m_shown != nullptr && modes->GetOn(dpbRelease)) {
        m_shown->Release();
        modes->SetOn(dpbRelease, false);
    } else if (modes != nullptr && m_shown != nullptr && modes->GetOn(dpbRename)) {
        const int number = static_cast<int>(GetPage()) + 1;
        if (m_display != nullptr) {
            m_display->Rename("bank", m_type == ptFader ? number : -number, -1);
        }
        modes->SetOn(dpbRename, false);
        // The press ends at once: the release that follows changes nothing.
        CBaseDashboardBank::SetDown(button, false);
        Notify(ncButtonPressedBase + static_cast<unsigned>(button));
    } else if (m_down[dbbUp] && m_down[dbbDown]) {
        SetPage(0);
    } else if (button == dbbUp) {
        SetPage(static_cast<int>(GetPage()) + 1);
    } else {
        SetPage(static_cast<int>(GetPage()) - 1);
    }
}

// ---------------------------------------------------------------- strips

CDashboardPlayback* CDashboardBank::GetItem(unsigned index) const {
    return index < m_strips.size() ? m_strips[index].get() : nullptr;
}

int CDashboardBank::IndexOf(const CDashboardPlayback* strip) const {
    for (size_t i = 0; i < m_strips.size(); ++i) {
        if (m_strips[i].get() == strip) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// ---------------------------------------------------------------- reports and events

void CDashboardBank::Notify(unsigned code) {
    CCmdItem item(GetRecipient(), TCmdCommand::Notify);
    item.SetArgument1(CArg(code));
    NotifyUpwards(item);
}

TActionSource CDashboardBank::GetActionSource() const {
    return m_type == ptFader ? asDashboardBankFader : asDashboardBankButton;
}

void CDashboardBank::TriggerActions(TDashBankButton button) {
    if (m_events == nullptr) {
        return;
    }
    TActionTriggerType type = attTypeUnknown;
    if (button == dbbUp) {
        type = attPageUp;
    } else if (button == dbbDown) {
        type = attPageDown;
    }
    CActionTrigger trigger(type, afChange);
    m_events->OnEvent(GetActionSource(), trigger, CArg(GetDown(button)), 0);
}

void CDashboardBank::TriggerActions() {
    if (m_events != nullptr) {
        const unsigned page = GetPage();
        CActionTrigger trigger(attPage, afChange);
        m_events->OnEvent(GetActionSource(), trigger, CArg(page + 1), 0);
        for (unsigned n = 0; n < CBasePlaybackBank::c_number_of_playbacks; ++n) {
            CActionTrigger each(static_cast<TActionTriggerType>(attPage0 + n), afChange);
            m_events->OnEvent(GetActionSource(), each, CArg(page == n), 0);
        }
    }
    for (const std::unique_ptr<CDashboardPlayback>& strip : m_strips) {
        strip->TriggerActionsRelative();
    }
}
