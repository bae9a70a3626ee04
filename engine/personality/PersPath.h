#pragma once

#include "app/CmdItem.h"
#include "app/CmdMacro.h"

// The personality parts are addressed by the path of positions from their
// manufacturer down, each part adding its own position below its owner's.
// These helpers hold that walk and the reports and flags that follow it, so
// each part only names its owner.

// Writes the owner's path and `position` at the level after it; returns the
// level after that, or `orphan` without an owner.
template <class O> unsigned SetPathBelow(const O* owner, int position, CCmdItem& item, unsigned orphan) {
    if (owner == nullptr) {
        return orphan;
    }
    const unsigned level = owner->SetIndex(item);
    item.SetIndex(level, position);
    return level + 1;
}

// Reports `argument` under the part's own recipient kind and path.
template <class P> void ReportOnPath(P& part, TCmdCommand command, const CArg& argument) {
    CCmdItem item(part.GetRecipient(), command);
    part.SetIndex(item);
    item.SetArgument1(argument);
    part.NotifyUpwards(item);
}

// The loop check (answered with the digest) and the modified query, which
// the parts stored in a file of their own answer alike; false for any other
// command.
template <class P> bool AnswerStoredState(P& part, const CCmdItem& item, CCmdMacro& replies) {
    CCmdItem reply(item);
    switch (item.GetCommand()) {
    case TCmdCommand::ccGetLoop:
        reply.SetArgument1(CArg(part.GetDigest()));
        break;
    case TCmdCommand::ccGetModified:
        reply.SetArgument1(CArg(part.GetModified()));
        break;
    default:
        return false;
    }
    replies.Add(reply);
    return true;
}

// Setting raises the own flag and, when it rises, the owner's; clearing
// clears the own flag and every child's, since a save covers the whole tree.
template <class O, class... L> void SetModifiedTree(bool& flag, O* owner, bool modified, const L&... children) {
    if (modified) {
        if (!flag) {
            flag = true;
            if (owner != nullptr) {
                owner->SetModified(true);
            }
        }
        return;
    }
    flag = false;
    const auto clear = [](const auto& list) {
        for (auto* child : list) {
            child->SetModified(false);
        }
    };
    (clear(children), ...);
}
