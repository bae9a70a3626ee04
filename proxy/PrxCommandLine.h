#pragma once

#include "app/CmdItem.h"
#include "app/Subject.h"

class CProxy;

// The GUI-side mirror of the lighting command line and its history.
// Items of its kinds reach it; it keeps nothing of them yet.
class CPrxCommandLine : public CSubject {
public:
    explicit CPrxCommandLine(CProxy* root);
    void Receive(const CCmdItem& item);
};
