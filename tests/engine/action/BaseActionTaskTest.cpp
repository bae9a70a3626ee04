/*
 * Task types, features and functions are stored and shown by name, and these tests tie each number
 * to its text and back. Two tables of names state which features a type offers and which functions
 * go with each feature. The main test walks the types, asks CBaseActionTask for its lists, turns
 * them into names and compares them with the tables, order included. The others cover numbers
 * without a name, letter case, older names and the identifier type of a task.
 */
#include "engine/action/BaseActionTask.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

// Show files store task types by name, so every number must keep its name and
// every name must read back to its number.
TEST(BaseActionTask, EveryTaskTypeNameReadsBackToItsNumber) {
    std::set<std::string> names;
    // The walk includes the last enumerator. A type added after it is not covered until this end
    // and the one in the offered features test move along.
    for (uint32_t type = attGpo; type <= attDashboardPaletteGrid; ++type) {
        const std::string name = CBaseActionTask::TypeToString(static_cast<TActionTaskType>(type));
        EXPECT_FALSE(name.empty()) << type;
        EXPECT_EQ(CBaseActionTask::StringToType(name), type) << name;
        names.insert(name);
    }
    // The set drops duplicates, so two types sharing a name would make it too small. Types count
    // from 0, so the last one, 36, stands for 37 names.
    EXPECT_EQ(names.size(), attDashboardPaletteGrid + 1u);
}

TEST(BaseActionTask, NamesOfTheEnumeratorsAndTheirEnds) {
    // attUnknown has a name of its own, while 37, the first number past the last type, gives an
    // empty text.
    const struct {
        TActionTaskType type;
        const char* name;
    } cases[] = {
        {attGpo, "GPO"},
        {attSerial, "Serial"},
        {attGpi, "GPI"},
        {attPlaybackButton, "Playback Button"},
        {attDashboardPlaybackFaderGrid, "Dashboard Playback Fader Grid"},
        {attDashboardPaletteGrid, "Dashboard Palette Grid"},
        {attUnknown, "Unknown"},
        {TActionTaskType(37), ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CBaseActionTask::TypeToString(c.type), c.name) << c.type;
    }
    // Current type names must match in letter case too: "GPO" is known but "gpo" is not.
    EXPECT_EQ(CBaseActionTask::StringToType("gpo"), attUnknown);
    EXPECT_EQ(CBaseActionTask::StringToType(""), attUnknown);
}

