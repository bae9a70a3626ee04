#pragma once

#include "app/CmdItem.h"
#include "app/Subject.h"

class CProxy;

// The GUI-side mirror of the application settings.
// Items of its kinds reach it; it keeps nothing of them yet.
class CPrxOptions : public CSubject {
public:
    explicit CPrxOptions(CProxy* root);
    void Receive(const CCmdItem& item);
};
