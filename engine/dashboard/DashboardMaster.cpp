#include "engine/dashboard/DashboardMaster.h"
#include "engine/core/Engine.h"

CDashboardMaster::CDashboardMaster(CEngine* engine) : CEnginePart(engine, TCmdRecepient::DashboardMaster) {}

CDashboardMaster::~CDashboardMaster() = default;

void CDashboardMaster::Receive(const CCmdItem& /*item*/) {}

void CDashboardMaster::SetManagers() {}

void CDashboardMaster::ClearManagers() {}