namespace {

// The tables of offered features and functions, written out by name once,
// as the task editors and show files know them.
const std::vector<std::vector<std::string>>& OfferedFeatureNames() {
    // A row's position is the number of its type, so rows can't be moved or left out. The order
    // within a row counts as well, since the lists are compared element by element. Being static,
    // the table is built once and the returned reference stays valid.
    static const std::vector<std::vector<std::string>> rows = {
        {"Port", "Binary"},
        {"Set Value", "Bump"},
        {"Send"},
        {"Send", "Send Message Float", "Send Message Bool", "Send Message Unsigned", "Send Message String",
         "Send Message Colour"},
        {"Send", "Send Message Float", "Send Message Unsigned"},
        {"Start", "Pause", "Start/Pause", "Stop", "Restart"},
        {"Select", "All", "Clear", "Next", "Previous", "Odd", "Even", "Invert"},
        {"Run Program"},
        {"Parameter Bool", "Parameter String"},
        {"Link"},
        {"Enable"},
        {"Intensity", "Speed", "Attack", "FxRate", "Go+", "Go-", "Release", "Jump"},
        {"Speed", "Attack", "FxRate", "Go+", "Go-", "Release", "Jump"},
        {"Send"},
        {"Set"},
        {"Refresh"},
        {"Intensity", "Position", "Colour RGB", "Colour CMY", "Colour Wheel 1", "Activate", "Select"},
        {"Activate", "Select"},
        {"Master", "Art-Net Enabled"},
        {"Clear", "Clear Selection", "Release All"},
        {"Tempo"},
        {"LevelPrimair", "Intensity Pickup", "LevelSecundair", "LevelTertiair", "LevelQuadruple", "Play State",
         "ButtonPrimair", "ButtonSecundair", "ButtonTertiair", "ButtonQuadruple"},
        {"ButtonSecundair"},
        {"LevelPrimair", "Intensity Pickup", "LevelSecundair", "LevelTertiair", "LevelQuadruple", "Play State",
         "ButtonPrimair", "ButtonSecundair", "ButtonTertiair", "ButtonQuadruple"},
        {"ButtonSecundair"},
        {"LevelPrimair", "Intensity Pickup", "LevelSecundair", "LevelTertiair", "LevelQuadruple", "Play State",
         "ButtonPrimair", "ButtonSecundair", "ButtonTertiair", "ButtonQuadruple"},
        {"Page", "PageUp", "PageDown", "Release"},
        {"Page", "PageUp", "PageDown", "Release"},
        {"LevelPrimair", "ButtonPrimair"},
        {"ButtonPrimair", "ButtonSecundair"},
        {"ButtonPrimair", "ButtonSecundair", "ButtonTertiair", "ButtonQuadruple"},
        {"Record",   "Load",         "Knockout",      "Release",       "Dump",     "Shift",
         "Rename",   "Blind",        "Highlight",     "Edit",          "Clear",    "Page",
         "PageBeam", "PagePosition", "PageColourMix", "PageColourFix", "PageGobo", "PageCustom",
         "PageMisc", "PageFrame",    "Wheel",         "Wheel Offset"},
        {"Key '0'", "Key '1'", "Key '2'", "Key '3'", "Key '4'", "Key '5'", "Key '6'", "Key '7'", "Key '8'", "Key '9'",
         "Back", "All", "Minus", "Plus", "Thru", "Full", "At", "Enter", "Period"},
        {"Tab1", "Tab2", "Tab3", "Tab4", "Status", "Playback", "Matrix", "Memories", "Monitor", "Network", "Patch",
         "Options", "Power", "Cut", "Copy", "Paste", "Undo", "Redo"},
        {"ButtonPrimair", "Select"},
        {"ButtonPrimair", "Select"},
        {"ButtonPrimair", "Select"},
    };
    return rows;
}

// One row stands for every pairing of its types with its features. The row with types 11 and 12
// and four features, for example, gives "Set" and "Control" to eight pairs.
struct SOfferedFunctionNames {
    // Numbers of TActionTaskType, the same ones that index the rows of OfferedFeatureNames.
    std::vector<unsigned> types;
    std::vector<std::string> features;
    std::vector<std::string> functions;
};

const std::vector<SOfferedFunctionNames>& OfferedFunctionNames() {
    // A pair without a row is expected to offer no functions. Type 5 has no row at all, type 6 has
    // one only for "Select", and types 26 and 27 have none for "Release". No pair stands in two
    // rows, so the order of the rows does not matter.
    static const std::vector<SOfferedFunctionNames> rows = {
        {{0}, {"Port"}, {"Set", "Toggle", "Control", "Inverted Control", "Pulse"}},
        {{0}, {"Binary"}, {"Set", "Toggle", "Control"}},
        {{1}, {"Set Value"}, {"Set", "Toggle", "Control", "Inverted Control"}},
        {{1}, {"Bump"}, {"Set", "Control"}},
        {{2}, {"Send"}, {"Set", "Control", "Inverted Control", "Control Launchpad", "Control APC40", "Control OhmRGB"}},
        {{3}, {"Send"}, {"Set"}},
        {{3},
         {"Send Message Float", "Send Message Bool", "Send Message Unsigned", "Send Message String",
          "Send Message Colour"},
         {"Set", "Control"}},
        {{4}, {"Send"}, {"Set"}},
        {{4}, {"Send Message Float", "Send Message Unsigned"}, {"Set", "Control"}},
        {{6}, {"Select"}, {"Set", "Toggle", "Control"}},
        {{7}, {"Run Program"}, {"Set"}},
        {{8}, {"Parameter Bool"}, {"Set", "Toggle", "Control", "Inverted Control"}},
        {{8}, {"Parameter String"}, {"Set", "Control"}},
        {{9}, {"Link"}, {"Set"}},
        {{10}, {"Enable"}, {"Set", "Toggle", "Control", "Inverted Control"}},
        {{11},
         {"Intensity"},
         {"Set", "Control", "Decrement", "Increment", "Continuous Decrement", "Continuous Increment", "Toggle",
          "Continuous Bounce", "Stop Continuous"}},
        {{11, 12}, {"Speed", "Attack", "FxRate", "Jump"}, {"Set", "Control"}},
        {{11, 12}, {"Go+", "Go-", "Release"}, {"Set"}},
        {{13}, {"Send"}, {"Set"}},
        {{14}, {"Set"}, {"Set", "Control"}},
        {{15}, {"Refresh"}, {"Set"}},
        {{16}, {"Intensity", "Position", "Colour RGB", "Colour CMY", "Colour Wheel 1"}, {"Set", "Control"}},
        {{16}, {"Activate", "Select"}, {"Set"}},
        {{17}, {"Activate", "Select"}, {"Set", "Control"}},
        {{18}, {"Master", "Art-Net Enabled"}, {"Set", "Toggle", "Control"}},
        {{19}, {"Clear", "Clear Selection", "Release All"}, {"Set"}},
        {{20}, {"Tempo"}, {"Set", "Control", "Toggle", "Decrement", "Increment"}},
        {{21, 23, 25},
         {"LevelPrimair", "Intensity Pickup", "LevelSecundair", "LevelTertiair", "LevelQuadruple", "Play State"},
         {"Set", "Control", "Inverted Control", "Decrement", "Increment", "Reset"}},
        {{21, 23, 25}, {"ButtonPrimair", "ButtonSecundair", "ButtonTertiair", "ButtonQuadruple"}, {"Set", "Control"}},
        {{22, 24}, {"ButtonSecundair"}, {"Control"}},
        {{26, 27}, {"Page"}, {"Set", "Toggle", "Control", "Decrement", "Increment"}},
        {{26, 27}, {"PageUp", "PageDown"}, {"Set", "Control"}},
        {{28}, {"LevelPrimair", "ButtonPrimair"}, {"Set", "Toggle", "Control", "Inverted Control"}},
        {{29}, {"ButtonPrimair", "ButtonSecundair"}, {"Control"}},
        {{30}, {"ButtonPrimair", "ButtonSecundair", "ButtonTertiair", "ButtonQuadruple"}, {"Control"}},
        {{31},
         {"Record", "Load", "Knockout", "Release", "Dump", "Shift", "Rename", "Blind", "Highlight", "Edit", "Clear",
          "PageBeam", "PagePosition", "PageColourMix", "PageColourFix", "PageGobo", "PageCustom", "PageMisc",
          "PageFrame"},
         {"Set", "Control"}},
        {{31}, {"Page"}, {"Set", "Control", "Decrement", "Increment"}},
        {{31}, {"Wheel"}, {"Set", "Control", "Decrement", "Increment", "Reset"}},
        {{31}, {"Wheel Offset"}, {"Decrement", "Increment"}},
        {{32},
         {"Key '0'", "Key '1'", "Key '2'", "Key '3'", "Key '4'", "Key '5'", "Key '6'", "Key '7'", "Key '8'", "Key '9'",
          "Back", "All", "Minus", "Plus", "Thru", "Full", "At", "Enter", "Period"},
         {"Control"}},
        {{33},
         {"Tab1", "Tab2", "Tab3", "Tab4", "Status", "Playback", "Matrix", "Memories", "Monitor", "Network", "Patch",
          "Options", "Power", "Cut", "Copy", "Paste", "Undo", "Redo"},
         {"Control"}},
        {{34, 35, 36}, {"ButtonPrimair", "Select"}, {"Set", "Control"}},
    };
    return rows;
}

// Keeps order and length, so a missing or swapped feature shows up by name in a failed comparison.
// A number without a name becomes an empty text and is not skipped.
std::vector<std::string> FeatureNames(const std::vector<TActionTaskFeature>& features) {
    std::vector<std::string> names;
    for (TActionTaskFeature feature : features) {
        names.push_back(CBaseActionTask::FeatureToString(feature));
    }
    return names;
}

// Does for functions what FeatureNames does for features, with the same order and length.
std::vector<std::string> FunctionNames(const std::vector<TActionTaskFunction>& functions) {
    std::vector<std::string> names;
    for (TActionTaskFunction function : functions) {
        names.push_back(CBaseActionTask::FunctionToString(function));
    }
    return names;
}

} // namespace

