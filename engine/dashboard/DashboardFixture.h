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

    // How often a single block was asked for.
    unsigned GetCountUpdateBlock() const { return m_count_update_block; }

private:
    unsigned m_count_update_block = 0;
};
