/*
 * Drives CAction objects through a CActionManager and checks what they report, log, run and write
 * as XML. The fixture hangs the manager under a recording root, so reports and replies travel
 * upwards into vectors the tests compare. AddAction makes a new list for an action and then clears
 * those vectors, so whatever they hold afterwards was caused by the step under test. Runs are
 * observed through a CTestTask attached to the action, and time passes through OnClock calls with
 * a given delta. Two tests bring in a second thread, which takes LockLists around its QueEvent
 * calls.
 */
#include "engine/action/Action.h"

#include "app/App.h"
#include "app/Logger.h"
#include "base/DateAndTime.h"
#include "engine/action/ActionTestSupport.h"
#include "engine/core/FakeTime.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace action_test {

CColour8 Rgb(uint8_t r, uint8_t g, uint8_t b) {
    return CColour8(r, g, b);
}

// A manager whose reports reach a recording root.
class Actions : public testing::Test {
protected:
    // The parent is set before any list exists, so no report of a later action can miss the root.
    void SetUp() override { m_manager.SetEnginePartParent(&m_root); }
    // The logger is global state in CApp; dropping it here keeps a logger made by one test from
    // reaching the next.
    void TearDown() override { CApp::i_logger.reset(); }

    // Gives each action a list of its own, so the action sits at position 0 of the newest list.
    // Creating and labelling may leave traces, hence the cleared modified flag and the cleared
    // records before the action is handed out.
    CAction* AddAction(TActionSource source, const char* list_label = "OSC 01") {
        CActionlist* list = m_manager.Add(source);
        list->SetLabel(list_label);
        CAction* action = list->Add();
        action->SetModified(false);
        m_root.Clear();
        return action;
    }

    // The messages logged by actions, in order.
    static std::vector<std::string> ActionLog() {
        // The messages are read back from the file on disk, so the logger has to save before the
        // stream is opened.
        CApp::i_logger->Save();
        std::ifstream in(CApp::GetPathApplicationData() / "Logs" / CApp::i_logger->GetFileName());
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) {
            // Lines without the marker come from elsewhere and are skipped. The marker is nine
            // characters long with its trailing space, so cutting at source + 9 drops it together
            // with everything before it and leaves the bare message.
            const size_t source = line.find("[Action] ");
            if (source != std::string::npos) {
                lines.push_back(line.substr(source + 9));
            }
        }
        return lines;
    }

    // The order of these three matters: members are destroyed in reverse, so the manager goes
    // first, while the root it reports to and the clock still exist.
    CFakeTime m_clock;
    CRecordingRoot m_root;
    CActionManager m_manager;
};

// One source and the trigger that a newly added action of that source must carry.
struct SDefaultCase {
    TActionSource source;
    TActionTriggerType type;
    TActionFlank flank;
    CArg value;
};

// The value is compared as a CArg, so its type counts as well as its content: CArg(0u) for a
// playback fader is not the same as the empty argument expected for a bank fader.
TEST_F(Actions, ANewListActionTakesItsSourcesDefaultTrigger) {
    const CArg none;
    const CArg text{std::string()};
    const SDefaultCase cases[] = {
        {asPennant, attUnsigned, afDown, none},
        {asDmxInput, attChannel, afChange, CArg(1u)},
        {asArtNet, attChannel, afChange, CArg(1u)},
        {asMidi, attMessage, afDown, CArg(CMidiAddress())},
        {asScheduler, attWeekdayAndTime, afDown, CArg(CWeekdayAndTime())},
        {asSystem, attStartup, afDown, none},
        {asGpi, attChannel, afDown, CArg(1u)},
        {asUdp, attString, afChange, text},
        {asOsc, attString, afDown, text},
        {asSerial, attString, afChange, text},
        {asTimecode, attTC, afChange, CArg(CTimecode())},
        {asDashboardMaster, attLevelPrimair, afChange, none},
        {asDashboardTempo, attUnsigned, afDown, none},
        {asDashboardSelection, attUnsigned, afDown, none},
        {asDashboardProgrammer, attUnsigned, afDown, none},
        {asDashboardCommandLine, attUnsigned, afDown, none},
        {asDashboardBankFader, attUnsigned, afDown, none},
        {asDashboardBankButton, attUnsigned, afDown, none},
        {asDashboardPlaybackFader, attLevelPrimair, afChange, CArg(0u)},
        {asDashboardPlaybackFaderGrid, attLevelPrimair, afChange, CArg(0u)},
        {asDashboardPlaybackButton, attButtonSecundair, afChange, CArg(0u)},
        {asDashboardPlaybackButtonGrid, attButtonSecundair, afChange, CArg(0u)},
        {asDashboardPlaybackGlobal, attButtonSecundair, afChange, CArg(0u)},
        {asDashboardGroup, attButtonPrimair, afChange, CArg(0u)},
        {asDashboardFixture, attButtonPrimair, afChange, CArg(0u)},
        {asDashboardPalette, attButtonPrimair, afChange, CArg(0u)},
        {asPlaybackFader, attIntensity, afChange, CArg(CCueNumber())},
        {asPlaybackButton, attGoPlus, afChange, CArg(CCueNumber())},
        {asUnknown, attUnsigned, afDown, none},
    };
    for (const SDefaultCase& c : cases) {
        // Each row adds another list to the same manager, so the lists pile up; a default must not
        // depend on the lists before it.
        const CAction* action = AddAction(c.source);
        EXPECT_EQ(action->GetTrigger().GetType(), c.type) << c.source;
        EXPECT_EQ(action->GetTrigger().GetFlank(), c.flank) << c.source;
        EXPECT_EQ(action->GetTrigger().GetValue(), c.value) << c.source;
        // The trigger remembers the source of its list, which later limits the types it accepts
        // when it is read from a file.
        EXPECT_EQ(action->GetTrigger().GetTypeEnforcer(), c.source) << c.source;
    }
    // The cast selects the constructor that takes a cue. Such an action has no list to take a
    // source from, so its trigger ends up with the same defaults as asUnknown.
    const CAction cue(static_cast<CCue*>(nullptr), nullptr);
    EXPECT_EQ(cue.GetTrigger().GetType(), attUnsigned);
    EXPECT_EQ(cue.GetTrigger().GetFlank(), afDown);
    EXPECT_EQ(cue.GetTrigger().GetTypeEnforcer(), asUnknown);
    EXPECT_EQ(cue.GetColour(), CBaseAction::c_default_colour);
}

