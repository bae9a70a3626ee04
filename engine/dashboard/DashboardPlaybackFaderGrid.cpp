#include "engine/dashboard/DashboardPlaybackFaderGrid.h"

CDashboardPlaybackFaderGrid::CDashboardPlaybackFaderGrid(CEngine* engine)
    : CDashboardPlaybackGrid(engine, TCmdRecepient::DashboardPlaybackFaderGrid, ptFader) {}

CDashboardPlaybackFaderGrid::~CDashboardPlaybackFaderGrid() = default;
