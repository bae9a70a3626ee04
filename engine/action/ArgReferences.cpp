#include "app/Arg.h"

#include "engine/action/Action.h"
#include "engine/action/ActionManager.h"
#include "engine/action/Actionlist.h"

#include <cstring>

namespace {

const char* const c_action_separator = " - ";

} // namespace

void CArg::Dereference(const CActionlist* actionlist) {
    if (actionlist && m_actionlist == actionlist) {
        m_text = actionlist->GetLabel();
        m_actionlist = nullptr;
    }
}

void CArg::Dereference(const CAction* action) {
    if (action && m_action == action) {
        const CActionlist* owner = action->GetActionlist();
        m_text = (owner ? owner->GetLabel() : std::string()) + c_action_separator + action->GetLabel();
        m_action = nullptr;
        m_actionlist = nullptr;
    }
}

void CArg::RefreshReferences(const CActionManager* manager) {
    if (!manager) {
        return;
    }
    if (m_type == arActionlist) {
        m_actionlist = manager->GetItem(m_text);
        return;
    }
    if (m_type != arAction) {
        return;
    }
    const size_t separator = m_text.find(c_action_separator);
    if (separator == std::string::npos) {
        return;
    }
    m_actionlist = manager->GetItem(m_text.substr(0, separator));
    if (m_actionlist) {
        m_action = m_actionlist->GetItem(m_text.substr(separator + std::strlen(c_action_separator)));
    }
}
