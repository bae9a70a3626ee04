#pragma once

#include "base/OwningList.h"

#include <algorithm>
#include <compare>
#include <cstddef>
#include <iterator>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

// An ordered list that owns its children, as COwningList, for lists that
// nearly always hold one child: that one is held in place, and a block of
// slots is made only for a second. A show holds hundreds of thousands of
// cue streams, each with one change or a few. The list keeps COwningList's
// rule: a child is taken out before it is destroyed.
template <class T, TOwningListGoing c_going = olgUnlisted> class CSmallOwningList {
    using TSlot = std::unique_ptr<T>;
    using TSlots = std::vector<TSlot>;

public:
    using CIterator = COwningIterator<T, const TSlot*>;

    CSmallOwningList() = default;
    CSmallOwningList(const CSmallOwningList&) = delete;
    CSmallOwningList& operator=(const CSmallOwningList&) = delete;
    // Last first, as COwningList.
    ~CSmallOwningList() { ClearReverse(); }

    unsigned GetCount() const { return static_cast<unsigned>(size()); }
    T* GetItem(unsigned index) const { return index < size() ? Slots()[index].get() : nullptr; }
    int IndexOf(const T* item) const {
        if constexpr (c_going == olgNamed) {
            if (item != nullptr && item == m_going.item) {
                return m_going.index;
            }
        }
        const size_t count = size();
        for (size_t i = 0; i < count; ++i) {
            if (Slots()[i].get() == item) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }

    size_t size() const { return m_many != nullptr ? m_many->size() : (m_one != nullptr ? 1 : 0); }
    bool empty() const { return size() == 0; }
    T* operator[](size_t index) const { return Slots()[index].get(); }
    CIterator begin() const { return CIterator(Slots()); }
    CIterator end() const { return CIterator(Slots() + size()); }
    // Room for more than one child is a block of its own.
    void reserve(size_t count) {
        if (count > 1) {
            Many().reserve(count);
        }
    }

    // Appends; returns the child for the caller to go on with.
    T* Add(TSlot item) {
        T* added = item.get();
        if (m_many == nullptr && m_one == nullptr) {
            m_one = std::move(item);
        } else {
            Many().push_back(std::move(item));
        }
        return added;
    }

    // Hands a child over without destroying it; null when it is not listed.
    TSlot Take(const T* item) {
        const int index = IndexOfListed(item);
        return index >= 0 ? Take(static_cast<size_t>(index)) : nullptr;
    }
    TSlot Take(size_t position) {
        if (m_many == nullptr) {
            return std::move(m_one);
        }
        TSlot taken = std::move((*m_many)[position]);
        m_many->erase(m_many->begin() + static_cast<std::ptrdiff_t>(position));
        return taken;
    }
    void RemoveAt(size_t position) { Destroy(Take(position), position); }
    // Destroys the children last first; the earlier ones stay listed meanwhile.
    void ClearReverse() {
        while (!empty()) {
            RemoveAt(size() - 1);
        }
    }
    template <class TLess> void Sort(TLess less) {
        if (m_many != nullptr) {
            std::sort(m_many->begin(), m_many->end(),
                      [&less](const TSlot& a, const TSlot& b) { return less(a.get(), b.get()); });
        }
    }

private:
    // The child being destroyed and its former position, for olgNamed.
    struct SGoing {
        const T* item = nullptr;
        int index = -1;
    };
    struct SNoGoing {};

    const TSlot* Slots() const { return m_many != nullptr ? m_many->data() : &m_one; }
    // Moves the one child into the block when the block is made; kept
    // afterwards, so a list that once held more never moves its slots again.
    TSlots& Many() {
        if (m_many == nullptr) {
            m_many = std::make_unique<TSlots>();
            if (m_one != nullptr) {
                m_many->push_back(std::move(m_one));
            }
        }
        return *m_many;
    }
    int IndexOfListed(const T* item) const {
        const size_t count = size();
        for (size_t i = 0; i < count; ++i) {
            if (Slots()[i].get() == item) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }
    void Destroy(TSlot item, size_t position) {
        if constexpr (c_going == olgNamed) {
            const SGoing outer = m_going;
            m_going = {item.get(), static_cast<int>(position)};
            item.reset();
            m_going = outer;
        } else {
            static_cast<void>(position);
            item.reset();
        }
    }

    TSlot m_one;
    std::unique_ptr<TSlots> m_many;
    [[no_unique_address]] std::conditional_t<c_going == olgNamed, SGoing, SNoGoing> m_going;
};
