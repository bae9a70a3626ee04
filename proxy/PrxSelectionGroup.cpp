/*
 * Both constructor and receiver ignore their argument; no state is touched.
 */
#include "proxy/PrxSelectionGroup.h"

CPrxSelectionGroup::CPrxSelectionGroup(CProxyCue* /*root*/) {}

void CPrxSelectionGroup::Receive(const CCmdItem& /*item*/) {}
