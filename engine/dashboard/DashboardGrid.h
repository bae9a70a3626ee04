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

    // Redraws every block of the current page.
    void UpdateBlocks();
    // Redraws the block showing item i, when it is on the current page.
    void UpdateBlockWithAbsoluteIndex(int i);

    // How often each redraw was asked for; the blocks themselves are drawn
    // by the dashboard pages.
    unsigned GetCountUpdateBlocks() const { return m_count_update_blocks; }
    unsigned GetCountUpdateBlockWithAbsoluteIndex() const { return m_count_update_absolute; }

private:
    bool m_universal = false;
    unsigned m_count_update_blocks = 0;
    unsigned m_count_update_absolute = 0;
};
