#include "engine/action/ActionManager.h"

#include "base/Tvar.h"

CActionlist* CActionManager::Add() {
    m_actionlists.push_back(std::make_unique<CActionlist>());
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
