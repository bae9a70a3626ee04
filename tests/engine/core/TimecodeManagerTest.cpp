/*
 * Drives a timecode manager through direct calls, fed timecodes and command items, then checks its
 * two outputs: items sent to the GUI and Timecode events recorded by the action manager. Direct
 * calls and commands act at once, while a fed timecode waits for the next OnClock, which also
 * moves the internal clock on. The reading helpers consume what they return, so the tests call
 * them with the result unused to discard output from preparatory steps. What a helper reports
 * therefore depends on which one ran before it.
 */
#include "engine/input/TimecodeManager.h"

#include "app/CmdMacro.h"
#include "base/DateAndTime.h"
#include "base/WeekdayAndTime.h"
#include "engine/TestEngine.h"
#include "engine/action/ActionManager.h"
#include "engine/action/ActionTestSupport.h"
#include "engine/common/Options.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace {

CTimecode Tc(const char* text) {
    return CTimecode(std::string(text));
}

// Hour and minute keep the values of a default CTimecode. The rate is part of the result, so a
// test that feeds 25 fps passes tf25 here and in the expected value as well.
CTimecode At(unsigned char second, unsigned char frame, TTimecodeFps fps = tf30) {
    CTimecode tc;
    tc.SetSecond(second);
    tc.SetFrame(frame);
    tc.SetFps(fps);
    return tc;
}

// An engine without its thread; the manager is stepped by hand and what it
// sends to the GUI and raises as action events is taken after each step.
class TimecodeManager : public testing::Test {
protected:
    void SetUp() override {
        // The options file of an earlier case may name another source.
        Manager().SetSource(tsInternal);
        // A change of source is answered with an item. Dropping it here lets a test's first read
        // start from nothing.
        Items();
        // Events are counted rather than drained, so the starting point is the total reached so
        // far.
        m_events_before = Actions().GetEventTotal();
    }

    CTimecodeManager& Manager() { return *m_engine.GetTimecodeManager(); }
    CActionManager& Actions() { return *m_engine.GetActionManager(); }

    // The items of the manager sent to the GUI since the last call.
    std::vector<CCmdItem> Items() {
        // The drain empties the whole GUI queue: items for other recipients are lost, and a second
        // call returns just what was sent in between. Commands() and Playing() read through this
        // method too, so after one of the three has run the others no longer see the same items.
        std::vector<CCmdItem> items;
        m_engine.DrainToGui([&](const CCmdMacro& macro) {
            for (unsigned i = 0; i < macro.GetCount(); ++i) {
                if (macro.GetItem(i).GetRecepient() == TCmdRecepient::TimecodeManager) {
                    items.push_back(macro.GetItem(i));
                }
            }
        });
        return items;
    }
    // The commands of those items.
    std::vector<TCmdCommand> Commands() {
        std::vector<TCmdCommand> commands;
        for (const CCmdItem& item : Items()) {
            commands.push_back(item.GetCommand());
        }
        return commands;
    }
    // The 502 values sent since the last call.
    std::vector<bool> Playing() {
        // Items with other commands are drained and dropped here. An empty result means that no
        // playing state was sent, not that the manager was silent.
        std::vector<bool> values;
        for (const CCmdItem& item : Items()) {
            if (item.GetCommand() == TCmdCommand::ccGetEnabled) {
                values.push_back(static_cast<bool>(item.GetArgument1()));
            }
        }
        return values;
    }
    // The timecodes raised as Timecode events since the last call.
    std::vector<CTimecode> Events() {
        const size_t total = Actions().GetEventTotal();
        const auto& all = Actions().GetEvents();
        // The total keeps counting, while the list may hold fewer events than were raised. With 7
        // events seen before, a total of 9 and a list of 5, the count is 2 and the loop reads
        // indexes 3 and 4.
        const size_t count = total - m_events_before;
        m_events_before = total;
        std::vector<CTimecode> events;
        // The std::min keeps the unsigned start index from wrapping below zero when more events
        // are new than the list holds; the loop then starts at index 0.
        for (size_t i = all.size() - std::min(count, all.size()); i < all.size(); ++i) {
            const CActionManager::SEvent& e = all[i];
            EXPECT_EQ(e.source, asTimecode);
            EXPECT_EQ(e.type, attTimecodeTime);
            EXPECT_EQ(e.flank, afChange);
            EXPECT_EQ(e.value.GetTimecode(), e.trigger_value.GetTimecode());
            events.push_back(e.value.GetTimecode());
        }
        return events;
    }
    // One cycle is 25 ms, so 40 cycles make a second. At 30 fps a cycle is 0.75 of a frame, which
    // is why some cycles leave the timecode unchanged.
    void Clock(unsigned cycles = 1) {
        for (unsigned i = 0; i < cycles; ++i) {
            Manager().OnClock(0.025f);
        }
    }
    // The item goes straight into Receive, not through the engine's queue, so its effect can be
    // checked without a cycle in between.
    void Command(TCmdCommand command, const CArg& argument = CArg()) {
        CCmdItem item(TCmdRecepient::TimecodeManager, command);
        item.SetArgument1(argument);
        Manager().Receive(item);
    }

