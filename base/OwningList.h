#pragma once

#include "base/OwningIterator.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

// Whether IndexOf still names a child's former position while the child is
// being destroyed: for children whose release report carries their index.
enum TOwningListGoing : unsigned char {
    olgUnlisted,
    olgNamed,
};

// An ordered list that owns its children. A child is always taken out of the
// list before it is destroyed, so a destructor that reaches back into its
// owner never meets itself or a sibling already gone.
template <class T, TOwningListGoing c_going = olgUnlisted> class COwningList {
    using TSlots = std::vector<std::unique_ptr<T>>;

public:
    using CIterator = COwningIterator<T, typename TSlots::const_iterator>;
    using CReverseIterator = std::reverse_iterator<CIterator>;

    COwningList() = default;
    COwningList(const COwningList&) = delete;
    COwningList& operator=(const COwningList&) = delete;
    // Last first, as most owners let their children go.
    ~COwningList() { ClearReverse(); }

    unsigned GetCount() const { return static_cast<unsigned>(m_slots.size()); }
    T* GetItem(unsigned index) const { return index < m_slots.size() ? m_slots[index].get() : nullptr; }
    // As GetItem, but while a child is being destroyed its former position
    // names it, as its report of going does.
    const T* GetItemOrGoing(unsigned index) const {
        if (m_going != nullptr && static_cast<int>(index) == m_going_index) {
            return m_going;
        }
        return GetItem(index);
    }
    int IndexOf(const T* item) const {
        if (item != nullptr && item == m_going) {
            return m_going_index;
        }
        for (size_t i = 0; i < m_slots.size(); ++i) {
            if (m_slots[i].get() == item) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }
    bool Contains(const T* item) const { return Find(item) != m_slots.end(); }

    // Container-style access for the owners' loops and algorithms.
    size_t size() const { return m_slots.size(); }
    bool empty() const { return m_slots.empty(); }
    T* operator[](size_t index) const { return m_slots[index].get(); }
    T* front() const { return m_slots.front().get(); }
    T* back() const { return m_slots.back().get(); }
    CIterator begin() const { return CIterator(m_slots.begin()); }
    CIterator end() const { return CIterator(m_slots.end()); }
    CReverseIterator rbegin() const { return CReverseIterator(end()); }
    CReverseIterator rend() const { return CReverseIterator(begin()); }
    size_t capacity() const { return m_slots.capacity(); }
    void reserve(size_t count) { m_slots.reserve(count); }

    // Appends; returns the child for the caller to go on with.
    T* Add(std::unique_ptr<T> item) {
        T* added = item.get();
        m_slots.push_back(std::move(item));
        return added;
    }
    // Puts the child before the given position; past the end appends.
    T* Insert(size_t position, std::unique_ptr<T> item) {
        T* added = item.get();
        position = std::min(position, m_slots.size());
        m_slots.insert(m_slots.begin() + static_cast<std::ptrdiff_t>(position), std::move(item));
        return added;
    }

    // Takes the child out, then destroys it; false when it is not listed.
    bool Remove(const T* item) {
        const auto found = Find(item);
        if (found == m_slots.end()) {
            return false;
        }
        RemoveAt(static_cast<size_t>(found - m_slots.begin()));
        return true;
    }
    void RemoveAt(size_t position) { Destroy(Take(position), position); }
    // Takes every child out first, then destroys them first to last.
    void Clear() {
        TSlots gone = std::move(m_slots);
        m_slots.clear();
        for (size_t i = 0; i < gone.size(); ++i) {
            Destroy(std::move(gone[i]), i);
        }
    }
    // Destroys the children last first; the earlier ones stay listed meanwhile.
    void ClearReverse() {
        while (!m_slots.empty()) {
            RemoveAt(m_slots.size() - 1);
        }
    }
    // Destroys children from the end until only the first count are left.
    void Truncate(size_t count) {
        while (m_slots.size() > count) {
            RemoveAt(m_slots.size() - 1);
        }
    }
    // Destroys every child the predicate picks, last first.
    template <class TPredicate> void RemoveIf(TPredicate picks) {
        for (size_t i = m_slots.size(); i-- > 0;) {
            if (picks(m_slots[i].get())) {
                RemoveAt(i);
            }
        }
    }

    // Appends every child of the other list in its order, leaving it empty.
    template <TOwningListGoing c_other> void AddAll(COwningList<T, c_other>& from) {
        m_slots.reserve(m_slots.size() + from.m_slots.size());
        for (std::unique_ptr<T>& item : from.m_slots) {
            m_slots.push_back(std::move(item));
        }
        from.m_slots.clear();
    }

    // Hands a child over without destroying it; null when it is not listed.
    std::unique_ptr<T> Take(const T* item) {
        const auto found = Find(item);
        return found == m_slots.end() ? nullptr : Take(static_cast<size_t>(found - m_slots.begin()));
    }
    std::unique_ptr<T> Take(size_t position) {
        std::unique_ptr<T> taken = std::move(m_slots[position]);
        m_slots.erase(m_slots.begin() + static_cast<std::ptrdiff_t>(position));
        return taken;
    }

    // Reordering keeps every child owned.
    void Swap(size_t first, size_t second) { std::swap(m_slots[first], m_slots[second]); }
    void Move(size_t from, size_t to) {
        std::unique_ptr<T> moved = Take(from);
        Insert(to, std::move(moved));
    }
    // Puts the child at order[i] into place i; order must name every
    // position once, else the list stays as it is.
    void Arrange(const std::vector<size_t>& order) {
        if (order.size() != m_slots.size()) {
            return;
        }
        std::vector<bool> named(order.size(), false);
        for (size_t from : order) {
            if (from >= named.size() || named[from]) {
                return;
            }
            named[from] = true;
        }
        TSlots arranged;
        arranged.reserve(order.size());
        for (size_t from : order) {
            arranged.push_back(std::move(m_slots[from]));
        }
        m_slots.swap(arranged);
    }
    template <class TLess> void Sort(TLess less) {
        std::sort(m_slots.begin(), m_slots.end(),
                  [&less](const std::unique_ptr<T>& a, const std::unique_ptr<T>& b) { return less(a.get(), b.get()); });
    }
    template <class TLess> void StableSort(TLess less) {
        std::stable_sort(
            m_slots.begin(), m_slots.end(),
            [&less](const std::unique_ptr<T>& a, const std::unique_ptr<T>& b) { return less(a.get(), b.get()); });
    }

private:
    template <class, TOwningListGoing> friend class COwningList;

    typename TSlots::const_iterator Find(const T* item) const {
        return std::find_if(m_slots.begin(), m_slots.end(),
                            [item](const std::unique_ptr<T>& slot) { return slot.get() == item; });
    }
    // A destructor may remove a sibling of the same list, so the child being
    // destroyed before it is put back afterwards.
    void Destroy(std::unique_ptr<T> item, size_t position) {
        if constexpr (c_going == olgNamed) {
            const T* outer = m_going;
            const int outer_index = m_going_index;
            m_going = item.get();
            m_going_index = static_cast<int>(position);
            item.reset();
            m_going = outer;
            m_going_index = outer_index;
        } else {
            item.reset();
        }
    }

    TSlots m_slots;
    const T* m_going = nullptr;
    int m_going_index = -1;
};
