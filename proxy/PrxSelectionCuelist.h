#pragma once

#include "app/CmdItem.h"
#include "app/Subject.h"

class CProxyCue;

// The GUI-side mirror of the engine's selection of cuelists.
// Items of its kinds reach it; it keeps nothing of them yet.
class CPrxSelectionCuelist : public CSubject {
public:
    explicit CPrxSelectionCuelist(CProxyCue* root);
    void Receive(const CCmdItem& item);
};
