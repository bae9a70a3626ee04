#pragma once

#include "engine/device/Core.h"

// The engine object of one Dorrit (type 3): the common device object plus its
// transfer, output and production-test commands and the LED intensity the
// action system sets. It takes no DMX input.
class CDorrit : public CCore {
public:
    static constexpr const char* c_production_template = "Production Test";

    // Starts the link thread "Harlo6Thread" once the whole object is built.
    CDorrit(CCoreManager* manager, CEventSink* actionManager, const CIpAddress& address);
    // Stops the link first: the thread must never meet a half-destroyed object.
    ~CDorrit() override;
    CDorrit(const CDorrit&) = delete;
    CDorrit& operator=(const CDorrit&) = delete;

    // Engine thread: abort 394, backup 412, restore 413, toggle 420,
    // production test 422 and the output mask 500; the rest to the device object.
    void Receive(const CCmdItem& item) override;
    // 220 DMX input replies are dropped; the rest to the device object.
    void ParseIncomingData(const CCoreCommand& reply) override;

    // Queues 170 GpoToggle for that output.
    void ToggleGpo(unsigned gpo);
    // Queues 168 GpoSetIndividual with the intensity held to 0 to 1 as a float.
    void SetLedIntensity(unsigned char led, float intensity);
    // The variant's brand and label, then the production-test template.
    void StartProductionTest();
    void AnswerGpo(const CCmdItem& item);
};
