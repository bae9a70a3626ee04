#include "proxy/PrxDashboardProgrammer.h"

CPrxDashboardProgrammer::CPrxDashboardProgrammer(CProxy* /*root*/) {}

void CPrxDashboardProgrammer::Receive(const CCmdItem& /*item*/) {}
