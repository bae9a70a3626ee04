#pragma once

#include "app/CmdItem.h"
#include "app/Subject.h"

class CProxyCue;

// The GUI-side mirror of the engine's selection of actionlists.
// Items of its kinds reach it; it keeps nothing of them yet.
class CPrxSelectionActionlist : public CSubject {
public:
    explicit CPrxSelectionActionlist(CProxyCue* root);
    void Receive(const CCmdItem& item);
};
