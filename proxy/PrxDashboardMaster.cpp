#include "proxy/PrxDashboardMaster.h"

CPrxDashboardMaster::CPrxDashboardMaster(CProxy* /*root*/) {}

void CPrxDashboardMaster::Receive(const CCmdItem& /*item*/) {}