// The offer is looked up by number: row n of the table belongs to the source whose enum value is
// n. The rows must therefore keep the order of TActionSource, and a source inserted in the middle
// needs its row at the same place. The order of the types inside a row is compared too.
TEST(ActionAllowedTriggers, AreTheEditorsOfferPerSource) {
    using V = std::vector<TActionTriggerType>;
    // Sets shared by several sources are named once, so that rows meant to be equal stay equal.
    const V channel{attChannel, attReceiving};
    const V message{attMessage, attReceiving};
    const V page{attPage, attPageDown, attPageUp};
    const V strip{attButtonPrimair, attButtonSecundair, attLevelPrimair, attPickup};
    const V grid{attButtonPrimair, attWheelLabel, attUniversalSelection};
    const V expected[] = {
        {},
        channel,
        channel,
        message,
        {attWeekdayAndTime, attDateAndTime, attSunrise, attSunset},
        {attStartup, attShutdown},
        {attChannel, attBinary, attShortDown, attLongDown},
        message,
        message,
        {},
        {},
        {attButtonPrimair, attLevelPrimair},
        {},
        {},
        {attWheelActive, attWheelValue, attWheelLabel},
        {},
        page,
        page,
        strip,
        strip,
        {attButtonSecundair},
        {attButtonSecundair},
        {},
        grid,
        grid,
        grid,
        {attIntensity, attSpeed, attAttack, attFlash, attState, attGoPlus, attGoMinus, attRelease},
        {attState, attGoPlus, attGoMinus, attRelease},
        {},
        {},
        {},
        {},
    };
    for (uint32_t source = 0; source < std::size(expected); ++source) {
        // The vector starts with a leftover entry. A source with an empty row passes only if the
        // call clears the vector instead of appending to it.
        V types{attTap};
        CBaseAction::GetAllowedTriggers(static_cast<TActionSource>(source), types);
        EXPECT_EQ(types, expected[source]) << source;
    }
}

// Each setter runs twice with the same argument. The first call must report its codes, the second
// must stay silent and leave the modified flag down.
TEST_F(Actions, SettersReportOnceAndOnlyOnChange) {
    CAction* action = AddAction(asPennant);
    struct SCase {
        const char* name;
        std::function<void()> set;
        // The exact sequence of codes for the first call, so an extra or swapped report fails as
        // well.
        std::vector<unsigned> codes;
        bool modified;
    };
    // The rows share one action and build on each other, so their order counts. The action starts
    // with afDown, the default of asPennant; the last row turns it into a fader, which moves the
    // flank to afChange and so adds ncFlank. Learn mode is reported but does not mark the action
    // as modified.
    const SCase cases[] = {
        {"colour", [action] { action->SetColour(Rgb(1, 2, 3)); }, {ncColour}, true},
        {"learn", [action] { action->SetLearn(true); }, {ncLearn}, false},
        {"touch type", [action] { action->SetType(tstButton); }, {ncType}, true},
        {"image present", [action] { action->SetImagePresent(true); }, {ncImage}, true},
        {"show label", [action] { action->SetShowLabel(false); }, {ncLabel}, true},
        {"fader takes any edge", [action] { action->SetType(tstFader); }, {ncType, ncFlank}, true},
    };
    for (const SCase& c : cases) {
        for (int twice = 0; twice < 2; ++twice) {
            // Both traces are wiped before each call, otherwise the second pass would still see
            // the flag and codes of the first.
            action->SetModified(false);
            m_root.Clear();
            c.set();
            EXPECT_EQ(m_root.Codes(), twice == 0 ? c.codes : std::vector<unsigned>()) << c.name;
            EXPECT_EQ(action->GetModified(), twice == 0 && c.modified) << c.name;
        }
    }
    // Nothing here set the flank directly; it follows from the switch to tstFader.
    EXPECT_EQ(action->GetTrigger().GetFlank(), afChange);

    // Label and confirmation are pushed as values, with the list and the position.
    for (int twice = 0; twice < 2; ++twice) {
        // The first pass changes both properties and gives two items, the second changes nothing
        // and gives none.
        m_root.Clear();
        action->SetLabel("Go");
        action->SetConfirm(true);
        ASSERT_EQ(m_root.m_items.size(), twice == 0 ? 2u : 0u);
    }
    // After the silent second pass there is nothing left to inspect, so both properties change
    // once more to produce two fresh items.
    m_root.Clear();
    action->SetLabel("Stop");
    action->SetConfirm(false);
    ASSERT_EQ(m_root.m_items.size(), 2u);
    EXPECT_EQ(m_root.m_items[0].GetCommand(), TCmdCommand::GetLabel);
    EXPECT_EQ(m_root.m_items[0].GetArgument1(), CArg(std::string("Stop")));
    EXPECT_EQ(m_root.m_items[1].GetCommand(), TCmdCommand::ccGetConfirm);
    EXPECT_EQ(m_root.m_items[1].GetArgument1(), CArg(false));
    // The index is the position of the list in the manager and the sub-index that of the action in
    // its list; both are 0 for the first action of the first list.
    for (const CCmdItem& item : m_root.m_items) {
        EXPECT_EQ(item.GetRecepient(), TCmdRecepient::Action);
        EXPECT_EQ(item.GetIndex(), 0);
        EXPECT_EQ(item.GetIndexSub(), 0);
    }

    // A dummy has a fixed label: choosing the type replaces the "Stop" set above.
    action->SetType(tstDummy);
    EXPECT_EQ(action->GetLabel(), "Dummy");
}

