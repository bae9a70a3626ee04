/*
 * Wraps a position in a list of unique_ptr and forwards stepping, distance and comparison to it,
 * so that callers see plain pointers. Ownership stays with the slots: a pointer read here must not
 * be deleted, and it lives only as long as its slot keeps the object. Whatever invalidates the
 * wrapped position invalidates this one too.
 */
#pragma once

#include <compare>
#include <cstddef>
#include <iterator>

// Walks an owning list's slots of unique_ptr as plain pointers; never
// allocates. `TAt` is the slots' own iterator or pointer.
template <class T, class TAt> class COwningIterator {
public:
    using iterator_category = std::random_access_iterator_tag;
    using value_type = T*;
    using difference_type = std::ptrdiff_t;
    using pointer = T* const*;
    using reference = T*;

    COwningIterator() = default;
    explicit COwningIterator(TAt at) : m_at(at) {}

    // Returns the pointer by value, so a slot cannot be replaced through the iterator. An empty
    // slot gives a null pointer.
    T* operator*() const { return m_at->get(); }
    T* operator[](difference_type offset) const { return m_at[offset].get(); }
    COwningIterator& operator++() {
        ++m_at;
        return *this;
    }
    COwningIterator operator++(int) { return COwningIterator(m_at++); }
    COwningIterator& operator--() {
        --m_at;
        return *this;
    }
    COwningIterator operator--(int) { return COwningIterator(m_at--); }
    COwningIterator& operator+=(difference_type offset) {
        m_at += offset;
        return *this;
    }
    COwningIterator& operator-=(difference_type offset) {
        m_at -= offset;
        return *this;
    }
    friend COwningIterator operator+(COwningIterator it, difference_type offset) { return it += offset; }
    friend COwningIterator operator+(difference_type offset, COwningIterator it) { return it += offset; }
    friend COwningIterator operator-(COwningIterator it, difference_type offset) { return it -= offset; }
    friend difference_type operator-(const COwningIterator& a, const COwningIterator& b) { return a.m_at - b.m_at; }
    friend bool operator==(const COwningIterator& a, const COwningIterator& b) { return a.m_at == b.m_at; }
    friend auto operator<=>(const COwningIterator& a, const COwningIterator& b) { return a.m_at <=> b.m_at; }

private:
    // The braces make a default-constructed iterator hold a null pointer, not garbage, when TAt is
    // a plain pointer.
    TAt m_at{};
};
