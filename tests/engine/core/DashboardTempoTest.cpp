/*
 * Drives the tempo dashboard through its own methods, through the beat synthesiser and through
 * routed GUI commands, then compares what comes out on two channels. Macros drained for the GUI
 * become short strings, and action events become similar strings read from a saved list position.
 * Draining empties the GUI queue, so an expectation covers what happened since the previous drain,
 * while events pile up and a test must note their count before it acts. The expected lists also
 * fix the order of the reports.
 */
#include "engine/dashboard/DashboardTempo.h"

#include "engine/TestEngine.h"
#include "engine/action/ActionManager.h"
#include "engine/core/DashboardTestSupport.h"
#include "engine/dashboard/DashboardContext.h"
#include "engine/fixture/BeatSynthesiser.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace {

using TTempoReports = std::vector<std::string>;

// The real beat synthesiser and tempo dashboard of an engine without its
// thread.
class DashboardTempo : public testing::Test {
protected:
    void SetUp() override {
        // Takes the beat synthesiser's tempo over once, so that the tests
        // see only their own changes.
        Dashboard().Update();
        // The result is dropped on purpose: draining is what clears the first update's reports.
        Reports();
    }

    CDashboardTempo& Dashboard() { return *m_engine.GetDashboardTempo(); }
    CBeatSynthesiser& Beat() { return *m_engine.GetBeatSynthesiser(); }
    std::vector<CActionManager::SEvent> Events() { return NonGridEvents(*m_engine.GetActionManager()); }

    // The tempo's reports since the last call: "700" for a notification,
    // "113 120" for a pushed value or an answer, "488 1 on" for an answer
    // with two arguments. Each answer travels in a macro of its own.
    TTempoReports Reports() {
        // The macros are collected before they are described, so that Command() can pass its own
        // routed macros through the same Describe().
        std::vector<CCmdMacro> macros;
        m_engine.DrainToGui([&](const CCmdMacro& macro) { macros.push_back(macro); });
        return Describe(macros);
    }
    static TTempoReports Describe(const std::vector<CCmdMacro>& macros) {
        TTempoReports reports;
        for (const CCmdMacro& macro : macros) {
            for (unsigned i = 0; i < macro.GetCount(); ++i) {
                const CCmdItem& item = macro.GetItem(i);
                // The drain delivers the whole GUI queue, so items meant for other recipients are
                // passed over.
                if (item.GetRecepient() != TCmdRecepient::DashboardTempo) {
                    continue;
                }
                // A notification is shown by its number alone, without the command in front. That
                // is why "700" has one part and "113 120" starts with the command's number.
                if (item.GetCommand() == TCmdCommand::Notify) {
                    reports.push_back(std::to_string(item.GetArgument1().GetUnsigned()));
                    continue;
                }
                // Checked for answers and pushed values only, since notifications have left the
                // loop body by now.
                EXPECT_EQ(macro.GetCount(), 1u);
                std::string text = std::to_string(static_cast<int>(item.GetCommand()));
                // An argument that is not set adds an empty text, so a command with one value
                // yields two parts and not three.
                for (const CArg* value : {&item.GetArgument1(), &item.GetArgument2()}) {
                    text += Text(*value);
                }
                reports.push_back(text);
            }
        }
        return reports;
    }
    static std::string Text(const CArg& value) {
        switch (value.GetType()) {
        case arBool:
            return static_cast<bool>(value) ? " on" : " off";
        case arUnsigned:
            return " " + std::to_string(value.GetUnsigned());
        case arFloat:
            // Four characters are kept of the six-decimal text, cut and not rounded: 0.25 gives
            // "0.250000" and then "0.25", 1 gives "1.00".
            return " " + std::to_string(static_cast<float>(value)).substr(0, 4);
        default:
            return "";
        }
    }
    // The events raised since `from`, as "77 on" (type and value).
    TTempoReports EventsSince(size_t from) {
        // `from` is a position in the growing event list, taken before the action under test. If
        // nothing was raised since, the loop does not run and the result is empty.
        TTempoReports texts;
        for (size_t i = from; i < Events().size(); ++i) {
            // An event of another source or flank in the range fails the test, so the texts need
            // to carry only type and value.
            EXPECT_EQ(Events()[i].source, asDashboardTempo);
            EXPECT_EQ(Events()[i].flank, afChange);
            texts.push_back(std::to_string(Events()[i].type) + Text(Events()[i].value));
        }
        return texts;
    }

    // Routed through the engine root as the GUI sends it.
    TTempoReports Command(TCmdCommand command, const CArg& argument1 = CArg(), const CArg& argument2 = CArg()) {
        // Routing ends in a full drain, so reports still waiting from earlier steps would show up
        // in this answer. Tests call Reports() first where that matters.
        return Describe(RouteDashboardCommand(m_engine, TCmdRecepient::DashboardTempo, command, argument1, argument2));
    }

    CTestEngine m_engine;
};

