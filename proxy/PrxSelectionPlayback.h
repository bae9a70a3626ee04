#pragma once

#include "app/CmdItem.h"
#include "app/Subject.h"

class CProxyCue;

// The GUI-side mirror of the engine's selection of playbacks.
// Items of its kinds reach it; it keeps nothing of them yet.
class CPrxSelectionPlayback : public CSubject {
public:
    explicit CPrxSelectionPlayback(CProxyCue* root);
    void Receive(const CCmdItem& item);
};
