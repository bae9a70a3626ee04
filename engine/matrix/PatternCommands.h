#pragma once

#include "app/CmdMacro.h"

// Answers to a get command are gathered in one macro: the received item with
// the value as its only argument.
inline void AddPatternReply(CCmdMacro& replies, const CCmdItem& item, const CArg& value) {
    CCmdItem reply(item);
    reply.ClearArguments();
    reply.SetArgument1(value);
    replies.Add(reply);
}

// The step of a move command: its argument truncated toward zero. Only one
// step either way moves anything, so larger values, and NaN, give 0 without
// a conversion that could overflow.
inline int PatternMoveOffset(const CArg& argument) {
    const float steps = argument;
    if (steps >= 1.0f && steps < 2.0f) {
        return 1;
    }
    if (steps <= -1.0f && steps > -2.0f) {
        return -1;
    }
    return 0;
}
