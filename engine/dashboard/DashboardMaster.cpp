#include "engine/dashboard/DashboardMaster.h"

#include "engine/core/Engine.h"
#include "engine/fixture/Fixture.h"
#include "engine/fixture/FixtureManager.h"

CDashboardMaster::CDashboardMaster(CEngine* engine)
    : CEnginePart(engine, TCmdRecepient::DashboardMaster), m_engine(engine) {}

CDashboardMaster::~CDashboardMaster() = default;

void CDashboardMaster::Receive(const CCmdItem& /*item*/) {}

void CDashboardMaster::SetManagers() {
    m_fixtures = m_engine == nullptr ? nullptr : m_engine->GetFixtureManager();
}

void CDashboardMaster::ClearManagers() {
    m_fixtures = nullptr;
}

void CDashboardMaster::Apply(const CFixtureSub* /*sub*/, float& intensity) const {
    if (m_on) {
        intensity = 0.0f;
    } else if (m_level < 1.0f) {
        intensity *= m_level;
    }
}

void CDashboardMaster::Apply(const CFixtureSub* /*sub*/, bool& closed) const {
    if (m_on) {
        closed = true;
    }
}

void CDashboardMaster::Invalidate(TAttribute attribute) {
    if (m_fixtures == nullptr) {
        return;
    }
    for (unsigned i = 0; i < m_fixtures->GetCount(); ++i) {
        if (CFixture* fixture = m_fixtures->GetItem(i)) {
            fixture->Refresh(attribute);
            for (unsigned n = 0; n < fixture->GetCount(); ++n) {
                fixture->GetItem(n)->Refresh(attribute);
            }
        }
    }
}

void CDashboardMaster::SetLevel(TDashMasterLevel level, float value) {
    // Not a number is no level.
    if (level != dmlIntensity || value == m_level || value != value) {
        return;
    }
    m_level = value;
    Notify(ncMasterBase + static_cast<unsigned>(level));
    Invalidate(atDimmer);
}

void CDashboardMaster::SetDown(TDashMasterButton button, bool down) {
    if (button != dmbBlackout || down == m_down) {
        return;
    }
    CBaseDashboardMaster::SetDown(button, down);
    Notify(ncButtonPressedBase + static_cast<unsigned>(button));
    if (!down) {
        return;
    }
    m_on = !m_on;
    Notify(ncButtonOnBase + static_cast<unsigned>(button));
    Invalidate(atShutter);
    Invalidate(atDimmer);
}

void CDashboardMaster::Notify(unsigned code) {
    CCmdItem item(TCmdRecepient::DashboardMaster, TCmdCommand::Notify);
    item.SetArgument1(CArg(code));
    NotifyUpwards(item);
}
