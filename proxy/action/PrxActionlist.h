#pragma once

#include "app/CmdItem.h"
#include "app/Subject.h"

#include <string>

class CPrxAction;
class CPrxActionManager;

// The GUI-side mirror of an actionlist, a shell until the action mirrors are
// built out: an empty label, no actions, and the relabel request. GUI
// thread only.
class CPrxActionlist : public CSubject {
public:
    explicit CPrxActionlist(CPrxActionManager* manager = nullptr) : m_manager(manager) {}
    // Tells its observers 6, so that lists, selections and dialogs let go.
    ~CPrxActionlist() override;
    CPrxActionlist(const CPrxActionlist&) = delete;
    CPrxActionlist& operator=(const CPrxActionlist&) = delete;

    CPrxActionManager* GetManager() const { return m_manager; }
    const std::string& GetLabel() const { return m_label; }
    // The manager mirrors no actionlist yet: -1.
    int GetIndex() const { return -1; }
    unsigned GetCount() const { return 0; }
    CPrxAction* GetItem(unsigned /*index*/) const { return nullptr; }
    // Asks the engine to relabel it (recipient 129, command 16, the
    // mirrored label as undo) through the manager's root; nothing when
    // unchanged or without a manager.
    void SetLabel(const std::string& label);

private:
    CPrxActionManager* m_manager;
    std::string m_label;
};
