#pragma once

#include "app/EnginePart.h"

class CEngine;

// Dashboard part of the engine.
class CDashboardPlaybackFaderGrid : public CEnginePart {
public:
    explicit CDashboardPlaybackFaderGrid(CEngine* engine);
    ~CDashboardPlaybackFaderGrid() override;
    CDashboardPlaybackFaderGrid(const CDashboardPlaybackFaderGrid&) = delete;
    CDashboardPlaybackFaderGrid& operator=(const CDashboardPlaybackFaderGrid&) = delete;

    void Receive(const CCmdItem& item) override;
    void SetManagers();
    void ClearManagers();
    void OnClock(float delta);
};
