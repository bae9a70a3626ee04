#include "engine/dashboard/DashboardGrid.h"
#include "engine/core/Engine.h"

CDashboardGrid::CDashboardGrid(CEngine* engine, TCmdRecepient recipient) : CEnginePart(engine, recipient) {}

CDashboardGrid::~CDashboardGrid() = default;

void CDashboardGrid::Receive(const CCmdItem& /*item*/) {}

void CDashboardGrid::SetManagers() {}

void CDashboardGrid::ClearManagers() {}

void CDashboardGrid::OnClock(float /*delta*/) {}

void CDashboardGrid::SetUniversalSelection(bool universal) {
    m_universal = universal;
}

bool CDashboardGrid::GetUniversalSelection() const {
    return m_universal;
}

void CDashboardGrid::UpdateBlocks() {
    ++m_count_update_blocks;
}

void CDashboardGrid::UpdateBlockWithAbsoluteIndex(int /*i*/) {
    ++m_count_update_absolute;
}
