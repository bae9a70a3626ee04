#include "proxy/dashboard/PrxDashboardProgWheel.h"

#include "app/CmdMacro.h"
#include "proxy/dashboard/PrxDashboardProgrammer.h"
#include "proxy/dashboard/PrxDashboardRequests.h"

CPrxDashboardProgWheel::CPrxDashboardProgWheel(CPrxDashboardProgrammer* programmer, const CPrxPersManager* manager)
    : m_programmer(programmer), m_manager(manager) {}

int CPrxDashboardProgWheel::GetIndex() const {
    return m_programmer != nullptr ? m_programmer->IndexOf(this) : -1;
}

void CPrxDashboardProgWheel::Receive(const CCmdItem& item) {
    if (item.GetRecepient() != TCmdRecepient::DashboardProgWheel) {
        return;
    }
    const CArg& value = item.GetArgument1();
    switch (item.GetCommand()) {
    case TCmdCommand::Notify:
        Ask(item);
        break;
    case TCmdCommand::GetCount:
        // A negative count arrives as a float or int below zero: none.
        Resize(static_cast<float>(value) < 0.0f ? 0u : value.GetUnsigned());
        break;
    case TCmdCommand::GetLabel:
        PrxDashboardStore(*this, m_label, value.GetString(), static_cast<unsigned>(ncLabel));
        break;
    case TCmdCommand::GetAttribute:
        PrxDashboardStore(*this, m_attribute, static_cast<TAttribute>(value.GetUnsigned()),
                          static_cast<unsigned>(ncAttributeBase));
        break;
    case TCmdCommand::GetValue:
        StoreValue(item);
        break;
    case TCmdCommand::ccGetWheelReady:
        PrxDashboardStore(*this, m_wheel_ready, static_cast<bool>(value), ncWheelReady);
        break;
    case TCmdCommand::GetActive:
        PrxDashboardStore(*this, m_active, static_cast<bool>(value), static_cast<unsigned>(ncGridActiveBase));
        break;
    case TCmdCommand::ccGetPersonality:
        StorePersonality(item);
        break;
    case TCmdCommand::ccGetEnabled:
        PrxDashboardStore(*this, m_enabled, static_cast<bool>(value), ncEnabled);
        break;
    default:
        break;
    }
}

void CPrxDashboardProgWheel::Ask(const CCmdItem& report) {
    CCmdItem request(report);
    CCmdMacro requests;
    for (TCmdCommand command :
         {TCmdCommand::GetLabel, TCmdCommand::GetAttribute, TCmdCommand::GetActive, TCmdCommand::ccGetEnabled,
          TCmdCommand::ccGetWheelReady, TCmdCommand::ccGetPersonality}) {
        PrxDashboardAsk(requests, request, command);
    }
    if (m_programmer != nullptr) {
        m_programmer->Send(requests);
    }
}

void CPrxDashboardProgWheel::Resize(unsigned count) {
    const size_t before = m_values.size();
    // From the front: the values left move up and are asked for again.
    if (m_values.size() > count) {
        m_values.erase(m_values.begin(), m_values.begin() + static_cast<std::ptrdiff_t>(m_values.size() - count));
    }
    m_values.resize(count);
    CCmdMacro requests;
    CCmdItem request(TCmdRecepient::DashboardProgWheel, TCmdCommand::GetValue);
    request.SetIndex(GetIndex());
    for (unsigned k = 0; k < count; ++k) {
        request.SetIndexSub(static_cast<int>(k));
        requests.Add(request);
    }
    if (m_programmer != nullptr) {
        m_programmer->Send(requests);
    }
    if (before != m_values.size() && m_values.empty()) {
        Notify(ncValue);
    }
}

void CPrxDashboardProgWheel::StoreValue(const CCmdItem& reply) {
    const int k = reply.GetIndexSub();
    if (k < 0 || static_cast<size_t>(k) >= m_values.size()) {
        return;
    }
    PrxDashboardStore(*this, m_values[static_cast<size_t>(k)], reply.GetArgument1(), ncValue);
}

void CPrxDashboardProgWheel::StorePersonality(const CCmdItem& reply) {
    const bool user = static_cast<bool>(reply.GetArgument2());
    CPrxPersonality personality;
    personality.Parse(reply.GetArgument1().GetString(), m_manager, user);
    if (personality != m_personality || user != m_personality_user) {
        m_personality = personality;
        m_personality_user = user;
        Notify(ncPersonality);
    }
}
