/*
 * Drives the tasks for playback strips, bank pages and playback grids with events of different
 * kinds and checks the strips, banks and playbacks behind them. An identifier picks a strip of the
 * page shown, or all of them; feature and function then decide whether the event becomes a level,
 * a press or a page. Strips are counted from zero on the page shown, playbacks from zero across
 * the pages, and text identifiers from one. The engine's state outlasts the single task, so the
 * loops restore levels, pages and buttons wherever a row depends on where it starts.
 */
#include "engine/action/ActionTaskDashboardPlayback.h"
#include "engine/action/ActionTaskDashboardBank.h"
#include "engine/action/ActionTaskDashboardPlaybackButtonGrid.h"
#include "engine/action/ActionTaskDashboardPlaybackFaderGrid.h"

#include "engine/action/Action.h"
#include "engine/action/Actionlist.h"
#include "engine/core/DashboardBankTestSupport.h"

#include <gtest/gtest.h>

#include <tinyxml.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

namespace action_task_dashboard_playback_test {

constexpr float c_nan = std::numeric_limits<float>::quiet_NaN();
// Kept apart from not a number because the outcome differs by target: a strip's level runs to its
// end, a strip's button is pressed, and a bank's page does not move.
constexpr float c_infinity = std::numeric_limits<float>::infinity();

// Three fader banks and one button bank, every playback with a cuelist of
// two cues, the first pages shown; a UDP list's action for the tasks.
class DashboardTask : public DashboardBankTest {
protected:
    // 24 fader playbacks fill three banks of eight strips, and 8 button playbacks fill one.
    // Playback 8 is thus the first strip of fader page 1, which later tests count on. The pages
    // are set once the playbacks are assigned, and the reports are drained last so that a test
    // sees just its own.
    void SetUp() override {
        DashboardBankTest::SetUp();
        Banks(ptFader, 3);
        for (unsigned i = 0; i < 24; ++i) {
            Assigned(PlaybackOf(ptFader, i), 2, "F" + std::to_string(i));
        }
        for (unsigned i = 0; i < 8; ++i) {
            Assigned(PlaybackOf(ptButton, i), 2, "B" + std::to_string(i));
        }
        FaderBank().SetPage(0);
        ButtonBank().SetPage(0);
        m_action = Actions().Add(asUdp, -1, true)->Add();
        Reports();
    }

    // The cast gives null if the type builds another class, so T has to match the type passed in.
    // EXPECT_NE is used because the ASSERT macros of gtest work only in functions that return
    // void. The feature is set before the function, as the choice of functions depends on it.
    template <class T = CActionTaskDashboardPlayback>
    T* Task(TActionTaskType type, TActionTaskFeature feature, TActionTaskFunction function) {
        auto* task = dynamic_cast<T*>(m_action->Add(type));
        EXPECT_NE(task, nullptr);
        task->SetFeature(feature);
        task->SetFunction(function);
        return task;
    }
    // The index is the strip's place on the page shown, from zero, so the same index reaches
    // another playback after a page turn. Text identifiers are one higher: "4" is Strip(type, 3).
    CDashboardPlayback& Strip(TPlaybackType type, unsigned index) { return *Bank(type).GetItem(index); }

