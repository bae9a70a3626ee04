#pragma once

#include "base/ActionTypes.h"

#include <string>

// The names that show files, the settings file and the GUI give the action
// sources, task types and touch types.

// 28, 29 and values above 30 have an empty name.
std::string ActionSourceToString(TActionSource source);
// Ignores case; "Touch Screen" is an older name of source 0; 30 when nothing
// matches.
TActionSource StringToActionSource(const std::string& text);
// 37 to 41 and values above 42 have an empty name.
std::string ActionTaskTypeToString(TActionTaskType type);
// Older dashboard names in any case, else the exact name; 42 when none.
TActionTaskType StringToActionTaskType(const std::string& text);
// Above 16 the empty text.
std::string ActionTouchScreenTypeToString(TActionTouchScreenType type);
// Ignores case; 16 when nothing matches.
TActionTouchScreenType StringToActionTouchScreenType(const std::string& text);
