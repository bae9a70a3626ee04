#include "engine/dashboard/DashboardTempo.h"
#include "engine/core/Engine.h"

CDashboardTempo::CDashboardTempo(CEngine* engine) : CEnginePart(engine, TCmdRecepient::DashboardTempo) {}

CDashboardTempo::~CDashboardTempo() = default;

void CDashboardTempo::Receive(const CCmdItem& /*item*/) {}

void CDashboardTempo::SetManagers() {}

void CDashboardTempo::ClearManagers() {}

void CDashboardTempo::OnClock(float /*delta*/) {}

void CDashboardTempo::Update() {
    ++m_updates;
}
