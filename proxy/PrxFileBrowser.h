#pragma once

#include "app/CmdItem.h"
#include "app/Subject.h"

class CProxy;
class CPrxFile;

// The GUI-side mirror of the engine's file browser: a folder and its files.
// Items of its kinds reach it; it keeps nothing of them yet.
class CPrxFileBrowser : public CSubject {
public:
    explicit CPrxFileBrowser(CProxy* root);
    void Receive(const CCmdItem& item);
    unsigned GetCount() const;
    // Null beyond the count.
    CPrxFile* GetItem(unsigned index) const;
};
