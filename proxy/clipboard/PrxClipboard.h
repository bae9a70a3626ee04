#pragma once

#include "app/Subject.h"
#include "proxy/clipboard/PrxClip.h"

#include <vector>

// The one clipboard of the GUI: snapshots of copied show objects, pasted
// back as commands. The root proxy owns it; screens reach it through
// g_clipboard. Observers hear 0 on every change. GUI thread only.
class CPrxClipboard : public CSubject {
public:
    CPrxClipboard();

    // Appends a copy, then tells 0.
    void Add(const CPrxClip& item);
    // Empties the list, then tells 0, also when it was empty.
    void Clear();
    unsigned GetCount() const { return static_cast<unsigned>(m_items.size()); }
    // A copy; an empty item (kind 27) at or beyond the count.
    CPrxClip GetItem(unsigned index) const;
    // The first item is of that kind; false when empty. Later items are
    // not looked at.
    bool Contains(TClipboardType type) const { return !m_items.empty() && m_items.front().GetType() == type; }

private:
    std::vector<CPrxClip> m_items;
};
