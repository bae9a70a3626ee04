#pragma once

#include "proxy/PrxSelectionPending.h"
#include "proxy/action/PrxActionlist.h"

class CProxyCue;

// The GUI-side mirror of the engine's selection of actionlists.
class CPrxSelectionActionlist : public CPrxSelectionPending<CPrxActionlist> {
public:
    explicit CPrxSelectionActionlist(CProxyCue* root);
};
