#pragma once

#include "app/CmdItem.h"

#include <optional>
#include <vector>

// An ordered list of command items with the items that undo them; the unit
// of traffic between the GUI and the engine and of undo and redo.
class CCmdMacro {
public:
    CCmdMacro() = default;

    void Add(const CCmdItem& item) { m_items.Add(item); }
    // Undo items run in the order in which they are added.
    void AddUndo(const CCmdItem& item) { m_undo_items.push_back(item); }

    // Undo items are not counted.
    unsigned GetCount() const { return m_items.GetCount(); }
    // A fresh item (recipient and command unset) beyond the end. The
    // reference lasts until the macro changes.
    const CCmdItem& GetItem(unsigned index) const { return index < GetCount() ? m_items[index] : EmptyItem(); }
    bool GetUndoable() const { return !m_undo_items.empty(); }

    // Empties both lists; their storage stays for the next use.
    void Reset() {
        m_items.Reset();
        m_undo_items.clear();
    }

    // The undo items become the items and the other way round; undo and redo
    // rest on it. Neither list is reversed.
    void Swap() { m_items.Swap(m_undo_items); }

private:
    static const CCmdItem& EmptyItem() {
        static const CCmdItem empty;
        return empty;
    }

    // Nearly every macro the engine reports carries one item and no undo
    // items: keeping the first item in place spares such a macro an
    // allocation on the producing thread and a release on the consuming one.
    class CItemList {
    public:
        void Add(const CCmdItem& item) {
            if (!m_first) {
                m_first.emplace(item);
            } else {
                m_more.push_back(item);
            }
        }
        void Reset() {
            m_first.reset();
            m_more.clear();
        }
        unsigned GetCount() const { return m_first ? 1 + static_cast<unsigned>(m_more.size()) : 0; }
        const CCmdItem& operator[](unsigned index) const { return index == 0 ? *m_first : m_more[index - 1]; }
        // Exchanges the content with a plain list, each keeping its order.
        void Swap(std::vector<CCmdItem>& plain) {
            std::vector<CCmdItem> mine;
            if (m_first) {
                mine.reserve(GetCount());
                mine.push_back(*m_first);
                mine.insert(mine.end(), m_more.begin(), m_more.end());
            }
            m_first.reset();
            m_more.clear();
            for (const CCmdItem& item : plain) {
                Add(item);
            }
            plain.swap(mine);
        }

    private:
        std::optional<CCmdItem> m_first;
        std::vector<CCmdItem> m_more;
    };

    CItemList m_items;
    std::vector<CCmdItem> m_undo_items;
};
