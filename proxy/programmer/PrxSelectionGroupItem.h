#pragma once

#include "app/CmdItem.h"
#include "app/Subject.h"
#include "proxy/PrxMirrored.h"

class CCmdMacro;
class CProxyCue;
class CPrxGroup;
class CPrxGroupManager;
class CPrxSelectionGroup;

// One entry of a group selection that names its group by label, resolved
// through the group manager mirror. Nothing creates one and no recipient is
// routed to it: the group selection resolves its entries by position. GUI
// thread only.
class CPrxSelectionGroupItem : public CSubject, public CPrxMirrored<CPrxSelectionGroupItem> {
public:
    // Takes the group manager and the group selection from the root.
    explicit CPrxSelectionGroupItem(CProxyCue* root);

    // Null until a label reply names a group.
    const CPrxGroup* GetGroup() const { return m_group; }
    // Forgets the group without telling anyone.
    void Clear() { m_group = nullptr; }

    // Receive (CPrxMirrored): the label's row. A label reply stores the
    // group bearing it (null for none); a different group tells 0 here and
    // then on the group selection. A reply of another kind, or any other
    // item, is counted.
    static const CMirrorTable<CPrxSelectionGroupItem>& MirrorTable();
    // A change report: 6 is passed on to the observers, any other code asks
    // for the label (the report's path, arguments kept).
    bool TakeOwn(const CCmdItem& item);
    // To the root, when there is one.
    void Send(const CCmdMacro& macro) const;

private:
    const CPrxGroup* m_group = nullptr;
    CPrxGroupManager* m_manager;
    CProxyCue* m_root;
    CPrxSelectionGroup* m_selection;
};
