#include "proxy/action/PrxSelectionActionlist.h"

#include "proxy/ProxyCue.h"

CPrxSelectionActionlist::CPrxSelectionActionlist(CProxyCue* root)
    : CPrxSelectionPending<CPrxActionlist>(root, TCmdRecepient::SelectionActionlist) {}