    CTestEngine m_engine;
    size_t m_events_before = 0;
};

TEST_F(TimecodeManager, AFreshManagerIsSilentWhileStopped) {
    Clock(100);
    EXPECT_TRUE(Items().empty());
    EXPECT_TRUE(Events().empty());
    EXPECT_EQ(Manager().GetTimecode(), CTimecode());
    EXPECT_EQ(CBaseTimecodeManager::c_strings_timecode_source[tsArtNet + 1], std::string("-"));
    EXPECT_EQ(CBaseTimecodeManager::c_timecode_fps[tf30Drop], 30u);
}

TEST_F(TimecodeManager, TheRunningClockPublishesEachChangeOnce) {
    Manager().Play();
    // This read also takes Play's own item off the queue. Left there, it would upset the first
    // comparison of items with events, since it has no event beside it.
    EXPECT_EQ(Playing(), std::vector<bool>{true});
    for (unsigned cycle = 1; cycle <= 40; ++cycle) {
        Clock();
        const std::vector<CCmdItem> items = Items();
        const std::vector<CTimecode> events = Events();
        // Item and event come in pairs or not at all. The first cycle reaches 0.75 of a frame and
        // still shows frame 0, so both are empty; the second reaches 1.5 and publishes frame 1.
        ASSERT_EQ(items.size(), events.size()) << cycle;
        ASSERT_LE(items.size(), 1u) << cycle;
        if (!items.empty()) {
            EXPECT_EQ(items[0].GetCommand(), TCmdCommand::ccGetTime);
            EXPECT_EQ(items[0].GetArgument1().GetTimecode(), events[0]);
            EXPECT_EQ(events[0], Manager().GetTimecode());
        }
    }
    EXPECT_EQ(Manager().GetTimecode().GetString(), "00:00:01:00");
}

// Each step runs an operation, then five cycles; the 502 values sent and the
// timecode reached are checked.
TEST_F(TimecodeManager, TransportOfTheInternalClock) {
    using Op = void (CTimecodeManager::*)();
    struct SStep {
        const char* name;
        Op op;
        std::vector<bool> sent;
        const char* reached;
    };
    // The steps share one manager, so each starts from the state the previous one left and their
    // order matters. Five running cycles are 0.125 s, or 3.75 frames, shown as frame 3. The pause
    // keeps the fraction: the next run ends at 0.25 s, 7.5 frames, frame 7, and the one after at
    // 0.375 s, 11.25 frames, frame 11. Play sends true again even while running, whereas Restart
    // sends it just when the clock was not running.
    const std::vector<SStep> steps = {
        {"Play", &CTimecodeManager::Play, {true}, "00:00:00:03"},
        {"Pause", &CTimecodeManager::Pause, {false}, "00:00:00:03"},
        {"Pause again", &CTimecodeManager::Pause, {}, "00:00:00:03"},
        {"PlayPause", &CTimecodeManager::PlayPause, {true}, "00:00:00:07"},
        {"Play while running", &CTimecodeManager::Play, {true}, "00:00:00:11"},
        {"Restart while running", &CTimecodeManager::Restart, {}, "00:00:00:03"},
        {"PlayPause", &CTimecodeManager::PlayPause, {false}, "00:00:00:03"},
        {"Stop", &CTimecodeManager::Stop, {}, "00:00:00:00"},
        {"Restart while stopped", &CTimecodeManager::Restart, {true}, "00:00:00:03"},
        {"Stop", &CTimecodeManager::Stop, {false}, "00:00:00:00"},
    };
    for (const SStep& step : steps) {
        (Manager().*step.op)();
        // Read before the cycles, so that the values come from the operation alone.
        EXPECT_EQ(Playing(), step.sent) << step.name;
        Clock(5);
        Items();
        EXPECT_EQ(Manager().GetTimecode().GetString(), step.reached) << step.name;
    }
}

