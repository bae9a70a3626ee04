#pragma once

// A grid of the control surface as the objects it shows see it: the fixture,
// group and palette grids, which lie above this area. Told of a change, it
// redraws. Engine thread.
class CGridPanel {
public:
    // Redraws every block of the current page.
    virtual void UpdateBlocks() = 0;
    // Redraws the block showing object i, when it is on the current page.
    virtual void UpdateBlockWithAbsoluteIndex(int i) = 0;

protected:
    ~CGridPanel() = default;
};
