#pragma once

#include "base/ActionTypes.h"

#include <cstdint>
#include <string>

// The data a task shares with its GUI mirror.
class CBaseActionTask {
public:
    // 37 to 41 and values above 42 have an empty name.
    static std::string TypeToString(TActionTaskType type);
    // 42 when no name matches.
    static TActionTaskType StringToType(const std::string& text);
};