// The trigger is a separate object that merely has the action as its owner; its reports still
// travel through the action up to the root. Six calls give three codes, since each repeated call
// finds its value already in place. SetType also resets the value to 1 for attChannel, yet that
// reset brings no ncValue of its own.
TEST_F(Actions, ATriggerWithAnOwnerReportsThroughItOnlyOnChange) {
    CAction* action = AddAction(asGpi);
    CActionTrigger trigger(action);
    trigger.SetType(attChannel);
    trigger.SetType(attChannel);
    trigger.SetFlank(afUp);
    trigger.SetFlank(afUp);
    trigger.SetValue(CArg(3u));
    trigger.SetValue(CArg(3u));
    EXPECT_EQ(m_root.Codes(), (std::vector<unsigned>{ncType, ncFlank, ncValue}));
    EXPECT_TRUE(trigger.GetModified());
}

// A trigger that differs in its identifier alone counts as equal, and then nothing is taken over,
// not even the identifier.
TEST_F(Actions, SetTriggerIgnoresTheIdentifier) {
    CAction* action = AddAction(asGpi);
    // This copy does not report to the root, so changing it below adds no codes; what the root
    // records comes from SetTrigger.
    CActionTrigger other(action->GetTrigger());
    other.SetIdentifier(CArg(5u));
    action->SetTrigger(other);
    EXPECT_TRUE(m_root.m_items.empty());
    EXPECT_FALSE(action->GetModified());
    EXPECT_EQ(action->GetTrigger().GetIdentifier(), CArg(0u));

    // Now the value differs, 3 against the default 1 of a GPI action. The whole trigger is taken,
    // including the identifier 5 that was ignored before, and type, value and flank are all
    // reported although only the value changed.
    other.SetValue(CArg(3u));
    action->SetTrigger(other);
    EXPECT_EQ(m_root.Codes(), (std::vector<unsigned>{ncTriggerType, ncValue, ncFlank}));
    EXPECT_TRUE(action->GetModified());
    EXPECT_EQ(action->GetTrigger().GetIdentifier(), CArg(5u));
}

// The limit applies to the longer side and the proportions are kept: 64x32 is scaled by 16/64 and
// becomes 16x8. Images within the limit, such as 10x10, keep their size. The rows with a zero side
// make sure that the scaling copes with an empty dimension.
TEST_F(Actions, SetImageShrinksLargeImagesToSixteen) {
    struct SCase {
        unsigned width, height, out_width, out_height;
    };
    const SCase cases[] = {
        {64, 32, 16, 8}, {10, 10, 10, 10}, {0, 40, 16, 16}, {0, 8, 0, 8}, {40, 0, 16, 0},
    };
    for (const SCase& c : cases) {
        CAction* action = AddAction(asPennant);
        action->SetImage(COrvelImage(c.width, c.height, Rgb(9, 9, 9)));
        EXPECT_EQ(action->GetImage().GetWidth(), c.out_width) << c.width << "x" << c.height;
        EXPECT_EQ(action->GetImage().GetHeight(), c.out_height) << c.width << "x" << c.height;
    }
}

