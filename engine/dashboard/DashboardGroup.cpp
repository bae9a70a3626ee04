#include "engine/dashboard/DashboardGroup.h"

CDashboardGroup::CDashboardGroup(CEngine* engine) : CDashboardGrid(engine, TCmdRecepient::DashboardGroup) {}

CDashboardGroup::~CDashboardGroup() = default;
