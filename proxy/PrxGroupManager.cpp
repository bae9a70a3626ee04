#include "proxy/PrxGroupManager.h"

CPrxGroupManager::CPrxGroupManager(CProxy* /*root*/) {}

void CPrxGroupManager::Receive(const CCmdItem& /*item*/) {}