TEST(BaseActionTask, OfferedFeaturesAndFunctionsOfEveryType) {
    // Both vectors are reused for all types, so each call must replace what they hold. If type 1
    // appended its two features to the two of type 0, the comparison would see four.
    std::vector<TActionTaskFeature> features;
    std::vector<TActionTaskFunction> functions;
    for (uint32_t type = attGpo; type <= attDashboardPaletteGrid; ++type) {
        const auto task_type = static_cast<TActionTaskType>(type);
        CBaseActionTask::GetAllowedFeatures(task_type, features);
        // The index is not checked, so the table needs a row for each type up to the last one in
        // the loop.
        EXPECT_EQ(FeatureNames(features), OfferedFeatureNames()[type]) << type;
        for (TActionTaskFeature feature : features) {
            // Starts empty for each feature, so a pair that no row lists demands an empty answer.
            std::vector<std::string> expected;
            for (const auto& row : OfferedFunctionNames()) {
                // Type and feature must both match, because the same feature name occurs under
                // several types. "Send" of type 2 has six functions, while "Send" of type 3 has
                // only "Set".
                if (std::find(row.types.begin(), row.types.end(), type) != row.types.end() &&
                    std::find(row.features.begin(), row.features.end(), CBaseActionTask::FeatureToString(feature)) !=
                        row.features.end()) {
                    expected = row.functions;
                }
            }
            CBaseActionTask::GetAllowedFunctions(task_type, feature, functions);
            // The message gives the type number and the feature name, which together point to the
            // row concerned.
            EXPECT_EQ(FunctionNames(functions), expected) << type << " " << CBaseActionTask::FeatureToString(feature);
        }
    }
}

