#pragma once

#include "app/CmdItem.h"
#include "app/Subject.h"

class CProxyCue;

// The GUI-side mirror of the patch: fixtures and their cells.
// Items of its kinds reach it; it keeps nothing of them yet.
class CPrxFixtureManager : public CSubject {
public:
    explicit CPrxFixtureManager(CProxyCue* root);
    void Receive(const CCmdItem& item);
};
