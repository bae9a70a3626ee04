#include "proxy/action/PrxSelectionActionTask.h"

#include "proxy/ProxyCue.h"

CPrxSelectionActionTask::CPrxSelectionActionTask(CProxyCue* root)
    : CPrxSelectionPending<CPrxActionTask>(root, TCmdRecepient::SelectionActionTask) {}
