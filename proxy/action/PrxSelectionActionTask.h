#pragma once

#include "proxy/PrxSelectionPending.h"
#include "proxy/action/PrxActionTask.h"

class CProxyCue;

// The GUI-side mirror of the engine's selection of action tasks.
class CPrxSelectionActionTask : public CPrxSelectionPending<CPrxActionTask> {
public:
    explicit CPrxSelectionActionTask(CProxyCue* root);
};
