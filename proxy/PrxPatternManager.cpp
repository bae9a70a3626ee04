#include "proxy/PrxPatternManager.h"

CPrxPatternManager::CPrxPatternManager(CProxy* /*root*/) {}

void CPrxPatternManager::Receive(const CCmdItem& /*item*/) {}
