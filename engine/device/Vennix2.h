#pragma once

#include "engine/device/CoreStorage.h"

// The engine object of one Vennix2 show controller (type 7): a recording
// device with two DMX outputs, which it sends to the device on the first
// clock after a change and once a second while this computer masters one of
// them, and two DMX inputs.
class CVennix2 : public CCoreStorage {
public:
    static constexpr float c_output_interval = 1.0f;

    // Starts the link thread "Vennix2Thread" once the whole object is built.
    CVennix2(CCoreManager* manager, CEventSink* actionManager, const CIpAddress& address);
    // Stops the link first: the thread must never meet a half-destroyed object.
    ~CVennix2() override;
    CVennix2(const CVennix2&) = delete;
    CVennix2& operator=(const CVennix2&) = delete;

    void OnClock(float delta) override;
    // Universes 0 to 3 of the output buffer; the next clock sends. Other
    // numbers are ignored.
    void SetUniverseOut(unsigned universe, unsigned char* channels) override;
    unsigned char* GetInputUniverseBuffer(unsigned universe) override;
    unsigned GetNumberOfInputUniverses() const override { return 2; }

    // Universes first and first + 1 in one datagram of 182 DmxOutputSetUniverse.
    void SendDmxOutputUniverse(unsigned char first);
    float GetOutputTimer() const { return m_output_timer; }

protected:
    // Branded for the application variant.
    void StartProductionTest() override;

private:
    unsigned char m_input_universe_1[c_dmx_universe_size] = {};
    float m_output_timer = 0.0f;
};
