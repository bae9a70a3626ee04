/*
 * The root goes unused, and received items end here without effect.
 */
#include "proxy/PrxSelectionActionTask.h"

CPrxSelectionActionTask::CPrxSelectionActionTask(CProxyCue* /*root*/) {}

void CPrxSelectionActionTask::Receive(const CCmdItem& /*item*/) {}
