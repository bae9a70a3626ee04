/*
 * Sets the master intensity level and the blackout button from action events. OnEvent splits by
 * feature: the level goes to OnEventLevel, the button is resolved to a pressed or released state
 * on the spot, and other features do nothing. InitializeParameters mirrors that split by giving
 * the level Float parameters and the button a Bool.
 */
#include "engine/action/ActionTaskDashboardMaster.h"

#include "engine/action/ActionContext.h"
#include "engine/action/ActionTaskDashboardPlayback.h"
#include "engine/dashboard/DashboardMaster.h"

#include <algorithm>

CActionTaskDashboardMaster::CActionTaskDashboardMaster(CAction* action, const SActionContext* context,
                                                       TCmdRecepient recipient)
    : CActionTask(action, context, recipient, attDashboardMaster),
      m_master(context != nullptr ? context->dashboard_master : nullptr) {
    SetupParameters();
}

void CActionTaskDashboardMaster::OnEvent(const CArg& value, unsigned /*depth*/) {
    if (m_master == nullptr) {
        return;
    }
    if (GetFeature() == atfeLevelPrimair) {
        OnEventLevel(*m_master, value);
        return;
    }
    if (GetFeature() != atfeButtonPrimair) {
        return;
    }
    bool down = CActionTaskDashboardPlayback::EventState(value);
    if (GetFunction() == atfuSet) {
        down = static_cast<bool>(m_parameter1);
    } else if (GetFunction() == atfuToggle) {
        // The flip starts from the button's present state, so a change made by other means is
        // taken into account.
        down = !m_master->GetDown(dmbBlackout);
    }
    m_master->SetDown(dmbBlackout, down);
}

void CActionTaskDashboardMaster::OnEventLevel(CDashboardMaster& master, const CArg& value) {
    const float first = static_cast<float>(m_parameter1);
    switch (GetFunction()) {
    case atfuSet:
        master.SetLevel(dmlIntensity, first);
        break;
    case atfuToggle:
        // The comparison is exact: with 1.0 and 0.25 as parameters, a level of 1.0 moves to 0.25,
        // while 0.25 or 0.6 moves to 1.0.
        master.SetLevel(dmlIntensity,
                        master.GetLevel(dmlIntensity) == first ? static_cast<float>(m_parameter2) : first);
        break;
    case atfuControl:
    case atfuInvertedControl:
        // An Unsigned of 51 gives 0.2, and 300 is held at 255 and gives 1.0.
        master.SetLevel(dmlIntensity, value.GetType() == arUnsigned
                                          ? static_cast<float>(std::min(value.GetUnsigned(), 255u)) / 255.0f
                                          : static_cast<float>(value));
        break;
    default:
        break;
    }
}

void CActionTaskDashboardMaster::InitializeParameters(CArg& parameter1, CArg& parameter2) const {
    TArgumentType first = arUnknown;
    TArgumentType second = arUnknown;
    if (GetFunction() == atfuSet) {
        first = GetFeature() == atfeLevelPrimair ? arFloat : arBool;
    } else if (GetFunction() == atfuToggle && GetFeature() == atfeLevelPrimair) {
        // Only the level needs two values to move between; the button flips without parameters.
        first = second = arFloat;
    }
    static_cast<void>(parameter1.SetType(first));
    static_cast<void>(parameter2.SetType(second));
}
