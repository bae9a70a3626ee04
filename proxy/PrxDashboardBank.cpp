#include "proxy/PrxDashboardBank.h"

CPrxDashboardBank::CPrxDashboardBank(CProxyCue* /*root*/, TPlaybackType /*type*/) {}

void CPrxDashboardBank::Receive(const CCmdItem& /*item*/) {}
