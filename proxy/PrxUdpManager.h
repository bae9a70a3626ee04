#pragma once

#include "app/CmdItem.h"
#include "app/Subject.h"

class CProxy;

// The GUI-side mirror of the UDP text-message manager and its monitor
// lists.
// Items of its kinds reach it; it keeps nothing of them yet.
class CPrxUdpManager : public CSubject {
public:
    explicit CPrxUdpManager(CProxy* root);
    void Receive(const CCmdItem& item);
};
