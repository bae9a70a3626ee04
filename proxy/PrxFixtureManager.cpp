#include "proxy/PrxFixtureManager.h"

CPrxFixtureManager::CPrxFixtureManager(CProxyCue* /*root*/) {}

void CPrxFixtureManager::Receive(const CCmdItem& /*item*/) {}
