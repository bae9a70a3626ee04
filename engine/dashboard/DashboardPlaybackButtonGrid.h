#pragma once

#include "engine/dashboard/BaseDashboardPlaybackButtonGrid.h"
#include "engine/dashboard/DashboardPlaybackGrid.h"

struct SDashboardContext;

// The button playbacks of the first nine button banks as 72 buttons
// (recipient 127), clocked before the fader grid.
class CDashboardPlaybackButtonGrid
    : public CDashboardPlaybackGrid<CBaseDashboardPlaybackButtonGrid, TDashPlaybackButtonGrid> {
public:
    explicit CDashboardPlaybackButtonGrid(const SDashboardContext& context);
    ~CDashboardPlaybackButtonGrid() override;
    CDashboardPlaybackButtonGrid(const CDashboardPlaybackButtonGrid&) = delete;
    CDashboardPlaybackButtonGrid& operator=(const CDashboardPlaybackButtonGrid&) = delete;
};
