#pragma once

#include "app/CmdMacro.h"
#include "engine/matrix/PatternCommands.h"

// The size commands that the matrix and its layers answer alike; false for
// any other command.
template <class TOwner> bool MatrixSizeCommand(TOwner& owner, const CCmdItem& item, CCmdMacro& replies) {
    switch (item.GetCommand()) {
    case TCmdCommand::ccGetWidth:
        AddPatternReply(replies, item, CArg(owner.GetWidth()));
        return true;
    case TCmdCommand::ccSetWidth:
        owner.SetWidth(item.GetArgument1().GetUnsigned());
        return true;
    case TCmdCommand::ccGetHeight:
        AddPatternReply(replies, item, CArg(owner.GetHeight()));
        return true;
    case TCmdCommand::ccSetHeight:
        owner.SetHeight(item.GetArgument1().GetUnsigned());
        return true;
    default:
        return false;
    }
}
