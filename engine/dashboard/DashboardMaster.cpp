/*
 * Keeps the grand master level and the blackout state, and makes the fixtures work out their
 * output again when either changes. A level change or a press runs in a fixed order: store the
 * value, notify upwards, refresh the fixtures, raise the action event. The fixture and event
 * pointers are set between SetManagers and ClearManagers; outside that span changes are still
 * stored and notified, but no fixture is refreshed and no event raised.
 */
#include "engine/dashboard/DashboardMaster.h"

#include "engine/common/ActionTrigger.h"
#include "engine/common/EngineRoot.h"
#include "engine/common/EventSink.h"
#include "engine/dashboard/DashboardContext.h"
#include "engine/fixture/Fixture.h"
#include "engine/fixture/FixtureManager.h"

#include "base/ActionTypes.h"

CDashboardMaster::CDashboardMaster(const SDashboardContext& context)
    : CEnginePart(context.root, TCmdRecepient::DashboardMaster), CMasterLevels(m_on, m_level), m_context(&context) {}

CDashboardMaster::~CDashboardMaster() = default;

void CDashboardMaster::Receive(const CCmdItem& item) {
    static constexpr auto c_master_commands = CDashboardReplies::Rows<CDashboardMaster>({
        {TCmdCommand::SetLevel, &CDashboardReplies::SetLevel<CDashboardMaster, TDashMasterLevel>},
        {TCmdCommand::ccSetDown, &CDashboardReplies::SetDown<CDashboardMaster, TDashMasterButton>},
    });
    CDashboardReplies::Serve<CDashboardMaster>(*this, MirrorTable(), c_master_commands, item);
}

void CDashboardMaster::SetManagers() {
    m_events = m_context->events;
    m_fixtures = m_context->fixtures;
}

void CDashboardMaster::ClearManagers() {
    m_events = nullptr;
    m_fixtures = nullptr;
}

void CDashboardMaster::Invalidate(TAttribute attribute) {
    if (m_fixtures == nullptr) {
        return;
    }
    // A slot can be empty, so null fixtures are skipped. The fixture itself is refreshed before
    // its sub-fixtures.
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
    // Stored before the refresh, because the units read the master while they refresh; in the
    // other order they would put out the old level.
    m_level = value;
    Notify(ncMasterBase + static_cast<unsigned>(level));
    Invalidate(atDimmer);
    TriggerActions(level);
}

void CDashboardMaster::SetDown(TDashMasterButton button, bool down) {
    if (button != dmbBlackout || down == m_down) {
        return;
    }
    CBaseDashboardMaster::SetDown(button, down);
    m_hold_timer = 1.0f;
    Notify(ncButtonPressedBase + static_cast<unsigned>(button));
    if (!down) {
        return;
    }
    // Blackout flips on the press alone. Starting from off, press, release, press turns it on and
    // then off again, and the releases change nothing but the down state.
    m_on = !m_on;
    Notify(ncButtonOnBase + static_cast<unsigned>(button));
    // Shutters first: a dimmer sharing its channel with a shutter defers to
    // the shutter's closed range.
    Invalidate(atShutter);
    Invalidate(atDimmer);
    TriggerActions(button);
}

void CDashboardMaster::TriggerActions(TDashMasterButton button) {
    if (m_events == nullptr) {
        return;
    }
    // The event carries the blackout state after the toggle, not whether the button is held.
    CActionTrigger trigger(button == dmbBlackout ? attButtonPrimair : attTypeUnknown, afChange);
    m_events->OnEvent(asDashboardMaster, trigger, CArg(GetOn(button)), 0);
}

void CDashboardMaster::TriggerActions(TDashMasterLevel level) {
    if (m_events == nullptr) {
        return;
    }
    CActionTrigger trigger(level == dmlIntensity ? attLevelPrimair : attTypeUnknown, afChange);
    m_events->OnEvent(asDashboardMaster, trigger, CArg(GetLevel(level)), 0);
}

void CDashboardMaster::Notify(unsigned code) {
    CCmdItem item(TCmdRecepient::DashboardMaster, TCmdCommand::Notify);
    item.SetArgument1(CArg(code));
    NotifyUpwards(item);
}
