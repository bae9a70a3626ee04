#pragma once

#include "app/CmdItem.h"
#include "app/Subject.h"

class CProxy;

// The GUI-side mirror of the cuelist manager and the whole cue family below
// it.
// Items of its kinds reach it; it keeps nothing of them yet.
class CPrxCueManager : public CSubject {
public:
    explicit CPrxCueManager(CProxy* root);
    void Receive(const CCmdItem& item);
};
