#include "engine/programmer/SelectionGroup.h"
#include "engine/core/Engine.h"
#include "engine/fixture/BaseGroupManager.h"
#include "engine/programmer/BaseSelection.h"
#include "engine/programmer/Group.h"
#include "engine/programmer/GroupManager.h"

#include <algorithm>

CSelectionGroup::CSelectionGroup(CEngine* engine)
    : CEnginePart(engine, TCmdRecepient::SelectionGroup), m_engine(engine),
      m_maximum(static_cast<uint32_t>(CBaseGroupManager::c_max_groups)) {}

CSelectionGroup::~CSelectionGroup() = default;

void CSelectionGroup::SetManagers() {
    m_manager = m_engine != nullptr ? m_engine->GetGroupManager() : nullptr;
}

void CSelectionGroup::ClearManagers() {
    m_manager = nullptr;
}

CGroup* CSelectionGroup::GetItem(unsigned index) const {
    return index < m_items.size() ? m_items[index] : nullptr;
}

int CSelectionGroup::IndexOf(const CGroup* group) const {
    const auto found = std::find(m_items.begin(), m_items.end(), group);
    return found == m_items.end() ? -1 : static_cast<int>(found - m_items.begin());
}

void CSelectionGroup::Add(CGroup* group, bool quiet) {
    if (group == nullptr || IsSelected(group)) {
        return;
    }
    m_items.push_back(group);
    if (!quiet) {
        Notify(3);
    }
}

void CSelectionGroup::Remove(const CGroup* group) {
    const auto found = std::find(m_items.begin(), m_items.end(), group);
    if (found == m_items.end()) {
        return;
    }
    m_items.erase(found);
    Notify(3);
}

void CSelectionGroup::Clear() {
    if (m_items.empty()) {
        return;
    }
    m_items.clear();
    Notify(3);
}

void CSelectionGroup::Set(CGroup* group) {
    if (group == nullptr) {
        return;
    }
    Clear();
    Add(group, false);
}

void CSelectionGroup::Toggle(CGroup* group) {
    if (group == nullptr) {
        return;
    }
    const auto found = std::find(m_items.begin(), m_items.end(), group);
    if (found != m_items.end()) {
        m_items.erase(found);
    } else {
        m_items.push_back(group);
    }
    Notify(3);
}

void CSelectionGroup::All() {
    if (m_manager == nullptr) {
        return;
    }
    m_items.clear();
    for (unsigned i = 0; i < m_manager->GetCount(); ++i) {
        CGroup* group = m_manager->GetItem(i);
        if (group != nullptr && !IsSelected(group)) {
            m_items.push_back(group);
        }
    }
    Notify(3);
}

void CSelectionGroup::Step(bool forward) {
    if (m_manager == nullptr) {
        return;
    }
    CGroup* candidate = selection::StepCandidate(
        m_items, forward, m_manager->GetCount(), [this](unsigned i) { return m_manager->GetItem(i); },
        [this](const CGroup* group) { return m_manager->IndexOf(group); });
    if (candidate != nullptr) {
        Set(candidate);
    }
}

void CSelectionGroup::Next() {
    Step(true);
}

void CSelectionGroup::Previous() {
    Step(false);
}

void CSelectionGroup::Notify(unsigned code) {
    CCmdItem item(TCmdRecepient::SelectionGroup, TCmdCommand::Notify);
    item.SetArgument1(CArg(code));
    NotifyUpwards(item);
}

void CSelectionGroup::Receive(const CCmdItem& item) {
    const auto named = [&]() -> CGroup* {
        return m_manager != nullptr
                   ? selection::AtLevel(item.GetIndex(), [this](unsigned i) { return m_manager->GetItem(i); })
                   : nullptr;
    };
    CCmdItem reply(item);
    reply.ClearArguments();
    switch (item.GetCommand()) {
    case TCmdCommand::GetCount:
        reply.SetArgument1(CArg(GetCount()));
        break;
    case TCmdCommand::ccGetIndex: {
        const int position = item.GetIndex();
        if (position < 0 || static_cast<unsigned>(position) >= GetCount()) {
            return;
        }
        reply.SetIndexSub(m_items[static_cast<unsigned>(position)]->GetIndex());
        break;
    }
    case TCmdCommand::Clear:
        Clear();
        return;
    case TCmdCommand::Add:
        Add(named(), false);
        return;
    case TCmdCommand::Remove:
        Remove(named());
        return;
    case TCmdCommand::All:
        All();
        return;
    case TCmdCommand::Previous:
        Previous();
        return;
    case TCmdCommand::Next:
        Next();
        return;
    case TCmdCommand::Set:
        Set(named());
        return;
    case TCmdCommand::Toggle:
        Toggle(named());
        return;
    default:
        return;
    }
    CCmdMacro macro;
    macro.Add(reply);
    Send(macro);
}
