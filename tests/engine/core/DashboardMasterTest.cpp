/*
 * Tests the dashboard master's level and blackout, first on a master without an engine and then
 * through the output bytes of a patched engine. The fixture drives four small models to full and
 * empties the report queue, so its tests start from the bytes in c_master_full. A change of the
 * master is then checked in three places: universe 0, the reports to the GUI and the action
 * events. Reading reports empties their queue, while the event record keeps growing, so event
 * counts add up within a test.
 */
#include "engine/dashboard/DashboardMaster.h"

#include "engine/action/ActionManager.h"
#include "engine/core/DashboardTestSupport.h"
#include "engine/core/PatchTestSupport.h"
#include "engine/dashboard/DashboardContext.h"
#include "engine/fixture/FixtureSub.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace {

TEST(DashboardMaster, AppliesLevelAndBlackout) {
    // A default context is enough here: the master's arithmetic and its button states work without
    // an engine behind them.
    const SDashboardContext context;
    CDashboardMaster master(context);
    float level = 0.8f;
    bool closed = false;
    // Apply changes its argument in place, a float as an intensity and a bool as a closed shutter.
    // A new master leaves both alone, so it starts at full level with blackout off.
    master.Apply(nullptr, level);
    master.Apply(nullptr, closed);
    EXPECT_EQ(level, 0.8f);
    EXPECT_FALSE(closed);

    // Index 1 names no level: setting it is ignored and reading it gives 0. Not a number is
    // ignored too, so 0.5 stays and 0.8 becomes 0.8 * 0.5 = 0.4.
    master.SetLevel(dmlIntensity, 0.5f);
    master.SetLevel(static_cast<TDashMasterLevel>(1), 0.1f);
    master.SetLevel(dmlIntensity, std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(master.GetLevel(dmlIntensity), 0.5f);
    EXPECT_EQ(master.GetLevel(static_cast<TDashMasterLevel>(1)), 0.0f);
    master.Apply(nullptr, level);
    EXPECT_EQ(level, 0.4f);

    // Above 1 is stored and leaves levels alone.
    master.SetLevel(dmlIntensity, 1.3f);
    EXPECT_EQ(master.GetLevel(dmlIntensity), 1.3f);
    // The level is still 0.4 from the step before. It stays 0.4 and does not become 0.4 * 1.3 =
    // 0.52, so the factor is capped at 1 when applied, not when stored.
    master.Apply(nullptr, level);
    EXPECT_EQ(level, 0.4f);

    // Below 0 is stored and gives nothing.
    master.SetLevel(dmlIntensity, -0.5f);
    EXPECT_EQ(master.GetLevel(dmlIntensity), -0.5f);
    master.Apply(nullptr, level);
    EXPECT_EQ(level, 0.0f);
    // Back to full, so that the zero checked further down can come from blackout alone.
    master.SetLevel(dmlIntensity, 1.0f);

    // A press toggles blackout, a release changes nothing.
    level = 0.4f;
    master.SetDown(dmbBlackout, true);
    master.SetDown(dmbBlackout, false);
    EXPECT_TRUE(master.GetOn(dmbBlackout));
    // Button 1 does not exist: pressing it must not leave a down or an on state behind.
    master.SetDown(static_cast<TDashMasterButton>(1), true);
    EXPECT_FALSE(master.GetDown(static_cast<TDashMasterButton>(1)));
    EXPECT_FALSE(master.GetOn(static_cast<TDashMasterButton>(1)));
    // Blackout forces the intensity to 0 and turns the shutter flag to closed, although the level
    // is at full.
    master.Apply(nullptr, level);
    master.Apply(nullptr, closed);
    EXPECT_EQ(level, 0.0f);
    EXPECT_TRUE(closed);
    master.SetDown(dmbBlackout, true);
    EXPECT_FALSE(master.GetOn(dmbBlackout));
}

// A dimmer with a shutter of its own, a dimmer whose cells dim themselves,
// a colour mixer without a dimmer and a shutter without a closed range.
const char* const c_master_models = R"(
    <model label="Wash" class="Led">
        <part attribute="Dimmer"><range function="Control" offset="0">0,255</range></part>
        <part attribute="Shutter">
            <range function="Closed" offset="1">0,7</range>
            <range function="Linear" offset="1">16,255</range>
        </part>
    </model>
    <model label="Cells" class="Led">
        <part attribute="Dimmer"><range function="Control" offset="0">0,255</range></part>
        <sub><part attribute="Dimmer"><range function="Control" offset="1">0,255</range></part></sub>
    </model>
    <model label="Pixel" class="Led">
        <part attribute="Colour RGB">
            <range function="Red" offset="0">0,255</range>
            <range function="Green" offset="1">0,255</range>
            <range function="Blue" offset="2">0,255</range>
        </part>
    </model>
    <model label="Strobe" class="Led">
        <part attribute="Shutter"><range function="Linear" offset="0">16,255</range></part>
    </model>)";

