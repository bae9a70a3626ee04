#pragma once

#include "app/EnginePart.h"

class CEngine;

// UDP-server manager.
class CsAcnManager : public CEnginePart {
public:
    explicit CsAcnManager(CEngine* engine);
    ~CsAcnManager() override;
    CsAcnManager(const CsAcnManager&) = delete;
    CsAcnManager& operator=(const CsAcnManager&) = delete;

    void Receive(const CCmdItem& item) override;
    void SetManagers();
    void OnClock(float delta);
};
