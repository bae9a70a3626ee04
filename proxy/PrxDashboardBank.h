#pragma once

#include "app/CmdItem.h"
#include "app/Subject.h"

class CProxyCue;
enum TPlaybackType : int;

// The GUI-side mirror of one dashboard bank, of faders or of buttons.
// Items of its kinds reach it; it keeps nothing of them yet.
class CPrxDashboardBank : public CSubject {
public:
    CPrxDashboardBank(CProxyCue* root, TPlaybackType type);
    void Receive(const CCmdItem& item);
};
