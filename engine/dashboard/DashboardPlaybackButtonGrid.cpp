#include "engine/dashboard/DashboardPlaybackButtonGrid.h"

CDashboardPlaybackButtonGrid::CDashboardPlaybackButtonGrid(CEngine* engine)
    : CDashboardPlaybackGrid(engine, TCmdRecepient::DashboardPlaybackButtonGrid, ptButton) {}

CDashboardPlaybackButtonGrid::~CDashboardPlaybackButtonGrid() = default;
