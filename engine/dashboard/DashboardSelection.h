#pragma once

#include "app/EnginePart.h"

class CEngine;

// Dashboard part of the engine.
class CDashboardSelection : public CEnginePart {
public:
    explicit CDashboardSelection(CEngine* engine);
    ~CDashboardSelection() override;
    CDashboardSelection(const CDashboardSelection&) = delete;
    CDashboardSelection& operator=(const CDashboardSelection&) = delete;

    void Receive(const CCmdItem& item) override;
    void SetManagers();
    void ClearManagers();
    void OnClock(float delta);
};