TEST_F(TimecodeManager, AnotherSourceLeavesTheClockToPauseAlone) {
    Manager().Play();
    Clock(4);
    Manager().SetSource(tsMtc);
    Items();
    // Nothing is fed for MTC in this test, so the cycles below have no timecode to publish and the
    // last one of the internal clock stays.
    const CTimecode held = Manager().GetTimecode();
    for (auto op :
         {&CTimecodeManager::Play, &CTimecodeManager::PlayPause, &CTimecodeManager::Restart, &CTimecodeManager::Stop}) {
        (Manager().*op)();
        Clock();
    }
    EXPECT_TRUE(Items().empty());
    EXPECT_EQ(Manager().GetTimecode(), held);
    // The playing state outlives the change of source, and Stop does not clear it here either.
    EXPECT_TRUE(Manager().GetPlaying());
    Manager().Pause();
    EXPECT_EQ(Playing(), std::vector<bool>{false});
}

TEST_F(TimecodeManager, ASourceChangeIsStoredInTheOptionsAndAnswered) {
    COptions& options = *m_engine.GetOptions();
    options.SetTimecodeSource(tsArtNet);
    // SetManagers takes the source from the options, so the option has to be set before it.
    // Art-Net is not taken this way: the manager stays at Internal and sends no answer.
    Manager().SetManagers();
    EXPECT_EQ(Manager().GetSource(), tsInternal);
    EXPECT_TRUE(Items().empty());

    Manager().SetSource(tsArtNet);
    Command(TCmdCommand::ccSetSource, CArg(4u));
    Command(TCmdCommand::ccSetSource, CArg(0u));
    EXPECT_TRUE(Items().empty());
    EXPECT_EQ(options.GetTimecodeSource(), tsArtNet);

    // Cleared first, so that the flag found set below can be credited to the command.
    options.SetModified(false);
    // The argument is the number of the source, 2 being tsMtc, and the answer carries the same
    // number.
    Command(TCmdCommand::ccSetSource, CArg(2u));
    EXPECT_EQ(Manager().GetSource(), tsMtc);
    EXPECT_EQ(options.GetTimecodeSource(), tsMtc);
    EXPECT_TRUE(options.GetModified());
    const std::vector<CCmdItem> items = Items();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].GetCommand(), TCmdCommand::ccGetSource);
    EXPECT_EQ(items[0].GetArgument1().GetUnsigned(), 2u);

    // Read back at start.
    options.SetTimecodeSource(tsOsc);
    // Writing the option directly does not move the manager; it follows when SetManagers reads the
    // option again.
    Manager().SetManagers();
    EXPECT_EQ(Manager().GetSource(), tsOsc);
}

TEST_F(TimecodeManager, EveryAnswerIsOneItem) {
    Manager().SetSource(tsSmpte);
    Manager().SetFps(tsSmpte, tf25);
    Manager().Feed(tsSmpte, At(3, 4, tf25));
    // A feed becomes the current timecode in a clock cycle. Without this one, the ccGetTime case
    // would not find the fed value.
    Clock();
    Items();
    struct SCase {
        TCmdCommand asked;
        TCmdCommand answer;
        CArg value;
    };
    // ccGetType answers with the number of the rate, here 1 for tf25. ccGetEnabled is false
    // although timecode has arrived, because it tells of the transport and Play was never called.
    const std::vector<SCase> cases = {
        {TCmdCommand::ccGetType, TCmdCommand::ccGetType, CArg(1u)},
        {TCmdCommand::ccGetTime, TCmdCommand::ccGetTime, CArg(At(3, 4, tf25))},
        {TCmdCommand::ccGetEnabled, TCmdCommand::ccGetEnabled, CArg(false)},
        {TCmdCommand::ccGetSource, TCmdCommand::ccGetSource, CArg(1u)},
    };
    for (const SCase& c : cases) {
        Command(c.asked);
        const std::vector<CCmdItem> items = Items();
        ASSERT_EQ(items.size(), 1u) << static_cast<int>(c.asked);
        EXPECT_EQ(items[0].GetCommand(), c.answer);
        EXPECT_EQ(items[0].GetArgument1(), c.value) << static_cast<int>(c.asked);
    }
    Manager().Notify(ncAll);
    const std::vector<CCmdItem> items = Items();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].GetCommand(), TCmdCommand::Notify);
    EXPECT_EQ(items[0].GetArgument1().GetUnsigned(), unsigned{ncAll});

    // Another recipient and unknown commands do nothing.
    CCmdItem other(TCmdRecepient::ActionManager, TCmdCommand::ccGetSource);
    // Sent without Command(), which would address the item to the timecode manager.
    Manager().Receive(other);
    Command(TCmdCommand::Notify, CArg(14u));
    EXPECT_TRUE(Items().empty());
}

