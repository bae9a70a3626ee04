/*
 * Builds one MIDI message from an event and sends it to the slot in the identifier. OnEvent checks
 * the manager and the identifier's type, then asks Message, which takes the address from parameter
 * 1 and picks the data byte by function: parameter 2, ControlValue, or a lookup in one of the
 * colour tables. Message returns none for a function without an output, and OnEvent then sends
 * nothing. Each path to the data byte ends at 127 or below.
 */
#include "engine/action/ActionTaskMidi.h"

#include "app/App.h"
#include "base/Colour16.h"
#include "engine/dashboard/BaseDashboardPlayback.h"
#include "engine/input/MidiManager.h"

#include <cmath>
#include <cstdint>

namespace {

constexpr unsigned char c_max_data = 127;
constexpr unsigned char c_max_set_value = 126;
constexpr float c_bipolar_min = -1.0f;

// Keeps the low eight bits first and clamps after that: 200 becomes 127, but 256 becomes 0 and 300
// becomes 44.
unsigned char DataByte(unsigned value) {
    const unsigned low = value & 0xFFu;
    return static_cast<unsigned char>(low > c_max_data ? c_max_data : low);
}

// Integer part of v x 255, halved: 0 to 127 for v from 0 to 1. NaN is 0.
unsigned char FloatData(float v) {
    const float scaled = std::trunc(v * 255.0f);
    // Written as a negated comparison because NaN fails every comparison and so lands here
    // together with zero and negative values.
    if (!(scaled > 0.0f)) {
        return 0;
    }
    // The limit of 254 is tested on the float, so a huge value or infinity never reaches the cast
    // to unsigned, which would be undefined. For example 0.5 scales to 127 and gives 63, while 1.0
    // scales to 255 and gives 127.
    return scaled >= 2.0f * c_max_data ? c_max_data : static_cast<unsigned char>(static_cast<unsigned>(scaled) / 2);
}

// A range test on the enum: it holds only while the continuous functions and Reset stay next to
// each other, with Continuous Decrement first and Reset last.
bool Continuous(TActionTaskFunction function) {
    return function >= atfuContinuousDecrement && function <= atfuReset;
}

// These stand above the tables that copy them, since objects in one source file are initialised in
// the order of their definition.
const CColour8 c_black(0, 0, 0, 255);
const CColour8 c_clear(0, 0, 0, 0);

} // namespace

// Black and fully transparent are separate rows because the lookup compares all four channels;
// both send the same velocity. The second number is for the Launchpad, the third for the APC40.
const CActionTaskMidi::SPadColour CActionTaskMidi::c_pad_colours[] = {
    {c_black, 12, 0},
    {c_clear, 12, 0},
    {CColour8(255, 0, 0, 255), 15, 3},
    {CColour8(255, 255, 0, 255), 62, 5},
    {CColour8(255, 128, 0, 255), 63, 5},
    {CColour8(0, 255, 0, 255), 60, 1},
};

const CActionTaskMidi::SOhmColour CActionTaskMidi::c_ohm_colours[] = {
    {c_black, 0},
    {c_clear, 0},
    {CColour8(255, 255, 255, 255), 3},
    {CColour8(87, 253, 233, 255), 7},
    {CColour8(255, 0, 115, 255), 15},
    {CColour8(255, 0, 0, 255), 31},
    {CColour8(0, 0, 255, 255), 63},
    {CColour8(255, 255, 0, 255), 126},
    {CColour8(0, 255, 0, 255), 127},
};

CActionTaskMidi::CActionTaskMidi(CAction* action, const SActionContext* context, TCmdRecepient recipient,
                                 CMidiManager* midi)
    : CActionTask(action, context, recipient, attMidi), m_midi(midi) {
    // Gives the identifier the number type that OnEvent insists on, so a new task can send without
    // further setup.
    SetIdentifier(CArg(0u));
    SetupParameters();
}

void CActionTaskMidi::OnEvent(const CArg& value, unsigned /*depth*/) {
    if (m_midi == nullptr) {
        return;
    }
    // Read as a number, another type would be slot 0.
    if (m_identifier.GetType() != arUnsigned) {
        if (!m_refusal_logged) {
            CApp::Log("ActionTaskMidi",
                      "A MIDI task's identifier " + CArg::TypeToString(m_identifier.GetType()) + " \"" +
                          m_identifier.GetLabel() + "\" names no MIDI slot: nothing is sent",
                      1);
            // Set once and never cleared, so a task that gets events at a high rate writes a
            // single line to the log.
            m_refusal_logged = true;
        }
        return;
    }
    if (const std::optional<CMidiMessage> message = Message(value)) {
        m_midi->SendMidi(m_identifier.GetUnsigned(), *message);
    }
}

