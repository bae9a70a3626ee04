#pragma once

#include "app/EnginePart.h"

class CEngine;

// Dashboard part of the engine.
class CDashboardProgrammer : public CEnginePart {
public:
    explicit CDashboardProgrammer(CEngine* engine);
    ~CDashboardProgrammer() override;
    CDashboardProgrammer(const CDashboardProgrammer&) = delete;
    CDashboardProgrammer& operator=(const CDashboardProgrammer&) = delete;

    void Receive(const CCmdItem& item) override;
    void SetManagers();
    void ClearManagers();
    void OnClock(float delta);
};
