#pragma once

#include "base/Tvar.h"

#include <algorithm>
#include <cstdio>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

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

// Moves the element at `at` by `offset` places, those between shifting
// one place back; a position outside the list, an offset of 0 or one that
// lands beyond either end moves nothing. True when it moved.
template <class T> bool MoveBy(std::vector<T>& list, int at, int offset) {
    const long to = static_cast<long>(at) + offset;
    if (at < 0 || offset == 0 || static_cast<size_t>(at) >= list.size() || to < 0 ||
        static_cast<size_t>(to) >= list.size()) {
        return false;
    }
    const auto from = list.begin() + at;
    if (offset > 0) {
        std::rotate(from, from + 1, from + offset + 1);
    } else {
        std::rotate(from + offset, from, from + 1);
    }
    return true;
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

// The number of a label that is `base` and the digits "%02u" makes
// ("base01", ..., "base10", ...), ignoring case; 0 for any other label.
inline unsigned long long LabelNumber(const std::string& held, const std::string& base) {
    if (held.size() <= base.size() || held.size() > base.size() + 10 ||
        !tvar::EqualsIC(std::string_view(held).substr(0, base.size()), base)) {
        return 0;
    }
    // The digits "%02u" makes: two for 1 to 9, else no leading zero.
    const std::string_view rest = std::string_view(held).substr(base.size());
    if (!std::all_of(rest.begin(), rest.end(), [](char c) { return c >= '0' && c <= '9'; }) || rest.size() < 2 ||
        (rest[0] == '0' && (rest.size() != 2 || rest[1] == '0'))) {
        return 0;
    }
    unsigned long long n = 0;
    for (const char c : rest) {
        n = n * 10 + static_cast<unsigned>(c - '0');
    }
    return n;
}

// Marks in `taken` the LabelNumber that `held` carries, when below its size.
inline void TakeLabelNumber(std::vector<bool>& taken, const std::string& held, const std::string& base) {
    if (const unsigned long long n = LabelNumber(held, base); n != 0 && n < taken.size()) {
        taken[static_cast<size_t>(n)] = true;
    }
}

// "base" and the number n as a new item's label takes it: "base01".
inline std::string NumberedLabel(const std::string& base, unsigned n) {
    char text[16];
    std::snprintf(text, sizeof(text), "%02u", n);
    return base + text;
}

// The numbers below `size` that the items of `container` carry after `base`.
template <class T> std::vector<bool> TakenLabelNumbers(const T* container, const std::string& base, size_t size) {
    std::vector<bool> taken(size, false);
    for (unsigned i = 0; i < container->GetCount(); ++i) {
        if (const auto* item = container->GetItem(i); item != nullptr) {
            TakeLabelNumber(taken, item->GetLabel(), base);
        }
    }
    return taken;
}

// The labels `count` new items would take one after the other, each
// "base" and the lowest number free: "base01", "base02", ...
template <class T>
std::vector<std::string> CreateUniqueLabels(const T* container, const std::string& base, unsigned count) {
    // One pass marks the numbers taken: a list that gains item after item
    // would otherwise compare every label once per number tried. Among
    // count + items numbers the wanted ones are free.
    const std::vector<bool> taken =
        TakenLabelNumbers(container, base, static_cast<size_t>(container->GetCount()) + count + 1);
    std::vector<std::string> labels;
    labels.reserve(count);
    for (unsigned n = 1; labels.size() < count; ++n) {
        if (!taken[n]) {
            labels.push_back(NumberedLabel(base, n));
        }
    }
    return labels;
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
    return CreateUniqueLabels(container, base, 1).front();
}

} // namespace tman
