#pragma once

#include "app/EnginePart.h"

class CEngine;

// UDP-server manager.
class CArtNetManager : public CEnginePart {
public:
    explicit CArtNetManager(CEngine* engine);
    ~CArtNetManager() override;
    CArtNetManager(const CArtNetManager&) = delete;
    CArtNetManager& operator=(const CArtNetManager&) = delete;

    void Receive(const CCmdItem& item) override;
    void SetManagers();
    void OnClock(float delta);
};
