#include "app/Arg.h"

#include "engine/action/Action.h"
#include "engine/action/ActionManager.h"
#include "engine/action/Actionlist.h"

#include <cstring>

namespace {

const char* const c_action_separator = " - ";

} // namespace

void CArg::Dereference(const CActionlist* actionlist) {
    if (actionlist && GetActionlist() == actionlist) {
        m_rare->text = actionlist->GetLabel();
        m_rare->actionlist = nullptr;
    }
}

void CArg::Dereference(const CAction* action) {
    if (action && GetAction() == action) {
        const CActionlist* owner = action->GetActionlist();
        m_rare->text = (owner ? owner->GetLabel() : std::string()) + c_action_separator + action->GetLabel();
        m_rare->action = nullptr;
        m_rare->actionlist = nullptr;
    }
}

void CArg::RefreshReferences(const CActionManager* manager) {
    if (!manager) {
        return;
    }
    const std::string& text = GetString();
    if (m_type == arActionlist) {
        SetActionlist(manager->GetItem(text));
        return;
    }
    if (m_type != arAction) {
        return;
    }
    const size_t separator = text.find(c_action_separator);
    if (separator == std::string::npos) {
        return;
    }
    CActionlist* actionlist = manager->GetItem(text.substr(0, separator));
    SetActionlist(actionlist);
    if (actionlist) {
        Rare().action = actionlist->GetItem(text.substr(separator + std::strlen(c_action_separator)));
    }
}

void CArg::SetActionlist(CActionlist* actionlist) {
    // No reference needs no block.
    if (m_rare || actionlist) {
        Rare().actionlist = actionlist;
    }
}