// Two actions execute each other from inside their tasks, so the calls nest instead of following
// one another. The first starts at depth 0 and its task runs at 1, the second's task runs at 2,
// and so on. When the task at depth 5 executes the other action, that call is refused, which ends
// the recursion after five runs.
TEST_F(Actions, ActionsThatStartEachOtherStopAtDepthFive) {
    // The logger must exist before the first run, because the log is part of what is checked.
    CApp::i_logger = std::make_unique<CLogger>(3);
    CAction* first = AddAction(asOsc);
    first->SetLabel("Go");
    // The second action joins the list that AddAction just made, which is why the log calls it #2
    // of "OSC 01".
    CAction* second = m_manager.GetItem(0u)->Add();
    second->SetLabel("Back");
    CTestTask* first_task = AddTestTask(first);
    CTestTask* second_task = AddTestTask(second);
    std::vector<unsigned> manager_depths;
    // The depth handed to the task is passed on unchanged; starting again from 0 here would hide
    // the nesting from the limit.
    first_task->m_on_event = [&](const CArg& value, unsigned depth) {
        manager_depths.push_back(m_manager.GetDepth());
        second->Execute(value, depth);
    };
    second_task->m_on_event = [&](const CArg& value, unsigned depth) {
        manager_depths.push_back(m_manager.GetDepth());
        first->Execute(value, depth);
    };
    // The value is passed along the whole chain, so each run of the first task must still see
    // 0.75.
    first->Execute(CArg(0.75f), 0);
    // Tasks run at their action's depth + 1.
    EXPECT_EQ(first_task->m_depths, (std::vector<unsigned>{1, 3, 5}));
    EXPECT_EQ(second_task->m_depths, (std::vector<unsigned>{2, 4}));
    EXPECT_EQ(manager_depths, (std::vector<unsigned>{1, 2, 3, 4, 5}));
    // The manager's own counter has to unwind completely, or later runs would start with less
    // depth left.
    EXPECT_EQ(m_manager.GetDepth(), 0u);
    for (const CArg& value : first_task->m_values) {
        EXPECT_EQ(value, CArg(0.75f));
    }
    // Five messages for five runs: the refused sixth call leaves no entry under the action marker.
    const std::vector<std::string> go(3, "Executing Action \"Go\" (#1) in actionlist \"OSC 01\"");
    const std::string back = "Executing Action \"Back\" (#2) in actionlist \"OSC 01\"";
    EXPECT_EQ(ActionLog(), (std::vector<std::string>{go[0], back, go[1], back, go[2]}));
}

// The pulse is measured in clock cycles of 0.025 s, so half a second is 0.5 / 0.025 = 20 cycles.
// One more is accepted because the repeated float subtraction may end just short of the limit.
TEST_F(Actions, TheActivityPulseLastsHalfASecondAfterTheLastRun) {
    CAction* action = AddAction(asOsc);
    action->Execute(CArg(true), 0);
    EXPECT_TRUE(action->GetActivity());
    EXPECT_TRUE(m_manager.GetItem(0u)->GetActivity());
    // The filter picks the action's own items and leaves out those of other recipients, such as
    // the list, which becomes active as well.
    EXPECT_EQ(m_root.Codes(TCmdRecepient::Action), (std::vector<unsigned>{ncActivity}));
    int cycles = 0;
    // The bound of 100 cycles turns a pulse that never ends into a failed check instead of an
    // endless loop.
    while (action->GetActivity() && cycles < 100) {
        action->OnClock(0.025f);
        ++cycles;
    }
    EXPECT_GE(cycles, 20);
    EXPECT_LE(cycles, 21);
    EXPECT_EQ(m_root.Codes(TCmdRecepient::Action), (std::vector<unsigned>{ncActivity, ncActivity}));

    // A second run 0.3 s later keeps it lit until 0.5 s after that run.
    m_root.Clear();
    action->Execute(CArg(true), 0);
    // Twelve cycles are 0.3 s, so 0.2 s of the first pulse is left. If the next run did not
    // restart the pulse, it would end after about 8 more cycles and miss the lower bound of 20.
    for (int cycle = 0; cycle < 12; ++cycle) {
        action->OnClock(0.025f);
    }
    action->Execute(CArg(true), 0);
    cycles = 0;
    while (action->GetActivity() && cycles < 100) {
        action->OnClock(0.025f);
        ++cycles;
    }
    EXPECT_GE(cycles, 20);
    EXPECT_LE(cycles, 21);
    // Still one report for going on and one for going off: running while the pulse is lit reports
    // nothing new.
    EXPECT_EQ(m_root.Codes(TCmdRecepient::Action), (std::vector<unsigned>{ncActivity, ncActivity}));
}

// The trigger fires when the time crosses from before the stored moment to it or past it. Event 1
// hits 00:01:00:00 and runs; event 2 is one frame later but already past, so it stays quiet. Event
// 3 jumps back before the moment and arms the trigger again, so event 4 runs although it lands
// five frames late.
TEST_F(Actions, ATimecodeTriggerRunsOnceOnReachingItsTime) {
    CAction* action = AddAction(asTimecode);
    CActionTrigger trigger;
    trigger = CTimecode(std::string("00:01:00:00"));
    action->SetTrigger(trigger);
    CTestTask* task = AddTestTask(action);
    const char* events[] = {"00:00:59:29", "00:01:00:00", "00:01:00:01", "00:00:30:00", "00:01:00:05"};
    std::vector<unsigned> runs;
    for (unsigned n = 0; n < std::size(events); ++n) {
        CActionTrigger event(attTimecodeTime, afChange);
        event.SetValue(CArg(CTimecode(std::string(events[n]))));
        // Comparing the number of runs before and after tells which event caused a run, even
        // though OnEvent itself is not asked for a result.
        const size_t before = task->m_values.size();
        action->OnEvent(event, CArg(n), 0);
        if (task->m_values.size() > before) {
            runs.push_back(n);
        }
    }
    EXPECT_EQ(runs, (std::vector<unsigned>{1, 4}));

    // A stored time of day is reached through its timecode.
    CActionTrigger stored(attTimecodeTime, afChange);
    // CTime(0, 1, 0) is one minute past midnight, so it compares equal to the timecode
    // 00:01:00:00, and equality counts as reached. One frame earlier does not.
    stored.SetValue(CArg(CTime(0, 1, 0)));
    CActionTrigger event(attTimecodeTime, afChange);
    event.SetValue(CArg(CTimecode(std::string("00:01:00:00"))));
    EXPECT_TRUE(event >= stored);
    event.SetValue(CArg(CTimecode(std::string("00:00:59:29"))));
    EXPECT_FALSE(event >= stored);
}

