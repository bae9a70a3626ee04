#pragma once

#include "engine/device/Core.h"
#include "engine/device/SingleUniverseOutput.h"

// The engine object of one Ombra (type 16): the common device object plus its
// one DMX port, which this program drives while it masters output 0, and its
// transfer and production-test commands.
class COmbra : public CCore {
public:
    static constexpr const char* c_production_label = "MyOmbra";

    // Starts the link thread "OmbraThread" once the whole object is built.
    COmbra(CCoreManager* manager, CEventSink* actionManager, const CIpAddress& address);
    // Stops the link first: the thread must never meet a half-destroyed object.
    ~COmbra() override;
    COmbra(const COmbra&) = delete;
    COmbra& operator=(const COmbra&) = delete;

    // Engine thread: input ports 316, abort 394, backup 412, restore 413 and
    // production test 422; the rest to the device object.
    void Receive(const CCmdItem& item) override;
    // The common cycle, then the port's levels when they are due.
    void OnClock(float delta) override;
    // Any output number is the one port.
    void SetUniverseOut(unsigned output, unsigned char* levels) override;
    // DMX input and the port's direction; the rest to the device object.
    void ParseIncomingData(const CCoreCommand& reply) override;

    const CSingleUniverseOutput& GetPort() const { return m_port; }
    // Answers 316 with "A" when the port is an input, else the empty text.
    void AnswerInputPorts(const CCmdItem& item);

private:
    CSingleUniverseOutput m_port;
};
