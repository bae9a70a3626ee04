/*
 * Received items are dropped silently, and the root is not stored.
 */
#include "proxy/PrxSelectionActionlist.h"

CPrxSelectionActionlist::CPrxSelectionActionlist(CProxyCue* /*root*/) {}

void CPrxSelectionActionlist::Receive(const CCmdItem& /*item*/) {}
