#pragma once

#include "engine/dashboard/BaseDashboardPlaybackFaderGrid.h"
#include "engine/dashboard/DashboardPlaybackGrid.h"

class CEngine;

// The fader playbacks of the first nine fader banks as 72 buttons
// (recipient 162), clocked after the button grid.
class CDashboardPlaybackFaderGrid
    : public CDashboardPlaybackGrid<CBaseDashboardPlaybackFaderGrid, TDashPlaybackFaderGrid> {
public:
    explicit CDashboardPlaybackFaderGrid(CEngine* engine);
    ~CDashboardPlaybackFaderGrid() override;
    CDashboardPlaybackFaderGrid(const CDashboardPlaybackFaderGrid&) = delete;
    CDashboardPlaybackFaderGrid& operator=(const CDashboardPlaybackFaderGrid&) = delete;
};
