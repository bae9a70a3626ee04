/*
 * Checks that the two context structs, fetched through the group manager and the cue manager, hold
 * the same pointers as the engine's own getters give. A helper lays out each context field beside
 * the getter's present answer, and the test walks that table twice: once with the engine running
 * and once after it has been stopped and shut down. The contexts are fetched once, before the
 * stop, so the second pass sees what became of the same structs.
 */
#include "engine/TestEngine.h"
#include "engine/action/ActionManager.h"
#include "engine/common/Options.h"
#include "engine/cue/CueContext.h"
#include "engine/cue/CueManager.h"
#include "engine/cue/PlaybackManager.h"
#include "engine/cue/SelectionCue.h"
#include "engine/cue/SelectionCuelist.h"
#include "engine/dashboard/DashboardBank.h"
#include "engine/dashboard/DashboardFixture.h"
#include "engine/dashboard/DashboardGroup.h"
#include "engine/dashboard/DashboardPalette.h"
#include "engine/dashboard/DashboardProgrammer.h"
#include "engine/dashboard/DashboardSelection.h"
#include "engine/fixture/FixtureManager.h"
#include "engine/programmer/GroupManager.h"
#include "engine/programmer/PaletteManager.h"
#include "engine/programmer/Programmer.h"
#include "engine/programmer/ProgrammerContext.h"
#include "engine/programmer/SelectionFixture.h"
#include "engine/programmer/SelectionPalette.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

namespace {

using TContextField = std::tuple<const char*, const void*, const void*>;

// Each field of the two contexts beside what the root's getter answers now.
std::vector<TContextField> ContextFields(const CEngine& engine, const SProgrammerContext& programmer,
                                         const SCueContext& cue) {
    // Both columns turn into void pointers, which compare by bare address. A base class part can
    // lie at another address than the whole object, so where a field holds a base, the getter's
    // answer is cast to that base first. A null pointer stays null through such a cast, which the
    // pass after the stop relies on.
    return {
        {"programmer root", programmer.root, static_cast<const CEngineRoot*>(&engine)},
        {"programmer fixtures", programmer.fixtures, engine.GetFixtureManager()},
        {"programmer groups", programmer.groups, engine.GetGroupManager()},
        {"programmer palettes", programmer.palettes, engine.GetPaletteManager()},
        {"programmer programmer", programmer.programmer, engine.GetProgrammer()},
        {"programmer selection_palette", programmer.selection_palette, engine.GetSelectionPalette()},
        {"programmer cues", programmer.cues, static_cast<CProgrammerCues*>(engine.GetCueManager())},
        {"programmer programmer_panel", programmer.programmer_panel,
         static_cast<CProgrammerPanel*>(engine.GetDashboardProgrammer())},
        {"programmer selection_panel", programmer.selection_panel,
         static_cast<CSelectionPanel*>(engine.GetDashboardSelection())},
        {"programmer fixture_grid", programmer.fixture_grid, static_cast<CGridPanel*>(engine.GetDashboardFixture())},
        {"programmer group_grid", programmer.group_grid, static_cast<CGridPanel*>(engine.GetDashboardGroup())},
        {"programmer palette_grid", programmer.palette_grid, static_cast<CGridPanel*>(engine.GetDashboardPalette())},
        {"cue root", cue.root, static_cast<const CEngineRoot*>(&engine)},
        {"cue options", cue.options, engine.GetOptions()},
        {"cue fixtures", cue.fixtures, engine.GetFixtureManager()},
        {"cue groups", cue.groups, engine.GetGroupManager()},
        {"cue selection_fixture", cue.selection_fixture, engine.GetSelectionFixture()},
        {"cue programmer", cue.programmer, engine.GetProgrammer()},
        {"cue palettes", cue.palettes, engine.GetPaletteManager()},
        {"cue cues", cue.cues, engine.GetCueManager()},
        {"cue playbacks", cue.playbacks, engine.GetPlaybackManager()},
        {"cue selection_cuelist", cue.selection_cuelist, engine.GetSelectionCuelist()},
        {"cue selection_cue", cue.selection_cue, engine.GetSelectionCue()},
        {"cue events", cue.events, static_cast<CEventSink*>(engine.GetActionManager())},
        {"cue actions", cue.actions, static_cast<CCueActionMaker*>(engine.GetActionManager())},
        {"cue programmer_panel", cue.programmer_panel, static_cast<CProgrammerPanel*>(engine.GetDashboardProgrammer())},
        {"cue fader_bank", cue.fader_bank, static_cast<CBankPanel*>(engine.GetDashboardBankFader())},
        {"cue button_bank", cue.button_bank, static_cast<CBankPanel*>(engine.GetDashboardBankButton())},
    };
}

TEST(ProgrammerCueContext, HoldsWhatTheRootAnswersWhileRunningAndOnceStopped) {
    CTestEngine engine;
    // These references have to be taken while the engine runs: after the stop the getters used
    // here answer null, and there would be no manager to ask for its context.
    const SProgrammerContext& programmer = engine.GetGroupManager()->GetContext();
    const SCueContext& cue = engine.GetCueManager()->GetContext();
    for (const auto& [name, held, answered] : ContextFields(engine, programmer, cue)) {
        // Equality alone would also pass with null on both sides, so a field that was never filled
        // shows only here.
        EXPECT_NE(held, nullptr) << name;
        EXPECT_EQ(held, answered) << name;
    }
    // Stopped, the getters answer null for all but the options.
    engine.StopThread();
    engine.ShutDown();
    // The table is built anew because its rows keep the pointers of the moment they were made. The
    // check for null is left out, since null is now the expected value of nearly every row.
    for (const auto& [name, held, answered] : ContextFields(engine, programmer, cue)) {
        EXPECT_EQ(held, answered) << name;
    }
    // The loop above would also pass if the shutdown had changed nothing. These two lines pin the
    // outcome: a manager's pointer has become null, while the options are still there.
    EXPECT_EQ(programmer.fixtures, nullptr);
    EXPECT_NE(cue.options, nullptr);
}

} // namespace
