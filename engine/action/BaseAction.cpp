#include "engine/action/BaseAction.h"

#include "engine/common/ActionNames.h"

#include "base/Tvar.h"

#include <vector>

std::string CBaseAction::TouchScreenTypeToString(TActionTouchScreenType type) {
    return ActionTouchScreenTypeToString(type);
}

TActionTouchScreenType CBaseAction::StringToTouchScreenType(const std::string& text) {
    return StringToActionTouchScreenType(text);
}

namespace {

// The trigger editor's offer, one row per source.
struct SAllowedTriggers {
    TActionSource source;
    std::vector<TActionTriggerType> types;
};

const std::vector<SAllowedTriggers>& AllowedTriggers() {
    static const std::vector<SAllowedTriggers> rows = {
        {asDmxInput, {attChannel, attReceiving}},
        {asArtNet, {attChannel, attReceiving}},
        {asMidi, {attMessage, attReceiving}},
        {asUdp, {attMessage, attReceiving}},
        {asOsc, {attMessage, attReceiving}},
        {asScheduler, {attWeekdayAndTime, attDateAndTime, attSunrise, attSunset}},
        {asSystem, {attStartup, attShutdown}},
        {asGpi, {attChannel, attBinary, attShortDown, attLongDown}},
        {asDashboardMaster, {attButtonPrimair, attLevelPrimair}},
        {asDashboardProgrammer, {attWheelActive, attWheelValue, attWheelLabel}},
        {asDashboardBankFader, {attPage, attPageDown, attPageUp}},
        {asDashboardBankButton, {attPage, attPageDown, attPageUp}},
        {asDashboardPlaybackFader, {attButtonPrimair, attButtonSecundair, attLevelPrimair, attPickup}},
        {asDashboardPlaybackFaderGrid, {attButtonPrimair, attButtonSecundair, attLevelPrimair, attPickup}},
        {asDashboardPlaybackButton, {attButtonSecundair}},
        {asDashboardPlaybackButtonGrid, {attButtonSecundair}},
        {asDashboardGroup, {attButtonPrimair, attWheelLabel, attUniversalSelection}},
        {asDashboardFixture, {attButtonPrimair, attWheelLabel, attUniversalSelection}},
        {asDashboardPalette, {attButtonPrimair, attWheelLabel, attUniversalSelection}},
        {asPlaybackFader, {attIntensity, attSpeed, attAttack, attFlash, attState, attGoPlus, attGoMinus, attRelease}},
        {asPlaybackButton, {attState, attGoPlus, attGoMinus, attRelease}},
    };
    return rows;
}

} // namespace

void CBaseAction::GetAllowedTriggers(TActionSource source, std::vector<TActionTriggerType>& types) {
    types.clear();
    for (const SAllowedTriggers& row : AllowedTriggers()) {
        if (row.source == source) {
            types = row.types;
            return;
        }
    }
}

namespace {

// A fresh trigger, for an action's data without one.
struct SFreshTrigger : CBaseActionTrigger {};

const CBaseActionTrigger& ActionTriggerOf(const CBaseActionTrigger* trigger) {
    static const SFreshTrigger c_fresh;
    return trigger != nullptr ? *trigger : c_fresh;
}

} // namespace

const CMirrorTable<CBaseAction>& CBaseAction::MirrorTable() {
    using B = CBaseAction;
    using C = TCmdCommand;
    using A = SMirrorRow::TAccepts;
    static constexpr SMirrorField<B> c_fields[] = {
        MirrorMember<&B::m_label>(ncLabel, C::GetLabel, C::SetLabel),
        // The tasks are a list of mirrors of their own.
        MirrorCountRow<B>(ncList, C::GetCount),
        MirrorNumberMember<&B::m_learn>(ncLearn, C::ccGetLearn, C::ccSetLearn),
        MirrorNumberMember<&B::m_activity>(ncActivity, C::ccGetActivity),
        {{ncTriggerType, C::ccGetTriggerType, C::ccSetTriggerType, arUnsigned, A::AnyNumber},
         [](const B& action) {
             return CArg(static_cast<unsigned>(ActionTriggerOf(action.MirroredTrigger()).GetType()));
         },
         [](B& action, const CArg& value) {
             CBaseActionTrigger* trigger = action.MirroredTrigger();
             const auto type = static_cast<TActionTriggerType>(MirrorNumberOf(value));
             if (trigger == nullptr || trigger->GetType() == type) {
                 return false;
             }
             trigger->SetType(type);
             return true;
         }},
        MirrorNumberMember<&B::m_type>(ncType, C::ccGetType, C::ccSetType),
        {{ncValue, C::GetValue, C::SetValue, arUnknown, A::AnyKind},
         [](const B& action) { return ActionTriggerOf(action.MirroredTrigger()).GetValue(); },
         [](B& action, const CArg& value) {
             CBaseActionTrigger* trigger = action.MirroredTrigger();
             if (trigger == nullptr ||
                 (trigger->ReadValue() == value && trigger->ReadValue().GetType() == value.GetType())) {
                 return false;
             }
             trigger->SetValue(value);
             return true;
         },
         [](const B& action) -> const CArg& { return ActionTriggerOf(action.MirroredTrigger()).ReadValue(); }},
        {{ncFlank, C::ccGetFlank, C::ccSetFlank, arUnsigned, A::AnyNumber},
         [](const B& action) {
             return CArg(static_cast<unsigned>(ActionTriggerOf(action.MirroredTrigger()).GetFlank()));
         },
         [](B& action, const CArg& value) {
             CBaseActionTrigger* trigger = action.MirroredTrigger();
             const auto flank = static_cast<TActionFlank>(MirrorNumberOf(value));
             if (trigger == nullptr || trigger->GetFlank() == flank) {
                 return false;
             }
             trigger->SetFlank(flank);
             return true;
         }},
        // Travels as a 16-bit colour, kept as an 8-bit one.
        {{ncColour, C::GetColour, C::SetColour, arColour},
         [](const B& action) { return CArg(action.m_colour); },
         [](B& action, const CArg& value) { return MirrorStoreChanged(action.m_colour, CColour8(value.GetColour())); }},
        MirrorNumberMember<&B::m_confirm>(ncConfirm, C::ccGetConfirm, C::ccSetConfirm),
    };
    static constexpr CMirrorTable<B> c_table(c_fields, CMirrorTable<B>::TUnknownCode::AsksEverything);
    return c_table;
}