// The bytes that matter in universe 0: Wash at 1 (dimmer, shutter), Cells at
// 11 (dimmer, cell), Pixel at 21 (red, green, blue), Strobe at 31.
struct SMasterBytes {
    // The order of these fields is the order in which Bytes() fills them and in which the expected
    // values are written.
    unsigned char wash_dimmer, wash_shutter, cells_dimmer, cell, red, green, blue, strobe;
    // Lets a test compare all eight bytes in one EXPECT_EQ.
    bool operator==(const SMasterBytes&) const = default;
};

// Used by GoogleTest to print the bytes when a comparison fails. Without the casts to int, the
// unsigned chars would come out as characters.
std::ostream& operator<<(std::ostream& out, const SMasterBytes& bytes) {
    return out << int(bytes.wash_dimmer) << ' ' << int(bytes.wash_shutter) << ' ' << int(bytes.cells_dimmer) << ' '
               << int(bytes.cell) << ' ' << int(bytes.red) << ' ' << int(bytes.green) << ' ' << int(bytes.blue) << ' '
               << int(bytes.strobe);
}

// "700 on" style reports of the master, in order, from the GUI queue.
class DashboardMasterOutput : public PatchTest {
protected:
    void SetUp() override {
        PatchTest::SetUp();
        // The models must be on disk before the library adds the manufacturer of that name and
        // loads it.
        WriteFile(User() / "Master.xml", Wrap("Master", c_master_models));
        CPersManufacturer* models = Library().Add("Master", true, true);
        // Loading has to be complete here, because place() looks the models up by label right
        // away.
        models->LoadBlocking();
        const auto place = [&](const char* label, unsigned channel) {
            CFixture* fixture =
                Fixtures().Add(CPersonality(models, models->GetItem(label), nullptr), std::string(), -1, true);
            fixture->SetAddress(Address(0, channel), true);
            return fixture;
        };
        CFixture* wash = place("Wash", 1);
        CFixture* cells = place("Cells", 11);
        CFixture* pixel = place("Pixel", 21);
        place("Strobe", 31);
        // Pixel has no dimmer and is lit through its colour below. Strobe gets no value at all, so
        // its byte stays 0 in every test.
        for (CFixture* dimmed : {wash, cells}) {
            dimmed->SendPipe(this, atDimmer, CArg(1.0f), CArg(1.0f), prLtp);
        }
        // The cell has a dimmer of its own and needs its own value, next to the one sent to the
        // parent fixture.
        cells->GetItem(0)->SendPipe(this, atDimmer, CArg(1.0f), CArg(1.0f), prLtp);
        // Three different components show that dimming keeps the proportions: at half level 255,
        // 128, 0 turns into 127, 64, 0.
        const CColour16 orange(255, 128, 0, 255);
        pixel->SendPipe(this, atColourRgb, CArg(orange), CArg(orange), prLtp);
        // One engine cycle brings the values into the universe. The reports it and the patching
        // caused are then thrown away, so a test sees just its own.
        Fixtures().OnClock(0.025);
        Reports();
    }

    CDashboardMaster& Master() { return *m_engine->GetDashboardMaster(); }
    std::vector<CActionManager::SEvent> Events() { return NonGridEvents(*m_engine->GetActionManager()); }

    SMasterBytes Bytes() {
        // GetChannel counts from 0 while the patch addresses count from 1: Cells at address 11 is
        // read at 10 and 11, Strobe at 31 is read at 30.
        const CUniverse& universe = *Universes().GetItem(0);
        return {universe.GetChannel(0),  universe.GetChannel(1),  universe.GetChannel(10), universe.GetChannel(11),
                universe.GetChannel(20), universe.GetChannel(21), universe.GetChannel(22), universe.GetChannel(30)};
    }