TEST(BaseActionTask, OfferedTablesAgreeWhereTheTypesDo) {
    std::vector<TActionTaskFeature> fader;
    std::vector<TActionTaskFeature> other;
    CBaseActionTask::GetAllowedFeatures(attDashboardPlaybackFader, fader);
    // These two must offer the same features as the fader, in the same order.
    for (TActionTaskType type : {attDashboardPlaybackButton, attDashboardPlaybackGlobal}) {
        CBaseActionTask::GetAllowedFeatures(type, other);
        EXPECT_EQ(other, fader) << type;
    }
    CBaseActionTask::GetAllowedFeatures(attPlaybackFader, fader);
    CBaseActionTask::GetAllowedFeatures(attPlaybackButton, other);
    // The button offers what the fader does except the intensity. Removing it this way keeps the
    // order of the rest, which the comparison needs.
    fader.erase(std::remove(fader.begin(), fader.end(), atfeIntensity), fader.end());
    EXPECT_EQ(other, fader);
    for (TActionTaskType type : {TActionTaskType(37), attUnknown}) {
        // Puts something in the list first, so that finding it empty proves the call cleared it
        // for a type without features.
        other.push_back(atfeSet);
        CBaseActionTask::GetAllowedFeatures(type, other);
        EXPECT_TRUE(other.empty()) << type;
    }
    CBaseActionTask::GetAllowedFeatures(attTimecode, other);
    // Stops the test on a wrong count, since the loop below would prove nothing on an empty list.
    ASSERT_EQ(other.size(), 5u);
    std::vector<TActionTaskFunction> functions;
    for (TActionTaskFeature feature : other) {
        // Again filled beforehand: the features of this type are offered without any functions,
        // and the call has to remove the leftover.
        functions.push_back(atfuSet);
        CBaseActionTask::GetAllowedFunctions(attTimecode, feature, functions);
        EXPECT_TRUE(functions.empty()) << feature;
    }
}

