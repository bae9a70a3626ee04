#include "engine/dashboard/DashboardProgrammer.h"
#include "engine/core/Engine.h"

CDashboardProgrammer::CDashboardProgrammer(CEngine* engine) : CEnginePart(engine, TCmdRecepient::DashboardProgrammer) {}

CDashboardProgrammer::~CDashboardProgrammer() = default;

void CDashboardProgrammer::Receive(const CCmdItem& /*item*/) {}

void CDashboardProgrammer::SetManagers() {}

void CDashboardProgrammer::ClearManagers() {}

void CDashboardProgrammer::OnClock(float /*delta*/) {}

void CDashboardProgrammer::InvalidateProgrammer() {
    ++m_count_invalidate;
}
