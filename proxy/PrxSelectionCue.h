#pragma once

#include "app/CmdItem.h"
#include "app/Subject.h"

class CProxyCue;

// The GUI-side mirror of the engine's selection of cues.
// Items of its kinds reach it; it keeps nothing of them yet.
class CPrxSelectionCue : public CSubject {
public:
    explicit CPrxSelectionCue(CProxyCue* root);
    void Receive(const CCmdItem& item);
};
