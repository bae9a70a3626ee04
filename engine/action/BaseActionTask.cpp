#include "engine/action/BaseActionTask.h"

#include "engine/common/ActionNames.h"

#include "base/Tvar.h"

#include <algorithm>
#include <iterator>

namespace {

// What a type's identifier names: a device by its address, a number, what
// the identifier holds at the time, or nothing.
enum TIdentifierKind { ikNone, ikAddress, ikNumber, ikAsHeld };

// One row per task type, in the enumeration's order: what its identifier
// names.
struct STaskTypeIdentifier {
    TActionTaskType type;
    TIdentifierKind identifier;
};

constexpr STaskTypeIdentifier c_task_type_identifiers[] = {
    {attGpo, ikAddress},
    {attDmx, ikNone},
    {attMidi, ikNumber},
    {attOsc, ikAddress},
    {attUdp, ikAddress},
    {attTimecode, ikNone},
    {attSelection, ikNone},
    {attSpecial, ikNone},
    {attPattern, ikNumber},
    {attAction, ikNone},
    {attActionlist, ikNone},
    {attPlaybackFader, ikAsHeld},
    {attPlaybackButton, ikAsHeld},
    {attSerial, ikAddress},
    {attLed, ikAddress},
    {attGpi, ikAddress},
    {attPalette, ikNumber},
    {attGroup, ikNumber},
    {attUniverse, ikNumber},
    {attProgrammer, ikNone},
    {attTempo, ikNone},
    {attDashboardPlaybackFader, ikAsHeld},
    {attDashboardPlaybackFaderGrid, ikNumber},
    {attDashboardPlaybackButton, ikAsHeld},
    {attDashboardPlaybackButtonGrid, ikNumber},
    {attDashboardPlaybackGlobal, ikNone},
    {attDashboardBankFader, ikNone},
    {attDashboardBankButton, ikNone},
    {attDashboardMaster, ikNone},
    {attDashboardTempo, ikNone},
    {attDashboardSelection, ikNone},
    {attDashboardProgrammer, ikNone},
    {attDashboardCommand, ikNone},
    {attDashboardMenu, ikNone},
    {attDashboardGroupGrid, ikNumber},
    {attDashboardFixtureGrid, ikNumber},
    {attDashboardPaletteGrid, ikNumber},
};

constexpr uint32_t c_count_task_type = sizeof(c_task_type_identifiers) / sizeof(c_task_type_identifiers[0]);

constexpr bool TaskTypeRowsInOrder() {
    for (uint32_t i = 0; i < c_count_task_type; ++i) {
        if (c_task_type_identifiers[i].type != i) {
            return false;
        }
    }
    return true;
}
static_assert(TaskTypeRowsInOrder(), "a task type's row sits at its number");
static_assert(c_count_task_type == attDashboardPaletteGrid + 1, "every task type has a row");

struct STaskFeatureName {
    TActionTaskFeature feature;
    const char* name;
};

// One row per named feature, in number order.
constexpr STaskFeatureName c_task_feature_names[] = {
    {atfeSet, "Set"},
    {atfeToggle, "Toggle"},
    {atfeClear, "Clear"},
    {atfeClearSelection, "Clear Selection"},
    {atfeNext, "Next"},
    {atfePrevious, "Previous"},
    {atfeOdd, "Odd"},
    {atfeEven, "Even"},
    {atfeInvert, "Invert"},
    {atfeWiggle, "Wiggle"},
    {atfeLevelPrimair, "LevelPrimair"},
    {atfeLevelSecundair, "LevelSecundair"},
    {atfeLevelTertiair, "LevelTertiair"},
    {atfeLevelQuadruple, "LevelQuadruple"},
    {atfePlayState, "Play State"},
    {atfeButtonPrimair, "ButtonPrimair"},
    {atfeButtonSecundair, "ButtonSecundair"},
    {atfeButtonTertiair, "ButtonTertiair"},
    {atfeButtonQuadruple, "ButtonQuadruple"},
    {atfePage, "Page"},
    {atfePageUp, "PageUp"},
    {atfePageDown, "PageDown"},
    {atfeGoPlus, "Go+"},
    {atfeGoMinus, "Go-"},
    {atfeRelease, "Release"},
    {atfeReleaseAll, "Release All"},
    {atfeJump, "Jump"},
    {atfeTempo, "Tempo"},
    {atfeTempoTap, "Tempo Tap"},
    {atfeTempoBreak, "Tempo Break"},
    {atfeTempoRestart, "Tempo Restart"},
    {atfeSampleGpiByte, "Sample Gpi Byte"},
    {atfeRunProgram, "Run Program"},
    {atfeRecord, "Record"},
    {atfeLoad, "Load"},
    {atfeKnockout, "Knockout"},
    {atfeWheel, "Wheel"},
    {atfeWheelOffset, "Wheel Offset"},
    {atfeLink, "Link"},
    {atfeDump, "Dump"},
    {atfeRename, "Rename"},
    {atfeEdit, "Edit"},
    {atfeHighlight, "Highlight"},
    {atfeShift, "Shift"},
    {atfeBlind, "Blind"},
    {atfePageBeam, "PageBeam"},
    {atfePagePosition, "PagePosition"},
    {atfePageColourMix, "PageColourMix"},
    {atfePageColourFix, "PageColourFix"},
    {atfePageGobo, "PageGobo"},
    {atfePageCustom, "PageCustom"},
    {atfePageMisc, "PageMisc"},
    {atfePageFrame, "PageFrame"},
    {atfeFeedback, "Feedback"},
    {atfeEnable, "Enable"},
    {atfeStart, "Start"},
    {atfeStartPause, "Start/Pause"},
    {atfePause, "Pause"},
    {atfeStop, "Stop"},
    {atfeRestart, "Restart"},
    {atfeBinary, "Binary"},
    {atfePort, "Port"},
    {atfeSetValue, "Set Value"},
    {atfeBump, "Bump"},
    {atfeSend, "Send"},
    {atfeSendMessageString, "Send Message String"},
    {atfeSendMessageFloat, "Send Message Float"},
    {atfeSendMessageUnsigned, "Send Message Unsigned"},
    {atfeSendMessageBool, "Send Message Bool"},
    {atfeSendMessageColour, "Send Message Colour"},
    {atfeParameterBool, "Parameter Bool"},
    {atfeParameterString, "Parameter String"},
    {atfeIntensityPickup, "Intensity Pickup"},
    {atfeKey0, "Key '0'"},
    {atfeKey1, "Key '1'"},
    {atfeKey2, "Key '2'"},
    {atfeKey3, "Key '3'"},
    {atfeKey4, "Key '4'"},
    {atfeKey5, "Key '5'"},
    {atfeKey6, "Key '6'"},
    {atfeKey7, "Key '7'"},
    {atfeKey8, "Key '8'"},
    {atfeKey9, "Key '9'"},
    {atfeBack, "Back"},
    {atfeAll, "All"},
    {atfeMinus, "Minus"},
    {atfePlus, "Plus"},
    {atfeThru, "Thru"},
    {atfeFull, "Full"},
    {atfeAt, "At"},
    {atfeEnter, "Enter"},
    {atfePeriod, "Period"},
    {atfeIntensity, "Intensity"},
    {atfePosition, "Position"},
    {atfeSpeed, "Speed"},
    {atfeAttack, "Attack"},
    {atfeRefresh, "Refresh"},
    {atfeActivate, "Activate"},
    {atfeColourRgb, "Colour RGB"},
    {atfeColourCmy, "Colour CMY"},
    {atfeColourWheel1, "Colour Wheel 1"},
    {atfeMaster, "Master"},
    {atfeArtNetEnabled, "Art-Net Enabled"},
    {atfeSelect, "Select"},
    {atfeFxRate, "FxRate"},
    {atfeTab1, "Tab1"},
    {atfeTab2, "Tab2"},
    {atfeTab3, "Tab3"},
    {atfeTab4, "Tab4"},
    {atfeStatus, "Status"},
    {atfePlayback, "Playback"},
    {atfeMatrix, "Matrix"},
    {atfeMemories, "Memories"},
    {atfeMonitor, "Monitor"},
    {atfeNetwork, "Network"},
    {atfePatch, "Patch"},
    {atfeOptions, "Options"},
    {atfePower, "Power"},
    {atfeCut, "Cut"},
    {atfeCopy, "Copy"},
    {atfePaste, "Paste"},
    {atfeUndo, "Undo"},
    {atfeRedo, "Redo"},
};

struct STaskFunctionName {
    TActionTaskFunction function;
    const char* name;
};

// One row per named function but "-", in number order.
constexpr STaskFunctionName c_task_function_names[] = {
    {atfuSet, "Set"},
    {atfuToggle, "Toggle"},
    {atfuControl, "Control"},
    {atfuInvertedControl, "Inverted Control"},
    {atfuControlStartStop, "Control Start Stop"},
    {atfuControlStartPause, "Control Start Pause"},
    {atfuControlLaunchpad, "Control Launchpad"},
    {atfuControlApc40, "Control APC40"},
    {atfuControlOhmRgb, "Control OhmRGB"},
    {atfuPulse, "Pulse"},
    {atfuEncoder, "Encoder"},
    {atfuDecrement, "Decrement"},
    {atfuIncrement, "Increment"},
    {atfuContinuousDecrement, "Continuous Decrement"},
    {atfuContinuousIncrement, "Continuous Increment"},
    {atfuContinuousBounce, "Continuous Bounce"},
    {atfuStopContinuous, "Stop Continuous"},
    {atfuReset, "Reset"},
};

static_assert(std::size(c_task_feature_names) == atfeRedo + 1, "every feature has a name");
static_assert(std::size(c_task_function_names) == atfuNone, "every function has a name");

struct SOlderFeature {
    const char* older;
    TActionTaskFeature feature;
};

constexpr SOlderFeature c_older_feature_names[] = {
    {"Clear Programmer", atfeClear},
    {"Select Fixtures", atfeSelect},
    {"Bump Channel", atfeBump},
    {"Send Message", atfeSend},
};

// The features each type offers, by type number, the default first.
const std::vector<TActionTaskFeature>& OfferedFeatures(uint32_t type) {
    static const std::vector<TActionTaskFeature> rows[] = {
        {atfePort, atfeBinary},   // attGpo
        {atfeSetValue, atfeBump}, // attDmx
        {atfeSend},               // attMidi
        {atfeSend, atfeSendMessageFloat, atfeSendMessageBool, atfeSendMessageUnsigned, atfeSendMessageString,
         atfeSendMessageColour},                                                                 // attOsc
        {atfeSend, atfeSendMessageFloat, atfeSendMessageUnsigned},                               // attUdp
        {atfeStart, atfePause, atfeStartPause, atfeStop, atfeRestart},                           // attTimecode
        {atfeSelect, atfeAll, atfeClear, atfeNext, atfePrevious, atfeOdd, atfeEven, atfeInvert}, // attSelection
        {atfeRunProgram},                                                                        // attSpecial
        {atfeParameterBool, atfeParameterString},                                                // attPattern
        {atfeLink},                                                                              // attAction
        {atfeEnable},                                                                            // attActionlist
        {atfeIntensity, atfeSpeed, atfeAttack, atfeFxRate, atfeGoPlus, atfeGoMinus, atfeRelease,
         atfeJump},                                                                          // attPlaybackFader
        {atfeSpeed, atfeAttack, atfeFxRate, atfeGoPlus, atfeGoMinus, atfeRelease, atfeJump}, // attPlaybackButton
        {atfeSend},                                                                          // attSerial
        {atfeSet},                                                                           // attLed
        {atfeRefresh},                                                                       // attGpi
        {atfeIntensity, atfePosition, atfeColourRgb, atfeColourCmy, atfeColourWheel1, atfeActivate,
         atfeSelect},                                    // attPalette
        {atfeActivate, atfeSelect},                      // attGroup
        {atfeMaster, atfeArtNetEnabled},                 // attUniverse
        {atfeClear, atfeClearSelection, atfeReleaseAll}, // attProgrammer
        {atfeTempo},                                     // attTempo
        {atfeLevelPrimair, atfeIntensityPickup, atfeLevelSecundair, atfeLevelTertiair, atfeLevelQuadruple,
         atfePlayState, atfeButtonPrimair, atfeButtonSecundair, atfeButtonTertiair,
         atfeButtonQuadruple}, // attDashboardPlaybackFader
        {atfeButtonSecundair}, // attDashboardPlaybackFaderGrid
        {atfeLevelPrimair, atfeIntensityPickup, atfeLevelSecundair, atfeLevelTertiair, atfeLevelQuadruple,
         atfePlayState, atfeButtonPrimair, atfeButtonSecundair, atfeButtonTertiair,
         atfeButtonQuadruple}, // attDashboardPlaybackButton
        {atfeButtonSecundair}, // attDashboardPlaybackButtonGrid
        {atfeLevelPrimair, atfeIntensityPickup, atfeLevelSecundair, atfeLevelTertiair, atfeLevelQuadruple,
         atfePlayState, atfeButtonPrimair, atfeButtonSecundair, atfeButtonTertiair,
         atfeButtonQuadruple},                                                             // attDashboardPlaybackGlobal
        {atfePage, atfePageUp, atfePageDown, atfeRelease},                                 // attDashboardBankFader
        {atfePage, atfePageUp, atfePageDown, atfeRelease},                                 // attDashboardBankButton
        {atfeLevelPrimair, atfeButtonPrimair},                                             // attDashboardMaster
        {atfeButtonPrimair, atfeButtonSecundair},                                          // attDashboardTempo
        {atfeButtonPrimair, atfeButtonSecundair, atfeButtonTertiair, atfeButtonQuadruple}, // attDashboardSelection
        {atfeRecord,   atfeLoad,         atfeKnockout,      atfeRelease,       atfeDump,     atfeShift,
         atfeRename,   atfeBlind,        atfeHighlight,     atfeEdit,          atfeClear,    atfePage,
         atfePageBeam, atfePagePosition, atfePageColourMix, atfePageColourFix, atfePageGobo, atfePageCustom,
         atfePageMisc, atfePageFrame,    atfeWheel,         atfeWheelOffset}, // attDashboardProgrammer
        {atfeKey0, atfeKey1, atfeKey2, atfeKey3, atfeKey4, atfeKey5, atfeKey6, atfeKey7, atfeKey8, atfeKey9, atfeBack,
         atfeAll, atfeMinus, atfePlus, atfeThru, atfeFull, atfeAt, atfeEnter, atfePeriod}, // attDashboardCommand
        {atfeTab1, atfeTab2, atfeTab3, atfeTab4, atfeStatus, atfePlayback, atfeMatrix, atfeMemories, atfeMonitor,
         atfeNetwork, atfePatch, atfeOptions, atfePower, atfeCut, atfeCopy, atfePaste, atfeUndo,
         atfeRedo},                      // attDashboardMenu
        {atfeButtonPrimair, atfeSelect}, // attDashboardGroupGrid
        {atfeButtonPrimair, atfeSelect}, // attDashboardFixtureGrid
        {atfeButtonPrimair, atfeSelect}, // attDashboardPaletteGrid
    };
    static const std::vector<TActionTaskFeature> none;
    return type < std::size(rows) ? rows[type] : none;
}

// The functions offered for features of types; a pair without a row offers
// none.
struct SOfferedFunctions {
    std::vector<TActionTaskType> types;
    std::vector<TActionTaskFeature> features;
    std::vector<TActionTaskFunction> functions;
};

const std::vector<SOfferedFunctions>& OfferedFunctions() {
    static const std::vector<SOfferedFunctions> rows = {
        {{attGpo}, {atfePort}, {atfuSet, atfuToggle, atfuControl, atfuInvertedControl, atfuPulse}},
        {{attGpo}, {atfeBinary}, {atfuSet, atfuToggle, atfuControl}},
        {{attDmx}, {atfeSetValue}, {atfuSet, atfuToggle, atfuControl, atfuInvertedControl}},
        {{attDmx}, {atfeBump}, {atfuSet, atfuControl}},
        {{attMidi},
         {atfeSend},
         {atfuSet, atfuControl, atfuInvertedControl, atfuControlLaunchpad, atfuControlApc40, atfuControlOhmRgb}},
        {{attOsc}, {atfeSend}, {atfuSet}},
        {{attOsc},
         {atfeSendMessageFloat, atfeSendMessageBool, atfeSendMessageUnsigned, atfeSendMessageString,
          atfeSendMessageColour},
         {atfuSet, atfuControl}},
        {{attUdp}, {atfeSend}, {atfuSet}},
        {{attUdp}, {atfeSendMessageFloat, atfeSendMessageUnsigned}, {atfuSet, atfuControl}},
        {{attSelection}, {atfeSelect}, {atfuSet, atfuToggle, atfuControl}},
        {{attSpecial}, {atfeRunProgram}, {atfuSet}},
        {{attPattern}, {atfeParameterBool}, {atfuSet, atfuToggle, atfuControl, atfuInvertedControl}},
        {{attPattern}, {atfeParameterString}, {atfuSet, atfuControl}},
        {{attAction}, {atfeLink}, {atfuSet}},
        {{attActionlist}, {atfeEnable}, {atfuSet, atfuToggle, atfuControl, atfuInvertedControl}},
        {{attPlaybackFader},
         {atfeIntensity},
         {atfuSet, atfuControl, atfuDecrement, atfuIncrement, atfuContinuousDecrement, atfuContinuousIncrement,
          atfuToggle, atfuContinuousBounce, atfuStopContinuous}},
        {{attPlaybackFader, attPlaybackButton}, {atfeSpeed, atfeAttack, atfeFxRate, atfeJump}, {atfuSet, atfuControl}},
        {{attPlaybackFader, attPlaybackButton}, {atfeGoPlus, atfeGoMinus, atfeRelease}, {atfuSet}},
        {{attSerial}, {atfeSend}, {atfuSet}},
        {{attLed}, {atfeSet}, {atfuSet, atfuControl}},
        {{attGpi}, {atfeRefresh}, {atfuSet}},
        {{attPalette},
         {atfeIntensity, atfePosition, atfeColourRgb, atfeColourCmy, atfeColourWheel1},
         {atfuSet, atfuControl}},
        {{attPalette}, {atfeActivate, atfeSelect}, {atfuSet}},
        {{attGroup}, {atfeActivate, atfeSelect}, {atfuSet, atfuControl}},
        {{attUniverse}, {atfeMaster, atfeArtNetEnabled}, {atfuSet, atfuToggle, atfuControl}},
        {{attProgrammer}, {atfeClear, atfeClearSelection, atfeReleaseAll}, {atfuSet}},
        {{attTempo}, {atfeTempo}, {atfuSet, atfuControl, atfuToggle, atfuDecrement, atfuIncrement}},
        {{attDashboardPlaybackFader, attDashboardPlaybackButton, attDashboardPlaybackGlobal},
         {atfeLevelPrimair, atfeIntensityPickup, atfeLevelSecundair, atfeLevelTertiair, atfeLevelQuadruple,
          atfePlayState},
         {atfuSet, atfuControl, atfuInvertedControl, atfuDecrement, atfuIncrement, atfuReset}},
        {{attDashboardPlaybackFader, attDashboardPlaybackButton, attDashboardPlaybackGlobal},
         {atfeButtonPrimair, atfeButtonSecundair, atfeButtonTertiair, atfeButtonQuadruple},
         {atfuSet, atfuControl}},
        {{attDashboardPlaybackFaderGrid, attDashboardPlaybackButtonGrid}, {atfeButtonSecundair}, {atfuControl}},
        {{attDashboardBankFader, attDashboardBankButton},
         {atfePage},
         {atfuSet, atfuToggle, atfuControl, atfuDecrement, atfuIncrement}},
        {{attDashboardBankFader, attDashboardBankButton}, {atfePageUp, atfePageDown}, {atfuSet, atfuControl}},
        {{attDashboardMaster},
         {atfeLevelPrimair, atfeButtonPrimair},
         {atfuSet, atfuToggle, atfuControl, atfuInvertedControl}},
        {{attDashboardTempo}, {atfeButtonPrimair, atfeButtonSecundair}, {atfuControl}},
        {{attDashboardSelection},
         {atfeButtonPrimair, atfeButtonSecundair, atfeButtonTertiair, atfeButtonQuadruple},
         {atfuControl}},
        {{attDashboardProgrammer},
         {atfeRecord, atfeLoad, atfeKnockout, atfeRelease, atfeDump, atfeShift, atfeRename, atfeBlind, atfeHighlight,
          atfeEdit, atfeClear, atfePageBeam, atfePagePosition, atfePageColourMix, atfePageColourFix, atfePageGobo,
          atfePageCustom, atfePageMisc, atfePageFrame},
         {atfuSet, atfuControl}},
        {{attDashboardProgrammer}, {atfePage}, {atfuSet, atfuControl, atfuDecrement, atfuIncrement}},
        {{attDashboardProgrammer}, {atfeWheel}, {atfuSet, atfuControl, atfuDecrement, atfuIncrement, atfuReset}},
        {{attDashboardProgrammer}, {atfeWheelOffset}, {atfuDecrement, atfuIncrement}},
        {{attDashboardCommand},
         {atfeKey0, atfeKey1, atfeKey2, atfeKey3, atfeKey4, atfeKey5, atfeKey6, atfeKey7, atfeKey8, atfeKey9, atfeBack,
          atfeAll, atfeMinus, atfePlus, atfeThru, atfeFull, atfeAt, atfeEnter, atfePeriod},
         {atfuControl}},
        {{attDashboardMenu},
         {atfeTab1, atfeTab2, atfeTab3, atfeTab4, atfeStatus, atfePlayback, atfeMatrix, atfeMemories, atfeMonitor,
          atfeNetwork, atfePatch, atfeOptions, atfePower, atfeCut, atfeCopy, atfePaste, atfeUndo, atfeRedo},
         {atfuControl}},
        {{attDashboardGroupGrid, attDashboardFixtureGrid, attDashboardPaletteGrid},
         {atfeButtonPrimair, atfeSelect},
         {atfuSet, atfuControl}},
    };
    return rows;
}

} // namespace