TEST_F(DashboardTempo, ATapLeavesMidiClockModeBeforeItCounts) {
    Beat().SetMidi(true);
    // The mode was set on the beat synthesiser, yet the dashboard already shows it and has pushed
    // it, without an Update() from the test.
    EXPECT_TRUE(Dashboard().GetMidi());
    EXPECT_EQ(Reports(), TTempoReports{"119 on"});
    const size_t events = Events().size();
    Dashboard().SetDown(dtbTap, true);
    EXPECT_FALSE(Beat().GetMidi());
    // The tap opened a measurement at beat 15 after MIDI clock mode went off.
    EXPECT_EQ(Reports(), (TTempoReports{"700", "119 off", "186 15"}));
    EXPECT_EQ(EventsSince(events), TTempoReports{"77 on"});
    Dashboard().SetDown(dtbTap, false);
    EXPECT_EQ(Reports(), TTempoReports{"700"});
    // Reading events does not remove them, so the same start position now shows the press and the
    // release together.
    EXPECT_EQ(EventsSince(events), (TTempoReports{"77 on", "77 off"}));
}

TEST_F(DashboardTempo, HoldingTapForASecondTogglesMidiClockModeOnce) {
    Dashboard().SetDown(dtbTap, true);
    Reports();
    // 39 cycles of 0.025 s make 0.975 s, just short of the second. The fortieth cycle below
    // completes it.
    for (unsigned cycle = 1; cycle < 40; ++cycle) {
        Dashboard().OnClock(0.025f);
    }
    EXPECT_FALSE(Beat().GetMidi());
    Dashboard().OnClock(0.025f);
    EXPECT_TRUE(Beat().GetMidi());
    // Another 2.5 s with the button still down would switch the mode back if the hold could fire
    // more than once.
    for (unsigned cycle = 0; cycle < 100; ++cycle) {
        Dashboard().OnClock(0.025f);
    }
    Dashboard().SetDown(dtbTap, false);
    EXPECT_TRUE(Beat().GetMidi());
    // The press was drained above, so these are the push from the hold and the release. The
    // release does not count as a tap that would put the mode off again.
    EXPECT_EQ(Reports(), (TTempoReports{"119 on", "700"}));

    // Held again: the tap puts the mode off, the hold on again. Break held
    // as long does nothing more than its press.
    Dashboard().SetDown(dtbBreak, true);
    Dashboard().SetDown(dtbTap, true);
    EXPECT_FALSE(Beat().GetMidi());
    // Two seconds with both buttons down: the mode must end up on, and break must stay as its
    // press left it.
    for (unsigned cycle = 0; cycle < 80; ++cycle) {
        Dashboard().OnClock(0.025f);
    }
    EXPECT_TRUE(Beat().GetMidi());
    EXPECT_TRUE(Beat().GetBreak());
}

TEST_F(DashboardTempo, BreakFlipsAndItsLightFollowsAtOnce) {
    // The same press is made twice, so the first pass switches break on and the second switches it
    // off.
    for (bool on : {true, false}) {
        SCOPED_TRACE(on);
        const size_t events = Events().size();
        Dashboard().SetDown(dtbBreak, true);
        EXPECT_EQ(Beat().GetBreak(), on);
        EXPECT_EQ(Dashboard().GetOn(dtbBreak), on);
        // The button's own change is reported before its light.
        EXPECT_EQ(Reports(), (TTempoReports{"701", "601"}));
        // A press without a release in between changes nothing.
        Dashboard().SetDown(dtbBreak, true);
        EXPECT_TRUE(Reports().empty());
        Dashboard().SetDown(dtbBreak, false);
        EXPECT_EQ(Reports(), TTempoReports{"701"});
        const std::string light = on ? "79 on" : "79 off";
        // Events run the other way round from the reports: the light's event comes first, then the
        // press, then the release.
        EXPECT_EQ(EventsSince(events), (TTempoReports{light, "78 on", "78 off"}));
    }
    // Beyond the last button: nothing at all.
    const size_t events = Events().size();
    // Tap is button 0 and break is button 1, so 2 is the first value out of range.
    Dashboard().SetDown(static_cast<TDashTempoButton>(2), true);
    EXPECT_TRUE(Reports().empty());
    EXPECT_EQ(Events().size(), events);
}

TEST_F(DashboardTempo, ThePulseLightsTapWithoutAnEventAndTheBeatNumberIsPushed) {
    const size_t events = Events().size();
    // At 120 BPM the first step comes in the third cycle.
    for (unsigned cycle = 0; cycle < 3; ++cycle) {
        Beat().OnClock(0.025f);
    }
    EXPECT_TRUE(Dashboard().GetOn(dtbTap));
    EXPECT_EQ(Dashboard().GetBeatNumber(), 1u);
    EXPECT_EQ(Reports(), (TTempoReports{"600", "186 1"}));
    // Tap's light is reported as "600" but raises no event, unlike break's light with its event
    // 79.
    EXPECT_EQ(Events().size(), events);
}

