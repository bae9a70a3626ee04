#pragma once

#include "app/CmdItem.h"

namespace programmer {

// The commands a group and a palette take alike on their labelled children:
// the count, Clear, the label, and Add of a child by label at the position of
// level 1. `reply` answers a get command. False for any other command.
template <class TList, class TReply> bool ReceiveLabelledList(TList& list, const CCmdItem& item, TReply&& reply) {
    const CArg& argument = item.GetArgument1();
    switch (item.GetCommand()) {
    case TCmdCommand::GetCount:
        reply(CArg(list.GetCount()));
        return true;
    case TCmdCommand::Clear:
        list.Clear();
        return true;
    case TCmdCommand::GetLabel:
        reply(CArg(list.GetLabel()));
        return true;
    case TCmdCommand::SetLabel:
        list.SetLabel(argument.GetString());
        return true;
    case TCmdCommand::Add:
        list.Add(argument.GetString(), item.GetIndexSub(), false);
        return true;
    default:
        return false;
    }
}

} // namespace programmer
