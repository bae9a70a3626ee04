#pragma once

#include "proxy/PrxSelectionPending.h"
#include "proxy/action/PrxAction.h"

class CProxyCue;

// The GUI-side mirror of the engine's selection of actions.
class CPrxSelectionAction : public CPrxSelectionPending<CPrxAction> {
public:
    explicit CPrxSelectionAction(CProxyCue* root);
};
