#pragma once

#include "engine/dashboard/BaseDashboardPlaybackFaderGrid.h"
#include "engine/dashboard/DashboardPlaybackGrid.h"

struct SDashboardContext;

// The fader playbacks of the first nine fader banks as 72 buttons
// (recipient 162), clocked after the button grid.
class CDashboardPlaybackFaderGrid
    : public CDashboardPlaybackGrid<CBaseDashboardPlaybackFaderGrid, TDashPlaybackFaderGrid> {
public:
    explicit CDashboardPlaybackFaderGrid(const SDashboardContext& context);
    ~CDashboardPlaybackFaderGrid() override;
    CDashboardPlaybackFaderGrid(const CDashboardPlaybackFaderGrid&) = delete;
    CDashboardPlaybackFaderGrid& operator=(const CDashboardPlaybackFaderGrid&) = delete;
};
