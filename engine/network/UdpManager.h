#pragma once

#include "app/EnginePart.h"

class CEngine;

// UDP-server manager.
class CUdpManager : public CEnginePart {
public:
    explicit CUdpManager(CEngine* engine);
    ~CUdpManager() override;
    CUdpManager(const CUdpManager&) = delete;
    CUdpManager& operator=(const CUdpManager&) = delete;

    void Receive(const CCmdItem& item) override;
    void SetManagers();
    void ClearManagers();
    void OnClock(float delta);
};
