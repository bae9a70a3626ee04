#pragma once

#include "app/CmdItem.h"
#include "app/Subject.h"

class CProxy;

// The GUI-side mirror of the timecode manager.
// Items of its kinds reach it; it keeps nothing of them yet.
class CPrxTimecodeManager : public CSubject {
public:
    explicit CPrxTimecodeManager(CProxy* root);
    void Receive(const CCmdItem& item);
};
