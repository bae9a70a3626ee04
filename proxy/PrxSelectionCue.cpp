/*
 * Construction ignores the root; Receive neither stores, answers nor notifies.
 */
#include "proxy/PrxSelectionCue.h"

CPrxSelectionCue::CPrxSelectionCue(CProxyCue* /*root*/) {}

void CPrxSelectionCue::Receive(const CCmdItem& /*item*/) {}
