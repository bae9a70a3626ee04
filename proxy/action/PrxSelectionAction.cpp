#include "proxy/action/PrxSelectionAction.h"

#include "proxy/ProxyCue.h"

CPrxSelectionAction::CPrxSelectionAction(CProxyCue* root)
    : CPrxSelectionPending<CPrxAction>(root, TCmdRecepient::SelectionAction) {}
