#pragma once

#include "app/CmdItem.h"
#include "app/Subject.h"

class CProxy;

// The GUI-side mirror of the OSC manager and its monitor lists.
// Items of its kinds reach it; it keeps nothing of them yet.
class CPrxOscManager : public CSubject {
public:
    explicit CPrxOscManager(CProxy* root);
    void Receive(const CCmdItem& item);
};
