#include "engine/action/ActionTaskUdp.h"

#include "base/IpAddress.h"
#include "engine/action/ActionContext.h"
#include "engine/network/UdpManager.h"

#include <cmath>
#include <cstdio>

namespace {

float UdpFloatOf(const CArg& number) {
    switch (number.GetType()) {
    case arUnsigned:
        return static_cast<float>(number.GetUnsigned());
    case arBool:
        return static_cast<bool>(number) ? 1.0f : 0.0f;
    default:
        return static_cast<float>(number);
    }
}

std::string UdpFloatText(const CArg& number) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*g", 9, static_cast<double>(UdpFloatOf(number)));
    return text;
}

// A level of 0 to 1 counts to 255; NaN and what lies outside the unsigned
// range have no digits.
std::string UdpUnsignedText(const CArg& number) {
    switch (number.GetType()) {
    case arFloat: {
        const double level = std::trunc(static_cast<double>(static_cast<float>(number)) * 255.0);
        if (!(level >= 0.0 && level <= 4294967295.0)) {
            return "0";
        }
        return std::to_string(static_cast<unsigned>(level));
    }
    case arBool:
        return static_cast<bool>(number) ? "1" : "0";
    default:
        return std::to_string(number.GetUnsigned());
    }
}

} // namespace

CActionTaskUdp::CActionTaskUdp(CAction* action, const SActionContext* context, TCmdRecepient recipient)
    : CActionTask(action, context, recipient, attUdp), m_udp(context != nullptr ? context->udp_manager : nullptr) {
    // No receiver: the service's forwarding list.
    CArg anyone{CIpAddress()};
    CBaseActionTask::SetIdentifier(anyone);
    SetupParameters();
}

std::string CActionTaskUdp::CreateString(const CArg& value) const {
    std::string text = m_parameter1.GetString();
    const TActionTaskFeature feature = GetFeature();
    const TActionTaskFunction function = GetFunction();
    if ((feature != atfeSendMessageFloat && feature != atfeSendMessageUnsigned) ||
        (function != atfuSet && function != atfuControl)) {
        return text;
    }
    const CArg& number = function == atfuSet ? m_parameter2 : value;
    text += feature == atfeSendMessageFloat ? UdpFloatText(number) : UdpUnsignedText(number);
    return text;
}

void CActionTaskUdp::OnEvent(const CArg& value, unsigned /*depth*/) {
    if (m_udp == nullptr) {
        return;
    }
    const CIpAddress receiver = m_identifier.GetIp();
    if (receiver.GetIp() != 0) {
        m_udp->Transmit(receiver, CreateString(value));
    } else {
        m_udp->TransmitToOutputList(CreateString(value));
    }
}

void CActionTaskUdp::InitializeParameters(CArg& parameter1, CArg& parameter2) const {
    static_cast<void>(parameter1.SetType(arString));
    TArgumentType kind = arUnknown;
    if (GetFunction() == atfuSet) {
        kind = GetFeature() == atfeSendMessageFloat      ? arFloat
               : GetFeature() == atfeSendMessageUnsigned ? arUnsigned
                                                         : arUnknown;
    }
    static_cast<void>(parameter2.SetType(kind));
}
