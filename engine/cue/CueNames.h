#pragma once

#include "base/Tvar.h"

#include <cstddef>
#include <cstdint>
#include <string>

// The name tables of the cue vocabularies: a value beyond its table has no
// name, and a name is looked up in value order ignoring case.
namespace cuenames {

template <size_t N> std::string ToString(const char* const (&names)[N], uint32_t value) {
    return value < N ? names[value] : "";
}

template <class T, size_t N> T StringTo(const char* const (&names)[N], const std::string& text, T unknown) {
    for (size_t i = 0; i < N; ++i) {
        if (tvar::EqualsIC(text, names[i])) {
            return static_cast<T>(i);
        }
    }
    return unknown;
}

} // namespace cuenames
