#pragma once

#include "engine/dashboard/BaseDashboardPlaybackGrid.h"

// The buttons 0..71 of the playback fader grid.
enum TDashPlaybackFaderGrid : uint32_t {
    dpfgFirst = 0,
    dpfgLast = 71,
};

// The fader playbacks of the first nine fader banks as one grid.
class CBaseDashboardPlaybackFaderGrid : public CBaseDashboardPlaybackGrid<TDashPlaybackFaderGrid> {
protected:
    ~CBaseDashboardPlaybackFaderGrid() = default;
};
