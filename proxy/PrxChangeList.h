#pragma once

#include "app/CmdItem.h"
#include "app/CmdMacro.h"
#include "app/MirrorTable.h"
#include "base/Attribute.h"
#include "base/OwningList.h"

// What the stream mirrors of the programmer and of a palette share: their
// change mirrors, one per engine change, found by position or attribute,
// and the road of a change's items to it. TChange has
//     void Receive(const CCmdItem& item, CCmdMacro& requests);
//     TAttribute GetAttribute() const;
// GUI thread only.
template <class TChange> class CPrxChangeList {
public:
    unsigned GetCount() const { return m_changes.GetCount(); }
    // Null at or beyond the count.
    TChange* GetItem(unsigned index) const { return m_changes.GetItem(index); }
    int IndexOf(const TChange* change) const { return m_changes.IndexOf(change); }
    // The first change of the attribute; -1 or null when none.
    int IndexOf(TAttribute attribute) const {
        for (unsigned i = 0; i < m_changes.GetCount(); ++i) {
            if (m_changes[i]->GetAttribute() == attribute) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }
    TChange* GetItemByAttribute(TAttribute attribute) const {
        const int index = IndexOf(attribute);
        return index >= 0 ? m_changes[static_cast<size_t>(index)] : nullptr;
    }

    // The change at `position` (an index of the item) takes the item and
    // gathers what it asks; a position outside the list drops it.
    void PassOn(const CCmdItem& item, int position, CCmdMacro& requests) const {
        if (position >= 0) {
            if (TChange* change = GetItem(static_cast<unsigned>(position))) {
                change->Receive(item, requests);
            }
        }
    }

    // The row of a change mirror's attribute, which travels unsigned; past
    // 60 names no attribute. The change stores another one through
    // `StoreAttribute(TAttribute)`, which also marks its stream's lists
    // stale.
    static constexpr SMirrorField<TChange> AttributeRow() {
        return {{ncAttributeBase, TCmdCommand::GetAttribute, SMirrorRow::c_no_set, arUnsigned},
                [](const TChange& change) { return CArg(static_cast<unsigned>(change.GetAttribute())); },
                [](TChange& change, const CArg& value) {
                    const unsigned number = value.GetUnsigned();
                    if (number > static_cast<unsigned>(atParked) ||
                        number == static_cast<unsigned>(change.GetAttribute())) {
                        return false;
                    }
                    change.StoreAttribute(static_cast<TAttribute>(number));
                    return true;
                }};
    }

protected:
    CPrxChangeList() = default;
    // The stream lets its changes go itself, while it still answers them.
    ~CPrxChangeList() = default;

    COwningList<TChange> m_changes;
};
