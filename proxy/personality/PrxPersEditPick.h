#pragma once

#include <algorithm>
#include <vector>

// The listed objects that `belongs` accepts, each once, lowest position
// first. The personality mirrors' removals take their selection through it,
// so that one in click order removes what was selected, from the highest
// position down, and its undo restores each object in place, lowest first.
template <class T, class TBelongs> std::vector<T*> PrxPersEditPick(const std::vector<T*>& list, TBelongs belongs) {
    std::vector<T*> picked;
    for (T* object : list) {
        if (object != nullptr && belongs(object) && std::find(picked.begin(), picked.end(), object) == picked.end()) {
            picked.push_back(object);
        }
    }
    std::sort(picked.begin(), picked.end(), [](const T* a, const T* b) { return a->GetIndex() < b->GetIndex(); });
    return picked;
}
