#pragma once

#include "engine/dashboard/DashboardGrid.h"

class CEngine;

// The patch as a grid of blocks, 64 to a page; block n of page p shows item
// p x 64 + n of the fixture manager's numbering.
class CDashboardFixture : public CDashboardGrid {
public:
    explicit CDashboardFixture(CEngine* engine);
    ~CDashboardFixture() override;
    CDashboardFixture(const CDashboardFixture&) = delete;
    CDashboardFixture& operator=(const CDashboardFixture&) = delete;

    // Redraws block n of the current page.
    void UpdateBlock(unsigned n);
    // Redraws the block showing item i, when it is on the current page.
    void UpdateBlockWithAbsoluteIndex(int i);
    void UpdateBlocks();

    // How often each redraw was asked for; the blocks themselves are drawn
    // by the dashboard pages.
    unsigned GetCountUpdateBlock() const { return m_count_update_block; }
    unsigned GetCountUpdateBlockWithAbsoluteIndex() const { return m_count_update_absolute; }
    unsigned GetCountUpdateBlocks() const { return m_count_update_blocks; }

private:
    unsigned m_count_update_block = 0;
    unsigned m_count_update_absolute = 0;
    unsigned m_count_update_blocks = 0;
};
