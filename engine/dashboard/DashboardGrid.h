#pragma once

#include "app/EnginePart.h"

class CEngine;

// Base of the fixture, group and palette grids.
class CDashboardGrid : public CEnginePart {
public:
    CDashboardGrid(CEngine* engine, TCmdRecepient recipient);
    ~CDashboardGrid() override;
    CDashboardGrid(const CDashboardGrid&) = delete;
    CDashboardGrid& operator=(const CDashboardGrid&) = delete;

    void Receive(const CCmdItem& item) override;
    virtual void SetManagers();
    virtual void ClearManagers();
    void OnClock(float delta);
    void SetUniversalSelection(bool universal);
    bool GetUniversalSelection() const;

private:
    bool m_universal = false;
};
