#pragma once

class CBaseImage;
class COrvelImage;

// Icons drawn into cells whose shape is not their own: scaled to the largest
// size of their proportion that fits and centred, where a stretch over the
// whole cell would distort them (a gobo's circle into an oval). Any thread.
class CIconFit {
public:
    // The icon scaled, anti-aliased, into the middle of the cell; the cell's
    // pixels around it stay. Nothing for an empty cell or icon.
    static void Draw(COrvelImage& cell, const CBaseImage& icon);
};
