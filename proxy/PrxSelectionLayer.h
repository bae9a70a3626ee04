#pragma once

#include "app/CmdItem.h"
#include "app/Subject.h"

class CProxyLantara;

// The GUI-side mirror of the engine's selection of matrix layers.
// Items of its kinds reach it; it keeps nothing of them yet.
class CPrxSelectionLayer : public CSubject {
public:
    explicit CPrxSelectionLayer(CProxyLantara* root);
    void Receive(const CCmdItem& item);
};
