#include "engine/dashboard/DashboardDisplay.h"
#include "engine/core/Engine.h"

CDashboardDisplay::CDashboardDisplay(CEngine* engine) : CEnginePart(engine, TCmdRecepient::DashboardDisplay) {}

CDashboardDisplay::~CDashboardDisplay() = default;

void CDashboardDisplay::Receive(const CCmdItem& /*item*/) {}

void CDashboardDisplay::SetManagers(CEngine* /*engine*/) {}

void CDashboardDisplay::ClearManagers() {}

void CDashboardDisplay::OnClock(float /*delta*/) {}
