/*
 * Accepts a root and items, and acts on neither.
 */
#include "proxy/PrxUdpManager.h"

CPrxUdpManager::CPrxUdpManager(CProxy* /*root*/) {}

void CPrxUdpManager::Receive(const CCmdItem& /*item*/) {}