std::string CBaseActionTask::TypeToString(TActionTaskType type) {
    return ActionTaskTypeToString(type);
}

TActionTaskType CBaseActionTask::StringToType(const std::string& text) {
    return StringToActionTaskType(text);
}

std::string CBaseActionTask::FeatureToString(TActionTaskFeature feature) {
    if (feature == atfeNone) {
        return "-";
    }
    return feature < std::size(c_task_feature_names) ? c_task_feature_names[feature].name : "";
}

TActionTaskFeature CBaseActionTask::StringToFeature(const std::string& text) {
    for (const SOlderFeature& older : c_older_feature_names) {
        if (tvar::EqualsIC(text, older.older)) {
            return older.feature;
        }
    }
    for (const STaskFeatureName& row : c_task_feature_names) {
        if (tvar::EqualsIC(text, row.name)) {
            return row.feature;
        }
    }
    return atfeNone;
}

std::string CBaseActionTask::FunctionToString(TActionTaskFunction function) {
    if (function == atfuNone) {
        return "-";
    }
    return function < std::size(c_task_function_names) ? c_task_function_names[function].name : "";
}

TActionTaskFunction CBaseActionTask::StringToFunction(const std::string& text) {
    for (const STaskFunctionName& row : c_task_function_names) {
        if (tvar::EqualsIC(text, row.name)) {
            return row.function;
        }
    }
    return atfuNone;
}

void CBaseActionTask::GetAllowedFeatures(TActionTaskType type, std::vector<TActionTaskFeature>& features) {
    features = OfferedFeatures(type);
}

void CBaseActionTask::GetAllowedFunctions(TActionTaskType type, TActionTaskFeature feature,
                                          std::vector<TActionTaskFunction>& functions) {
    functions.clear();
    for (const SOfferedFunctions& row : OfferedFunctions()) {
        if (std::find(row.types.begin(), row.types.end(), type) != row.types.end() &&
            std::find(row.features.begin(), row.features.end(), feature) != row.features.end()) {
            functions = row.functions;
            return;
        }
    }
}

TArgumentType CBaseActionTask::GetIdentifierType() const {
    switch (m_type < c_count_task_type ? c_task_type_identifiers[m_type].identifier : ikNone) {
    case ikAddress:
        return arIpAddress;
    case ikNumber:
        return arUnsigned;
    case ikAsHeld:
        return m_identifier.GetType();
    default:
        return arUnknown;
    }
}
