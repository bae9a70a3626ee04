#pragma once

#include "app/CmdItem.h"
#include "app/Subject.h"

class CProxyCue;

// The GUI-side mirror of the engine's selection of groups.
// Items of its kinds reach it; it keeps nothing of them yet.
class CPrxSelectionGroup : public CSubject {
public:
    explicit CPrxSelectionGroup(CProxyCue* root);
    void Receive(const CCmdItem& item);
};
