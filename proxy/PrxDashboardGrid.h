#pragma once

#include "app/CmdItem.h"
#include "app/Subject.h"

class CProxyCue;

// The GUI-side mirror of one button grid of the dashboards: fixtures,
// groups or palettes, told apart by the recipient kind it mirrors.
// Items of its kinds reach it; it keeps nothing of them yet.
class CPrxDashboardGrid : public CSubject {
public:
    CPrxDashboardGrid(CProxyCue* root, TCmdRecepient recipient);
    void Receive(const CCmdItem& item);
};
