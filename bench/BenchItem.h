#pragma once

// The items a benchmark hands a mirror or a manager as the other thread would
// send them: addressed by an index path, unused levels staying -1.

#include "app/CmdItem.h"

#include <initializer_list>

inline CCmdItem BenchItem(TCmdRecepient recipient, TCmdCommand command, std::initializer_list<int> path,
                          const CArg& first = CArg()) {
    CCmdItem item(recipient, command);
    unsigned level = 0;
    for (int index : path) {
        item.SetIndex(level++, index);
    }
    item.SetArgument1(first);
    return item;
}

inline CCmdItem BenchItem(TCmdRecepient recipient, TCmdCommand command, std::initializer_list<int> path,
                          const CArg& first, const CArg& second) {
    CCmdItem item = BenchItem(recipient, command, path, first);
    item.SetArgument2(second);
    return item;
}