TEST_F(DashboardTempo, TheTempoComesFromTheBeatSynthesiser) {
    // Another tempo is set first, so that the 120 sent below is a real change. Its report is
    // drained and its events lie before the saved position.
    Beat().SetBpm(100);
    Reports();
    const size_t events = Events().size();
    EXPECT_EQ(Command(TCmdCommand::ccSetBpm, CArg(120u)), TTempoReports{"113 120"});
    EXPECT_EQ(Beat().GetBpm(), 120u);
    EXPECT_EQ(Dashboard().GetBpm(), 120u);
    EXPECT_EQ(EventsSince(events), TTempoReports{"36 120"});
    // Nothing new, nothing raised; without a tempo nothing happens.
    EXPECT_TRUE(Command(TCmdCommand::ccSetBpm, CArg(120u)).empty());
    EXPECT_TRUE(Command(TCmdCommand::ccSetBpm).empty());
    // The one event is that of the first command; neither the repeat nor the empty command added
    // any.
    EXPECT_EQ(Events().size(), events + 1);
}

TEST_F(DashboardTempo, TheLevelRaisesItsEventOnlyOnAChange) {
    const size_t events = Events().size();
    // The level starts at 1, so this is no change. The next line addresses a level that does not
    // exist, and both must stay silent.
    Dashboard().SetLevel(dtlLevel, 1.0f);
    Dashboard().SetLevel(static_cast<TDashTempoLevel>(1), 0.5f);
    EXPECT_TRUE(Reports().empty());
    Dashboard().SetLevel(dtlLevel, 0.25f);
    EXPECT_EQ(Reports(), TTempoReports{"900"});
    EXPECT_EQ(EventsSince(events), TTempoReports{"27 0.25"});
    EXPECT_EQ(Dashboard().GetLevel(dtlLevel), 0.25f);
}

TEST_F(DashboardTempo, CommandsAnswerAndAct) {
    Beat().SetMidi(true);
    Beat().SetBpm(90);
    Reports();
    // The rows share one engine and depend on their order. The level set to 0.5 is read back by
    // the third GetLevel, the press of button 1 turns its light from off to on, and the tap can
    // report "119 off" only because MIDI clock mode was switched on above.
    const struct {
        TCmdCommand command;
        CArg argument1;
        CArg argument2;
        TTempoReports answer;
    } rows[] = {
        {TCmdCommand::GetBpm, CArg(), CArg(), {"113 90"}},
        {TCmdCommand::ccGetMidi, CArg(), CArg(), {"119 on"}},
        {TCmdCommand::ccGetIndex, CArg(), CArg(), {"186 0"}},
        {TCmdCommand::GetLevel, CArg(0u), CArg(), {"137 0 1.00"}},
        {TCmdCommand::GetLevel, CArg(1u), CArg(), {"137 1 0.00"}},
        {TCmdCommand::SetLevel, CArg(0u), CArg(0.5f), {"900"}},
        {TCmdCommand::SetLevel, CArg(1u), CArg(0.7f), {}},
        {TCmdCommand::SetLevel, CArg(0u), CArg(), {}},
        {TCmdCommand::GetLevel, CArg(0u), CArg(), {"137 0 0.50"}},
        {TCmdCommand::ccGetOn, CArg(1u), CArg(), {"488 1 off"}},
        {TCmdCommand::ccSetDown, CArg(1u), CArg(true), {"701", "601"}},
        {TCmdCommand::ccGetOn, CArg(1u), CArg(), {"488 1 on"}},
        {TCmdCommand::ccGetDown, CArg(1u), CArg(), {"489 1 on"}},
        {TCmdCommand::ccGetDown, CArg(2u), CArg(), {"489 2 off"}},
        {TCmdCommand::ccGetDown, CArg(), CArg(), {"489 off"}},
        {TCmdCommand::ccSetDown, CArg(1u), CArg(), {}},
        {TCmdCommand::ccSetDown, CArg(0u), CArg(true), {"700", "119 off", "186 15"}},
        {TCmdCommand::ccSetBreak, CArg(0u), CArg(), {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.command));
        EXPECT_EQ(Command(row.command, row.argument1, row.argument2), row.answer);
    }
}

TEST_F(DashboardTempo, MidiModeSetHereReachesTheBeatSynthesiserAndIsPushedOnce) {
    // The beat synthesiser's own update comes back inside and finds nothing
    // left to do.
    Dashboard().SetMidi(true);
    EXPECT_TRUE(Beat().GetMidi());
    EXPECT_EQ(Reports(), TTempoReports{"119 on"});
    // Setting the value it already has pushes nothing.
    Dashboard().SetMidi(true);
    EXPECT_TRUE(Reports().empty());
}

TEST_F(DashboardTempo, WithoutManagersPressesOnlyReport) {
    // Only the root is named, so the other members of the context keep their defaults. The root is
    // what lets the press still reach the GUI queue.
    const SDashboardContext context{.root = &m_engine};
    CDashboardTempo alone(context);
    alone.SetDown(dtbBreak, true);
    alone.Update();
    // The engine does have a beat synthesiser, but this dashboard was not given it, so the press
    // changes no break and no light report "601" follows.
    EXPECT_FALSE(Beat().GetBreak());
    EXPECT_EQ(Reports(), TTempoReports{"701"});
}

} // namespace
