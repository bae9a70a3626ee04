#pragma once

#include <algorithm>
#include <deque>

// Helpers for the program's containers.
namespace tman {

// Removes every element equal to `value`, keeping the order of the others;
// true when any went.
template <class T> bool Remove(std::deque<T>& list, const T& value) {
    const auto end = std::remove(list.begin(), list.end(), value);
    const bool removed = end != list.end();
    list.erase(end, list.end());
    return removed;
}

} // namespace tman
