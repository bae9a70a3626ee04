/*
 * Neither the root nor a received item has an effect.
 */
#include "proxy/PrxSelectionPlayback.h"

CPrxSelectionPlayback::CPrxSelectionPlayback(CProxyCue* /*root*/) {}

void CPrxSelectionPlayback::Receive(const CCmdItem& /*item*/) {}
