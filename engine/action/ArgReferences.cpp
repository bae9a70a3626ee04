/*
 * Turns the pointers a value holds into label text before their target is deleted, and finds the
 * targets again from that text. The text written for an action has the form that RefreshReferences
 * splits: list label, separator, action label.
 */
#include "engine/action/ArgReferences.h"

#include "app/Arg.h"
#include "engine/action/Action.h"
#include "engine/action/ActionManager.h"
#include "engine/action/Actionlist.h"

#include <cstring>

namespace {

const char* const c_action_separator = " - ";

} // namespace

namespace argreferences {

void Dereference(CArg& arg, const CActionlist* actionlist) {
    if (actionlist && arg.GetActionlist() == actionlist) {
        arg.SetString(actionlist->GetLabel());
        arg.SetReferences(nullptr, arg.GetAction());
    }
}

void Dereference(CArg& arg, const CAction* action) {
    if (action && arg.GetAction() == action) {
        const CActionlist* owner = action->GetActionlist();
        arg.SetString((owner ? owner->GetLabel() : std::string()) + c_action_separator + action->GetLabel());
        arg.SetReferences(nullptr, nullptr);
    }
}

void RefreshReferences(CArg& arg, const CActionManager* manager) {
    if (!manager) {
        return;
    }
    const std::string& text = arg.GetString();
    if (arg.GetType() == arActionlist) {
        arg.SetReferences(manager->GetItem(text), arg.GetAction());
        return;
    }
    if (arg.GetType() != arAction) {
        return;
    }
    const size_t separator = text.find(c_action_separator);
    if (separator == std::string::npos) {
        return;
    }
    // "Front - Go" looks up the list "Front" and in it the action "Go". When no list is found, the
    // list pointer becomes null but the action pointer held so far stays.
    CActionlist* actionlist = manager->GetItem(text.substr(0, separator));
    CAction* action =
        actionlist ? actionlist->GetItem(text.substr(separator + std::strlen(c_action_separator))) : arg.GetAction();
    arg.SetReferences(actionlist, action);
}

} // namespace argreferences
