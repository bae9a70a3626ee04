#pragma once

#include "app/CmdItem.h"
#include "app/Subject.h"
#include "proxy/PrxMirrored.h"

class CProxy;

// The GUI-side mirror of the device backup manager and its backups.
// Items of its kinds reach it (Receive of CPrxKeepsNothing); it keeps
// nothing of them yet.
class CPrxBackupManager : public CSubject, public CPrxKeepsNothing {
public:
    explicit CPrxBackupManager(CProxy* root);
};
