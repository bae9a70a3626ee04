#pragma once

#include "app/CmdItem.h"
#include "app/Subject.h"

class CProxy;

// The GUI-side mirror of the tempo dashboard: tap, break and tempo.
// Items of its kinds reach it; it keeps nothing of them yet.
class CPrxDashboardTempo : public CSubject {
public:
    explicit CPrxDashboardTempo(CProxy* root);
    void Receive(const CCmdItem& item);
};
