#include "proxy/PrxDashboardGrid.h"

CPrxDashboardGrid::CPrxDashboardGrid(CProxyCue* /*root*/, TCmdRecepient /*recipient*/) {}

void CPrxDashboardGrid::Receive(const CCmdItem& /*item*/) {}
