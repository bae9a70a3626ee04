#pragma once

#include "app/CmdItem.h"
#include "app/Subject.h"

class CProxy;

// The GUI-side mirror of the selection dashboard's buttons.
// Items of its kinds reach it; it keeps nothing of them yet.
class CPrxDashboardSelection : public CSubject {
public:
    explicit CPrxDashboardSelection(CProxy* root);
    void Receive(const CCmdItem& item);
};
