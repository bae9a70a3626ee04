/*
 * Checks the type and range of command arguments before the personality objects use them, and
 * picks an item's index by its level. A reader that refuses writes nothing, so the caller's value
 * keeps what it had.
 */
#include "engine/personality/PersArgument.h"

#include "app/CmdItem.h"

#include <cmath>

bool ReadArgUnsigned(const CArg& arg, unsigned& value) {
    if (arg.GetType() != arUnsigned) {
        return false;
    }
    value = arg.GetUnsigned();
    return true;
}

bool ReadArgString(const CArg& arg, std::string& text) {
    if (arg.GetType() != arString) {
        return false;
    }
    text = arg.GetString();
    return true;
}

bool ReadArgFloat(const CArg& arg, float& value) {
    if (arg.GetType() != arFloat) {
        return false;
    }
    const float number = static_cast<float>(arg);
    if (!std::isfinite(number)) {
        return false;
    }
    value = number;
    return true;
}

bool ReadArgInteger(const CArg& arg, int limit, int& value) {
    if (arg.GetType() == arUnsigned) {
        const unsigned number = arg.GetUnsigned();
        // The limit must not be negative: as unsigned, -1 would be the largest number and let
        // everything through.
        if (number > static_cast<unsigned>(limit)) {
            return false;
        }
        value = static_cast<int>(number);
        return true;
    }
    float number = 0.0f;
    // Checked before the conversion: a float beyond int has no integer value.
    if (!ReadArgFloat(arg, number) || std::fabs(number) >= static_cast<float>(limit) + 1.0f) {
        return false;
    }
    // The cast drops the fraction: with limit 10, 10.9 gives 10 and -10.9 gives -10, while 11.0
    // was refused above.
    value = static_cast<int>(number);
    return true;
}

int ReadIndex(const CCmdItem& item, unsigned level) {
    switch (level) {
    case 0:
        return item.GetIndex();
    case 1:
        return item.GetIndexSub();
    case 2:
        return item.GetIndexSubSub();
    case 3:
        return item.GetIndexSubSubSub();
    case 4:
        return item.GetIndexSubSubSubSub();
    case 5:
        return item.GetIndexSubSubSubSubSub();
    case 6:
        return item.GetIndexSubSubSubSubSubSub();
    default:
        return -1;
    }
}
