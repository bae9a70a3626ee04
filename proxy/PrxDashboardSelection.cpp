#include "proxy/PrxDashboardSelection.h"

CPrxDashboardSelection::CPrxDashboardSelection(CProxy* /*root*/) {}

void CPrxDashboardSelection::Receive(const CCmdItem& /*item*/) {}
