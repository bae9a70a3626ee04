#include "proxy/PrxDashboardTempo.h"

CPrxDashboardTempo::CPrxDashboardTempo(CProxy* /*root*/) {}

void CPrxDashboardTempo::Receive(const CCmdItem& /*item*/) {}
