#pragma once

#include "engine/dashboard/BaseDashboardPlaybackGrid.h"

// The buttons 0..71 of the playback button grid.
enum TDashPlaybackButtonGrid : uint32_t {
    dpbgFirst = 0,
    dpbgLast = 71,
};

// The button playbacks of the first nine button banks as one grid.
class CBaseDashboardPlaybackButtonGrid : public CBaseDashboardPlaybackGrid<TDashPlaybackButtonGrid> {
protected:
    ~CBaseDashboardPlaybackButtonGrid() = default;
};
