#pragma once

#include "engine/device/CoreStorage.h"

// The engine object of one Welkin (type 8). It records like the other
// storage devices but keeps no clock the program sets: its own commands are
// backup, restore and the production test, and everything else goes to the
// common device object, not to the recording base.
class CWelkin : public CCoreStorage {
public:
    static constexpr const char* c_production_template = "Production Test";

    // Starts the link thread "WelkinThread" once the whole object is built.
    CWelkin(CCoreManager* manager, CEventSink* actionManager, const CIpAddress& address);
    // Stops the link first: the thread must never meet a half-destroyed object.
    ~CWelkin() override;
    CWelkin(const CWelkin&) = delete;
    CWelkin& operator=(const CWelkin&) = delete;

    // Engine thread: backup 412, restore 413, production test 422; the rest
    // to CCore::Receive, which ignores the recording base's clock commands.
    void Receive(const CCmdItem& item) override;
};
