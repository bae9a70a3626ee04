#pragma once

#include "app/CmdItem.h"
#include "app/Subject.h"

class CProxy;

// The GUI-side mirror of the firmware library.
// Items of its kinds reach it; it keeps nothing of them yet.
class CPrxFirmwareManager : public CSubject {
public:
    explicit CPrxFirmwareManager(CProxy* root);
    void Receive(const CCmdItem& item);
};
