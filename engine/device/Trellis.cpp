#include "engine/device/Trellis.h"

#include "app/CmdItem.h"
#include "engine/device/RecordingUpload.h"

#include <cstring>

namespace {

constexpr unsigned kTrellisPairA = 0;
constexpr unsigned kTrellisPairB = 2;
constexpr uint8_t kTrellisPairBlocks = 2;

} // namespace

CTrellis::CTrellis(CCoreManager* manager, CEventSink* actionManager, const CIpAddress& address)
    : CCoreStorage(manager, actionManager, address, dtTrellis) {
    StartLink("TrellisThread");
}

CTrellis::~CTrellis() {
    StopLink();
}

void CTrellis::Receive(const CCmdItem& item) {
    if (item.GetCommand() == TCmdCommand::ccStartTest) {
        AddToOutgoingData(recorder::Text(dcShowControlAddTemplate, c_production_template));
        return;
    }
    CCoreStorage::Receive(item);
}

void CTrellis::OnClock(float delta) {
    CCoreStorage::OnClock(delta);
    if (m_timer < c_refresh) {
        m_timer += delta;
        return;
    }
    if (MyMaster()) {
        SendPairs();
    }
    m_timer = 0.0f;
}

void CTrellis::SendPairs() {
    const bool pairA = GetEnableMaster(0) || GetEnableMaster(1);
    const bool pairB = GetEnableMaster(2) || GetEnableMaster(3);
    if (pairA && pairB) {
        const unsigned first = m_alternate ? kTrellisPairB : kTrellisPairA;
        SendUnqueued(GetPairDatagram(first));
        SendUnqueued(GetPairDatagram(first == kTrellisPairA ? kTrellisPairB : kTrellisPairA));
        m_alternate = !m_alternate;
    } else if (pairA) {
        SendUnqueued(GetPairDatagram(kTrellisPairA));
    } else if (pairB) {
        SendUnqueued(GetPairDatagram(kTrellisPairB));
    }
}

CCoreCommand CTrellis::GetPairDatagram(unsigned first) const {
    CCoreCommand command;
    command.type = dcDmxOutputSetUniverse;
    // Byte 2 of the datagram, the high byte of the first index.
    command.index1 = static_cast<uint16_t>(first << 8);
    command.length = kTrellisPairBlocks;
    std::memcpy(command.data, m_output + first * c_dmx_universe_size, kTrellisPairBlocks * c_dmx_universe_size);
    return command;
}

void CTrellis::SetUniverseOut(unsigned output, unsigned char* levels) {
    if (output >= c_outputs) {
        return;
    }
    if (levels != nullptr) {
        std::memcpy(m_output + output * c_dmx_universe_size, levels, c_dmx_universe_size);
    }
    m_timer = c_refresh;
}

unsigned char* CTrellis::GetInputUniverseBuffer(unsigned universe) {
    if (universe >= 1 && universe < c_input_universes) {
        return m_input[universe - 1];
    }
    return CCoreStorage::GetInputUniverseBuffer(universe);
}