std::optional<CMidiMessage> CActionTaskMidi::Message(const CArg& value) const {
    CMidiAddress address = static_cast<CMidiAddress>(m_parameter1);
    // A hand-edited show may hold any index byte.
    if (address.GetIndex() > c_max_data) {
        address.SetIndex(c_max_data);
    }
    CMidiMessage message;
    message.SetAddress(address);
    switch (GetFunction()) {
    case atfuSet:
        message.SetValueReal(DataByte(m_parameter2.GetUnsigned()));
        break;
    case atfuControl:
        message.SetValueReal(ControlValue(value));
        break;
    case atfuControlLaunchpad:
        message.SetValueReal(OnEventLaunchpad(value));
        break;
    case atfuControlApc40:
        message.SetValueReal(OnEventApc40(value));
        break;
    case atfuControlOhmRgb:
        message.SetValueReal(OhmRgbValue(value));
        break;
    default:
        // The caller must be able to tell no message from a message with value 0, which is a valid
        // one.
        return std::nullopt;
    }
    return message;
}

void CActionTaskMidi::InitializeParameters(CArg& parameter1, CArg& parameter2) const {
    const TActionTaskFunction function = GetFunction();
    if (function == atfuSet) {
        // An address already stored survives a switch to Set; a parameter of another type is
        // replaced by a default address instead of being converted.
        if (parameter1.GetType() != arMidiAddress) {
            parameter1 = CArg(CMidiAddress());
        }
        static_cast<void>(parameter2.SetType(arUnsigned));
        parameter2.SetMin(0.0f);
        parameter2.SetMax(c_max_set_value);
    } else if (function == atfuControl) {
        static_cast<void>(parameter1.SetType(arMidiAddress));
        static_cast<void>(parameter2.SetType(arUnknown));
    } else if (!Continuous(function)) {
        static_cast<void>(parameter1.SetType(arUnknown));
        static_cast<void>(parameter2.SetType(arUnknown));
    }
}

unsigned char CActionTaskMidi::ControlValue(const CArg& value) {
    switch (value.GetType()) {
    case arFloat:
    case arPercentage: {
        float v = static_cast<float>(value);
        // A minimum of exactly -1 marks a two-sided range, which is moved to 0 to 1 first: -1
        // sends 0, the centre 0 becomes 0.5 and sends 63, and 1 sends 127. With another minimum a
        // negative value sends 0.
        if (value.GetMin() == c_bipolar_min) {
            v = (v + 1.0f) * 0.5f;
        }
        return FloatData(v);
    }
    case arUnsigned:
        return DataByte(value.GetUnsigned());
    case arPlayState:
        return CBaseDashboardPlayback::GetActive(static_cast<TPlayState>(value)) ? c_max_data : 0;
    case arBool:
        return static_cast<bool>(value) ? c_max_data : 0;
    default:
        return 0;
    }
}

// Reduces an event to the colour that both pad lookups search for; a type without a colour of its
// own counts as black, so the pad gets black's velocity.
CColour8 CActionTaskMidi::PadColour(const CArg& value) {
    switch (value.GetType()) {
    case arPlayState:
        return CBaseDashboardPlayback::StateToColour(static_cast<TPlayState>(value));
    case arBool:
        return static_cast<bool>(value) ? CColour8(255, 0, 0, 255) : c_black;
    case arColour:
        return value.GetColour().ToColour8();
    default:
        return c_black;
    }
}

unsigned char CActionTaskMidi::OnEventLaunchpad(const CArg& value) {
    const CColour8 colour = PadColour(value);
    for (const SPadColour& row : c_pad_colours) {
        // The match is exact, with no nearest colour: 255, 0, 0 sends 15, but 254, 0, 0 matches no
        // row and falls through to 0, which differs from the 12 sent for black.
        if (row.colour.GetUnsigned() == colour.GetUnsigned()) {
            return row.launchpad;
        }
    }
    return 0;
}

unsigned char CActionTaskMidi::OnEventApc40(const CArg& value) {
    const CColour8 colour = PadColour(value);
    for (const SPadColour& row : c_pad_colours) {
        if (row.colour.GetUnsigned() == colour.GetUnsigned()) {
            return row.apc40;
        }
    }
    return 0;
}

// Does not go through PadColour: a Bool that is on sends 3, the value of the white row, and a play
// state sends 0 instead of its display colour.
unsigned char CActionTaskMidi::OhmRgbValue(const CArg& value) {
    if (value.GetType() == arBool) {
        return static_cast<bool>(value) ? 3 : 0;
    }
    if (value.GetType() != arColour) {
        return 0;
    }
    const CColour8 colour = value.GetColour().ToColour8();
    for (const SOhmColour& row : c_ohm_colours) {
        if (row.colour.GetUnsigned() == colour.GetUnsigned()) {
            return row.value;
        }
    }
    return 0;
}
