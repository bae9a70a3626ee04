#pragma once

#include "app/CmdItem.h"
#include "app/Subject.h"

class CPrxCue;

// The GUI-side mirror of a cue's action. It holds its cue only; the
// messages for the action and its tasks reach it and are dropped until the
// action mirrors are built out. GUI thread only.
class CPrxAction : public CSubject {
public:
    explicit CPrxAction(CPrxCue* cue) : m_cue(cue) {}
    CPrxAction(const CPrxAction&) = delete;
    CPrxAction& operator=(const CPrxAction&) = delete;

    CPrxCue* GetCue() const { return m_cue; }
    void Receive(const CCmdItem& item);

private:
    CPrxCue* m_cue;
};
