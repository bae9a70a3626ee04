/*
 * Applies playback tasks to real fader and button playbacks and reads the result from the
 * playbacks and their cuelists. A task's identifier chooses which playbacks it acts on, its
 * feature what it changes, and its function whether the value comes from a parameter or from the
 * event. The fixture gives each playback a ten-cue list, because the cases look at cuelists
 * without checking that there is one. Some tables start afresh in each row, while the identifier
 * and jump tables build on the state the previous row left, so their rows cannot be reordered.
 */
#include "engine/action/ActionTaskPlayback.h"

#include "engine/action/Action.h"
#include "engine/action/Actionlist.h"
#include "engine/core/PlaybackTestSupport.h"
#include "engine/cue/Cuelist.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace action_task_playback_test {

// Three fader banks and one button bank, each playback with a cuelist of
// ten cues numbered 1 to 10; a UDP list's action for the tasks.
class PlaybackTask : public PlaybackShow {
protected:
    // The base SetUp has to run first, as the banks added here come on top of those it creates.
    // The asserts on 3 and 1 confirm the total that the loops below rely on.
    void SetUp() override {
        PlaybackShow::SetUp();
        Manager().Add(ptFader, -1, true);
        Manager().Add(ptFader, -1, true);
        ASSERT_EQ(Manager().GetCount(ptFader), 3u);
        ASSERT_EQ(Manager().GetCount(ptButton), 1u);
        // Faders are numbered straight through the banks, eight to a bank: 0 to 7 are bank 1, 8 to
        // 15 bank 2 and 16 to 23 bank 3.
        for (unsigned i = 0; i < 24; ++i) {
            Fader(i).Assign(List("F" + std::to_string(i), 10));
        }
        for (unsigned i = 0; i < 8; ++i) {
            Button(i).Assign(List("B" + std::to_string(i), 10));
        }
        m_action = Actions().Add(asUdp, -1, true)->Add();
        // The result is dropped on purpose: the call takes away the reports that building the show
        // produced, so that a case starts without them.
        Reports();
    }

    // The default identifier 1.1 is the first playback of the first bank, index 0. The cast is
    // unchecked, so the type has to be one of the two playback types. Once a case removes the task
    // from the action, the pointer must not be used again.
    CActionTaskPlayback* Task(TActionTaskType type, TActionTaskFeature feature, TActionTaskFunction function,
                              const std::string& identifier = "1.1") {
        auto* task = static_cast<CActionTaskPlayback*>(m_action->Add(type));
        task->SetFeature(feature);
        task->SetFunction(function);
        task->SetIdentifier(CArg(identifier));
        return task;
    }
    // The playbacks of the kind whose cuelist plays.
    std::vector<unsigned> Started(TPlaybackType kind) {
        // Any state other than stopped counts as started. Each playback must have a cuelist, as it
        // is used without a test for null.
        std::vector<unsigned> numbers;
        for (unsigned i = 0; i < 8 * Manager().GetCount(kind); ++i) {
            if (Manager().GetItemPlayback(kind, i)->GetCuelist()->GetState() != psStopped) {
                numbers.push_back(i);
            }
        }
        return numbers;
    }
    // Builds the expected numbers of a whole bank: Range(8, 8) gives 8 to 15, the second bank. A
    // count of 0 gives an empty list.
    static std::vector<unsigned> Range(unsigned first, unsigned count) {
        std::vector<unsigned> numbers;
        for (unsigned i = 0; i < count; ++i) {
            numbers.push_back(first + i);
        }
        return numbers;
    }

    // Created in SetUp and held by its list. Cases add tasks to it and mostly remove them after
    // each row.
    CAction* m_action = nullptr;
};

