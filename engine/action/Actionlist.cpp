#include "engine/action/Actionlist.h"

#include "base/Tvar.h"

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
