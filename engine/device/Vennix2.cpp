/*
 * Keeps the DMX output of a Vennix2 in a buffer and sends universes 0 and 1 from the clock.
 * SetUniverseOut fills the buffer and raises the timer to the interval, which lets the next
 * OnClock send at once.
 */
#include "engine/device/Vennix2.h"

#include <cstring>

CVennix2::CVennix2(CCoreManager* manager, CEventSink* actionManager, const CIpAddress& address)
    : CCoreStorage(manager, actionManager, address, dtVennix2) {
    StartLink("Vennix2Thread");
}

CVennix2::~CVennix2() {
    StopLink();
}

void CVennix2::SetUniverseOut(unsigned universe, unsigned char* channels) {
    if (universe >= c_outputs || channels == nullptr) {
        return;
    }
    std::memcpy(m_output + universe * c_dmx_universe_size, channels, c_dmx_universe_size);
    m_output_timer = c_output_interval;
}

void CVennix2::OnClock(float delta) {
    CCoreStorage::OnClock(delta);
    // The clock that completes the interval only counts. With a delta of 0.5, two clocks bring the
    // timer to 1.0 and the third sends.
    if (m_output_timer < c_output_interval) {
        m_output_timer += delta;
        return;
    }
    if (MyMaster() && (GetEnableMaster(0) || GetEnableMaster(1))) {
        SendDmxOutputUniverse(0);
    }
    m_output_timer = 0.0f;
}

void CVennix2::SendDmxOutputUniverse(unsigned char first) {
    // The unsigned sum cannot wrap: 255 gives 256 and is refused.
    if (first + 1u >= c_outputs) {
        return;
    }
    CCoreCommand command = recorder::Command(dcDmxOutputSetUniverse);
    command.SetSector(m_output + first * c_dmx_universe_size);
    SendUnqueued(command);
}

unsigned char* CVennix2::GetInputUniverseBuffer(unsigned universe) {
    return universe == 1 ? m_input_universe_1 : CCoreStorage::GetInputUniverseBuffer(universe);
}

void CVennix2::StartProductionTest() {
    const uint32_t oem = recorder::ProductionOem();
    AddToOutgoingData(recorder::Unsigned(dcSetOem, oem));
    AddToOutgoingData(recorder::Text(dcSetLabel, GetDefaultLabel(static_cast<TOem>(oem))));
    AddToOutgoingData(recorder::Text(dcShowControlAddTemplate, "Production Test"));
}
