/*
 * Does nothing with its root or with the items received.
 */
#include "proxy/PrxUniverseManager.h"

CPrxUniverseManager::CPrxUniverseManager(CProxy* /*root*/) {}

void CPrxUniverseManager::Receive(const CCmdItem& /*item*/) {}
