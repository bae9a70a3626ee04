#include "engine/action/Actionlist.h"
#include "engine/action/ActionManager.h"
#include "engine/core/Engine.h"
#include "engine/network/TouchManager.h"
#include "engine/programmer/SelectionActionlist.h"

#include <algorithm>

#include "base/Hash.h"
#include "base/Tvar.h"

CActionlist::CActionlist(CActionManager* manager, CEngine* engine, TActionSource source)
    : CEnginePart(manager, TCmdRecepient::Actionlist), CBaseActionlist(source), m_manager(manager), m_engine(engine) {}

void CActionlist::Receive(const CCmdItem& item) {
    const TCmdRecepient recipient = item.GetRecepient();
    if (recipient != TCmdRecepient::Action && recipient != TCmdRecepient::ActionTask) {
        return;
    }
    if (CAction* action = item.GetIndexSub() >= 0 ? GetItem(static_cast<unsigned>(item.GetIndexSub())) : nullptr) {
        action->Receive(item);
    }
}

CActionlist::~CActionlist() {
    if (CSelectionActionlist* selection = m_engine != nullptr ? m_engine->GetSelectionActionlist() : nullptr) {
        selection->Remove(this);
    }
}

int CActionlist::IndexOf(const CAction* action) const {
    const auto found = std::find_if(m_actions.begin(), m_actions.end(),
                                    [action](const std::unique_ptr<CAction>& held) { return held.get() == action; });
    return found == m_actions.end() ? -1 : static_cast<int>(found - m_actions.begin());
}

int CActionlist::GetIndex() const {
    return m_manager != nullptr ? m_manager->IndexOf(this) : -1;
}

CAction* CActionlist::Add() {
    auto action = std::make_unique<CAction>(this);
    const auto lock = LockLists();
    m_actions.push_back(std::move(action));
    return m_actions.back().get();
}

std::unique_lock<std::mutex> CActionlist::LockLists() const {
    return m_manager != nullptr ? m_manager->LockLists() : std::unique_lock<std::mutex>();
}

void CActionlist::SetLabel(const std::string& label) {
    const auto lock = LockLists();
    CBaseActionlist::SetLabel(label);
}

void CActionlist::SetEnabled(bool enabled) {
    const auto lock = LockLists();
    CBaseActionlist::SetEnabled(enabled);
}

void CActionlist::AddPage(const std::string& name) {
    {
        const auto lock = LockLists();
        m_pages.push_back(name);
    }
    NotifyOrvelTouch();
}

void CActionlist::SetPage(unsigned index, const std::string& name) {
    {
        const auto lock = LockLists();
        if (index >= m_pages.size() || m_pages[index] == name) {
            return;
        }
        m_pages[index] = name;
    }
    NotifyOrvelTouch();
}

void CActionlist::RemovePage(unsigned index) {
    {
        const auto lock = LockLists();
        if (index >= m_pages.size()) {
            return;
        }
        m_pages.erase(m_pages.begin() + index);
    }
    NotifyOrvelTouch();
}

void CActionlist::NotifyOrvelTouch() {
    if (CTouchManager* touch = m_engine != nullptr ? m_engine->GetTouchManager() : nullptr) {
        touch->RefreshPageLabels(this);
    }
}

void CActionlist::OnClock(float delta) {
    for (const auto& action : m_actions) {
        action->OnClock(delta);
    }
}

CDigest CActionlist::CalculateDigest() const {
    CHash hash;
    hash.Input(GetLabel());
    hash.Input(GetEnabled() ? 1u : 0u);
    for (const std::string& page : m_pages) {
        hash.Input(page);
    }
    for (const auto& action : m_actions) {
        hash.Input(action->GetLabel());
        hash.Input(static_cast<unsigned>(action->GetType()));
        hash.Input(action->GetColour());
        hash.Input(action->GetConfirm() ? 1u : 0u);
    }
    return hash.Get();
}

CAction* CActionlist::GetItem(unsigned index) const {
    return index < m_actions.size() ? m_actions[index].get() : nullptr;
}

CAction* CActionlist::GetItem(const std::string& label) const {
    for (const auto& action : m_actions) {
        if (tvar::EqualsIC(action->GetLabel(), label)) {
            return action.get();
        }
    }
    return nullptr;
}
