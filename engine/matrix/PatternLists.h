#pragma once

#include "app/Arg.h"
#include "base/OwningList.h"
#include "base/Tvar.h"

#include <string>

// What the pattern manager, its pages and its patterns do alike with their
// lists of children.

// The first child of that label, ignoring case; null when none.
template <class T, TOwningListGoing G> T* PatternListFind(const COwningList<T, G>& list, const std::string& label) {
    for (T* item : list) {
        if (tvar::EqualsIC(item->GetLabel(), label)) {
            return item;
        }
    }
    return nullptr;
}

// The child at a position from a command item; null for -1 and beyond the
// end.
template <class T, TOwningListGoing G> T* PatternListAt(const COwningList<T, G>& list, int index) {
    return index >= 0 ? list.GetItem(static_cast<unsigned>(index)) : nullptr;
}

// The child a remove command names: an Unsigned argument by its position, a
// String by its label; any other type names none.
template <class T, TOwningListGoing G> T* PatternListNamed(const COwningList<T, G>& list, const CArg& argument) {
    if (argument.GetType() == arUnsigned) {
        return list.GetItem(argument.GetUnsigned());
    }
    if (argument.GetType() == arString) {
        return PatternListFind(list, argument.GetString());
    }
    return nullptr;
}

// True when any child counts as modified.
template <class T, TOwningListGoing G> bool PatternListModified(const COwningList<T, G>& list) {
    for (const T* item : list) {
        if (item->GetModified()) {
            return true;
        }
    }
    return false;
}

template <class T, TOwningListGoing G> void PatternListClearModified(const COwningList<T, G>& list) {
    for (T* item : list) {
        item->SetModified(false);
    }
}

// Swaps the child with its neighbour one step either way; any other offset,
// a child not listed or one at that end moves nothing. True when it moved.
template <class T> bool PatternListMove(COwningList<T>& list, const T* item, int offset) {
    const int at = list.IndexOf(item);
    if (at < 0 || (offset != 1 && offset != -1)) {
        return false;
    }
    const int to = at + offset;
    if (to < 0 || to >= static_cast<int>(list.GetCount())) {
        return false;
    }
    list.Swap(static_cast<size_t>(at), static_cast<size_t>(to));
    return true;
}
