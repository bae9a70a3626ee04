#pragma once

#include "app/CmdItem.h"
#include "app/Subject.h"

class CProxy;
class CPrxBootItem;

// The GUI-side mirror of the boot manager and its boot items.
// Items of its kinds reach it; it keeps nothing of them yet.
class CPrxBootManager : public CSubject {
public:
    explicit CPrxBootManager(CProxy* root);
    void Receive(const CCmdItem& item);
    unsigned GetCount() const;
    // Null beyond the count.
    CPrxBootItem* GetItem(unsigned index) const;
};
