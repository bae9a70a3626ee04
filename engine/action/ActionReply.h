#pragma once

#include "app/CmdItem.h"
#include "app/CmdMacro.h"
#include "app/EnginePart.h"

#include <utility>

// Answers a get command of the action parts: the request's recipient, path
// and command come back with the answer alone, as a macro of its own. Built
// fresh rather than copied from the request and cleared, since a mirrored
// show asks for every field of every action and task at once.
inline void ActionReply(CEnginePart& part, const CCmdItem& request, const CArg& answer) {
    CCmdItem reply(request.GetRecepient(), request.GetCommand());
    const int levels[CCmdItem::c_index_levels] = {request.GetIndex(),
                                                  request.GetIndexSub(),
                                                  request.GetIndexSubSub(),
                                                  request.GetIndexSubSubSub(),
                                                  request.GetIndexSubSubSubSub(),
                                                  request.GetIndexSubSubSubSubSub(),
                                                  request.GetIndexSubSubSubSubSubSub()};
    for (unsigned level = 0; level < CCmdItem::c_index_levels; ++level) {
        reply.SetIndex(level, levels[level]);
    }
    reply.SetReturnAddress(request.GetReturnAddress());
    reply.SetArgument1(answer);
    CCmdMacro replies;
    replies.Add(std::move(reply));
    part.Send(replies);
}
