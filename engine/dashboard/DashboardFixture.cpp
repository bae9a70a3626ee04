#include "engine/dashboard/DashboardFixture.h"

CDashboardFixture::CDashboardFixture(CEngine* engine) : CDashboardGrid(engine, TCmdRecepient::DashboardFixture) {}

CDashboardFixture::~CDashboardFixture() = default;

void CDashboardFixture::UpdateBlock(unsigned /*n*/) {
    ++m_count_update_block;
}

void CDashboardFixture::UpdateBlockWithAbsoluteIndex(int /*i*/) {
    ++m_count_update_absolute;
}

void CDashboardFixture::UpdateBlocks() {
    ++m_count_update_blocks;
}
