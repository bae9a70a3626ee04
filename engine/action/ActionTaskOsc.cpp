/*
 * Sends one OSC message per event. OnEvent asks Argument for the value to send, which copies
 * parameter 2 or the event and converts the copy to the kind the feature asks for. An argument of
 * type Unknown is the sign that there is nothing to send. The message then goes to the
 * identifier's address or, when that is zero, to the output list.
 */
#include "engine/action/ActionTaskOsc.h"

#include "base/Colour8.h"
#include "base/IpAddress.h"
#include "engine/action/ActionContext.h"
#include "engine/network/OscManager.h"

#include <boost/lexical_cast/try_lexical_convert.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <string>

namespace {

// The kind of parameter 2 for "Set", one row per feature.
struct SOscFeatureKind {
    TActionTaskFeature feature;
    TArgumentType kind;
};

// Read by InitializeParameters alone; the conversion of an event is chosen by the switch in
// Argument, so a new feature needs an entry in both places.
const SOscFeatureKind c_osc_feature_kinds[] = {
    {atfeSend, arFloat},
    {atfeSendMessageFloat, arFloat},
    {atfeSendMessageString, arString},
    {atfeSendMessageUnsigned, arUnsigned},
    {atfeSendMessageBool, arBool},
    {atfeSendMessageColour, arColour},
};

// Any float above zero is true, so 0.1 gives true, while 0, negative values and NaN give false.
void OscToBool(CArg& argument) {
    if (argument.GetType() == arFloat) {
        argument = CArg(static_cast<float>(argument) > 0.0f);
    } else if (argument.GetType() == arUnsigned) {
        argument = CArg(argument.GetUnsigned() != 0);
    }
}

// A float becomes white dimmed by that amount, so a fader can drive a colour argument; other types
// keep their value.
void OscToColour(CArg& argument) {
    if (argument.GetType() == arFloat) {
        argument = CArg(CColour8(0xFFFFFFFFu).Dim(static_cast<float>(argument)));
    }
}

} // namespace

CActionTaskOsc::CActionTaskOsc(CAction* action, const SActionContext* context, TCmdRecepient recipient)
    : CActionTask(action, context, recipient, attOsc), m_osc(context != nullptr ? context->osc_manager : nullptr) {
    // No receiver: the service's forwarding list.
    CArg anyone{CIpAddress()};
    CBaseActionTask::SetIdentifier(anyone);
    SetupParameters();
}

void CActionTaskOsc::OnEventString(CArg& argument) {
    if (argument.GetType() == arFloat) {
        char text[64];
        // Nine significant digits are enough to get the same float back from the text: 0.5 is
        // written as 0.5, and 0.1 as 0.100000001.
        std::snprintf(text, sizeof text, "%.*g", 9, static_cast<double>(static_cast<float>(argument)));
        argument = CArg(std::string(text));
    } else if (argument.GetType() == arUnsigned) {
        argument = CArg(std::to_string(argument.GetUnsigned()));
    }
}

void CActionTaskOsc::OnEventFloat(CArg& argument) {
    switch (argument.GetType()) {
    case arUnsigned:
        argument = CArg(static_cast<float>(argument.GetUnsigned()));
        break;
    case arBool:
        argument = CArg(static_cast<bool>(argument) ? 1.0f : 0.0f);
        break;
    case arFloat:
        break;
    default:
        // A type without a numeric reading here, such as a string or a colour, is sent as 0 and
        // not dropped.
        argument = CArg(0.0f);
        break;
    }
}

void CActionTaskOsc::OnEventUnsigned(CArg& argument) {
    if (argument.GetType() == arFloat) {
        const float value = static_cast<float>(argument);
        unsigned converted = 0;
        // A fraction above 1 or a value past the range does not convert:
        // nothing is sent for it. The conversion casts before it checks the
        // range, so NaN and magnitudes past 2^32 never reach it.
        argument = std::fabs(value) < 4294967296.0f && boost::conversion::try_lexical_convert(value, converted)
                       ? CArg(converted)
                       : CArg();
    } else if (argument.GetType() == arBool) {
        argument = CArg(static_cast<bool>(argument) ? 1u : 0u);
    }
}

CArg CActionTaskOsc::Argument(const CArg& value) const {
    const TActionTaskFeature feature = GetFeature();
    // Plain Send takes parameter 2 as it stands, whatever the function, and skips the conversions
    // below.
    if (feature == atfeSend) {
        return m_parameter2;
    }
    // A copy, because the conversions work in place and must leave the stored parameter 2 as the
    // user set it.
    CArg argument = GetFunction() == atfuSet ? m_parameter2 : value;
    switch (feature) {
    case atfeSendMessageString:
        OnEventString(argument);
        break;
    case atfeSendMessageFloat:
        OnEventFloat(argument);
        break;
    case atfeSendMessageUnsigned:
        OnEventUnsigned(argument);
        break;
    case atfeSendMessageBool:
        OscToBool(argument);
        break;
    case atfeSendMessageColour:
        OscToColour(argument);
        break;
    default:
        return value;
    }
    return argument;
}

void CActionTaskOsc::OnEvent(const CArg& value, unsigned /*depth*/) {
    if (m_osc == nullptr) {
        return;
    }
    const CArg argument = Argument(value);
    // Catches a failed unsigned conversion as well as a parameter 2 or an event that never had a
    // type.
    if (argument.GetType() == arUnknown) {
        return;
    }
    const CIpAddress receiver = m_identifier.GetIp();
    if (receiver.GetIp() != 0) {
        m_osc->Transmit(receiver, m_parameter1.GetString(), argument);
    } else {
        m_osc->TransmitToOutputList(m_parameter1.GetString(), argument);
    }
}

void CActionTaskOsc::InitializeParameters(CArg& parameter1, CArg& parameter2) const {
    static_cast<void>(parameter1.SetType(arString));
    TArgumentType kind = arUnknown;
    const TActionTaskFeature feature = GetFeature();
    const auto row = std::find_if(std::begin(c_osc_feature_kinds), std::end(c_osc_feature_kinds),
                                  [feature](const SOscFeatureKind& each) { return each.feature == feature; });
    // With another function the value comes from the event, so parameter 2 keeps no kind.
    if (GetFunction() == atfuSet && row != std::end(c_osc_feature_kinds)) {
        kind = row->kind;
    }
    static_cast<void>(parameter2.SetType(kind));
}
