#pragma once

// The position a selection steps to among `count` children of a parent,
// wrapping at the ends. `current` is the position of the first selected
// child in that parent: -1 when nothing is selected or the first entry is
// not the parent's, and then Next starts at the first child and Previous at
// the last. -1 when the parent has no children. GUI thread only.
inline long PrxSelectionStep(long current, long count, bool forward) {
    if (count <= 0) {
        return -1;
    }
    if (current < 0) {
        return forward ? 0 : count - 1;
    }
    const long at = current + (forward ? 1 : -1);
    if (at >= count) {
        return 0;
    }
    return at < 0 ? count - 1 : at;
}