TEST_F(TimecodeManager, TheRateIsSetOnlyForTheInternalClockUpToThree) {
    Command(TCmdCommand::ccSetMode, CArg(7u));
    Command(TCmdCommand::ccSetMode, CArg(0u));
    EXPECT_TRUE(Items().empty());
    Command(TCmdCommand::ccSetMode, CArg(2u));
    EXPECT_EQ(Manager().GetFps(), tf30Drop);
    EXPECT_EQ(Commands(), std::vector<TCmdCommand>{TCmdCommand::ccGetType});

    Manager().SetSource(tsMtc);
    Items();
    Command(TCmdCommand::ccSetMode, CArg(1u));
    EXPECT_TRUE(Items().empty());
    // The selected source's own rate, which the Art-Net manager passes on.
    Manager().SetFps(tsSmpte, tf25);
    // Two calls without effect: the first names a source that is not selected, the second a rate
    // number that is not accepted even for the selected one.
    Manager().SetFps(tsMtc, TTimecodeFps(4));
    EXPECT_TRUE(Items().empty());
    Manager().SetFps(tsMtc, tf25);
    Manager().SetFps(tsMtc, tf25);
    // Two equal calls give one item, since the second changes nothing.
    EXPECT_EQ(Commands(), std::vector<TCmdCommand>{TCmdCommand::ccGetType});
}

TEST_F(TimecodeManager, ASetTimeIsPublishedWithItsEvent) {
    CDateAndTime date_and_time;
    date_and_time.SetTime(CTime(std::string("01:02:03.50")));
    CWeekdayAndTime weekday_and_time;
    weekday_and_time.SetTime(CTime(std::string("01:02:03.50")));
    // Half a second at 30 fps is frame 15, so the four kinds of argument below all have to convert
    // to this timecode.
    const CTimecode expected = Tc("01:02:03:15");
    for (const CArg& argument : {CArg(Tc("01:02:03:15")), CArg(CTime(std::string("01:02:03.50"))), CArg(date_and_time),
                                 CArg(weekday_and_time)}) {
        Manager().SetSource(tsMtc);
        Items();
        Events();
        Command(TCmdCommand::ccSetTime, argument);
        EXPECT_EQ(Manager().GetTimecode(), expected) << argument.GetString();
        // The event is there before any cycle has run: setting a time publishes it at once.
        EXPECT_EQ(Events(), std::vector<CTimecode>{expected});
        // With MTC it stays until the next fed timecode.
        Clock(3);
        EXPECT_EQ(Manager().GetTimecode(), expected);
        Manager().Feed(tsMtc, At(5, 6, tf25));
        Clock();
        EXPECT_EQ(Manager().GetTimecode(), At(5, 6, tf25));

        // With Internal the clock step of the same cycle takes it back.
        Manager().SetSource(tsInternal);
        // The first cycle after the switch brings the internal clock's own time back, and its
        // event is dropped so that the pair checked below stands alone.
        Clock();
        Events();
        Command(TCmdCommand::ccSetTime, argument);
        Clock();
        // The clock was never started and still stands at zero, so the set time is followed by a
        // zero timecode in the next cycle.
        EXPECT_EQ(Events(), (std::vector<CTimecode>{expected, CTimecode()}));
    }
    // A String or nothing converts as CArg converts it.
    Command(TCmdCommand::ccSetTime, CArg(std::string("garbage")));
    Command(TCmdCommand::ccSetTime);
    EXPECT_EQ(Manager().GetTimecode(), CTimecode());
}

