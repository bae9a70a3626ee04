#pragma once

#include "app/CmdItem.h"
#include "app/Subject.h"

class CProxyLantara;

// The GUI-side mirror of the astronomic clock.
// Items of its kinds reach it; it keeps nothing of them yet.
class CPrxAstronomicClock : public CSubject {
public:
    explicit CPrxAstronomicClock(CProxyLantara* root);
    void Receive(const CCmdItem& item);
};
