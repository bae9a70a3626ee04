#pragma once

#include "app/CmdMacro.h"
#include "engine/matrix/PatternCommands.h"

// The size sets that the matrix and its layers take alike; false for any
// other command. Their gets are answered from the mirror rows.
template <class TOwner> bool MatrixSizeCommand(TOwner& owner, const CCmdItem& item) {
    switch (item.GetCommand()) {
    case TCmdCommand::ccSetWidth:
        owner.SetWidth(item.GetArgument1().GetUnsigned());
        return true;
    case TCmdCommand::ccSetHeight:
        owner.SetHeight(item.GetArgument1().GetUnsigned());
        return true;
    default:
        return false;
    }
}
