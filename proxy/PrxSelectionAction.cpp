/*
 * Receive is an empty sink: no state changes, no observer told.
 */
#include "proxy/PrxSelectionAction.h"

CPrxSelectionAction::CPrxSelectionAction(CProxyCue* /*root*/) {}

void CPrxSelectionAction::Receive(const CCmdItem& /*item*/) {}
