#pragma once

#include <cstdint>

// The result a popup holds; any value but mrOpen makes its owner close it.
enum TModalResult : int32_t {
    mrOpen = 0,
    mrOk = 1,
    mrCancel = 2,
    mrNo = 7,
};

// SDL's mouse button numbers; a touch reports mbLeft.
enum TMouseButton : int32_t {
    mbLeft = 1,
    mbMiddle = 2,
    mbRight = 3,
};

// The pointer shape a drag target asks for. The cursor manager gives the
// other values; the tree itself only answers the no-drop pointer.
enum TPointerType : int32_t {
    ptNoDrop = 13,
};

// Which point of a text lies on its anchor. Horizontally 0 and 5 anchor the
// left edge, 2 the centre, the rest the right edge; vertically 0, 3 and 5
// the top, 2 the centre, the rest the bottom. Callers may pass any value.
using TAlignment = int32_t;

// 0 stacks from top to bottom; any other value lays side by side.
using TOrientation = int32_t;
