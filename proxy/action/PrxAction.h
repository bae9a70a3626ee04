#pragma once

#include "app/CmdItem.h"
#include "app/Subject.h"

#include <string>

class CPrxActionTask;
class CPrxCue;

// The GUI-side mirror of a cue's action. It holds its cue only; the
// messages for the action and its tasks reach it and are dropped until the
// action mirrors are built out, so its label stays empty and it lists no
// tasks. GUI thread only.
class CPrxAction : public CSubject {
public:
    explicit CPrxAction(CPrxCue* cue) : m_cue(cue) {}
    // Tells its observers 6, so that lists and dialogs holding it let go.
    ~CPrxAction() override;
    CPrxAction(const CPrxAction&) = delete;
    CPrxAction& operator=(const CPrxAction&) = delete;

    CPrxCue* GetCue() const { return m_cue; }
    void Receive(const CCmdItem& item);

    const std::string& GetLabel() const { return m_label; }
    // Not placed in an actionlist yet: -1.
    int GetIndex() const { return -1; }
    // No task is mirrored yet: 0 and null.
    unsigned GetCount() const { return 0; }
    CPrxActionTask* GetItem(unsigned /*index*/) const { return nullptr; }
    // Asks the engine to relabel the cue's action (command 16, the mirrored
    // label as undo); nothing when unchanged or without a cue.
    void SetLabel(const std::string& label);

private:
    CPrxCue* m_cue;
    std::string m_label;
};
