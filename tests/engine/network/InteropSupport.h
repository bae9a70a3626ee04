#pragma once

#include "base/Tvar.h"

#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

// What scripts/interop tells the gated test cases through the environment.

inline std::string InteropSetting(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

// "11,22,33" as numbers of 0 to 255; empty when any item is not one.
inline std::vector<unsigned char> InteropLevels(const std::string& text) {
    std::vector<unsigned char> levels;
    std::stringstream items(text);
    std::string item;
    while (std::getline(items, item, ',')) {
        uint32_t level = 0;
        if (!tvar::ReadUnsignedLimited(item.c_str(), 256, level) || level > 255) {
            return {};
        }
        levels.push_back(static_cast<unsigned char>(level));
    }
    return levels;
}