// Each row is applied after the ones before it, on one task.
TEST_F(PlaybackTask, TheIdentifierSelectsModeAndIndex) {
    struct SRow {
        CArg identifier;
        CActionTaskPlayback::TSelectionMode mode;
        // For a single playback this is (bank - 1) * 8 + slot - 1, so 2.3 gives 10. For a bank it
        // is the bank number less one, so 3.x gives 2. Selecting all leaves the index as it was,
        // which is why those rows repeat the 17 or 249 of an earlier row.
        unsigned index;
        const char* stored;
    };
    // 10000 digits fit no integer type, so a plain conversion would overflow; the expected result
    // is the last bank.
    const std::string long_text(10000, '9');
    // Banks are held to 1 to 32 and slots to 1 to 8: 40.1 gives 31 * 8 = 248, and 1.9 gives 7. A
    // negative bank ends at the last one, not the first. Playback texts are stored as typed, bank
    // texts in corrected form. An Unsigned sets only the index and keeps the mode: 17 is 2 * 8 + 1
    // and is stored as 3.2, still in bank mode.
    const SRow rows[] = {
        {CArg(std::string("1.1")), CActionTaskPlayback::smPlayback, 0, "1.1"},
        {CArg(std::string("2.3")), CActionTaskPlayback::smPlayback, 10, "2.3"},
        {CArg(std::string("0.0")), CActionTaskPlayback::smPlayback, 0, "0.0"},
        {CArg(std::string("1.9")), CActionTaskPlayback::smPlayback, 7, "1.9"},
        {CArg(std::string("40.1")), CActionTaskPlayback::smPlayback, 248, "40.1"},
        {CArg(std::string("3.x")), CActionTaskPlayback::smBank, 2, "3.x"},
        {CArg(std::string("bank3")), CActionTaskPlayback::smBank, 2, "3.x"},
        {CArg(std::string("3")), CActionTaskPlayback::smBank, 2, "3.x"},
        {CArg(std::string("0.x")), CActionTaskPlayback::smBank, 0, "1.x"},
        {CArg(std::string("40.x")), CActionTaskPlayback::smBank, 31, "32.x"},
        {CArg(17u), CActionTaskPlayback::smBank, 17, "3.2"},
        {CArg(std::string("all")), CActionTaskPlayback::smAll, 17, "x.x"},
        // Outside input: never past the last bank and slot.
        {CArg(std::string("99999999999.1")), CActionTaskPlayback::smPlayback, 248, "99999999999.1"},
        {CArg(std::string("-3.2")), CActionTaskPlayback::smPlayback, 249, "-3.2"},
        {CArg(std::string(".x")), CActionTaskPlayback::smAll, 249, "x.x"},
        {CArg(std::string("bank")), CActionTaskPlayback::smAll, 249, "x.x"},
        {CArg(std::string()), CActionTaskPlayback::smAll, 249, "x.x"},
        {CArg(long_text), CActionTaskPlayback::smBank, 31, "32.x"},
    };
    CActionTaskPlayback* task = Task(attPlaybackFader, atfeGoPlus, atfuSet);
    for (const SRow& row : rows) {
        // Taken before the change, since the number of notices expected depends on whether the
        // stored text differs afterwards.
        const std::string before = task->GetIdentifier().GetString();
        // Clears out earlier reports, so the ones read below stem from this SetIdentifier alone.
        Reports();
        task->SetIdentifier(row.identifier);
        // Only for failure messages: an Unsigned has no text to show, and the cut at 20 characters
        // keeps the 10000 digit row readable.
        const std::string what =
            row.identifier.GetType() == arUnsigned ? "Unsigned" : row.identifier.GetString().substr(0, 20);
        EXPECT_EQ(task->GetMode(), row.mode) << what;
        EXPECT_EQ(task->GetIndexSelected(), row.index) << what;
        EXPECT_EQ(task->GetIdentifier().GetString(), row.stored) << what;
        const std::vector<unsigned> codes = Codes(Reports(), TCmdRecepient::ActionTask);
        // A notice is due only when the stored text changes. bank3 after 3.x is stored as 3.x
        // again and reports nothing; all after 3.2 becomes x.x and reports once.
        EXPECT_EQ(std::count(codes.begin(), codes.end(), ncIdentifier), before == row.stored ? 0 : 1) << what;
        // 24 is all the faders there are, so even the selection of everything stays within the
        // show.
        EXPECT_LE(task->GetCount(), 24u) << what;
        // Calls up every selected playback just to show that the indices can be used. The result
        // is not judged, because index 248, for one, lies beyond the three banks.
        for (unsigned i = 0; i < task->GetCount(); ++i) {
            static_cast<void>(task->GetPlayback(i));
        }
    }
}

