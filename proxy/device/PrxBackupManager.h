#pragma once

#include "app/CmdItem.h"
#include "app/Subject.h"

class CProxy;

// The GUI-side mirror of the device backup manager and its backups.
// Items of its kinds reach it; it keeps nothing of them yet.
class CPrxBackupManager : public CSubject {
public:
    explicit CPrxBackupManager(CProxy* root);
    void Receive(const CCmdItem& item);
};
