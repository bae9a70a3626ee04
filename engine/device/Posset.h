#pragma once

#include "engine/device/Core.h"

#include <vector>

// The engine object of one Posset controller, type 4 or 5 as discovery
// passes it: the common device object with its own upgrade, factory-default
// and production-test commands.
class CPosset : public CCore {
public:
    static constexpr const char* c_production_template = "Production Test";

    // Starts the link thread "PossetThread" once the whole object is built.
    CPosset(CCoreManager* manager, CEventSink* actionManager, const CIpAddress& address, TCoreType type);
    // Stops the link first: the thread must never meet a half-destroyed object.
    ~CPosset() override;
    CPosset(const CPosset&) = delete;
    CPosset& operator=(const CPosset&) = delete;

    // Engine thread: upgrade 405, factory defaults 406 and production test
    // 422; the rest to the device object.
    void Receive(const CCmdItem& item) override;
    // One 21 FactoryDefaults: the device resets itself.
    std::vector<CCoreCommand> GetEraseCommands() override;
};
