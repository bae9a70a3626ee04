#pragma once

#include "app/CmdItem.h"
#include "app/Subject.h"

class CProxy;
class CPrxColourLibrary;

// The GUI-side mirror of the colour libraries.
// Items of its kinds reach it; it keeps nothing of them yet.
class CPrxColourManager : public CSubject {
public:
    explicit CPrxColourManager(CProxy* root);
    void Receive(const CCmdItem& item);
    unsigned GetCount() const;
    // Null beyond the count.
    CPrxColourLibrary* GetItem(unsigned index) const;
};
