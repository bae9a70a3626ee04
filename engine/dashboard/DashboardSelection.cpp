#include "engine/dashboard/DashboardSelection.h"
#include "engine/core/Engine.h"

CDashboardSelection::CDashboardSelection(CEngine* engine) : CEnginePart(engine, TCmdRecepient::DashboardSelection) {}

CDashboardSelection::~CDashboardSelection() = default;

void CDashboardSelection::Receive(const CCmdItem& /*item*/) {}

void CDashboardSelection::SetManagers() {}

void CDashboardSelection::ClearManagers() {}

void CDashboardSelection::OnClock(float /*delta*/) {}
