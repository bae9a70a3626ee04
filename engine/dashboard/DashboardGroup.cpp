#include "engine/dashboard/DashboardGroup.h"

CDashboardGroup::CDashboardGroup(CEngine* engine) : CDashboardGrid(engine, TCmdRecepient(117)) {}

CDashboardGroup::~CDashboardGroup() = default;
