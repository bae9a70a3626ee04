#pragma once

#include "app/CmdItem.h"
#include "app/Subject.h"

class CProxy;

// The GUI-side mirror of the pattern manager and its pages.
// Items of its kinds reach it; it keeps nothing of them yet.
class CPrxPatternManager : public CSubject {
public:
    explicit CPrxPatternManager(CProxy* root);
    void Receive(const CCmdItem& item);
};
