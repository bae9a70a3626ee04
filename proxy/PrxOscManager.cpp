#include "proxy/PrxOscManager.h"

CPrxOscManager::CPrxOscManager(CProxy* /*root*/) {}

void CPrxOscManager::Receive(const CCmdItem& /*item*/) {}
