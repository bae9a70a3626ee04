#include "engine/action/Actionlist.h"
#include "engine/action/ActionManager.h"
#include "engine/core/Engine.h"
#include "engine/programmer/SelectionActionlist.h"

#include <algorithm>

#include "base/Tvar.h"

CActionlist::CActionlist(CActionManager* manager, CEngine* engine) : m_manager(manager), m_engine(engine) {}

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
    m_actions.push_back(std::make_unique<CAction>(this));
    return m_actions.back().get();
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
