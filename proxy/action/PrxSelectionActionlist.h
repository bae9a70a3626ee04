#pragma once

#include "app/CmdItem.h"
#include "app/Subject.h"

class CProxyCue;
class CPrxActionlist;

// The GUI-side mirror of the engine's selection of actionlists.
// Items of its kinds reach it; it keeps nothing of them yet.
class CPrxSelectionActionlist : public CSubject {
public:
    explicit CPrxSelectionActionlist(CProxyCue* root);
    void Receive(const CCmdItem& item);

    // Its local list stays empty until the action mirrors are built out.
    unsigned GetCount() const { return 0; }
    CPrxActionlist* GetItem(unsigned /*index*/) const { return nullptr; }
    // Sends "Clear" (12) to the engine; nothing changes locally.
    void Clear();
    // Sends "Remove" (28) with the object's index; nothing for null.
    void Remove(const CPrxActionlist* item);

private:
    CProxyCue* m_root;
};
