#pragma once

#include "engine/device/CoreStorage.h"

// The engine object of one Trellis recording device (type 6): the recording
// base plus the four DMX outputs this program drives in pairs, (0, 1) and
// (2, 3), and three further DMX input universes. Engine thread only.
class CTrellis : public CCoreStorage {
public:
    static constexpr const char* c_production_template = "Production Test";
    static constexpr unsigned c_input_universes = 4;
    // Without changes the levels go again after this long.
    static constexpr float c_refresh = 1.0f;

    // Starts the link thread "TrellisThread" once the whole object is built.
    CTrellis(CCoreManager* manager, CEventSink* actionManager, const CIpAddress& address);
    // Stops the link first: the thread must never meet a half-destroyed object.
    ~CTrellis() override;
    CTrellis(const CTrellis&) = delete;
    CTrellis& operator=(const CTrellis&) = delete;

    // Production test 422 queues only the template; the rest to the recording base.
    void Receive(const CCmdItem& item) override;
    // The recording base's cycle, then the mastered pairs when they are due.
    void OnClock(float delta) override;
    // Outputs 0 to 3; any other number changes nothing, not even the timer.
    void SetUniverseOut(unsigned output, unsigned char* levels) override;
    // Universes 1 to 3 have buffers of their own; 0 and the rest are the
    // device object's.
    unsigned char* GetInputUniverseBuffer(unsigned universe) override;
    unsigned GetNumberOfInputUniverses() const override { return c_input_universes; }

    // 182 DmxOutputSetUniverse with the two blocks of the pair that starts at
    // that output: the 1033-byte datagram, the first output in byte 2.
    CCoreCommand GetPairDatagram(unsigned first) const;

private:
    void SendPairs();

    float m_timer = 0.0f;
    bool m_alternate = false;
    unsigned char m_input[c_input_universes - 1][c_dmx_universe_size] = {};
};