TEST(BaseActionTask, FeatureAndFunctionNamesReadBack) {
    // Feature names are read without regard to letter case, and longer wordings are accepted too,
    // such as "send message" for atfeSend. The whole text has to match: "Send Messag" finds
    // nothing, and "SEND MESSAGE FLOAT" is not taken for the shorter "send message".
    const struct {
        const char* text;
        TActionTaskFeature feature;
    } features[] = {
        {"send message", atfeSend},
        {"SEND MESSAGE", atfeSend},
        {"SEND MESSAGE FLOAT", atfeSendMessageFloat},
        {"Clear Programmer", atfeClear},
        {"select fixtures", atfeSelect},
        {"Bump Channel", atfeBump},
        {"key '7'", atfeKey7},
        {"Redo", atfeRedo},
        {"Send Messag", atfeNone},
        {"nothing", atfeNone},
        {"", atfeNone},
    };
    for (const auto& c : features) {
        EXPECT_EQ(CBaseActionTask::StringToFeature(c.text), c.feature) << c.text;
    }
    // Goes through every number from atfeSet to atfeRedo, so a gap in the names or a name used
    // twice would fail. atfeNone is checked separately below.
    for (uint32_t feature = atfeSet; feature <= atfeRedo; ++feature) {
        const auto named = static_cast<TActionTaskFeature>(feature);
        EXPECT_EQ(CBaseActionTask::StringToFeature(CBaseActionTask::FeatureToString(named)), named) << feature;
    }
    // A number without a feature gives an empty text, while atfeNone gives "-".
    EXPECT_EQ(CBaseActionTask::FeatureToString(TActionTaskFeature(125)), "");
    EXPECT_EQ(CBaseActionTask::FeatureToString(atfeNone), "-");
    // "control apc40" must reach its own function and not stop at "Control". An empty text and "-"
    // both mean no function.
    const struct {
        const char* text;
        TActionTaskFunction function;
    } functions[] = {
        {"control apc40", atfuControlApc40},
        {"Reset", atfuReset},
        {"Control", atfuControl},
        {"-", atfuNone},
        {"", atfuNone},
    };
    for (const auto& c : functions) {
        EXPECT_EQ(CBaseActionTask::StringToFunction(c.text), c.function) << c.text;
    }
    EXPECT_EQ(CBaseActionTask::FunctionToString(atfuNone), "-");
    // As with features, a number outside the known functions has an empty name, unlike the "-" of
    // atfuNone.
    EXPECT_EQ(CBaseActionTask::FunctionToString(TActionTaskFunction(19)), "");
}

TEST(BaseActionTask, OlderTypeNamesReadInAnyCase) {
    // The relative and absolute variants of the fader share one type, as do those of the button,
    // while for the global type only the absolute name is known. Letter case is ignored for these
    // older names alone: "dmx" stays unknown although "DMX" is a current name.
    const struct {
        const char* text;
        TActionTaskType type;
    } cases[] = {
        {"dashboard playback fader relative", attDashboardPlaybackFader},
        {"Dashboard Playback Fader Absolute", attDashboardPlaybackFader},
        {"DASHBOARD PLAYBACK BUTTON ABSOLUTE", attDashboardPlaybackButton},
        {"Dashboard Playback Button Relative", attDashboardPlaybackButton},
        {"dashboard playback global absolute", attDashboardPlaybackGlobal},
        {"Dashboard Playback Global Relative", attUnknown},
        {"dmx", attUnknown},
        {"DMX", attDmx},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CBaseActionTask::StringToType(c.text), c.type) << c.text;
    }
    // 40 lies past the last type, 36, and has no name, just as 37 has none.
    EXPECT_EQ(CBaseActionTask::TypeToString(TActionTaskType(40)), "");
}

TEST(BaseActionTask, IdentifierTypeFollowsTheType) {
    // The expected type is not simply that of the identifier handed in: an unsigned 0 gives
    // arIpAddress for GPO and UDP, arUnsigned for MIDI and arUnknown for DMX. The playback rows
    // use a text or a number as identifier, and the global one gives arUnknown for a text.
    const struct {
        TActionTaskType type;
        CArg identifier;
        TArgumentType expected;
    } cases[] = {
        {attDmx, CArg(0u), arUnknown},
        {attGpo, CArg(0u), arIpAddress},
        {attUdp, CArg(0u), arIpAddress},
        {attMidi, CArg(0u), arUnsigned},
        {attDashboardPaletteGrid, CArg(0u), arUnsigned},
        {attPlaybackFader, CArg(std::string("1.1")), arString},
        {attDashboardPlaybackButton, CArg(2u), arUnsigned},
        {attDashboardPlaybackGlobal, CArg(std::string("1")), arUnknown},
        {TActionTaskType(37), CArg(0u), arUnknown},
    };
    for (const auto& c : cases) {
        CBaseActionTask task(c.type);
        // The rows are const, so the task gets a separate copy and the table keeps its values
        // whatever the call does with it.
        CArg identifier(c.identifier);
        task.SetIdentifier(identifier);
        EXPECT_EQ(task.GetIdentifierType(), c.expected) << c.type;
    }
}
