#pragma once

#include "app/CmdItem.h"
#include "app/Subject.h"

class CProxy;

// The GUI-side mirror of the programmer dashboard and its wheels.
// Items of its kinds reach it; it keeps nothing of them yet.
class CPrxDashboardProgrammer : public CSubject {
public:
    explicit CPrxDashboardProgrammer(CProxy* root);
    void Receive(const CCmdItem& item);
};
