#include "engine/dashboard/DashboardPlaybackFaderGrid.h"
#include "engine/core/Engine.h"

CDashboardPlaybackFaderGrid::CDashboardPlaybackFaderGrid(CEngine* engine)
    : CEnginePart(engine, TCmdRecepient::DashboardPlaybackFaderGrid) {}

CDashboardPlaybackFaderGrid::~CDashboardPlaybackFaderGrid() = default;

void CDashboardPlaybackFaderGrid::Receive(const CCmdItem& /*item*/) {}

void CDashboardPlaybackFaderGrid::SetManagers() {}

void CDashboardPlaybackFaderGrid::ClearManagers() {}

void CDashboardPlaybackFaderGrid::OnClock(float /*delta*/) {}
