#pragma once

#include "app/EnginePart.h"

class CEngine;

// Display dashboard.
class CDashboardDisplay : public CEnginePart {
public:
    explicit CDashboardDisplay(CEngine* engine);
    ~CDashboardDisplay() override;
    CDashboardDisplay(const CDashboardDisplay&) = delete;
    CDashboardDisplay& operator=(const CDashboardDisplay&) = delete;

    void Receive(const CCmdItem& item) override;
    void SetManagers(CEngine* engine);
    void ClearManagers();
    void OnClock(float delta);
};