    // The master's reports since the last call, as "700 on" or "900 0.5";
    // the codes of its notifications alone as "600".
    std::vector<std::string> MasterReports() {
        // Taking the reports empties the queue, so a call whose result is unused serves to discard
        // earlier ones. Items for other recipients are lost with it.
        std::vector<std::string> texts;
        for (const CCmdItem& item : Reports()) {
            if (item.GetRecepient() != TCmdRecepient::DashboardMaster) {
                continue;
            }
            // A notification carries its code in the first argument. Other commands carry an index
            // there and the value in the second, which gives texts such as "137 0 0.5".
            texts.push_back(item.GetCommand() == TCmdCommand::Notify
                                ? std::to_string(item.GetArgument1().GetUnsigned())
                                : std::to_string(static_cast<int>(item.GetCommand())) + " " + Text(item));
        }
        return texts;
    }
    // Writes the index and then the value by its type; a value that is neither bool nor float adds
    // nothing. A float is cut to three characters, not rounded: 0.5 prints as "0.500000" and ends
    // up as "0.5".
    static std::string Text(const CCmdItem& item) {
        std::string text = std::to_string(item.GetArgument1().GetUnsigned());
        const CArg& value = item.GetArgument2();
        if (value.GetType() == arBool) {
            text += static_cast<bool>(value) ? " on" : " off";
        } else if (value.GetType() == arFloat) {
            text += " " + std::to_string(static_cast<float>(value)).substr(0, 3);
        }
        return text;
    }

    // Routed through the engine root as the GUI sends it; the macros that
    // came back.
    std::vector<CCmdMacro> Command(TCmdCommand command, const CArg& argument1 = CArg(),
                                   const CArg& argument2 = CArg()) {
        return RouteDashboardCommand(*m_engine, TCmdRecepient::DashboardMaster, command, argument1, argument2);
    }
};

// Full output: everything at full, the shutter open just above its closed
// range.
constexpr SMasterBytes c_master_full{255, 8, 255, 255, 255, 128, 0, 0};

