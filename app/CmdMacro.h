#pragma once

#include "app/CmdItem.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

// An ordered list of command items with the items that undo them; the unit
// of traffic between the GUI and the engine and of undo and redo.
class CCmdMacro {
public:
    CCmdMacro() = default;

    void Add(const CCmdItem& item) { m_items.Add(item); }
    // Undo items run in the order in which they are added.
    void AddUndo(const CCmdItem& item) { m_undo_items.push_back(item); }
    // Takes the item's values over instead of copying them.
    void AddUndo(CCmdItem&& item) { m_undo_items.push_back(std::move(item)); }
    // Room for `more` undo items beyond those held, so that a long undo list
    // (the removal of a whole personality model) is written once into one
    // block instead of being moved from block to block as it grows. Repeated
    // calls still grow the room at least twofold.
    void ReserveUndo(size_t more) {
        const size_t wanted = m_undo_items.size() + more;
        if (wanted > m_undo_items.capacity()) {
            m_undo_items.reserve(std::max(wanted, 2 * m_undo_items.capacity()));
        }
    }
    unsigned GetUndoCount() const { return static_cast<unsigned>(m_undo_items.size()); }
    // The undo items the list holds room for.
    size_t GetUndoCapacity() const { return m_undo_items.capacity(); }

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

    // A queue's reused slots and one spare item of the queue side carry a
    // frame picture from report to report without allocating: a large
    // picture is never kept in a slot (slots are many), but the side keeps
    // one. Reset hands a kept item with a large picture to an empty `spare`
    // (else frees it); Add takes `spare` as the kept item before adding an
    // item with a large picture, so that a same-size copy reuses its pixels.
    void Reset(std::optional<CCmdItem>& spare) {
        m_items.Reset(spare);
        m_undo_items.clear();
    }
    void Add(const CCmdItem& item, std::optional<CCmdItem>& spare) { m_items.Add(item, spare); }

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
    // The first item outlives a reset, so that a reused slot keeps the
    // storage of its values (a cycle's level report fills the image of the
    // one before).
    class CItemList {
    public:
        CItemList() = default;
        CItemList(const CItemList& other) = default;
        CItemList(CItemList&& other) noexcept = default;
        CItemList& operator=(const CItemList& other) {
            if (this != &other) {
                Reset();
                for (unsigned i = 0; i < other.GetCount(); ++i) {
                    Add(other[i]);
                }
            }
            return *this;
        }
        CItemList& operator=(CItemList&& other) noexcept {
            if (this != &other) {
                m_first.reset();
                if (other.m_first) {
                    m_first.emplace(std::move(*other.m_first));
                }
                m_has_first = other.m_has_first;
                m_more = std::move(other.m_more);
                other.m_has_first = false;
            }
            return *this;
        }
        ~CItemList() = default;

        void Add(const CCmdItem& item) {
            if (!m_has_first) {
                // An assigned value keeps the members its type does not use:
                // only a kept item with the same types takes the new one in.
                if (m_first && SameTypes(*m_first, item)) {
                    *m_first = item;
                } else {
                    m_first.emplace(item);
                }
                m_has_first = true;
            } else {
                m_more.push_back(item);
            }
        }
        void Reset() {
            m_has_first = false;
            m_more.clear();
            // A large picture is not kept for a slot's next use.
            if (m_first && Large(*m_first)) {
                m_first.reset();
            }
        }
        void Reset(std::optional<CCmdItem>& spare) {
            if (m_first && Large(*m_first) && !spare && Spareable(*m_first)) {
                spare = std::move(m_first);
                m_first.reset();
            }
            Reset();
        }
        void Add(const CCmdItem& item, std::optional<CCmdItem>& spare) {
            if (!m_has_first && spare && Large(item) && !(m_first && Large(*m_first))) {
                m_first = std::move(spare);
                spare.reset();
            }
            Add(item);
        }
        unsigned GetCount() const { return m_has_first ? 1 + static_cast<unsigned>(m_more.size()) : 0; }
        const CCmdItem& operator[](unsigned index) const { return index == 0 ? *m_first : m_more[index - 1]; }
        // Exchanges the content with a plain list, each keeping its order.
        void Swap(std::vector<CCmdItem>& plain) {
            std::vector<CCmdItem> mine;
            if (m_has_first) {
                mine.reserve(GetCount());
                mine.push_back(*m_first);
                mine.insert(mine.end(), m_more.begin(), m_more.end());
            }
            Reset();
            for (const CCmdItem& item : plain) {
                Add(item);
            }
            plain.swap(mine);
        }

    private:
        static constexpr unsigned c_kept_pixels = 1024;
        // A spare holds at most a picture of that many pixels (4 MB), so that
        // one huge image does not stay held by an idle queue.
        static constexpr unsigned c_spare_pixels = 1024 * 1024;
        static bool Large(const CArg& value) { return value.GetImage().GetSize() > c_kept_pixels; }
        static bool Large(const CCmdItem& item) { return Large(item.GetArgument1()) || Large(item.GetArgument2()); }
        static bool Spareable(const CCmdItem& item) {
            return item.GetArgument1().GetImage().GetSize() <= c_spare_pixels &&
                   item.GetArgument2().GetImage().GetSize() <= c_spare_pixels;
        }
        static bool SameTypes(const CCmdItem& a, const CCmdItem& b) {
            return a.GetArgument1().GetType() == b.GetArgument1().GetType() &&
                   a.GetArgument2().GetType() == b.GetArgument2().GetType();
        }

        std::optional<CCmdItem> m_first;
        bool m_has_first = false;
        std::vector<CCmdItem> m_more;
    };

    CItemList m_items;
    std::vector<CCmdItem> m_undo_items;
};
