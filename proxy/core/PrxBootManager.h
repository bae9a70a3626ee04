#pragma once

#include "app/CmdItem.h"
#include "app/Subject.h"
#include "base/OwningList.h"
#include "proxy/core/PrxBootItem.h"

class CCmdMacro;
class CProxy;

// The GUI-side mirror of the boot manager: the start-up messages and the
// finished flag. It follows the engine's reports only; it sends no change.
// GUI thread only.
class CPrxBootManager : public CSubject {
public:
    // Nothing is sent: the mirror fills when the manager reports.
    explicit CPrxBootManager(CProxy* root);

    // Its own kind to Process, an item's kind to the item at index level 0;
    // anything else, or an index outside the list, is ignored.
    void Receive(const CCmdItem& item);
    // Change codes ask for what they concern (3 the count, 84 the flag,
    // others both; 4 and 6 nothing). A count reply drops surplus items from
    // the end and asks the label of each new one; a digest that differs from
    // the mirror's asks for everything again. Replies of the wrong type are
    // ignored.
    void Process(const CCmdItem& item);

    unsigned GetCount() const { return m_items.GetCount(); }
    // Null beyond the count.
    CPrxBootItem* GetItem(unsigned index) const { return m_items.GetItem(index); }
    // -1 for an item not in the list.
    int IndexOf(const CPrxBootItem* item) const { return m_items.IndexOf(item); }
    bool GetFinished() const { return m_finished; }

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
    bool m_finished = false;
};
