#pragma once

#include "app/CmdItem.h"
#include "app/Subject.h"
#include "proxy/PrxMirrored.h"

class CProxy;

// The GUI-side mirror of the firmware library.
// Items of its kinds reach it (Receive of CPrxKeepsNothing); it keeps
// nothing of them yet.
class CPrxFirmwareManager : public CSubject, public CPrxKeepsNothing {
public:
    explicit CPrxFirmwareManager(CProxy* root);
};
