/*
 * Sets up the shared grid template for button playbacks under its own recipient and adds no
 * behaviour.
 */
#include "engine/dashboard/DashboardPlaybackButtonGrid.h"

CDashboardPlaybackButtonGrid::CDashboardPlaybackButtonGrid(const SDashboardContext& context)
    : CDashboardPlaybackGrid(context, TCmdRecepient::DashboardPlaybackButtonGrid, ptButton) {}

CDashboardPlaybackButtonGrid::~CDashboardPlaybackButtonGrid() = default;
