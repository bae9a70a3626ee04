#include "proxy/PrxDashboardCommand.h"

CPrxDashboardCommand::CPrxDashboardCommand(CProxyCue* /*root*/) {}

void CPrxDashboardCommand::Receive(const CCmdItem& /*item*/) {}
