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

} // namespace

const CBaseActionTrigger& CBaseAction::FreshTrigger() {
    static const SFreshTrigger c_fresh;
    return c_fresh;
}
