#pragma once

#include "app/CmdItem.h"
#include "app/Subject.h"

class CProxyCue;

// The GUI-side mirror of the command-keypad dashboard.
// Items of its kinds reach it; it keeps nothing of them yet.
class CPrxDashboardCommand : public CSubject {
public:
    explicit CPrxDashboardCommand(CProxyCue* root);
    void Receive(const CCmdItem& item);
};
