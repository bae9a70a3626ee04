#pragma once

#include "app/CmdItem.h"
#include "app/Subject.h"

class CProxyCue;

// The GUI-side mirror of the programmer with its streams and changes.
// Items of its kinds reach it; it keeps nothing of them yet.
class CPrxProgrammer : public CSubject {
public:
    explicit CPrxProgrammer(CProxyCue* root);
    void Receive(const CCmdItem& item);
};
