#pragma once

#include "app/EnginePart.h"

class CEngine;

// Dashboard part of the engine.
class CDashboardPlaybackButtonGrid : public CEnginePart {
public:
    explicit CDashboardPlaybackButtonGrid(CEngine* engine);
    ~CDashboardPlaybackButtonGrid() override;
    CDashboardPlaybackButtonGrid(const CDashboardPlaybackButtonGrid&) = delete;
    CDashboardPlaybackButtonGrid& operator=(const CDashboardPlaybackButtonGrid&) = delete;

    void Receive(const CCmdItem& item) override;
    void SetManagers();
    void ClearManagers();
    void OnClock(float delta);
};
