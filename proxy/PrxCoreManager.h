#pragma once

#include "app/CmdItem.h"
#include "app/Subject.h"

class CProxy;

// The GUI-side mirror of the device manager and its devices.
// Items of its kinds reach it; it keeps nothing of them yet.
class CPrxCoreManager : public CSubject {
public:
    explicit CPrxCoreManager(CProxy* root);
    void Receive(const CCmdItem& item);
};
