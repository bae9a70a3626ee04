/*
 * Takes a root and items but uses neither of them.
 */
#include "proxy/PrxSelectionLayer.h"

CPrxSelectionLayer::CPrxSelectionLayer(CProxyLantara* /*root*/) {}

void CPrxSelectionLayer::Receive(const CCmdItem& /*item*/) {}
