/*
 * Keeps one wheel's value list and fixture type in step with the engine. A change report leads to
 * requests, a count reply sizes the list and asks for the values, and the value replies then fill
 * it. Requests travel through the programmer, which also supplies the wheel's index. The count has
 * to come before the values, because a value without a slot is dropped.
 */
#include "proxy/dashboard/PrxDashboardProgWheel.h"

#include "app/CmdMacro.h"
#include "proxy/dashboard/PrxDashboardProgrammer.h"
#include "proxy/dashboard/PrxDashboardRequests.h"

CPrxDashboardProgWheel::CPrxDashboardProgWheel(CPrxDashboardProgrammer* programmer, const CPrxPersManager* manager)
    : m_programmer(programmer), m_manager(manager) {}

int CPrxDashboardProgWheel::GetIndex() const {
    return m_programmer != nullptr ? m_programmer->IndexOf(this) : -1;
}

bool CPrxDashboardProgWheel::TakeOwn(const CCmdItem& item) {
    if (item.GetRecepient() != TCmdRecepient::DashboardProgWheel) {
        return true;
    }
    const TCmdCommand command = item.GetCommand();
    if (command == TCmdCommand::Notify) {
        // The engine reports its wheels' changes by pushing the values, so
        // a report of any code asks for every property.
        CCmdMacro requests;
        MirrorTable().AddRequests(ncAll, item, requests);
        Send(requests);
    } else if (command == TCmdCommand::GetCount) {
        // A negative count arrives as a float or int below zero: none.
        Resize(static_cast<float>(item.GetArgument1()) < 0.0f ? 0u : item.GetArgument1().GetUnsigned());
    } else if (command == TCmdCommand::GetValue) {
        StoreValue(item);
    } else if (command == TCmdCommand::ccGetPersonality) {
        StorePersonality(item);
    } else {
        // Other commands for a wheel, such as those for its plain properties, go on to the table.
        return false;
    }
    return true;
}

void CPrxDashboardProgWheel::Send(const CCmdMacro& macro) {
    if (m_programmer != nullptr) {
        m_programmer->Send(macro);
    }
}

void CPrxDashboardProgWheel::Resize(unsigned count) {
    const size_t before = m_values.size();
    // From the front: the values left move up and are asked for again.
    if (m_values.size() > count) {
        // With values a, b, c and a count of 2, a is erased and b and c move to places 0 and 1.
        // Growing instead appends default values at the end.
        m_values.erase(m_values.begin(), m_values.begin() + static_cast<std::ptrdiff_t>(m_values.size() - count));
    }
    m_values.resize(count);
    CCmdMacro requests;
    CCmdItem request(TCmdRecepient::DashboardProgWheel, TCmdCommand::GetValue);
    request.SetIndex(GetIndex());
    // The first index names the wheel and the second the value within it. All places are asked
    // for, since the kept values may have moved.
    for (unsigned k = 0; k < count; ++k) {
        request.SetIndexSub(static_cast<int>(k));
        requests.Add(request);
    }
    Send(requests);
    // A count of 0 sends no requests, so no value reply could tell observers that the list became
    // empty.
    if (before != m_values.size() && m_values.empty()) {
        Notify(ncValue);
    }
}

void CPrxDashboardProgWheel::StoreValue(const CCmdItem& reply) {
    const int k = reply.GetIndexSub();
    // A reply to an earlier request may name a place that a smaller count has since removed.
    if (k < 0 || static_cast<size_t>(k) >= m_values.size()) {
        return;
    }
    PrxDashboardStore(*this, m_values[static_cast<size_t>(k)], reply.GetArgument1(), ncValue);
}

void CPrxDashboardProgWheel::StorePersonality(const CCmdItem& reply) {
    if (reply.GetArgument1().GetType() != arString) {
        ++m_counters.wrong_kind;
        return;
    }
    const bool user = static_cast<bool>(reply.GetArgument2());
    CPrxPersonality personality;
    personality.Parse(reply.GetArgument1().GetString(), m_manager, user);
    // The library flag is compared as well, so the same type coming from the other library is
    // still a change.
    if (personality != m_personality || user != m_personality_user) {
        m_personality = personality;
        m_personality_user = user;
        Notify(ncPersonality);
    }
}
