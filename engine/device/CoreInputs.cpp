// The input events of a device object: GPI changes and DMX input, offered to
// the event sink.
#include "engine/device/Core.h"

#include "engine/common/ActionTrigger.h"
#include "engine/common/EventSink.h"

#include <algorithm>

namespace {

constexpr float kCoreInputAnalogFull = 65535.0f;
constexpr float kCoreInputDmxFull = 255.0f;

void CoreInputRaise(CEventSink* manager, TActionSource source, TActionTriggerType type, TActionFlank flank,
                    const CArg& triggerValue, const CArg& identifier, const CArg& argument, unsigned depth) {
    CActionTrigger trigger(type, flank);
    trigger.SetValue(triggerValue);
    trigger.SetIdentifier(identifier);
    manager->OnEvent(source, trigger, argument, depth);
}

} // namespace

void CCore::TriggerGpiAction(unsigned gpi, unsigned short value, unsigned depth) {
    if (m_action_manager == nullptr || gpi >= m_gpi_mode.size()) {
        return;
    }
    const CArg identifier(m_ip);
    const CArg number(gpi + 1);
    if (m_gpi_mode[gpi] == 'A') {
        CoreInputRaise(m_action_manager, asGpi, attChannel, afChange, number, identifier,
                       CArg(static_cast<float>(value) / kCoreInputAnalogFull), depth);
        return;
    }
    const bool closed = value != 0;
    CoreInputRaise(m_action_manager, asGpi, attChannel, afChange, number, identifier, CArg(closed), depth);
    CoreInputRaise(m_action_manager, asGpi, attChannel, closed ? afDown : afUp, number, identifier, CArg(closed),
                   depth);
    if (closed || gpi >= m_gpi_hold.size()) {
        return;
    }
    // Released within the long-press time: a short press.
    if (m_gpi_hold[gpi] >= 0.0f && m_gpi_hold[gpi] < c_long_press) {
        CoreInputRaise(m_action_manager, asGpi, attShortDown, afChange, number, identifier, CArg(true), depth);
    }
    m_gpi_hold[gpi] = 0.0f;
}

void CCore::TriggerGpiActionBinary() {
    if (m_action_manager == nullptr) {
        return;
    }
    unsigned bits = 0;
    for (unsigned gpi = 0; gpi < GetNumberOfGpi() && gpi < c_max_gpi && gpi < m_gpi_mode.size(); ++gpi) {
        if (m_gpi_mode[gpi] != 'A' && m_gpi[gpi] != 0) {
            bits |= 1u << gpi;
        }
    }
    CoreInputRaise(m_action_manager, asGpi, attBinary, afChange, CArg(bits), CArg(m_ip), CArg(bits), 0);
}

CIpAddress CCore::GetDmxInputIdentifier(unsigned universe) const {
    CIpAddress identifier = m_ip;
    identifier.SetPort(static_cast<uint16_t>(universe));
    return identifier;
}

void CCore::RaiseDmxChannel(unsigned channel, unsigned char level, const CArg& identifier) {
    const CArg value(static_cast<float>(level) / kCoreInputDmxFull);
    CoreInputRaise(m_action_manager, asDmxInput, attChannel, level != 0 ? afDown : afUp, CArg(channel), identifier,
                   value, 0);
    CoreInputRaise(m_action_manager, asDmxInput, attChannel, afChange, CArg(channel), identifier, value, 0);
}

void CCore::RaiseDmxReceiving(bool receiving) {
    const CArg identifier(GetDmxInputIdentifier(0));
    CoreInputRaise(m_action_manager, asDmxInput, attReceiving, afChange, CArg(receiving), identifier, CArg(receiving),
                   0);
    CoreInputRaise(m_action_manager, asDmxInput, attReceiving, receiving ? afDown : afUp, CArg(receiving), identifier,
                   CArg(receiving), 0);
}

void CCore::ProcessIncomingUniverse(const CCoreCommand& reply) {
    const unsigned universe = reply.index1 < GetNumberOfInputUniverses() ? reply.index1 : 0;
    unsigned char* buffer = GetInputUniverseBuffer(universe);
    const unsigned channels =
        std::min<unsigned>(static_cast<unsigned>(reply.length) * CCoreCommand::c_block_size, c_dmx_universe_size);
    if (buffer == nullptr || channels == 0) {
        return;
    }
    const CArg identifier(GetDmxInputIdentifier(universe));
    for (unsigned channel = 1; channel <= channels; ++channel) {
        const unsigned char level = reply.data[channel - 1];
        if (level != buffer[channel - 1]) {
            buffer[channel - 1] = level;
            if (m_action_manager != nullptr) {
                RaiseDmxChannel(channel, level, identifier);
            }
        }
    }
    if (m_dmx_input_hold <= 0.0f && m_action_manager != nullptr) {
        RaiseDmxReceiving(true);
    }
    m_dmx_input_hold = c_dmx_input_hold;
}

void CCore::OnClockInputs(float delta) {
    for (unsigned gpi = 0; gpi < m_gpi_hold.size() && gpi < c_max_gpi; ++gpi) {
        if (m_gpi[gpi] == 0 || m_gpi_hold[gpi] < 0.0f) {
            continue;
        }
        m_gpi_hold[gpi] += delta;
        if (m_gpi_hold[gpi] >= c_long_press) {
            m_gpi_hold[gpi] = -1.0f;
            CoreInputRaise(m_action_manager, asGpi, attLongDown, afChange, CArg(gpi + 1), CArg(m_ip), CArg(true), 0);
        }
    }
    if (m_dmx_input_hold > 0.0f) {
        m_dmx_input_hold -= delta;
        if (m_dmx_input_hold <= 0.0f) {
            m_dmx_input_hold = 0.0f;
            RaiseDmxReceiving(false);
        }
    }
}
