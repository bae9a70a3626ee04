#pragma once

#include "app/CmdItem.h"
#include "app/Subject.h"

class CProxy;

// The GUI-side mirror of the universe manager and its universes.
// Items of its kinds reach it; it keeps nothing of them yet.
class CPrxUniverseManager : public CSubject {
public:
    explicit CPrxUniverseManager(CProxy* root);
    void Receive(const CCmdItem& item);
};
