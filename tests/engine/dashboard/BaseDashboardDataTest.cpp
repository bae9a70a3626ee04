/*
 * Checks the dashboard data classes with no engine behind them: page names, starting values, and
 * what reads give for an index past the last button or level. The name conversions are static and
 * need no object; the other tests build fresh ones, so no state passes from test to test.
 * Out-of-range enum values are forced in with static_cast and have to read as off, zero or empty
 * text.
 */
#include "engine/dashboard/BaseDashboardProgWheel.h"
#include "engine/dashboard/BaseDashboardProgrammer.h"
#include "engine/dashboard/BaseDashboardSelection.h"
#include "engine/dashboard/BaseDashboardTempo.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The data halves alone, as their mirrors hold them.
class ProgrammerData : public CBaseDashboardProgrammer {};
class SelectionData : public CBaseDashboardSelection {};
class TempoData : public CBaseDashboardTempo {};

// Parsing ignores case but not spaces or missing letters: "COLOURMIX" is found, while "Gobo " with
// its trailing space and the bare "Colour" both give ppNone.
TEST(BaseDashboardData, ProgrammerPageNames) {
    const struct {
        const char* text;
        TProgrammerPage page;
    } reads[] = {
        {"Beam", ppBeam},
        {"position", ppPosition},
        {"COLOURMIX", ppColourmix},
        {"Colourfix", ppColourfix},
        {"gobo", ppGobo},
        {"Custom", ppCustom},
        {"misc", ppMisc},
        {"Frame", ppFrame},
        {"Gobo ", ppNone},
        {"None", ppNone},
        {"", ppNone},
        {"Colour", ppNone},
    };
    for (const auto& read : reads) {
        EXPECT_EQ(CBaseDashboardProgrammer::StringToProgrammerPage(read.text), read.page) << '"' << read.text << '"';
    }
    const char* const names[] = {"Beam",   "Position", "Colourmix", "Colourfix", "Gobo",
                                 "Custom", "Misc",     "Frame",     "None"};
    // The loop includes ppNone, so names needs one entry per page in enum order, with "None" last.
    for (int page = 0; page <= ppNone; ++page) {
        EXPECT_EQ(CBaseDashboardProgrammer::ProgrammerPageToString(static_cast<TProgrammerPage>(page)), names[page]);
    }
    // A value outside the enum gives empty text, which keeps it apart from ppNone and its "None".
    for (int page : {9, 100, -1}) {
        EXPECT_EQ(CBaseDashboardProgrammer::ProgrammerPageToString(static_cast<TProgrammerPage>(page)), "") << page;
    }
}

TEST(BaseDashboardData, StartsOffAndReadsButtonsBeyondTheLastAsOff) {
    ProgrammerData programmer;
    EXPECT_EQ(programmer.GetPage(), ppBeam);
    programmer.SetDown(dpbPageFrame, true);
    // A write past the last button has to be dropped; the reads of button 20 below stay false.
    programmer.SetDown(static_cast<TDashProgButton>(20), true);
    EXPECT_TRUE(programmer.GetDown(dpbPageFrame));
    // Down and on are separate states: pressing a button in the bare data does not switch it on.
    EXPECT_FALSE(programmer.GetOn(dpbPageFrame));
    EXPECT_FALSE(programmer.GetDown(static_cast<TDashProgButton>(20)));
    EXPECT_FALSE(programmer.GetActive(static_cast<TDashProgButton>(20)));

    SelectionData selection;
    selection.SetDown(dsbNone, true);
    selection.SetDown(static_cast<TDashSelectionButton>(6), true);
    EXPECT_TRUE(selection.GetDown(dsbNone));
    EXPECT_FALSE(selection.GetOn(dsbNone));
    EXPECT_FALSE(selection.GetOn(static_cast<TDashSelectionButton>(6)));
    EXPECT_FALSE(selection.GetDown(static_cast<TDashSelectionButton>(6)));

    TempoData tempo;
    tempo.SetDown(dtbBreak, true);
    tempo.SetDown(static_cast<TDashTempoButton>(2), true);
    EXPECT_TRUE(tempo.GetDown(dtbBreak));
    EXPECT_FALSE(tempo.GetDown(static_cast<TDashTempoButton>(2)));
    EXPECT_FALSE(tempo.GetOn(static_cast<TDashTempoButton>(2)));
    EXPECT_EQ(tempo.GetLevel(dtlLevel), 1.0f);
    // An unknown level reads 0, not the 1 that dtlLevel starts with.
    EXPECT_EQ(tempo.GetLevel(static_cast<TDashTempoLevel>(1)), 0.0f);
    EXPECT_EQ(tempo.GetBpm(), 0u);
    EXPECT_EQ(tempo.GetBeatNumber(), 0u);
    EXPECT_FALSE(tempo.GetMidi());
}

TEST(BaseDashboardData, AWheelWithoutValuesGivesEmptyArguments) {
    CBaseDashboardProgWheel wheel;
    EXPECT_EQ(wheel.GetCount(), 0u);
    EXPECT_TRUE(wheel.GetValues().empty());
    // Reading an item of an empty wheel yields an argument of type arUnknown.
    EXPECT_EQ(wheel.GetItem(0).GetType(), arUnknown);
    EXPECT_EQ(wheel.GetAttribute(), atParked);
    EXPECT_EQ(wheel.GetLabel(), "");
    EXPECT_FALSE(wheel.GetActive());
    EXPECT_FALSE(wheel.GetEnabled());
    EXPECT_FALSE(wheel.GetWheelReady());
}

} // namespace