// One command and the one reply it brings, or none.
struct SCommandCase {
    TCmdCommand command;
    CArg argument;
    // False for commands that change something; value is then not looked at.
    bool replies;
    CArg value;
};

// Each command enters at the manager, which finds the action by index and sub-index. An answer
// comes back as a macro with one item of the same command that carries the value.
TEST_F(Actions, CommandsAnswerWithTheValue) {
    CAction* action = AddAction(asGpi);
    action->SetLabel("Go");
    m_root.Clear();
    // The rows run in order on one action, and most setters are followed by the getter that proves
    // them. A colour sent as CColour16 is read back with 8 bits per channel. The activity turns
    // from false to true because ccExecute runs in between.
    const SCommandCase cases[] = {
        {TCmdCommand::GetLabel, CArg(), true, CArg(std::string("Go"))},
        {TCmdCommand::SetLabel, CArg(std::string("Stop")), false, CArg()},
        {TCmdCommand::GetLabel, CArg(), true, CArg(std::string("Stop"))},
        {TCmdCommand::GetColour, CArg(), true, CArg(CBaseAction::c_default_colour)},
        {TCmdCommand::SetColour, CArg(CColour16(Rgb(10, 20, 30))), false, CArg()},
        {TCmdCommand::GetColour, CArg(), true, CArg(Rgb(10, 20, 30))},
        {TCmdCommand::GetValue, CArg(), true, CArg(1u)},
        {TCmdCommand::SetValue, CArg(4u), false, CArg()},
        {TCmdCommand::GetValue, CArg(), true, CArg(4u)},
        {TCmdCommand::ccGetType, CArg(), true, CArg(static_cast<unsigned>(tstUnknown))},
        {TCmdCommand::ccSetType, CArg(2u), false, CArg()},
        {TCmdCommand::ccGetType, CArg(), true, CArg(2u)},
        {TCmdCommand::ccGetLearn, CArg(), true, CArg(false)},
        {TCmdCommand::ccSetLearn, CArg(true), false, CArg()},
        {TCmdCommand::ccGetLearn, CArg(), true, CArg(true)},
        {TCmdCommand::ccGetActivity, CArg(), true, CArg(false)},
        {TCmdCommand::ccExecute, CArg(1.0f), false, CArg()},
        {TCmdCommand::ccGetActivity, CArg(), true, CArg(true)},
        {TCmdCommand::ccGetFlank, CArg(), true, CArg(static_cast<unsigned>(afDown))},
        {TCmdCommand::ccSetFlank, CArg(2u), false, CArg()},
        {TCmdCommand::ccGetFlank, CArg(), true, CArg(2u)},
        {TCmdCommand::ccGetTriggerType, CArg(), true, CArg(static_cast<unsigned>(attChannel))},
        {TCmdCommand::ccSetTriggerType, CArg(static_cast<unsigned>(attBinary)), false, CArg()},
        {TCmdCommand::ccGetTriggerType, CArg(), true, CArg(static_cast<unsigned>(attBinary))},
        {TCmdCommand::ccGetConfirm, CArg(), true, CArg(false)},
        {TCmdCommand::ccSetConfirm, CArg(true), false, CArg()},
        {TCmdCommand::ccGetConfirm, CArg(), true, CArg(true)},
        {TCmdCommand::Remove, CArg(0u), false, CArg()},
    };
    for (const SCommandCase& c : cases) {
        CCmdItem item(TCmdRecepient::Action, c.command);
        item.SetIndex(0);
        item.SetIndexSub(0);
        item.SetArgument1(c.argument);
        // This second argument is bait. An answer that merely echoed the request would still carry
        // the 99, whereas a correct one has the argument empty.
        item.SetArgument2(CArg(99u));
        m_root.Clear();
        m_manager.Receive(item);
        // Replies and change reports are recorded apart: a setter may notify through m_items, but
        // it must not produce a macro.
        ASSERT_EQ(m_root.m_macros.size(), c.replies ? 1u : 0u) << static_cast<unsigned>(c.command);
        if (c.replies) {
            const CCmdMacro& macro = m_root.m_macros[0];
            ASSERT_EQ(macro.GetCount(), 1u);
            CCmdItem expected(item);
            expected.ClearArguments();
            expected.SetArgument1(c.value);
            EXPECT_EQ(macro.GetItem(0).GetArgument1(), c.value) << static_cast<unsigned>(c.command);
            EXPECT_EQ(macro.GetItem(0).GetArgument2(), CArg()) << static_cast<unsigned>(c.command);
            EXPECT_EQ(macro.GetItem(0).GetCommand(), c.command);
            EXPECT_EQ(macro.GetItem(0).GetIndexSub(), 0);
        }
    }

    // Beyond the list's actions nothing changes.
    CCmdItem beyond(TCmdRecepient::Action, TCmdCommand::SetLabel);
    // First a valid list with a sub-index one past its single action, then a list index one past
    // the single list. Both must be ignored without touching the existing action.
    beyond.SetIndex(0);
    beyond.SetIndexSub(1);
    beyond.SetArgument1(CArg(std::string("Else")));
    m_manager.Receive(beyond);
    beyond.SetIndex(1);
    beyond.SetIndexSub(0);
    m_manager.Receive(beyond);
    EXPECT_EQ(action->GetLabel(), "Stop");
}

