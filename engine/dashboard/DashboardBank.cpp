#include "engine/dashboard/DashboardBank.h"
#include "engine/core/Engine.h"

CDashboardBank::CDashboardBank(CEngine* engine, TPlaybackType type)
    : CEnginePart(engine, type == ptFader ? TCmdRecepient::DashboardBankFader : TCmdRecepient::DashboardBankButton) {}

CDashboardBank::~CDashboardBank() = default;

void CDashboardBank::Receive(const CCmdItem& /*item*/) {}

void CDashboardBank::SetManagers() {}

void CDashboardBank::ClearManagers() {}

void CDashboardBank::OnClock(float /*delta*/) {}
