#pragma once

#include "app/EnginePart.h"
#include "engine/cue/PlaybackManager.h"

class CEngine;

// One playback bank of the dashboard: faders or buttons.
class CDashboardBank : public CEnginePart {
public:
    CDashboardBank(CEngine* engine, TPlaybackType type);
    ~CDashboardBank() override;
    CDashboardBank(const CDashboardBank&) = delete;
    CDashboardBank& operator=(const CDashboardBank&) = delete;

    void Receive(const CCmdItem& item) override;
    void SetManagers();
    void ClearManagers();
    void OnClock(float delta);
};
