#include "engine/dashboard/DashboardPlaybackButtonGrid.h"
#include "engine/core/Engine.h"

CDashboardPlaybackButtonGrid::CDashboardPlaybackButtonGrid(CEngine* engine)
    : CEnginePart(engine, TCmdRecepient::DashboardPlaybackButtonGrid) {}

CDashboardPlaybackButtonGrid::~CDashboardPlaybackButtonGrid() = default;

void CDashboardPlaybackButtonGrid::Receive(const CCmdItem& /*item*/) {}

void CDashboardPlaybackButtonGrid::SetManagers() {}

void CDashboardPlaybackButtonGrid::ClearManagers() {}

void CDashboardPlaybackButtonGrid::OnClock(float /*delta*/) {}