// The same identifier means different playbacks for the two task types: all covers 24 faders or 8
// buttons. Both kinds are checked in each row, so a task that reaches over to the other kind
// fails.
TEST_F(PlaybackTask, GoReachesOnePlaybackOneBankOrEveryBankOfItsKind) {
    struct SRow {
        TActionTaskType type;
        const char* identifier;
        std::vector<unsigned> faders;
        std::vector<unsigned> buttons;
    };
    const SRow rows[] = {
        {attPlaybackFader, "1.1", {0}, {}},
        {attPlaybackFader, "2.x", Range(8, 8), {}},
        {attPlaybackFader, "all", Range(0, 24), {}},
        {attPlaybackButton, "all", {}, Range(0, 8)},
        {attPlaybackButton, "1.3", {}, {2}},
        // A bank that does not exist is skipped.
        {attPlaybackFader, "4.1", {}, {}},
        {attPlaybackButton, "2.x", {}, {}},
    };
    for (const SRow& row : rows) {
        // Stops everything first, or playbacks started by an earlier row would be counted in this
        // one.
        for (unsigned i = 0; i < 24; ++i) {
            Fader(i).StopInstantly();
        }
        for (unsigned i = 0; i < 8; ++i) {
            Button(i).StopInstantly();
        }
        ASSERT_TRUE(Started(ptFader).empty());
        CActionTaskPlayback* task = Task(row.type, atfeGoPlus, atfuSet, row.identifier);
        task->OnEvent(CArg(1u), 0);
        EXPECT_EQ(Started(ptFader), row.faders) << row.identifier;
        EXPECT_EQ(Started(ptButton), row.buttons) << row.identifier;
        // Removed so that the action does not gather one task per row; the state of the playbacks
        // is left for the next round to reset.
        m_action->Remove(task);
    }
}

TEST_F(PlaybackTask, GoBackReleaseAndJumpMoveTheCuelist) {
    // The tasks below use the default identifier, so they all act on fader 0, the owner of this
    // list.
    CCuelist* list = Fader(0).GetCuelist();
    struct SRow {
        const char* what;
        TActionTaskFeature feature;
        TActionTaskFunction function;
        CArg parameter1;
        CArg event;
        // The position in the list from 0, while Jump counts cues from 1: Set 3 gives 2 and an
        // Unsigned 5 gives 4. A Float is a place along the list, 0.5 giving index 5 of ten. The
        // text 2.5 is a cue number that does not exist and leads to index 2, cue 3. Go+ and Go-
        // step on from the 0 that the NaN row leaves.
        int index;
    };
    const SRow rows[] = {
        {"Set 3", atfeJump, atfuSet, CArg(3u), CArg(), 2},
        {"Set 0 changes nothing", atfeJump, atfuSet, CArg(0u), CArg(), 2},
        {"Control Float", atfeJump, atfuControl, CArg(), CArg(0.5f), 5},
        {"Control text", atfeJump, atfuControl, CArg(), CArg(std::string("2.5")), 2},
        {"Control Unsigned", atfeJump, atfuControl, CArg(), CArg(5u), 4},
        {"Control NaN", atfeJump, atfuControl, CArg(), CArg(std::numeric_limits<float>::quiet_NaN()), 0},
        {"Go+", atfeGoPlus, atfuSet, CArg(), CArg(), 1},
        {"Go-", atfeGoMinus, atfuSet, CArg(), CArg(), 0},
    };
    for (const SRow& row : rows) {
        CActionTaskPlayback* task = Task(attPlaybackFader, row.feature, row.function);
        task->SetParameter1(row.parameter1);
        task->OnEvent(row.event, 0);
        EXPECT_EQ(list->GetCueIndex(), row.index) << row.what;
        m_action->Remove(task);
    }
    CActionTaskPlayback* release = Task(attPlaybackFader, atfeRelease, atfuSet);
    release->OnEvent(CArg(), 0);
    // The release is followed by three engine cycles before the state is read, so the list has had
    // time to stop.
    Cycle(3);
    EXPECT_EQ(list->GetState(), psStopped);
}