// The commands run in order on one action, and some expectations depend on what an earlier command
// left behind.
TEST_F(Actions, CommandsOnlyReportChanges) {
    CAction* action = AddAction(asGpi);
    // Sends one command to the action and returns the codes that this command alone caused.
    const auto send = [this](TCmdCommand command, const CArg& argument) {
        CCmdItem item(TCmdRecepient::Action, command);
        item.SetIndex(0);
        item.SetIndexSub(0);
        item.SetArgument1(argument);
        m_root.Clear();
        m_manager.Receive(item);
        return m_root.Codes();
    };
    // A GPI action already starts with the value 1, so this is no change.
    EXPECT_EQ(send(TCmdCommand::SetValue, CArg(1u)), std::vector<unsigned>());
    EXPECT_FALSE(action->GetModified());
    // The new type also moves the flank away from afDown, which explains the ncFlank in between.
    // The type is reported twice for a single command.
    EXPECT_EQ(send(TCmdCommand::ccSetType, CArg(3u)), (std::vector<unsigned>{ncType, ncFlank, ncType}));
    EXPECT_EQ(send(TCmdCommand::ccSetType, CArg(3u)), std::vector<unsigned>());
    // The value is reported along with the trigger type, although it was 1 before and attShortDown
    // starts at 1 too.
    EXPECT_EQ(send(TCmdCommand::ccSetTriggerType, CArg(static_cast<unsigned>(attShortDown))),
              (std::vector<unsigned>{ncTriggerType, ncValue}));
    // Silent because the ccSetType above already left the flank at afChange.
    EXPECT_EQ(send(TCmdCommand::ccSetFlank, CArg(static_cast<unsigned>(afChange))), std::vector<unsigned>());
    EXPECT_EQ(send(TCmdCommand::ccSetFlank, CArg(static_cast<unsigned>(afUp))), (std::vector<unsigned>{ncFlank}));
    EXPECT_EQ(send(TCmdCommand::ccSetLearn, CArg(false)), std::vector<unsigned>());
}

// One command offers a press and a release, and the value has a say as well. A trigger on afChange
// takes both and runs twice; afDown runs once for 1 and not at all for 0; afUp runs once for 0 and
// not at all for 1.
TEST_F(Actions, ExecutionFromTheGuiOffersBothEdges) {
    struct SCase {
        TActionFlank flank;
        float value;
        size_t runs;
    };
    const SCase cases[] = {
        {afChange, 1.0f, 2}, {afDown, 1.0f, 1}, {afUp, 1.0f, 0}, {afUp, 0.0f, 1}, {afDown, 0.0f, 0},
    };
    for (const SCase& c : cases) {
        CAction* action = AddAction(asGpi);
        action->SetTriggerFlank(c.flank);
        CTestTask* task = AddTestTask(action);
        CCmdItem item(TCmdRecepient::Action, TCmdCommand::ccExecute);
        // Each case has its own list, and the newest one is the last in the manager.
        item.SetIndex(m_manager.GetCount() - 1);
        item.SetIndexSub(0);
        item.SetArgument1(CArg(c.value));
        m_manager.Receive(item);
        EXPECT_EQ(task->m_values.size(), c.runs) << c.flank << " " << c.value;
        // Both runs of a change trigger get the value of the command, not a 1 for the press and a
        // 0 for the release.
        for (const CArg& value : task->m_values) {
            EXPECT_EQ(value, CArg(c.value));
        }
    }
}

