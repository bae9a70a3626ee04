#pragma once

#include "app/CmdItem.h"

#include <vector>

// An ordered list of command items with the items that undo them; the unit
// of traffic between the GUI and the engine and of undo and redo.
class CCmdMacro {
public:
    CCmdMacro() = default;

    void Add(const CCmdItem& item) { m_items.push_back(item); }
    // Undo items run in the order in which they are added.
    void AddUndo(const CCmdItem& item) { m_undo_items.push_back(item); }

    // Undo items are not counted.
    unsigned GetCount() const { return static_cast<unsigned>(m_items.size()); }
    // A fresh item (recipient and command unset) beyond the end.
    CCmdItem GetItem(unsigned index) const { return index < m_items.size() ? m_items[index] : CCmdItem(); }
    bool GetUndoable() const { return !m_undo_items.empty(); }

    // The undo items become the items and the other way round; undo and redo
    // rest on it. Neither list is reversed.
    void Swap() { m_items.swap(m_undo_items); }

private:
    std::vector<CCmdItem> m_items;
    std::vector<CCmdItem> m_undo_items;
};
