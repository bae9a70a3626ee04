/*
 * Items end in Receive unanswered, and the root is left unused.
 */
#include "proxy/PrxSelectionCuelist.h"

CPrxSelectionCuelist::CPrxSelectionCuelist(CProxyCue* /*root*/) {}

void CPrxSelectionCuelist::Receive(const CCmdItem& /*item*/) {}
