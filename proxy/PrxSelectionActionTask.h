#pragma once

#include "app/CmdItem.h"
#include "app/Subject.h"

class CProxyCue;

// The GUI-side mirror of the engine's selection of action tasks.
// Items of its kinds reach it; it keeps nothing of them yet.
class CPrxSelectionActionTask : public CSubject {
public:
    explicit CPrxSelectionActionTask(CProxyCue* root);
    void Receive(const CCmdItem& item);
};