// The panel thread only puts values into the queue; they are run by the manager's OnClock on this
// thread. No value may be lost, merged or reordered on the way.
TEST_F(Actions, TheTouchPanelQueueRunsEveryValueInOrderOnTheEngineThread) {
    CAction* midi = AddAction(asMidi);
    midi->SetTrigger(CActionTrigger(attUnsigned, afChange));
    // The event fits the trigger, yet nothing is queued, because a MIDI action has no use for the
    // touch panel's queue.
    midi->QueEvent(CActionTrigger(attUnsigned, afChange), CArg(1u));
    EXPECT_EQ(midi->GetCountQueued(), 0u);

    CAction* panel = AddAction(asPennant);
    // The type attState does not match the action's attUnsigned, so the event is turned away when
    // it is offered and never enters the queue.
    panel->QueEvent(CActionTrigger(attState, afDown), CArg(1u));
    EXPECT_EQ(panel->GetCountQueued(), 0u);

    CTestTask* task = AddTestTask(panel);
    // Each run sees the task clocked as often as the cycles before its own.
    unsigned cycles = 0;
    // During a manager cycle, cycles still holds the number of finished ones. A queued run that
    // came after the task's own OnClock in that cycle would find m_clocks one higher and be
    // counted as late.
    unsigned late_runs = 0;
    task->m_on_event = [&](const CArg&, unsigned) { late_runs += task->m_clocks == cycles ? 0 : 1; };
    constexpr unsigned c_values = 1000;
    std::atomic<bool> done{false};
    std::thread panel_thread([&] {
        for (unsigned n = 0; n < c_values; ++n) {
            // The lock is taken anew for each value and released at the end of the pass, so the
            // engine thread can get in between.
            const auto lock = m_manager.LockLists();
            panel->QueEvent(CActionTrigger(attUnsigned, afDown), CArg(n));
        }
        // Set after the last value is queued. The engine loop tests this flag before the count, so
        // an empty queue seen after it is final.
        done = true;
    });
    // The engine thread meanwhile changes the trigger back and forth.
    while (!done.load() || panel->GetCountQueued() > 0) {
        // Both flanks accept the afDown events of the panel, so each value matches whichever one
        // is set at that moment, and all of them have to arrive.
        panel->SetTriggerFlank(cycles % 2 == 0 ? afChange : afDown);
        m_manager.OnClock(0.025f);
        ++cycles;
    }
    panel_thread.join();
    ASSERT_EQ(task->m_values.size(), c_values);
    for (unsigned n = 0; n < c_values; ++n) {
        EXPECT_EQ(task->m_values[n], CArg(n));
        // Queued runs start from depth 0, as if executed directly, so the task sees 1.
        EXPECT_EQ(task->m_depths[n], 1u);
    }
    EXPECT_EQ(late_runs, 0u);
    // The queue must not cost or add clock calls: the task is clocked once per cycle.
    EXPECT_EQ(task->m_clocks, cycles);
}

// A date trigger's match moves its stamp; a touch panel's thread matches
// under the list lock, and so must the engine thread (ThreadSanitizer).
TEST_F(Actions, ATouchPanelDateTriggerIsStampedUnderTheListLockOnBothThreads) {
    CAction* panel = AddAction(asPennant);
    // Only the date is given here; the two threads add times of their own to it.
    CDateAndTime moment;
    moment.SetDate(CDate(2024, 3, 15));
    CActionTrigger trigger(attUnsigned, afChange);
    trigger.SetValue(CArg(moment));
    panel->SetTrigger(trigger);
    CActionlist* list = panel->GetActionlist();
    constexpr unsigned c_events = 500;
    std::thread panel_thread([&] {
        for (unsigned n = 0; n < c_events; ++n) {
            CDateAndTime at = moment;
            // The remainder keeps the seconds within 0 to 59. This thread uses nine o'clock and
            // the other one ten, so their stamps differ and the two keep overwriting each other's.
            at.SetTime(CTime(9, 0, n % 60));
            // On this side the caller holds the lock while the event is matched and queued.
            const auto lock = m_manager.LockLists();
            panel->QueEvent(trigger, CArg(at));
        }
    });
    for (unsigned n = 0; n < c_events; ++n) {
        CDateAndTime at = moment;
        at.SetTime(CTime(10, 0, n % 60));
        CActionTrigger event(attUnsigned, afChange);
        event.SetValue(CArg(at));
        // No lock is taken here on purpose: OnEvent has to take the list lock itself before it
        // matches the trigger.
        list->OnEvent(event, CArg(at), 0);
    }
    panel_thread.join();
    // How many events match depends on how the threads interleave, so only a lower bound can be
    // checked. Nothing clocks the manager here, so the queued events are still waiting.
    EXPECT_GT(panel->GetCountQueued(), 0u);
}

// The XML form of an action saved and read into a fresh one of the same list.
class ActionXml : public Actions {
protected:
    // Returns the element by value, so a test can keep several saved states side by side.
    TiXmlElement Saved(CAction* action) {
        TiXmlElement element("action");
        action->Save(&element);
        return element;
    }
    // The new action goes into the newest list and so shares the source of the last AddAction,
    // which must have been called before. The saved action stays in the list, and the new one is
    // added behind it.
    CAction* Reloaded(const TiXmlElement& element) {
        CAction* action = m_manager.GetItem(m_manager.GetCount() - 1)->Add();
        // Load needs an element it may modify, while the caller's is const.
        TiXmlElement copy(element);
        action->Load(&copy, 0);
        return action;
    }
};

// Properties at their default are left out of the file, so a missing attribute has to mean the
// default when it is read.
TEST_F(ActionXml, WritesColourAndConfirmOnlyWhenTheyDiffer) {
    CAction* action = AddAction(asGpi);
    action->SetLabel("Go");
    TiXmlElement plain = Saved(action);
    EXPECT_STREQ(plain.Attribute("label"), "Go");
    EXPECT_EQ(plain.Attribute("colour"), nullptr);
    EXPECT_EQ(plain.Attribute("confirm"), nullptr);
    // Saving counts as being up to date, so the modified flag is down afterwards.
    EXPECT_FALSE(action->GetModified());

    // 208 is 0xD0, which gives 0xD0D0D0 in the file; the fourth component, 254, is not written.
    action->SetColour(CColour8(208, 208, 208, 254));
    action->SetConfirm(true);
    TiXmlElement marked = Saved(action);
    EXPECT_STREQ(marked.Attribute("colour"), "0xD0D0D0");
    EXPECT_STREQ(marked.Attribute("confirm"), "true");
    const CAction* reloaded = Reloaded(marked);
    EXPECT_TRUE(reloaded->GetConfirm());
    EXPECT_EQ(reloaded->GetLabel(), "Go");
}

