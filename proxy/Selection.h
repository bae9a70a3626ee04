#pragma once

#include "app/Subject.h"

#include <algorithm>
#include <cstdint>
#include <vector>

// A GUI-only selection of mirrors of one kind, in the order they were picked.
// The engine never sees it: every operation changes it at once and tells the
// observers, code 0 for the single-item forms (unless quiet) and code 3 for
// the vector forms. Beside the selection it keeps the items whose selected
// state the last operation changed, so that a grid repaints only those rows.
// The mirrors are not owned, and a mirror must be removed before it goes.
// GUI thread only.
template <class T> class CSelection : public CSubject {
public:
    // The owner's limit on the number of items; 0 refuses every item.
    explicit CSelection(uint32_t limit) : m_limit(limit) {}
    // Observers hear code 6 while the lists can still be read.
    ~CSelection() override { Notify(ncRelease); }
    CSelection(const CSelection&) = delete;
    CSelection& operator=(const CSelection&) = delete;

    uint32_t GetLimit() const { return m_limit; }
    unsigned GetCount() const { return static_cast<unsigned>(m_items.size()); }
    // Null beyond the end.
    T* GetItem(unsigned index) const { return index < m_items.size() ? m_items[index] : nullptr; }
    bool IsSelected(const T* item) const { return std::find(m_items.begin(), m_items.end(), item) != m_items.end(); }
    const std::vector<T*>& GetList() const { return m_items; }
    // The items the last operation selected or deselected: those that left,
    // in their old order, then those that came.
    unsigned GetCountChanged() const { return static_cast<unsigned>(m_changed.size()); }
    T* GetItemChanged(unsigned index) const { return index < m_changed.size() ? m_changed[index] : nullptr; }

    // Deselects everything; nothing is told when nothing was selected.
    virtual void Clear(bool quiet) {
        if (m_items.empty()) {
            return;
        }
        m_changed.swap(m_items);
        m_items.clear();
        NotifyUnlessQuiet(quiet);
    }

    // Selects exactly this one; null deselects everything.
    virtual void Set(T* item, bool quiet) {
        if (item != nullptr && m_items.size() == 1 && m_items.front() == item) {
            return;
        }
        m_changed.swap(m_items);
        m_items.clear();
        if (item == nullptr) {
            NotifyUnlessQuiet(quiet);
            return;
        }
        if (m_limit != 0) {
            m_items.push_back(item);
        }
        ListChanges();
        NotifyUnlessQuiet(quiet);
    }

    // A null item or a full selection changes nothing but is still told, so
    // that screens refresh.
    virtual void Add(T* item, bool quiet) {
        if (IsSelected(item)) {
            return;
        }
        m_changed = m_items;
        if (item != nullptr && HasRoom()) {
            m_items.push_back(item);
        }
        ListChanges();
        NotifyUnlessQuiet(quiet);
    }

    // The others keep their order; the removed item is not listed as changed.
    virtual void Remove(const T* item, bool quiet) {
        if (item == nullptr || !IsSelected(item)) {
            return;
        }
        m_changed.clear();
        m_items.erase(std::find(m_items.begin(), m_items.end(), item));
        NotifyUnlessQuiet(quiet);
    }

    // Told even when a full selection refused the item.
    virtual void Toggle(T* item, bool quiet) {
        m_changed = m_items;
        ToggleItem(item);
        ListChanges();
        NotifyUnlessQuiet(quiet);
    }

    // Replaces the selection. Null elements and elements refused for the
    // limit are left out but still make the call tell its observers.
    virtual void Set(const std::vector<T*>& items) {
        const bool was_empty = m_items.empty();
        m_changed.swap(m_items);
        m_items.clear();
        const bool changed = AddEach(items) || !was_empty;
        ListChanges();
        if (changed) {
            Notify(ncList);
        }
    }

    // Elements already selected change nothing; null and refused elements
    // are told like added ones.
    virtual void Add(const std::vector<T*>& items) {
        m_changed = m_items;
        const bool changed = AddEach(items);
        ListChanges();
        if (changed) {
            Notify(ncList);
        }
    }

    // Each element in turn; an element given twice ends where it began and
    // is not listed as changed.
    virtual void Toggle(const std::vector<T*>& items) {
        if (items.empty()) {
            return;
        }
        m_changed = m_items;
        for (T* item : items) {
            ToggleItem(item);
        }
        ListChanges();
        Notify(ncList);
    }

private:
    bool HasRoom() const { return m_items.size() < m_limit; }

    // Appends the elements not yet selected while there is room; true when
    // any element was not selected already (null and refused ones count).
    bool AddEach(const std::vector<T*>& items) {
        bool any = false;
        for (T* item : items) {
            if (item != nullptr && IsSelected(item)) {
                continue;
            }
            any = true;
            if (item != nullptr && HasRoom()) {
                m_items.push_back(item);
            }
        }
        return any;
    }

    void ToggleItem(T* item) {
        const auto found = std::find(m_items.begin(), m_items.end(), item);
        if (found != m_items.end()) {
            m_items.erase(found);
        } else if (item != nullptr && HasRoom()) {
            m_items.push_back(item);
        }
    }

    // With the items from before the operation in the changed list, leaves
    // there the symmetric difference of before and now: the items that left,
    // in their old order, then the ones that came, in theirs.
    void ListChanges() {
        for (T* item : m_items) {
            const auto found = std::find(m_changed.begin(), m_changed.end(), item);
            if (found != m_changed.end()) {
                m_changed.erase(found);
            } else {
                m_changed.push_back(item);
            }
        }
    }

    void NotifyUnlessQuiet(bool quiet) {
        if (!quiet) {
            Notify(ncAll);
        }
    }

    uint32_t m_limit;
    std::vector<T*> m_items;
    std::vector<T*> m_changed;
};
