#pragma once

#include "app/CmdItem.h"
#include "app/Subject.h"

class CProxyCue;

// The GUI-side mirror of the engine's selection of actions.
// Items of its kinds reach it; it keeps nothing of them yet.
class CPrxSelectionAction : public CSubject {
public:
    explicit CPrxSelectionAction(CProxyCue* root);
    void Receive(const CCmdItem& item);
};
