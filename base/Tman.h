#pragma once

#include "base/Tvar.h"

#include <algorithm>
#include <cstdio>
#include <deque>
#include <string>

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

// Whether an item of `container` other than `except` carries `label`,
// ignoring case.
template <class T, class TItem> bool IsLabelUsed(const T& container, const std::string& label, const TItem* except) {
    for (unsigned i = 0; i < container.GetCount(); ++i) {
        const auto* item = container.GetItem(i);
        if (item != nullptr && item != except && tvar::EqualsIC(item->GetLabel(), label)) {
            return true;
        }
    }
    return false;
}

// A label no item of `container` carries, ignoring case. A copy of `label`
// becomes "label - Copy", then "label - Copy (2)", (3), ...; a new item
// (empty `label`) takes "base01", "base02", ... Empty without a container.
// Formed by appending, so a long label is never cut.
template <class T>
std::string CreateUniqueLabel(const T* container, const std::string& label, const std::string& base) {
    if (container == nullptr) {
        return std::string();
    }
    const auto used = [container](const std::string& candidate) {
        return IsLabelUsed(*container, candidate, static_cast<decltype(container->GetItem(0u))>(nullptr));
    };
    if (!label.empty()) {
        if (!used(label)) {
            return label;
        }
        if (!used(label + " - Copy")) {
            return label + " - Copy";
        }
        for (unsigned n = 2;; ++n) {
            const std::string candidate = label + " - Copy (" + std::to_string(n) + ")";
            if (!used(candidate)) {
                return candidate;
            }
        }
    }
    for (unsigned n = 1;; ++n) {
        char digits[16];
        std::snprintf(digits, sizeof(digits), "%02u", n);
        const std::string candidate = base + digits;
        if (!used(candidate)) {
            return candidate;
        }
    }
}

} // namespace tman
