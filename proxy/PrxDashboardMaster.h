#pragma once

#include "app/CmdItem.h"
#include "app/Subject.h"

class CProxy;

// The GUI-side mirror of the master dashboard: blackout and grand master.
// Items of its kinds reach it; it keeps nothing of them yet.
class CPrxDashboardMaster : public CSubject {
public:
    explicit CPrxDashboardMaster(CProxy* root);
    void Receive(const CCmdItem& item);
};
