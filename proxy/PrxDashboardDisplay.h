#pragma once

#include "app/CmdItem.h"
#include "app/Subject.h"

class CProxyCue;

// The GUI-side mirror of the display dashboard.
// Items of its kinds reach it; it keeps nothing of them yet.
class CPrxDashboardDisplay : public CSubject {
public:
    explicit CPrxDashboardDisplay(CProxyCue* root);
    void Receive(const CCmdItem& item);
};
