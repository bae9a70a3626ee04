#include "engine/action/ActionManager.h"
#include "engine/action/ActionTrigger.h"
#include "engine/core/Engine.h"
#include "engine/input/OscRemote.h"

#include "base/Tvar.h"

#include <algorithm>

CActionManager::CActionManager(CEngine* engine, CGoboManager* /*gobos*/, CSelectionFixture* /*selection*/,
                               CBeatSynthesiser* /*beat*/, COptions* /*options*/, CProgrammer* /*programmer*/)
    : CEnginePart(engine, TCmdRecepient::ActionManager), m_engine(engine) {}

void CActionManager::Receive(const CCmdItem& item) {
    const TCmdRecepient recipient = item.GetRecepient();
    if (recipient != TCmdRecepient::Actionlist && recipient != TCmdRecepient::Action &&
        recipient != TCmdRecepient::ActionTask) {
        return;
    }
    if (CActionlist* list = item.GetIndex() >= 0 ? GetItem(static_cast<unsigned>(item.GetIndex())) : nullptr) {
        list->Receive(item);
    }
}

void CActionManager::SetManagers() {}

void CActionManager::ClearManagers() {}

void CActionManager::OnClock(float delta) {
    for (const auto& actionlist : m_actionlists) {
        actionlist->OnClock(delta);
    }
    for (CAction* action : m_lit) {
        action->DecrementActivity(delta);
    }
    std::erase_if(m_lit, [](const CAction* action) { return !action->GetActivity(); });
}

void CActionManager::ClockLit(CAction* action) {
    if (std::find(m_lit.begin(), m_lit.end(), action) == m_lit.end()) {
        m_lit.push_back(action);
    }
}

void CActionManager::Forget(const CAction* action) {
    std::erase(m_lit, action);
}

void CActionManager::OnEvent(TActionSource source, CActionTrigger& trigger, const CArg& value, unsigned depth) {
    // Made with the first event: most shows are never offered one.
    if (m_event_ring.empty()) {
        m_event_ring.resize(c_events_recorded);
    }
    SEvent& slot = m_event_ring[m_event_total % m_event_ring.size()];
    slot.source = source;
    slot.type = trigger.GetType();
    slot.value = value;
    slot.depth = depth;
    slot.trigger_value = trigger.GetValue();
    slot.flank = trigger.GetFlank();
    slot.identifier = trigger.GetIdentifier();
    ++m_event_total;
    // The remote's built-in actionlists see every offered event here, and
    // only here; skipped ones are only counted (SkipEvents).
    if (COscRemote* remote = m_engine != nullptr ? m_engine->GetOscRemote() : nullptr) {
        remote->OnEvent(source, trigger, value);
    }
}

void CActionManager::SkipEvents(TActionSource source, size_t count) {
    m_event_total += count;
    if (COscRemote* remote = m_engine != nullptr ? m_engine->GetOscRemote() : nullptr) {
        remote->SkipEvents(source, count);
    }
}

const std::vector<CActionManager::SEvent>& CActionManager::GetEvents() const {
    if (m_events_total != m_event_total) {
        const size_t size = m_event_ring.size();
        const size_t count = std::min(m_event_total, size);
        m_events.clear();
        for (size_t n = m_event_total - count; n < m_event_total; ++n) {
            m_events.push_back(m_event_ring[n % size]);
        }
        m_events_total = m_event_total;
    }
    return m_events;
}

void CActionManager::Load(TiXmlNode* /*section*/) {}

void CActionManager::Save(TiXmlElement* /*section*/) {}

void CActionManager::Clear() {
    // Taken out under the lock, deleted without it: deleting reaches the
    // selections, which need no part of it.
    std::vector<std::unique_ptr<CActionlist>> gone;
    {
        const auto lock = LockLists();
        gone.swap(m_actionlists);
    }
}

bool CActionManager::GetModified() const {
    return false;
}

void CActionManager::NotifyNewIdentifer(CCore* device) {
    m_new_identifiers.push_back(device);
}

CActionlist* CActionManager::Add(TActionSource source) {
    auto actionlist = std::make_unique<CActionlist>(this, m_engine, source);
    const auto lock = LockLists();
    m_actionlists.push_back(std::move(actionlist));
    return m_actionlists.back().get();
}

CActionlist* CActionManager::GetItem(unsigned index) const {
    return index < m_actionlists.size() ? m_actionlists[index].get() : nullptr;
}

CActionlist* CActionManager::GetItem(const std::string& label) const {
    for (const auto& actionlist : m_actionlists) {
        if (tvar::EqualsIC(actionlist->GetLabel(), label)) {
            return actionlist.get();
        }
    }
    return nullptr;
}

int CActionManager::IndexOf(const CActionlist* actionlist) const {
    const auto found =
        std::find_if(m_actionlists.begin(), m_actionlists.end(),
                     [actionlist](const std::unique_ptr<CActionlist>& held) { return held.get() == actionlist; });
    return found == m_actionlists.end() ? -1 : static_cast<int>(found - m_actionlists.begin());
}

unsigned CActionManager::GetCount(TActionSource source) const {
    return static_cast<unsigned>(
        std::count_if(m_actionlists.begin(), m_actionlists.end(),
                      [source](const std::unique_ptr<CActionlist>& held) { return held->GetSource() == source; }));
}

CActionlist* CActionManager::GetItem(TActionSource source, unsigned index) const {
    for (const auto& actionlist : m_actionlists) {
        if (actionlist->GetSource() == source && index-- == 0) {
            return actionlist.get();
        }
    }
    return nullptr;
}

int CActionManager::IndexOf(TActionSource source, const CActionlist* actionlist) const {
    int index = 0;
    for (const auto& held : m_actionlists) {
        if (held.get() == actionlist) {
            return held->GetSource() == source ? index : -1;
        }
        index += held->GetSource() == source ? 1 : 0;
    }
    return -1;
}