// The type and value of the trigger are not saved, so the 12 is gone after loading and the
// defaults of the source take their place.
TEST_F(ActionXml, ATouchPanelActionKeepsItsTypeAndFlankOnly) {
    CAction* action = AddAction(asPennant);
    action->SetType(tstFader);
    action->SetTrigger(CActionTrigger(12u));
    // Set last, because choosing the fader type changes the flank too. Up differs both from the
    // source's default and from the fader's afChange, so finding it after loading shows that the
    // file's flank wins over both.
    action->SetTriggerFlank(afUp);
    TiXmlElement element = Saved(action);
    EXPECT_STREQ(element.Attribute("type"), "Fader");
    const TiXmlElement* trigger = element.FirstChildElement("trigger");
    ASSERT_NE(trigger, nullptr);
    EXPECT_STREQ(trigger->Attribute("flank"), "Up");
    EXPECT_EQ(trigger->Attribute("type"), nullptr);
    const CAction* reloaded = Reloaded(element);
    EXPECT_EQ(reloaded->GetType(), tstFader);
    EXPECT_EQ(reloaded->GetTrigger().GetFlank(), afUp);
    EXPECT_EQ(reloaded->GetTrigger().GetType(), attUnsigned);
    EXPECT_EQ(reloaded->GetTrigger().GetValue(), CArg());

    // The label in the file loses against the fixed one that comes with the type.
    TiXmlElement dummy("action");
    dummy.SetAttribute("type", "Dummy");
    dummy.SetAttribute("label", "Anything");
    EXPECT_EQ(Reloaded(dummy)->GetLabel(), "Dummy");
}

// While loading, the trigger is held to the types its source allows. For asUdp that turns
// attReceiving into attString, so this setting does not survive a round trip.
TEST_F(ActionXml, AUdpReceivingTriggerReadsBackAsString) {
    CAction* action = AddAction(asUdp);
    action->SetTriggerType(attReceiving);
    const CAction* reloaded = Reloaded(Saved(action));
    EXPECT_EQ(reloaded->GetTrigger().GetType(), attString);
}

// The document holds three tasks, but task type names are case-sensitive: "Dmx" is not "DMX", so
// that one is skipped and two remain.
TEST_F(ActionXml, TasksAreReadByTheirTypeNameAndWrittenInTheirForm) {
    CAction* action = AddAction(asGpi);
    TiXmlDocument document;
    document.Parse("<action label=\"Go\"><trigger type=\"Channel\" flank=\"Up\">4</trigger>"
                   "<tasks><task type=\"DMX\" feature=\"Bump\"><x>2</x></task><task type=\"Dmx\"/>"
                   "<task type=\"MIDI\"/></tasks></action>");
    action->Load(document.RootElement(), 0);
    EXPECT_EQ(action->GetCount(), 2u);
    EXPECT_EQ(action->GetTrigger().GetValue(), CArg(4u));
    EXPECT_EQ(action->GetTrigger().GetFlank(), afUp);
    TiXmlElement element = Saved(action);
    const TiXmlElement* task = element.FirstChildElement("tasks")->FirstChildElement("task");
    ASSERT_NE(task, nullptr);
    EXPECT_STREQ(task->Attribute("type"), "DMX");
    EXPECT_STREQ(task->Attribute("feature"), "Bump");
    // The input named no function; the task writes the one it has by default.
    EXPECT_STREQ(task->Attribute("function"), "Set");
    // Only its channel and level, none of the stray element.
    ASSERT_NE(task->FirstChildElement(), nullptr);
    EXPECT_STREQ(task->FirstChildElement()->Value(), "argument");
    EXPECT_STREQ(task->FirstChildElement()->Attribute("type"), "DmxAddress");
    EXPECT_EQ(task->FirstChildElement("x"), nullptr);
    // Reading the written form again must give the same two tasks in the same order.
    const CAction* reloaded = Reloaded(element);
    ASSERT_EQ(reloaded->GetCount(), 2u);
    EXPECT_EQ(reloaded->GetItem(0u)->GetFeature(), atfeBump);
    EXPECT_EQ(reloaded->GetItem(1u)->GetType(), attMidi);

    // A cue's action writes no trigger.
    CAction cue(static_cast<CCue*>(nullptr), nullptr);
    // The same document is loaded, trigger included, so its absence below is down to saving and
    // not to missing input.
    cue.Load(document.RootElement(), 0);
    TiXmlElement cue_element("action");
    cue.Save(&cue_element);
    EXPECT_EQ(cue_element.FirstChildElement("trigger"), nullptr);
    EXPECT_NE(cue_element.FirstChildElement("tasks"), nullptr);
}

} // namespace action_test