TEST_F(DashboardMasterOutput, TheLevelScalesEveryIntensityInTheSameCycle) {
    ASSERT_EQ(Bytes(), c_master_full);
    // No clock cycle runs between this call and the byte check, so SetLevel has to renew the
    // output itself.
    Master().SetLevel(dmlIntensity, 0.5f);
    // 255 * 0.5 = 127.5 is cut to 127. The shutter stays at 8, since the level acts on intensities
    // alone. The cell reads 127 and not 63, so the level is not applied a second time through its
    // parent. Pixel has no dimmer, so its colours are scaled instead.
    EXPECT_EQ(Bytes(), (SMasterBytes{127, 8, 127, 127, 127, 64, 0, 0}));
    EXPECT_EQ(MasterReports(), (std::vector<std::string>{"900"}));
    ASSERT_EQ(Events().size(), 1u);
    EXPECT_EQ(Events()[0].source, asDashboardMaster);
    EXPECT_EQ(Events()[0].type, attLevelPrimair);
    EXPECT_EQ(Events()[0].flank, afChange);
    EXPECT_EQ(Events()[0].value, CArg(0.5f));

    // Above 1 is kept as it is and dims nothing.
    Master().SetLevel(dmlIntensity, 1.3f);
    EXPECT_EQ(Bytes(), c_master_full);
    EXPECT_EQ(Master().GetLevel(dmlIntensity), 1.3f);
    Master().SetLevel(dmlIntensity, 0.5f);
    Master().SetLevel(dmlIntensity, 1.0f);
    EXPECT_EQ(Bytes(), c_master_full);
    // The count covers the whole test: 0.5, 1.3, 0.5 and 1.0 each raised one event.
    EXPECT_EQ(Events().size(), 4u);

    // Below 0: nothing.
    Master().SetLevel(dmlIntensity, -0.5f);
    // Even at zero output the shutter stays open at 8; closing it is left to blackout.
    EXPECT_EQ(Bytes(), (SMasterBytes{0, 8, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(Master().GetLevel(dmlIntensity), -0.5f);
}

TEST_F(DashboardMasterOutput, WhatChangesNothingSendsAndRaisesNothing) {
    MasterReports();
    // The level is already 1.0, so this is no change.
    Master().SetLevel(dmlIntensity, 1.0f);
    Master().SetLevel(static_cast<TDashMasterLevel>(1), 0.5f);
    // Not a number would differ on every call.
    Master().SetLevel(dmlIntensity, std::numeric_limits<float>::quiet_NaN());
    Master().SetDown(static_cast<TDashMasterButton>(1), true);
    // The button is not down, so its release is no change either.
    Master().SetDown(dmbBlackout, false);
    EXPECT_TRUE(Command(TCmdCommand::ccSetDown, CArg(1u), CArg(true)).empty());
    // Items without their arguments.
    EXPECT_TRUE(Command(TCmdCommand::ccSetDown, CArg(0u)).empty());
    // A missing value must not be taken for 0, which would turn the output dark. The byte and
    // level checks at the end would show that.
    EXPECT_TRUE(Command(TCmdCommand::SetLevel, CArg(0u)).empty());
    // Commands the master does not take.
    EXPECT_TRUE(Command(TCmdCommand::ccGetIndex, CArg(0u)).empty());
    EXPECT_EQ(Bytes(), c_master_full);
    EXPECT_EQ(Master().GetLevel(dmlIntensity), 1.0f);
    EXPECT_TRUE(Events().empty());
}

// Runs two full presses at half level: the first turns blackout on, the second turns it off and
// has to bring back the half level bytes, not full output.
TEST_F(DashboardMasterOutput, BlackoutClosesEveryShutterWithAClosedRangeWhateverTheLevel) {
    Master().SetLevel(dmlIntensity, 0.5f);
    MasterReports();
    for (bool on : {true, false}) {
        SCOPED_TRACE(on);
        // The record still holds the event of the level change and of earlier rounds, so growth is
        // checked against this count.
        const size_t events = Events().size();
        Master().SetDown(dmbBlackout, true);
        // 700 reports the button's down state and 600 the blackout state. The release below sends
        // 700 alone and raises no event, as it toggles nothing.
        EXPECT_EQ(MasterReports(), (std::vector<std::string>{"700", "600"}));
        EXPECT_EQ(Master().GetOn(dmbBlackout), on);
        ASSERT_EQ(Events().size(), events + 1);
        EXPECT_EQ(Events().back().source, asDashboardMaster);
        EXPECT_EQ(Events().back().type, attButtonPrimair);
        EXPECT_EQ(Events().back().value, CArg(on));
        // The strobe has no closed range to go to and stays where it is.
        EXPECT_EQ(Bytes(),
                  on ? (SMasterBytes{0, 0, 0, 0, 0, 0, 0, 0}) : (SMasterBytes{127, 8, 127, 127, 127, 64, 0, 0}));

        Master().SetDown(dmbBlackout, false);
        EXPECT_EQ(MasterReports(), (std::vector<std::string>{"700"}));
        EXPECT_EQ(Events().size(), events + 1);
    }
}

TEST_F(DashboardMasterOutput, CommandsAnswerInOneMacro) {
    // The rows run in order on one master, so a query after a set reads the new state. Unknown
    // indexes 1 and 7 are still answered, with their own index and 0.0 or off. A query without an
    // index answers index 0 but level 0.0, although the real level is 1.0 at that point: a missing
    // index is not taken for the first level.
    const struct {
        TCmdCommand command;
        CArg argument1;
        CArg argument2;
        const char* answer;
    } rows[] = {
        {TCmdCommand::GetLevel, CArg(0u), CArg(), "137 0 1.0"},
        {TCmdCommand::GetLevel, CArg(1u), CArg(), "137 1 0.0"},
        {TCmdCommand::GetLevel, CArg(), CArg(), "137 0 0.0"},
        {TCmdCommand::ccGetOn, CArg(0u), CArg(), "488 0 off"},
        {TCmdCommand::ccGetDown, CArg(0u), CArg(), "489 0 off"},
        {TCmdCommand::ccGetDown, CArg(7u), CArg(), "489 7 off"},
        {TCmdCommand::ccGetOn, CArg(), CArg(), "488 0 off"},
        {TCmdCommand::SetLevel, CArg(0u), CArg(0.5f), nullptr},
        {TCmdCommand::GetLevel, CArg(0u), CArg(), "137 0 0.5"},
        {TCmdCommand::ccSetDown, CArg(0u), CArg(true), nullptr},
        {TCmdCommand::ccGetOn, CArg(0u), CArg(), "488 0 on"},
        {TCmdCommand::ccGetDown, CArg(0u), CArg(), "489 0 on"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.command));
        const std::vector<CCmdMacro> macros = Command(row.command, row.argument1, row.argument2);
        // A null answer marks a command that sets something. It gets no direct reply, though the
        // change may send notifications.
        if (row.answer == nullptr) {
            // Only the master's own reports of the change.
            for (const CCmdMacro& macro : macros) {
                EXPECT_EQ(macro.GetItem(0).GetCommand(), TCmdCommand::Notify);
            }
            continue;
        }
        // These two must stop the test on failure, because the first item is read right after
        // them.
        ASSERT_EQ(macros.size(), 1u);
        ASSERT_EQ(macros[0].GetCount(), 1u);
        const std::string command = std::to_string(static_cast<int>(row.command));
        EXPECT_EQ(macros[0].GetItem(0).GetRecepient(), TCmdRecepient::DashboardMaster);
        EXPECT_EQ(command + " " + Text(macros[0].GetItem(0)), row.answer);
    }
    // The rows leave the level at 0.5 and blackout on. The shutter byte of 0 shows that blackout
    // reached the output, since the level alone would leave it at 8.
    EXPECT_EQ(Bytes(), (SMasterBytes{0, 0, 0, 0, 0, 0, 0, 0}));
}

} // namespace
