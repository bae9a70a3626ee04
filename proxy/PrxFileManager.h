#pragma once

#include "app/CmdItem.h"
#include "app/Subject.h"

class CProxy;

// The GUI-side mirror of the show-file manager.
// Items of its kinds reach it; it keeps nothing of them yet.
class CPrxFileManager : public CSubject {
public:
    explicit CPrxFileManager(CProxy* root);
    void Receive(const CCmdItem& item);
};
