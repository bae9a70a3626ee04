#pragma once

#include "app/CmdItem.h"
#include "app/Subject.h"

class CProxy;

// The GUI-side mirror of the action manager and its actionlists.
// Items of its kinds reach it; it keeps nothing of them yet.
class CPrxActionManager : public CSubject {
public:
    explicit CPrxActionManager(CProxy* root);
    void Receive(const CCmdItem& item);
};
