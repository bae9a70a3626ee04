#pragma once

#include "base/Attribute.h"

#include <cstddef>

// A stream of changes names each attribute once, at its first change, and
// never the parked one. The engine's cue streams and their mirrors list
// their attributes by this one rule, so that both count alike.
template <class TChanges> bool ListsAttributeAt(const TChanges& changes, size_t position) {
    const TAttribute attribute = changes[position]->GetAttribute();
    if (attribute == atParked) {
        return false;
    }
    for (size_t i = 0; i < position; ++i) {
        if (changes[i]->GetAttribute() == attribute) {
            return false;
        }
    }
    return true;
}
