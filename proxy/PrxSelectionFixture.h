#pragma once

#include "app/CmdItem.h"
#include "app/Subject.h"

class CProxyCue;

// The GUI-side mirror of the engine's fixture selection.
// Items of its kinds reach it; it keeps nothing of them yet.
class CPrxSelectionFixture : public CSubject {
public:
    explicit CPrxSelectionFixture(CProxyCue* root);
    void Receive(const CCmdItem& item);
};
