#include "engine/dashboard/DashboardProgrammer.h"
#include "engine/core/Engine.h"
#include "engine/programmer/Programmer.h"

CDashboardProgrammer::CDashboardProgrammer(CEngine* engine)
    : CEnginePart(engine, TCmdRecepient::DashboardProgrammer), m_engine(engine) {}

CDashboardProgrammer::~CDashboardProgrammer() = default;

void CDashboardProgrammer::Receive(const CCmdItem& /*item*/) {}

void CDashboardProgrammer::SetManagers() {
    m_programmer = m_engine != nullptr ? m_engine->GetProgrammer() : nullptr;
}

void CDashboardProgrammer::ClearManagers() {
    m_programmer = nullptr;
}

void CDashboardProgrammer::OnClock(float /*delta*/) {}

void CDashboardProgrammer::SetOn(TDashProgButton button, bool on) {
    if (button >= c_buttons || m_on[button] == on) {
        return;
    }
    m_on[button] = on;
    if (button == dpbBlind && m_programmer != nullptr) {
        m_programmer->SetBlind(on);
    }
}

void CDashboardProgrammer::Clear(TDashProgButton button) {
    SetOn(button, false);
}

void CDashboardProgrammer::InvalidateProgrammer() {
    ++m_count_invalidate;
}
