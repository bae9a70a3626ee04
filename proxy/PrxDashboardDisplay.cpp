#include "proxy/PrxDashboardDisplay.h"

CPrxDashboardDisplay::CPrxDashboardDisplay(CProxyCue* /*root*/) {}

void CPrxDashboardDisplay::Receive(const CCmdItem& /*item*/) {}
