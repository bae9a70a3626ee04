#pragma once

#include "app/CmdItem.h"
#include "app/Subject.h"

class CProxy;

// The GUI-side mirror of the group manager and its groups.
// Items of its kinds reach it; it keeps nothing of them yet.
class CPrxGroupManager : public CSubject {
public:
    explicit CPrxGroupManager(CProxy* root);
    void Receive(const CCmdItem& item);
};
