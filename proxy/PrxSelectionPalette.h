#pragma once

#include "app/CmdItem.h"
#include "app/Subject.h"

class CProxyCue;

// The GUI-side mirror of the engine's selection of palettes.
// Items of its kinds reach it; it keeps nothing of them yet.
class CPrxSelectionPalette : public CSubject {
public:
    explicit CPrxSelectionPalette(CProxyCue* root);
    void Receive(const CCmdItem& item);
};
