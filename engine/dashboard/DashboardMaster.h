#pragma once

#include "app/EnginePart.h"

class CEngine;

// Dashboard part of the engine.
class CDashboardMaster : public CEnginePart {
public:
    explicit CDashboardMaster(CEngine* engine);
    ~CDashboardMaster() override;
    CDashboardMaster(const CDashboardMaster&) = delete;
    CDashboardMaster& operator=(const CDashboardMaster&) = delete;

    void Receive(const CCmdItem& item) override;
    void SetManagers();
    void ClearManagers();
};
