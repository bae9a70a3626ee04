#pragma once

#include "app/Arg.h"

class CCmdItem;

// Readers of command indices and arguments for the personality objects. Each gives false
// for an argument of a type the command does not take, so a malformed item
// changes nothing.

// An Unsigned argument.
bool ReadArgUnsigned(const CArg& arg, unsigned& value);
// A String argument.
bool ReadArgString(const CArg& arg, std::string& text);
// A finite Float argument.
bool ReadArgFloat(const CArg& arg, float& value);
// A finite Float, truncated, or an Unsigned, that lies within -limit..limit.
bool ReadArgInteger(const CArg& arg, int limit, int& value);

// The item's index at level 0 to 6; -1 for any other level.
int ReadIndex(const CCmdItem& item, unsigned level);