TEST_F(TimecodeManager, OnlyTheNewestChangedFeedOfTheSelectedSourceIsPublished) {
    Manager().SetSource(tsSmpte);
    Items();
    Manager().Feed(tsSmpte, At(1, 1));
    Manager().Feed(tsSmpte, At(2, 2));
    Manager().Feed(tsMtc, At(3, 3));
    Clock();
    // Of two feeds before one cycle the later wins, and the MTC feed that came after them does not
    // displace it.
    EXPECT_EQ(Events(), std::vector<CTimecode>{At(2, 2)});
    EXPECT_EQ(Commands(), std::vector<TCmdCommand>{TCmdCommand::ccGetTime});

    Manager().Feed(tsSmpte, At(2, 2));
    // The same timecode fed again is no change, so this cycle publishes nothing.
    Clock();
    Manager().Feed(tsOsc, At(4, 4));
    Manager().Feed(tsInternal, At(4, 4));
    Clock(2);
    EXPECT_TRUE(Events().empty());
    EXPECT_TRUE(Items().empty());

    // The device form feeds the same way.
    Manager().Feed(static_cast<const CCore*>(nullptr), tsSmpte, At(5, 5));
    Clock();
    EXPECT_EQ(Events(), std::vector<CTimecode>{At(5, 5)});
}

TEST_F(TimecodeManager, FeedsFromAnotherThreadWhileTheEngineClocks) {
    Manager().SetSource(tsMtc);
    std::atomic<bool> done{false};
    std::thread feeder([&] {
        for (unsigned i = 0; i < 10000; ++i) {
            Manager().Feed(tsMtc, At(static_cast<unsigned char>(i / 30 % 60), static_cast<unsigned char>(i % 30)));
        }
        // Set after the last feed, so the loop below keeps clocking for as long as feeds may still
        // arrive.
        done = true;
    });
    while (!done) {
        Clock();
    }
    feeder.join();
    // The last feed may come after the loop's last cycle, so one more is needed to pick it up.
    // Timecodes overwritten between two cycles are lost, which is why just the final one is
    // checked: 9999 / 30 is 333, which leaves 33 seconds, and 9999 % 30 is frame 9.
    Clock();
    EXPECT_EQ(Manager().GetTimecode(), At(9999 / 30 % 60, 9999 % 30));
}

TEST_F(TimecodeManager, ATimecodeListRunsEachActionAsTheClockPassesIt) {
    CActionlist* list = Actions().Add(asTimecode);
    // The later time is added first, so tasks[0] belongs to frame 20 and tasks[1] to frame 10. The
    // actions must run by their time, not by their place in the list.
    std::vector<CTestTask*> tasks;
    for (const char* at : {"00:00:00:20", "00:00:00:10"}) {
        CAction* action = list->Add(tstUnknown);
        // The trigger is changed as a copy and handed back with SetTrigger.
        CActionTrigger trigger(action->GetTrigger());
        trigger.SetValue(CArg(Tc(at)));
        action->SetTrigger(trigger);
        tasks.push_back(AddTestTask(action));
    }
    Manager().Play();
    // 0.375 s: frame 11.
    Clock(15);
    EXPECT_EQ(tasks[0]->m_values.size(), 0u);
    EXPECT_EQ(tasks[1]->m_values.size(), 1u);
    // In all 40 cycles, one second, have passed. Frame 20 has now been crossed, and the action at
    // frame 10 must not run a second time.
    Clock(25);
    EXPECT_EQ(tasks[0]->m_values.size(), 1u);
    EXPECT_EQ(tasks[1]->m_values.size(), 1u);
    // Going back to zero makes both actions due again, so a further second adds one run to each.
    Manager().Restart();
    Clock(40);
    EXPECT_EQ(tasks[0]->m_values.size(), 2u);
    EXPECT_EQ(tasks[1]->m_values.size(), 2u);

    // A new action takes the current timecode as its trigger.
    CAction* fresh = list->Add(tstUnknown);
    EXPECT_EQ(fresh->GetTrigger().GetValue().GetTimecode(), Manager().GetTimecode());
}

} // namespace