    CAction* m_action = nullptr;
};

// Each row is applied after the ones before it, on one task.
TEST_F(DashboardTask, TheIdentifierSelectsOneStripOrAll) {
    using M = CActionTaskDashboardPlayback;
    // In a smAll row the index is the one left by earlier rows, such as 7 after "12abc", because
    // switching to all strips does not touch it. The stored value is what GetIdentifier returns,
    // which may differ from what was given.
    struct SRow {
        CArg identifier;
        M::TSelectionMode mode;
        unsigned index;
        CArg stored;
    };
    const std::string long_text(10000, '7');
    // Text is read as a leading number from one and clamped to the eight strips: "3" gives 2, "0"
    // gives 0, "9" and "12abc" give 7. Text with no number, such as "all", selects all strips and
    // is stored as "x". An unsigned number is an index from zero that is not clamped and leaves
    // the mode alone; it is stored as text one higher, so 4u becomes "5". A float or a bool is
    // stored and changes neither mode nor index.
    const SRow rows[] = {
        {CArg(std::string("1")), M::smStrip, 0, CArg(std::string("1"))},
        {CArg(std::string("9")), M::smStrip, 7, CArg(std::string("9"))},
        {CArg(std::string("0")), M::smStrip, 0, CArg(std::string("0"))},
        {CArg(std::string("12abc")), M::smStrip, 7, CArg(std::string("12abc"))},
        {CArg(std::string("all")), M::smAll, 7, CArg(std::string("x"))},
        {CArg(std::string("3")), M::smStrip, 2, CArg(std::string("3"))},
        {CArg(std::string("")), M::smAll, 2, CArg(std::string("x"))},
        {CArg(4u), M::smAll, 4, CArg(std::string("5"))},
        {CArg(0.5f), M::smAll, 4, CArg(0.5f)},
        {CArg(std::string("2")), M::smStrip, 1, CArg(std::string("2"))},
        {CArg(true), M::smStrip, 1, CArg(true)},
        // Outside input: a number too large for 32 bits or a negative one is
        // the last strip, not a wrapped one.
        {CArg(std::string("4294967296")), M::smStrip, 7, CArg(std::string("4294967296"))},
        {CArg(std::string(" 3")), M::smStrip, 2, CArg(std::string(" 3"))},
        {CArg(long_text), M::smStrip, 7, CArg(long_text)},
        {CArg(std::string("-")), M::smAll, 7, CArg(std::string("x"))},
        {CArg(std::string("-3")), M::smStrip, 7, CArg(std::string("-3"))},
        {CArg(std::string("+2")), M::smStrip, 1, CArg(std::string("+2"))},
        {CArg(std::string("-0")), M::smStrip, 0, CArg(std::string("-0"))},
        {CArg(4294967295u), M::smStrip, 4294967295u, CArg(std::string("4294967296"))},
    };
    CActionTaskDashboardPlayback* task = Task(attDashboardPlaybackFader, atfeLevelPrimair, atfuSet);
    for (const SRow& row : rows) {
        const CArg before = task->GetIdentifier();
        // Cut to 12 characters so that the text of 10000 digits does not flood a failure message.
        const std::string what = row.identifier.GetString().substr(0, 12) + "/" + row.stored.GetString().substr(0, 12);
        Reports();
        task->SetIdentifier(row.identifier);
        EXPECT_EQ(task->GetMode(), row.mode) << what;
        EXPECT_EQ(task->GetIndexSelected(), row.index) << what;
        EXPECT_EQ(task->GetIdentifier(), row.stored) << what;
        // One ncIdentifier is due when the stored value changes and none when it stays the same.
        // The comparison uses the stored form: a second "all" would meet "x" again and report
        // nothing.
        const std::vector<unsigned> codes = Codes(Reports(), TCmdRecepient::ActionTask);
        EXPECT_EQ(std::count(codes.begin(), codes.end(), ncIdentifier), before == row.stored ? 0 : 1) << what;
    }
    // An index past the strips addresses none.
    EXPECT_EQ(task->GetCount(), 1u);
    task->SetIdentifier(CArg(std::string("1")));
    // The text before it has put the task back into strip mode; the unsigned 9 then sets the index
    // past the last strip, 7, without clamping. GetPlayback(0) gives null for such an index, so
    // code that walks the addressed strips has to expect null, and the Set of 0.4 reaches none of
    // the eight.
    task->SetIdentifier(CArg(9u));
    EXPECT_EQ(task->GetPlayback(0), nullptr);
    task->SetParameter1(CArg(0.4f));
    task->OnEvent(CArg(1.0f), 0);
    for (unsigned i = 0; i < 8; ++i) {
        EXPECT_EQ(Strip(ptFader, i).GetLevel(dplIntensity), 0.0f) << i;
    }
}

// The loaded task must agree with the saved one in the stored form, not in the text first given:
// "all" is held as "x", and loading that has to lead back to smAll.
TEST_F(DashboardTask, TheIdentifierSurvivesTheShowFile) {
    using M = CActionTaskDashboardPlayback;
    const struct {
        const char* identifier;
        M::TSelectionMode mode;
        unsigned index;
    } rows[] = {{"all", M::smAll, 0}, {"5", M::smStrip, 4}, {"0", M::smStrip, 0}};
    for (const auto& row : rows) {
        CActionTaskDashboardPlayback* saved = Task(attDashboardPlaybackFader, atfeButtonPrimair, atfuControl);
        saved->SetIdentifier(CArg(std::string(row.identifier)));
        TiXmlElement element("task");
        saved->Save(&element);
        auto* loaded = dynamic_cast<M*>(m_action->Add(attDashboardPlaybackFader));
        ASSERT_NE(loaded, nullptr);
        loaded->Load(&element, 3);
        EXPECT_EQ(loaded->GetMode(), row.mode) << row.identifier;
        EXPECT_EQ(loaded->GetIdentifier(), saved->GetIdentifier()) << row.identifier;
        // The index has a meaning in strip mode alone; for all strips it is just what the task had
        // before.
        if (row.mode == M::smStrip) {
            EXPECT_EQ(loaded->GetIndexSelected(), row.index) << row.identifier;
        }
        EXPECT_EQ(loaded->GetFeature(), atfeButtonPrimair);
    }
}

// The same identifier, "2", is index 1 on either bank, so the type alone decides which bank moves,
// and the global type moves neither. Both banks are zeroed before each row and read in full after
// it, so a write to the wrong bank or a level left from the last row would show.
TEST_F(DashboardTask, EachTypeActsOnItsOwnBank) {
    const struct {
        TActionTaskType type;
        std::vector<unsigned> faders;
        std::vector<unsigned> buttons;
    } rows[] = {
        {attDashboardPlaybackFader, {1}, {}},
        {attDashboardPlaybackButton, {}, {1}},
        {attDashboardPlaybackGlobal, {}, {}},
    };
    for (const auto& row : rows) {
        for (unsigned i = 0; i < 8; ++i) {
            Strip(ptFader, i).SetLevel(dplIntensity, 0.0f);
            Strip(ptButton, i).SetLevel(dplIntensity, 0.0f);
        }
        CActionTaskDashboardPlayback* task = Task(row.type, atfeLevelPrimair, atfuControl);
        task->SetIdentifier(CArg(std::string("2")));
        task->OnEvent(CArg(0.5f), 0);
        std::vector<unsigned> faders;
        std::vector<unsigned> buttons;
        for (unsigned i = 0; i < 8; ++i) {
            if (Strip(ptFader, i).GetLevel(dplIntensity) != 0.0f) {
                faders.push_back(i);
            }
            if (Strip(ptButton, i).GetLevel(dplIntensity) != 0.0f) {
                buttons.push_back(i);
            }
        }
        EXPECT_EQ(faders, row.faders) << row.type;
        EXPECT_EQ(buttons, row.buttons) << row.type;
        m_action->Remove(task);
    }
}

TEST_F(DashboardTask, LevelFeaturesMoveTheStripsLevels) {
    struct SRow {
        TActionTaskFeature feature;
        TActionTaskFunction function;
        CArg parameter1;
        CArg event;
        float before;
        float after;
        TDashPlaybackLevel level;
    };
    const CArg none;
    const SRow rows[] = {
        {atfeLevelPrimair, atfuSet, CArg(0.3f), none, 0.0f, 0.3f, dplIntensity},
        {atfeLevelPrimair, atfuControl, none, CArg(std::string("0.75")), 0.0f, 0.75f, dplIntensity},
        {atfeLevelPrimair, atfuControl, none, CArg(std::string("abc")), 0.5f, 0.0f, dplIntensity},
        {atfeLevelPrimair, atfuControl, none, CArg(128u), 0.0f, 128.0f / 255.0f, dplIntensity},
        {atfeLevelPrimair, atfuControl, none, CArg(0.6f), 0.0f, 0.6f, dplIntensity},
        {atfeLevelPrimair, atfuControl, none, CArg(true), 0.0f, 1.0f, dplIntensity},
        {atfeLevelPrimair, atfuControl, none, CArg(false), 0.5f, 0.0f, dplIntensity},
        {atfeLevelPrimair, atfuInvertedControl, none, CArg(0.25f), 0.0f, 0.75f, dplIntensity},
        {atfeLevelPrimair, atfuDecrement, none, none, 0.5f, 0.49f, dplIntensity},
        {atfeLevelPrimair, atfuIncrement, none, none, 0.5f, 0.51f, dplIntensity},
        {atfeLevelPrimair, atfuReset, none, none, 0.5f, 0.0f, dplIntensity},
        {atfeLevelSecundair, atfuSet, CArg(0.2f), none, 0.0f, 0.2f, dplSpeed},
        {atfeLevelSecundair, atfuControl, none, CArg(0.8f), 0.0f, 0.8f, dplSpeed},
        {atfeLevelSecundair, atfuInvertedControl, none, CArg(0.8f), 0.0f, 0.2f, dplSpeed},
        {atfeLevelSecundair, atfuDecrement, none, none, 0.5f, 0.49f, dplSpeed},
        {atfeLevelSecundair, atfuIncrement, none, none, 0.5f, 0.51f, dplSpeed},
        {atfeLevelSecundair, atfuIncrement, none, none, 1.0f, 1.0f, dplSpeed},
        {atfeLevelSecundair, atfuReset, none, none, 0.0f, 0.5f, dplSpeed},
        {atfeLevelTertiair, atfuSet, CArg(0.9f), none, 0.0f, 0.9f, dplAttack},
        {atfeLevelTertiair, atfuControl, none, CArg(0.4f), 0.0f, 0.4f, dplAttack},
        {atfeLevelTertiair, atfuInvertedControl, none, CArg(0.4f), 0.0f, 0.6f, dplAttack},
        {atfeLevelTertiair, atfuDecrement, none, none, 0.3f, 0.3f, dplAttack},
        {atfeLevelTertiair, atfuIncrement, none, none, 0.3f, 0.3f, dplAttack},
        {atfeLevelTertiair, atfuReset, none, none, 0.0f, 0.5f, dplAttack},
        {atfeLevelQuadruple, atfuSet, CArg(0.5f), none, 0.7f, 0.0f, dplFxRate},
        {atfeLevelQuadruple, atfuControl, none, CArg(0.75f), 0.0f, 0.5f, dplFxRate},
        {atfeLevelQuadruple, atfuInvertedControl, none, CArg(0.75f), 0.0f, -0.5f, dplFxRate},
        {atfeLevelQuadruple, atfuIncrement, none, none, 0.3f, 0.3f, dplFxRate},
        {atfeLevelQuadruple, atfuReset, none, none, 0.0f, -1.0f, dplFxRate},
        // Not a number changes nothing; an infinity reaches the strip's end.
        {atfeLevelPrimair, atfuControl, none, CArg(c_nan), 0.4f, 0.4f, dplIntensity},
        {atfeLevelSecundair, atfuControl, none, CArg(c_infinity), 0.4f, 1.0f, dplSpeed},
        {atfeLevelQuadruple, atfuInvertedControl, none, CArg(c_nan), 0.4f, 0.4f, dplFxRate},
        {atfeLevelTertiair, atfuSet, CArg(c_infinity), none, 0.4f, 1.0f, dplAttack},
        // "Play State" does nothing.
        {atfePlayState, atfuControl, none, CArg(0.9f), 0.4f, 0.4f, dplIntensity},
    };
    // The tasks below get no identifier, and a new task addresses the first strip.
    CDashboardPlayback& strip = Strip(ptFader, 0);
    for (const SRow& row : rows) {
        CActionTaskDashboardPlayback* task = Task(attDashboardPlaybackFader, row.feature, row.function);
        if (row.parameter1.GetType() != arUnknown) {
            task->SetParameter1(row.parameter1);
        }
        // Set after the task is built and in the level's own scale, which for the effect rate is
        // not the 0 to 1 of the event.
        strip.SetLevel(row.level, row.before);
        task->OnEvent(row.event, 0);
        EXPECT_FLOAT_EQ(strip.GetLevel(row.level), row.after)
            << CBaseActionTask::FeatureToString(row.feature) << " " << CBaseActionTask::FunctionToString(row.function)
            << " " << row.before;
        m_action->Remove(task);
    }
    // The level reaches the playback and raises the strip's event.
    CActionTaskDashboardPlayback* task = Task(attDashboardPlaybackFader, atfeLevelPrimair, atfuControl);
    const std::vector<CActionManager::SEvent> events = EventsOf([&] { task->OnEvent(CArg(0.65f), 0); });
    EXPECT_FLOAT_EQ(PlaybackOf(ptFader, 0).GetIntensity(), 0.65f);
    // Narrows the events to those raised by the fader strips, whose value carries the new level.
    // The list must not be empty before its first entry is read.
    const std::vector<CActionManager::SEvent> strips = From(events, asDashboardPlaybackFader);
    ASSERT_FALSE(strips.empty());
    EXPECT_FLOAT_EQ(static_cast<float>(strips[0].value), 0.65f);
}

TEST_F(DashboardTask, IntensityPickupReadsFloatsAndBoolsOnly) {
    struct SRow {
        TActionTaskFunction function;
        CArg parameter1;
        CArg event;
        float before;
        float after;
    };
    const SRow rows[] = {
        {atfuControl, CArg(), CArg(0.52f), 0.5f, 0.52f},
        // Too far from the level: not taken.
        {atfuControl, CArg(), CArg(0.9f), 0.5f, 0.5f},
        {atfuSet, CArg(0.53f), CArg(true), 0.5f, 0.53f},
        {atfuControl, CArg(), CArg(true), 0.98f, 1.0f},
        {atfuControl, CArg(), CArg(false), 0.02f, 0.0f},
        // Neither Float nor Bool: nothing, whatever the function.
        {atfuSet, CArg(0.52f), CArg(1u), 0.5f, 0.5f},
        {atfuControl, CArg(), CArg(std::string("0.52")), 0.5f, 0.5f},
        {atfuControl, CArg(), CArg(c_nan), 0.5f, 0.5f},
    };
    for (const SRow& row : rows) {
        CActionTaskDashboardPlayback* task = Task(attDashboardPlaybackFader, atfeIntensityPickup, row.function);
        if (row.parameter1.GetType() != arUnknown) {
            task->SetParameter1(row.parameter1);
        }
        // Another playback shown in between loses the pick-up.
        Strip(ptFader, 0).SetPlayback(&PlaybackOf(ptFader, 9));
        // Putting the first playback back leaves the strip without its pick-up. The level is set
        // after the swap, and the ASSERT makes sure that setting it has not picked it up again;
        // otherwise the 0.9 row would test nothing.
        Strip(ptFader, 0).SetPlayback(&PlaybackOf(ptFader, 0));
        Strip(ptFader, 0).SetLevel(dplIntensity, row.before);
        ASSERT_FALSE(Strip(ptFader, 0).GetPickup());
        task->OnEvent(row.event, 0);
        EXPECT_FLOAT_EQ(Strip(ptFader, 0).GetLevel(dplIntensity), row.after)
            << CBaseActionTask::FunctionToString(row.function) << " " << row.before;
        m_action->Remove(task);
    }
}

// These strips read an unsigned 1 as a release, so a bool or a float above 0.5 is needed to press;
// exactly 0.5 releases. Set ignores the event and follows its parameter. The rows run in order on
// one button, and the infinity of the last row leaves it down, which is why it is let go after the
// loop.
TEST_F(DashboardTask, ButtonsPressTheStripsAsATouchDoes) {
    struct SRow {
        TActionTaskFunction function;
        CArg parameter1;
        CArg event;
        bool down;
    };
    const SRow rows[] = {
        {atfuControl, CArg(), CArg(true), true},       {atfuControl, CArg(), CArg(false), false},
        {atfuControl, CArg(), CArg(0.6f), true},       {atfuControl, CArg(), CArg(0.5f), false},
        {atfuControl, CArg(), CArg(1u), false},        {atfuControl, CArg(), CArg(c_nan), false},
        {atfuSet, CArg(true), CArg(false), true},      {atfuSet, CArg(false), CArg(true), false},
        {atfuControl, CArg(), CArg(c_infinity), true},
    };
    for (const TActionTaskFeature feature :
         {atfeButtonPrimair, atfeButtonSecundair, atfeButtonTertiair, atfeButtonQuadruple}) {
        // Takes the button from the feature's distance to atfeButtonPrimair, so both enums must
        // list the four in the same order without gaps.
        const auto button = static_cast<TDashPlaybackButton>(feature - atfeButtonPrimair);
        for (const SRow& row : rows) {
            CActionTaskDashboardPlayback* task = Task(attDashboardPlaybackButton, feature, row.function);
            task->SetIdentifier(CArg(std::string("4")));
            if (row.parameter1.GetType() != arUnknown) {
                task->SetParameter1(row.parameter1);
            }
            task->OnEvent(row.event, 0);
            EXPECT_EQ(Strip(ptButton, 3).GetDown(button), row.down) << CBaseActionTask::FeatureToString(feature);
            m_action->Remove(task);
        }
        Strip(ptButton, 3).SetDown(button, false);
    }
}

// The same press and release means two things: it starts the playback, or with the programmer's
// Release mode on, it stops it being played. The mode is used up by that one press, so it must be
// off again afterwards. The ASSERT on psPlaying is there because a playback that never started
// would pass the later check.
TEST_F(DashboardTask, TheSecondaryButtonFollowsTheProgrammersReleaseMode) {
    CActionTaskDashboardPlayback* task = Task(attDashboardPlaybackFader, atfeButtonSecundair, atfuControl);
    task->SetIdentifier(CArg(std::string("3")));
    task->OnEvent(CArg(true), 0);
    task->OnEvent(CArg(false), 0);
    ASSERT_EQ(PlaybackOf(ptFader, 2).GetState(), psPlaying);
    Dashboard().SetOn(dpbRelease, true);
    task->OnEvent(CArg(true), 0);
    task->OnEvent(CArg(false), 0);
    EXPECT_NE(PlaybackOf(ptFader, 2).GetState(), psPlaying);
    EXPECT_FALSE(Dashboard().GetOn(dpbRelease));

    // "all" presses the eight strips in order.
    task->SetIdentifier(CArg(std::string("all")));
    const std::vector<CActionManager::SEvent> events =
        From(EventsOf([&] { task->OnEvent(CArg(true), 0); }), asDashboardPlaybackFader);
    // One event for each strip, its trigger_value the strip's index from zero, shows both the
    // order and that no strip is pressed twice. Just the press is sent, so the buttons are all
    // still down in the loop.
    ASSERT_EQ(events.size(), 8u);
    for (unsigned i = 0; i < 8; ++i) {
        EXPECT_EQ(static_cast<unsigned>(events[i].trigger_value), i);
        EXPECT_TRUE(Strip(ptFader, i).GetDown(dpbSecundair)) << i;
    }
}

// Unsigned pages count from one: 1u is page 0, and 0u falls below the start and gives the last, 2.
// A float is a share of the three pages: 0.5 gives 1.5, page 1, and 1.0 gives 3, past the end, so
// page 0. Wrapping is no remainder: 4294967295 means index 4294967294, which leaves 2 when divided
// by 3, yet the page is 0. Steps need an event above zero or true, and Toggle turns nothing.
TEST_F(DashboardTask, BankPagesTurnAsTheFunctionSays) {
    struct SRow {
        TActionTaskFeature feature;
        TActionTaskFunction function;
        CArg parameter1;
        CArg event;
        unsigned before;
        unsigned after;
    };
    const CArg none;
    const SRow rows[] = {
        {atfePage, atfuSet, CArg(1u), none, 2, 0},
        {atfePage, atfuSet, CArg(0u), none, 0, 2},
        {atfePage, atfuSet, CArg(3u), none, 0, 2},
        {atfePage, atfuControl, none, CArg(2u), 0, 1},
        {atfePage, atfuControl, none, CArg(0u), 0, 2},
        {atfePage, atfuControl, none, CArg(1.0f), 1, 0},
        {atfePage, atfuControl, none, CArg(0.5f), 0, 1},
        {atfePage, atfuControl, none, CArg(0.9f), 0, 2},
        {atfePage, atfuControl, none, CArg(true), 1, 1},
        {atfePage, atfuControl, none, CArg(std::string("2")), 0, 0},
        {atfePage, atfuIncrement, none, CArg(1.0f), 2, 0},
        {atfePage, atfuIncrement, none, CArg(1u), 0, 1},
        {atfePage, atfuDecrement, none, CArg(true), 0, 2},
        {atfePage, atfuIncrement, none, CArg(0.0f), 1, 1},
        {atfePage, atfuDecrement, none, CArg(-1.0f), 1, 1},
        {atfePage, atfuIncrement, none, CArg(false), 1, 1},
        {atfePage, atfuToggle, CArg(1u), CArg(1.0f), 1, 1},
        // Not a number or an infinity turns no page; a huge value wraps.
        {atfePage, atfuControl, none, CArg(c_nan), 1, 1},
        {atfePage, atfuControl, none, CArg(c_infinity), 1, 1},
        {atfePage, atfuControl, none, CArg(-c_infinity), 1, 1},
        {atfePage, atfuControl, none, CArg(1e30f), 1, 0},
        {atfePage, atfuIncrement, none, CArg(c_nan), 1, 1},
        {atfePage, atfuControl, none, CArg(4294967295u), 1, 0},
    };
    for (const SRow& row : rows) {
        auto* task = Task<CActionTaskDashboardBank>(attDashboardBankFader, row.feature, row.function);
        if (row.parameter1.GetType() != arUnknown) {
            task->SetParameter1(row.parameter1);
        }
        // The starting page is set by hand; a row that expects no turn then ends on the page it
        // began with.
        FaderBank().SetPage(static_cast<int>(row.before));
        task->OnEvent(row.event, 0);
        EXPECT_EQ(FaderBank().GetPage(), row.after)
            << CBaseActionTask::FunctionToString(row.function) << " " << row.before;
        EXPECT_EQ(ButtonBank().GetPage(), 0u);
        m_action->Remove(task);
    }
}

// The page turns on the press, and the release or a later not a number must not turn it again. Set
// with a true parameter presses even on a false event, and nothing lets the button go, so the test
// does that itself before the next row.
TEST_F(DashboardTask, PageButtonsPressAndReleaseTheBanksButtons) {
    Banks(ptButton, 2);
    const struct {
        TActionTaskType type;
        TActionTaskFeature feature;
        TDashBankButton button;
    } rows[] = {
        {attDashboardBankFader, atfePageUp, dbbUp},
        {attDashboardBankFader, atfePageDown, dbbDown},
        {attDashboardBankButton, atfePageUp, dbbUp},
    };
    for (const auto& row : rows) {
        CDashboardBank& bank = row.type == attDashboardBankFader ? FaderBank() : ButtonBank();
        bank.SetPage(0);
        // Down from page 0 wraps to the last page, which is 3 - 1 = 2 for the faders; up leads to
        // page 1 on either bank.
        const unsigned turned = row.button == dbbUp ? 1 : bank.GetPageCount() - 1;
        auto* task = Task<CActionTaskDashboardBank>(row.type, row.feature, atfuControl);
        task->OnEvent(CArg(0.7f), 0);
        EXPECT_TRUE(bank.GetDown(row.button));
        EXPECT_EQ(bank.GetPage(), turned);
        task->OnEvent(CArg(0.2f), 0);
        EXPECT_FALSE(bank.GetDown(row.button));
        task->OnEvent(CArg(c_nan), 0);
        EXPECT_FALSE(bank.GetDown(row.button));
        EXPECT_EQ(bank.GetPage(), turned);
        task->SetFunction(atfuSet);
        task->SetParameter1(CArg(true));
        task->OnEvent(CArg(false), 0);
        EXPECT_TRUE(bank.GetDown(row.button));
        bank.SetDown(row.button, false);
        m_action->Remove(task);
    }
}

// Playback 8 is the first on page 1 and playback 0 is on the hidden page 0. Both are started, so
// that stopping one and leaving the other proves the release is limited to the page shown. The
// event is false and the function atfuNone, and still the release happens.
TEST_F(DashboardTask, ReleaseReleasesTheShownPageWhateverTheFunction) {
    FaderBank().SetPage(1);
    PlaybackOf(ptFader, 8).GoForward();
    PlaybackOf(ptFader, 0).GoForward();
    auto* task = Task<CActionTaskDashboardBank>(attDashboardBankFader, atfeRelease, atfuNone);
    EXPECT_EQ(task->GetFunction(), atfuNone);
    task->OnEvent(CArg(false), 0);
    EXPECT_NE(PlaybackOf(ptFader, 8).GetState(), psPlaying);
    EXPECT_EQ(PlaybackOf(ptFader, 0).GetState(), psPlaying);
}

TEST_F(DashboardTask, GridTasksPressTheGridButtonOfTheIdentifier) {
    // Nine banks of eight playbacks give 72, so index 64 is the first strip of the ninth bank and
    // 72 is just past the end. With fewer banks the button under test would have no playback
    // behind it.
    Banks(ptButton, 9);
    Banks(ptFader, 9);
    auto* buttons =
        Task<CActionTaskDashboardPlaybackButtonGrid>(attDashboardPlaybackButtonGrid, atfeButtonSecundair, atfuControl);
    auto* faders =
        Task<CActionTaskDashboardPlaybackFaderGrid>(attDashboardPlaybackFaderGrid, atfeButtonSecundair, atfuControl);
    const struct {
        CArg identifier;
        CArg event;
        bool down;
    } rows[] = {
        {CArg(64u), CArg(true), true},  {CArg(64u), CArg(false), false}, {CArg(64u), CArg(0.8f), true},
        {CArg(64u), CArg(0.3f), false}, {CArg(64u), CArg(c_nan), false}, {CArg(64u), CArg(1u), false},
    };
    // Both grids take the same identifier and event, so a difference between the two task classes
    // shows in the same row. An unsigned 1 does not press here.
    for (const auto& row : rows) {
        buttons->SetIdentifier(row.identifier);
        faders->SetIdentifier(row.identifier);
        buttons->OnEvent(row.event, 0);
        faders->OnEvent(row.event, 0);
        EXPECT_EQ(ButtonGrid().GetDown(TDashPlaybackButtonGrid(64)), row.down);
        EXPECT_EQ(FaderGrid().GetDown(TDashPlaybackFaderGrid(64)), row.down);
    }
    // Past the last button, or an identifier of another kind read as a
    // number: the grid takes it or ignores it.
    buttons->SetIdentifier(CArg(72u));
    Reports();
    buttons->OnEvent(CArg(true), 0);
    EXPECT_TRUE(Codes(Reports(), TCmdRecepient::DashboardPlaybackButtonGrid).empty());
    buttons->SetIdentifier(CArg(std::string("junk")));
    // No expectation follows: text that is no number must just get through a press and a release.
    buttons->OnEvent(CArg(true), 0);
    buttons->OnEvent(CArg(false), 0);
}

// The kinds follow from feature and function, with arUnknown where nothing is needed: a float for
// setting a level, a bool for setting a button, unsigned for a page. Toggle on a page gets two
// page numbers, although its events turn no page.
TEST_F(DashboardTask, ParametersTakeTheKindsTheFeatureNeeds) {
    struct SRow {
        TActionTaskType type;
        TActionTaskFeature feature;
        TActionTaskFunction function;
        TArgumentType first;
        TArgumentType second;
    };
    const SRow rows[] = {
        {attDashboardPlaybackFader, atfeLevelPrimair, atfuSet, arFloat, arUnknown},
        {attDashboardPlaybackButton, atfeLevelQuadruple, atfuSet, arFloat, arUnknown},
        {attDashboardPlaybackFader, atfeButtonTertiair, atfuSet, arBool, arUnknown},
        {attDashboardPlaybackGlobal, atfeLevelSecundair, atfuControl, arUnknown, arUnknown},
        {attDashboardPlaybackFader, atfeLevelSecundair, atfuIncrement, arUnknown, arUnknown},
        {attDashboardPlaybackFader, atfeButtonPrimair, atfuControl, arUnknown, arUnknown},
        {attDashboardBankFader, atfePage, atfuSet, arUnsigned, arUnknown},
        {attDashboardBankButton, atfePage, atfuToggle, arUnsigned, arUnsigned},
        {attDashboardBankFader, atfePage, atfuControl, arUnknown, arUnknown},
        {attDashboardBankFader, atfePageUp, atfuSet, arBool, arUnknown},
        {attDashboardBankFader, atfePageDown, atfuSet, arBool, arUnknown},
        {attDashboardBankFader, atfeRelease, atfuNone, arUnknown, arUnknown},
        {attDashboardPlaybackFaderGrid, atfeButtonSecundair, atfuControl, arUnknown, arUnknown},
        {attDashboardPlaybackButtonGrid, atfeButtonSecundair, atfuControl, arUnknown, arUnknown},
    };
    for (const SRow& row : rows) {
        CActionTask* task = m_action->Add(row.type);
        task->SetFeature(row.feature);
        task->SetFunction(row.function);
        EXPECT_EQ(task->GetParameter1().GetType(), row.first)
            << row.type << " " << CBaseActionTask::FeatureToString(row.feature) << " "
            << CBaseActionTask::FunctionToString(row.function);
        EXPECT_EQ(task->GetParameter2().GetType(), row.second)
            << row.type << " " << CBaseActionTask::FeatureToString(row.feature) << " "
            << CBaseActionTask::FunctionToString(row.function);
    }
    // "Reset" keeps both, as "Set" with a pick-up keeps the first.
    CActionTask* task = Task(attDashboardPlaybackFader, atfeLevelPrimair, atfuSet);
    // Unlike Control and Increment in the table, Reset does not clear the parameter, so the float
    // chosen for Set is still there. Changing to the pick-up feature and back to Set must also end
    // with a float.
    task->SetFunction(atfuReset);
    EXPECT_EQ(task->GetParameter1().GetType(), arFloat);
    task->SetFeature(atfeIntensityPickup);
    task->SetFunction(atfuSet);
    EXPECT_EQ(task->GetParameter1().GetType(), arFloat);
}

} // namespace action_task_dashboard_playback_test
