#pragma once

#include "app/EnginePart.h"

class CEngine;

// Dashboard part of the engine.
class CDashboardTempo : public CEnginePart {
public:
    explicit CDashboardTempo(CEngine* engine);
    ~CDashboardTempo() override;
    CDashboardTempo(const CDashboardTempo&) = delete;
    CDashboardTempo& operator=(const CDashboardTempo&) = delete;

    void Receive(const CCmdItem& item) override;
    void SetManagers();
    void ClearManagers();
    void OnClock(float delta);
    void Update();
};
