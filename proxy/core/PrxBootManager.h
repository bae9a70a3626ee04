#pragma once

#include "app/CmdItem.h"
#include "app/Subject.h"
#include "base/OwningList.h"
#include "engine/core/BaseBootManager.h"
#include "proxy/PrxMirrored.h"
#include "proxy/core/PrxBootItem.h"

class CCmdMacro;
class CProxy;

// The GUI-side mirror of the boot manager: the start-up messages and the
// finished flag. It follows the engine's reports only; it sends no change.
// GUI thread only.
class CPrxBootManager : public CSubject, public CBaseBootManager, public CPrxMirrored<CPrxBootManager> {
public:
    // Nothing is sent: the mirror fills when the manager reports.
    explicit CPrxBootManager(CProxy* root);

    // Receive (CPrxMirrored): change codes ask for what they concern (3 the
    // count, 84 the flag, others both) and a finished flag that differs is
    // stored and told. TakeOwn hands an item's kind to the item at index
    // level 0 and drops anything else, an index outside the list and codes
    // 4 and 6. A count reply drops surplus items from the end and asks the
    // label of each new one; a digest that differs from the mirror's asks
    // for everything again. Replies of the wrong type are ignored and
    // counted.
    bool TakeOwn(const CCmdItem& item);

    unsigned GetCount() const { return m_items.GetCount(); }
    // Null beyond the count.
    CPrxBootItem* GetItem(unsigned index) const { return m_items.GetItem(index); }
    // -1 for an item not in the list.
    int IndexOf(const CPrxBootItem* item) const { return m_items.IndexOf(item); }

    // To the engine through the root, when there is one and the macro holds
    // items.
    void Send(const CCmdMacro& macro);

    // Over the items' digests, in list order, as the engine's.
    CDigest CalculateDigest() const override;

private:
    void Resize(unsigned count, CCmdMacro& requests);
    void AskForEverything(const CCmdItem& item, CCmdMacro& requests);

    CProxy* m_root;
    COwningList<CPrxBootItem> m_items;
};
