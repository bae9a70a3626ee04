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

// The pointer shape a drag target asks for. 0 to 11 are SDL's system
// cursors in their order; the others are drawn from skin images. Any other
// value shows the arrow.
enum TPointerType : int32_t {
    ptArrow = 0,
    ptIBeam = 1,
    ptWait = 2,
    ptCrosshair = 3,
    ptWaitArrow = 4,
    ptSizeNwSe = 5,
    ptSizeNeSw = 6,
    ptSizeWe = 7,
    ptSizeNs = 8,
    ptSizeAll = 9,
    ptNo = 10,
    ptHand = 11,
    ptDrag = 12,
    ptNoDrop = 13,
    ptTrash = 14,
    ptResizeLeftDiagonal = 1000,
    ptResizeRightDiagonal = 1001,
    ptResizeLeftRight = 1002,
    ptResizeTopBottom = 1003,
};

// Which point of a text lies on its anchor. Horizontally 0 and 5 anchor the
// left edge, 2 the centre, the rest the right edge; vertically 0, 3 and 5
// the top, 2 the centre, the rest the bottom. Callers may pass any value.
using TAlignment = int32_t;

// 0 stacks from top to bottom; any other value lays side by side.
using TOrientation = int32_t;
