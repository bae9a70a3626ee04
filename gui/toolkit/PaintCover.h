#pragma once

#include "base/Rect.h"

#include <cstddef>
#include <vector>

// The software paint walk's record of the rectangles that areas painted
// later in the same walk overwrite whole. An area's own paint starts by
// replacing every pixel of its rectangle (its brush or its saved
// background, never blended), so an area lying wholly inside such a
// rectangle would be painted only to be painted over: the walk skips its
// own paint (its children still decide for themselves). Stacked screens of
// the console are the main case. GUI thread only.
class CPaintCover {
public:
    // On by default. Off, every area paints in full: the reference picture
    // the tests compare the culled walk against.
    static void SetEnabled(bool enabled) { i_enabled = enabled; }
    static bool GetEnabled() { return i_enabled; }

    // Whether the rectangle (in the buffer's coordinates) lies wholly inside
    // one recorded cover. An empty rectangle paints nothing and is not
    // reported as covered.
    static bool Covers(const CRect& rect);

    // The covers a walk over one list of siblings records: made with the
    // later-painted siblings' rectangles, it drops each cover just before
    // its own area paints, so that every sibling sees only those painted
    // after it (and the ones recorded further up). Restores the record as
    // it found it.
    class CSiblings {
    public:
        CSiblings();
        ~CSiblings();
        CSiblings(const CSiblings&) = delete;
        CSiblings& operator=(const CSiblings&) = delete;

        // For each sibling that will overwrite all of its rectangle in this
        // walk, from the last sibling to the first; the rectangle in the
        // buffer's coordinates.
        void Add(unsigned index, const CRect& rect);
        // Before sibling `index` paints, in painting order.
        void Reach(unsigned index);

    private:
        std::size_t m_base;
        // Sibling indices of the covers above m_base, the smallest last.
        std::vector<unsigned> m_indices;
    };

private:
    static bool i_enabled;
    static std::vector<CRect> i_covers;
};
