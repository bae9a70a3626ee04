/*
 * Sets up the shared grid template for fader playbacks; presses are handled in the base class.
 */
#include "engine/dashboard/DashboardPlaybackFaderGrid.h"

CDashboardPlaybackFaderGrid::CDashboardPlaybackFaderGrid(const SDashboardContext& context)
    : CDashboardPlaybackGrid(context, TCmdRecepient::DashboardPlaybackFaderGrid, ptFader) {}

CDashboardPlaybackFaderGrid::~CDashboardPlaybackFaderGrid() = default;
