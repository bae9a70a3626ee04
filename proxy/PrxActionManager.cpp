#include "proxy/PrxActionManager.h"

CPrxActionManager::CPrxActionManager(CProxy* /*root*/) {}

void CPrxActionManager::Receive(const CCmdItem& /*item*/) {}
