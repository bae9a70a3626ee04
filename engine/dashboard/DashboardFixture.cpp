#include "engine/dashboard/DashboardFixture.h"

CDashboardFixture::CDashboardFixture(CEngine* engine) : CDashboardGrid(engine, TCmdRecepient::DashboardFixture) {}

CDashboardFixture::~CDashboardFixture() = default;

void CDashboardFixture::UpdateBlock(unsigned /*n*/) {
    ++m_count_update_block;
}
