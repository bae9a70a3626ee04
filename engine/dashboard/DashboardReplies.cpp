/*
 * Builds each answer as a copy of the received item, so the command and any argument not replaced
 * go back unchanged, and collects the copies until Send passes them on as one macro.
 */
#include "engine/dashboard/DashboardReplies.h"

#include "app/EnginePart.h"

// A count of 0 always holds, and 2 needs both arguments, not just the second.
bool CDashboardReplies::HasArguments(unsigned count) const {
    return (count < 1 || m_item.GetArgument1().GetType() != arUnknown) &&
           (count < 2 || m_item.GetArgument2().GetType() != arUnknown);
}

uint32_t CDashboardReplies::GetNumber() const {
    return HasArguments(1) ? m_item.GetArgument1().GetUnsigned() : c_none;
}

void CDashboardReplies::AddFirst(const CArg& value) {
    CCmdItem reply(m_item);
    reply.SetArgument1(value);
    m_replies.Add(reply);
}

void CDashboardReplies::AddSecond(const CArg& value) {
    CCmdItem reply(m_item);
    reply.SetArgument2(value);
    m_replies.Add(reply);
}

void CDashboardReplies::AddBoth(const CArg& first, const CArg& second) {
    CCmdItem reply(m_item);
    reply.SetArgument1(first);
    reply.SetArgument2(second);
    m_replies.Add(reply);
}

void CDashboardReplies::Send(CEnginePart& part) const {
    if (m_replies.GetCount() != 0) {
        part.Send(m_replies);
    }
}
