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
    // Takes the tempo's values over from the beat synthesiser.
    void Update();
    // How often the tempo asked for an update.
    unsigned GetUpdateCount() const { return m_updates; }

private:
    unsigned m_updates = 0;
};
