#include "engine/action/ActionTaskUniverse.h"

#include "engine/action/ActionContext.h"
#include "engine/universe/Universe.h"
#include "engine/universe/UniverseManager.h"

#include <algorithm>
#include <iterator>

namespace {

// The switches, one row each.
struct SUniverseSwitch {
    TActionTaskFeature feature;
    bool (CBaseUniverse::*get)() const;
    void (CUniverse::*set)(bool);
};

const SUniverseSwitch c_switches[] = {
    {atfeMaster, &CBaseUniverse::GetMaster, &CUniverse::SetMaster},
    {atfeArtNetEnabled, &CBaseUniverse::GetArtNetEnabled, &CUniverse::SetArtNetEnabled},
};

} // namespace

CActionTaskUniverse::CActionTaskUniverse(CAction* action, const SActionContext* context, TCmdRecepient recipient)
    : CActionTask(action, context, recipient, attUniverse),
      m_universes(context != nullptr ? context->universe_manager : nullptr) {
    SetupParameters();
}

CUniverse* CActionTaskUniverse::GetUniverse() const {
    return m_universes != nullptr ? m_universes->GetItem(m_identifier.GetUnsigned()) : nullptr;
}

void CActionTaskUniverse::OnEvent(const CArg& value, unsigned /*depth*/) {
    CUniverse* universe = GetUniverse();
    const TActionTaskFeature feature = GetFeature();
    const auto row = std::find_if(std::begin(c_switches), std::end(c_switches),
                                  [feature](const SUniverseSwitch& each) { return each.feature == feature; });
    if (universe == nullptr || row == std::end(c_switches)) {
        return;
    }
    bool on = false;
    switch (GetFunction()) {
    case atfuToggle:
        on = !(universe->*row->get)();
        break;
    case atfuControl:
        on = static_cast<bool>(value);
        break;
    default:
        on = static_cast<bool>(m_parameter1);
        break;
    }
    (universe->*row->set)(on);
}

void CActionTaskUniverse::InitializeParameters(CArg& parameter1, CArg& parameter2) const {
    static_cast<void>(parameter1.SetType(GetFunction() == atfuSet ? arBool : arUnknown));
    static_cast<void>(parameter2.SetType(arUnknown));
}