// Set, Increment and Decrement take their amount from parameter 1, Control takes the level from
// the event. All results are held between 0 and 1.
TEST_F(PlaybackTask, IntensityFollowsItsFunction) {
    CPlayback& fader = Fader(0);
    struct SRow {
        const char* what;
        TActionTaskFunction function;
        float parameter1;
        CArg event;
        float before;
        // A negative value means that no exact level is promised, only one from 0 to 1 that is not
        // NaN.
        float after;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // An Unsigned event is a level out of 255, so 255 gives 1.0. 0.8 + 0.3 stops at 1 and 0.2 -
    // 0.3 stops at 0. Text that is no plain decimal number gives 0: reading 0x10 as 16 would end
    // at 1 instead. Those rows start at 0.5 so that the 0 is seen to be written. 1e40 is beyond
    // the largest float.
    const SRow rows[] = {
        {"Set", atfuSet, 0.3f, CArg(), 0.0f, 0.3f},
        {"Control Float", atfuControl, 0.0f, CArg(0.4f), 0.0f, 0.4f},
        {"Control Unsigned", atfuControl, 0.0f, CArg(255u), 0.0f, 1.0f},
        {"Control text", atfuControl, 0.0f, CArg(std::string("0.75")), 0.0f, 0.75f},
        {"Control no number", atfuControl, 0.0f, CArg(std::string("abc")), 0.5f, 0.0f},
        {"Control hex text", atfuControl, 0.0f, CArg(std::string("0x10")), 0.5f, 0.0f},
        {"Decrement stops at 0", atfuDecrement, 0.3f, CArg(), 0.2f, 0.0f},
        {"Increment stops at 1", atfuIncrement, 0.3f, CArg(), 0.8f, 1.0f},
        {"Increment", atfuIncrement, 0.25f, CArg(), 0.5f, 0.75f},
        // Outside input never leaves a NaN level.
        {"Control text nan", atfuControl, 0.0f, CArg(std::string("nan")), 0.5f, -1.0f},
        {"Control text -inf", atfuControl, 0.0f, CArg(std::string("-inf")), 0.5f, 0.0f},
        {"Control text infinity", atfuControl, 0.0f, CArg(std::string("infinity")), 0.5f, 1.0f},
        {"Control text 1e40", atfuControl, 0.0f, CArg(std::string("1e40")), 0.5f, -1.0f},
        {"Control Float NaN", atfuControl, 0.0f, CArg(nan), 0.5f, -1.0f},
        {"Increment by NaN", atfuIncrement, nan, CArg(), 0.5f, -1.0f},
    };
    for (const SRow& row : rows) {
        CActionTaskPlayback* task = Task(attPlaybackFader, atfeIntensity, row.function);
        CArg parameter(row.parameter1);
        // A CArg made from a float is a Float, while the intensity parameter is a percentage, so
        // the kind is changed before it is handed over.
        static_cast<void>(parameter.SetType(arPercentage));
        task->SetParameter1(parameter);
        fader.SetIntensity(row.before);
        task->OnEvent(row.event, 0);
        EXPECT_FALSE(std::isnan(fader.GetIntensity())) << row.what;
        // Picks between the exact and the range check by the sign of the expected level.
        if (row.after >= 0.0f) {
            EXPECT_FLOAT_EQ(fader.GetIntensity(), row.after) << row.what;
        } else {
            EXPECT_GE(fader.GetIntensity(), 0.0f) << row.what;
            EXPECT_LE(fader.GetIntensity(), 1.0f) << row.what;
        }
        m_action->Remove(task);
    }
}

// Toggle swaps between the levels in its two parameters, here 1 and 0, so three events give 1, 0,
// 1. The continuous functions do not set a level but leave the fader in a mode.
TEST_F(PlaybackTask, ToggleAlternatesAndContinuousFunctionsSetTheMode) {
    CPlayback& fader = Fader(0);
    CActionTaskPlayback* toggle = Task(attPlaybackFader, atfeIntensity, atfuToggle);
    CArg full(1.0f);
    CArg zero(0.0f);
    static_cast<void>(full.SetType(arPercentage));
    static_cast<void>(zero.SetType(arPercentage));
    toggle->SetParameter1(full);
    toggle->SetParameter2(zero);
    std::vector<float> levels;
    for (unsigned i = 0; i < 3; ++i) {
        toggle->OnEvent(CArg(), 0);
        levels.push_back(fader.GetIntensity());
    }
    EXPECT_EQ(levels, (std::vector<float>{1.0f, 0.0f, 1.0f}));
    m_action->Remove(toggle);

    // Stop has to come last: only after a row has set another mode does cmOff show that something
    // was switched off.
    const std::pair<TActionTaskFunction, TContinuousMode> rows[] = {
        {atfuContinuousDecrement, cmDecrement},
        {atfuContinuousIncrement, cmIncrement},
        {atfuContinuousBounce, cmBounce},
        {atfuStopContinuous, cmOff},
    };
    for (const auto& [function, mode] : rows) {
        CActionTaskPlayback* task = Task(attPlaybackFader, atfeIntensity, function);
        CArg rate(0.5f);
        static_cast<void>(rate.SetType(arPercentage));
        task->SetParameter1(rate);
        task->OnEvent(CArg(), 0);
        EXPECT_EQ(fader.GetContinuousMode(), mode) << function;
        m_action->Remove(task);
    }
}

TEST_F(PlaybackTask, SpeedAttackAndFxRateMapAControlFromZeroOntoBothDirections) {
    CPlayback& fader = Fader(0);
    struct SFeature {
        TActionTaskFeature feature;
        // A lambda per feature lets one loop read three different values. It holds the fader by
        // reference, so each call returns the current value.
        std::function<float()> read;
        // True for values that run from -1 to 1. A control from 0 to 1 is then spread as 2 * v -
        // 1, so 0 gives -1, 0.5 gives 0 and 1 gives 1. Attack runs from 0 to 1 and takes the
        // control as it is.
        bool centred;
    };
    const SFeature features[] = {
        {atfeSpeed, [&] { return fader.GetSpeed(); }, true},
        {atfeAttack, [&] { return fader.GetAttack(); }, false},
        {atfeFxRate, [&] { return fader.GetFxRate(); }, true},
    };
    for (const SFeature& each : features) {
        CActionTaskPlayback* task = Task(attPlaybackFader, each.feature, atfuControl);
        for (const float value : {0.0f, 0.5f, 1.0f}) {
            task->OnEvent(CArg(value), 0);
            EXPECT_FLOAT_EQ(each.read(), each.centred ? 2.0f * value - 1.0f : value) << each.feature;
        }
        CArg signed_value(-0.5f);
        // A minimum of -1 marks the event as already signed, so -0.5 is taken unchanged instead of
        // becoming 2 * -0.5 - 1 = -2. Attack has no negative side and stops at 0.
        signed_value.SetMin(-1.0f);
        task->OnEvent(signed_value, 0);
        EXPECT_FLOAT_EQ(each.read(), each.centred ? -0.5f : 0.0f) << each.feature;
        task->OnEvent(CArg(std::numeric_limits<float>::quiet_NaN()), 0);
        EXPECT_FALSE(std::isnan(each.read())) << each.feature;
        // With Set the parameter is not spread: 0.25 stays 0.25 for all three features, where a
        // control of 0.25 would give -0.5 on a centred one. The parameter is filled in after the
        // function has changed.
        task->SetFunction(atfuSet);
        CArg parameter(0.25f);
        static_cast<void>(parameter.SetType(arPercentage));
        task->SetParameter1(parameter);
        task->OnEvent(CArg(), 0);
        EXPECT_FLOAT_EQ(each.read(), 0.25f) << each.feature;
        m_action->Remove(task);
    }
}

// Toggle needs two levels and Jump a whole cue number. Go, Control and the stop function need no
// parameter, and the other functions take a single percentage.
TEST_F(PlaybackTask, ParametersTakeTheKindsOfFeatureAndFunction) {
    struct SRow {
        TActionTaskFeature feature;
        TActionTaskFunction function;
        TArgumentType first;
        TArgumentType second;
    };
    const SRow rows[] = {
        {atfeIntensity, atfuToggle, arPercentage, arPercentage},
        {atfeJump, atfuSet, arUnsigned, arUnknown},
        {atfeIntensity, atfuSet, arPercentage, arUnknown},
        {atfeSpeed, atfuSet, arPercentage, arUnknown},
        {atfeGoPlus, atfuSet, arUnknown, arUnknown},
        {atfeIntensity, atfuDecrement, arPercentage, arUnknown},
        {atfeIntensity, atfuContinuousBounce, arPercentage, arUnknown},
        {atfeIntensity, atfuControl, arUnknown, arUnknown},
        {atfeIntensity, atfuStopContinuous, arUnknown, arUnknown},
    };
    for (const SRow& row : rows) {
        CActionTaskPlayback* task = Task(attPlaybackFader, row.feature, row.function);
        EXPECT_EQ(task->GetParameter1().GetType(), row.first) << row.feature << " " << row.function;
        EXPECT_EQ(task->GetParameter2().GetType(), row.second) << row.feature << " " << row.function;
        m_action->Remove(task);
    }
    // The task stays on the action here, so the list it offers remains valid for the search below.
    const auto& offered = Task(attPlaybackButton, atfeGoPlus, atfuSet)->GetOfferedFeatures();
    // Finding nothing returns the end of the list, so equality means that a button task does not
    // offer intensity.
    EXPECT_EQ(std::find(offered.begin(), offered.end(), atfeIntensity), offered.end());
}

} // namespace action_task_playback_test
