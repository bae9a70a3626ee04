/*
 * Drives the DMX, OSC and UDP output tasks directly through OnEvent and OnClock and checks what
 * comes out the other end. DMX results are read back from the channels of universe 0, while OSC
 * and UDP results are checked first as the value or text the task builds and then as datagrams
 * arriving on local sockets. SetUp provides one action that takes in the tasks a case creates, and
 * a case that sends has to start the servers first. Most cases are tables whose rows carry the
 * event, the task's own parameter and the expected outcome. Tasks stay on the action for the rest
 * of their case, but since events go to one task at a time the earlier ones stay out of the way.
 */
#include "engine/action/ActionTaskDmx.h"
#include "engine/action/ActionTaskOsc.h"
#include "engine/action/ActionTaskUdp.h"

#include "base/Colour8.h"
#include "base/DmxAddress.h"
#include "engine/action/Action.h"
#include "engine/action/Actionlist.h"
#include "engine/core/OscTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace action_task_output_test {

// In C++ converting a NaN, an infinity or any other float beyond the target's range to an integer
// is undefined, so the tables feed such values through each conversion that ends in a whole
// number.
constexpr float c_nan = std::numeric_limits<float>::quiet_NaN();
constexpr float c_infinity = std::numeric_limits<float>::infinity();

// The casts cut silently: a universe above 255 or a channel above 65535 would wrap to another
// address. The cases stay within those limits, with 255 and 65535 as the largest values used.
CDmxAddress Address(unsigned universe, unsigned channel) {
    CDmxAddress address;
    address.universe = static_cast<uint8_t>(universe);
    address.address = static_cast<uint16_t>(channel);
    return address;
}

// A DMX task whose feature and function may lie outside its tables, as a
// copy of another task's can.
class CDmxProbe : public CActionTaskDmx {
public:
    using CActionTaskDmx::CActionTaskDmx;
    // Writes the members directly and so bypasses SetFeature and SetFunction, along with whatever
    // those do to the parameters. That allows pairs such as atfeSend on a DMX task.
    void Force(TActionTaskFeature feature, TActionTaskFunction function) {
        m_feature = feature;
        m_function = function;
    }
};

// The engine without its thread, universe 0 in place, the OSC and UDP
// servers off until a case starts them; a UDP list's action for the tasks.
class OutputTask : public OscTestBase, public testing::Test {
protected:
    // Runs before each case and brings the shared options back to empty forward lists, so the
    // forward case knows exactly which destinations exist.
    void SetUp() override {
        ClearForwards();
        // Removing index 0 until the count is 0 keeps the index valid however many entries there
        // are.
        while (Options().GetCountForwardUdp() > 0) {
            Options().RemoveForwardUdp(0);
        }
        // Adds a universe only if there is none yet; universes already present are kept.
        while (Universes().GetCount() < 1) {
            Universes().Add(false);
        }
        m_action = Actions().Add(asUdp, -1, true)->Add();
    }
    // Switches both servers off even for cases that never started them, so one case's sending does
    // not carry on into the next.
    void TearDown() override {
        Osc().SetEnabled(false);
        Udp().SetEnabled(false);
    }

    // The cast is unchecked, so T has to fit the type passed, such as CActionTaskOsc with attOsc.
    // CActionTask fits them all where only the common interface is needed. The action keeps the
    // task; the caller gets a plain pointer.
    template <class T> T* Task(TActionTaskType type, TActionTaskFeature feature, TActionTaskFunction function) {
        auto* task = static_cast<T*>(m_action->Add(type));
        task->SetFeature(feature);
        task->SetFunction(function);
        return task;
    }
    // Puts a probe on the action instead of letting the action create the task from a type.
    // Ownership moves into the action with the unique_ptr, and the pointer returned stays usable
    // while the action holds the task.
    CDmxProbe* Dmx(TActionTaskFeature feature, TActionTaskFunction function, unsigned channel = 5) {
        auto* task = static_cast<CDmxProbe*>(m_action->Add(
            std::make_unique<CDmxProbe>(m_action, &m_engine.GetActionContext(), TCmdRecepient::ActionTask)));
        task->SetFeature(feature);
        task->SetFunction(function);
        // Comes after the setters so that the forced pair is what remains, whatever the setters
        // made of it.
        task->Force(feature, function);
        // The address is set last, once the feature and function that decide the parameter kinds
        // are in place.
        task->SetParameter1(CArg(Address(0, channel)));
        return task;
    }
    unsigned char Channel(unsigned channel) { return Universes().GetChannel(Address(0, channel), 0); }
    void SetChannel(unsigned channel, unsigned char level) { Universes().SetChannel(Address(0, channel), 0, level); }
    // Appends an entry and then fills it in. The count is read after the append, so count - 1 is
    // the new entry: on an empty list the count becomes 1 and index 0 is written.
    void AddUdpForward(const std::string& destination) {
        Options().AddForwardUdp();
        Options().SetOutputIpUdp(Options().GetCountForwardUdp() - 1, CIpAddress(destination));
    }

    // Set anew by SetUp for each case. The action belongs to its list, so nothing here deletes it.
    CAction* m_action = nullptr;
};

// Parameter 1 names the target, an address for DMX and a text for OSC and UDP. Parameter 2 is the
// value to output, so it has no kind under the Control functions, where the event supplies the
// value. With atfeSend the two network tasks differ: OSC takes a Float, UDP takes nothing beyond
// its text.
TEST_F(OutputTask, ParametersTakeTheKindsOfFeatureAndFunction) {
    const struct {
        TActionTaskType type;
        TActionTaskFeature feature;
        TActionTaskFunction function;
        TArgumentType first;
        TArgumentType second;
    } rows[] = {
        {attDmx, atfeSetValue, atfuSet, arDmxAddress, arUnsigned},
        {attDmx, atfeSetValue, atfuToggle, arDmxAddress, arUnsigned},
        {attDmx, atfeSetValue, atfuControl, arDmxAddress, arUnknown},
        {attDmx, atfeSetValue, atfuInvertedControl, arDmxAddress, arUnknown},
        {attDmx, atfeBump, atfuSet, arDmxAddress, arUnsigned},
        {attDmx, atfeBump, atfuControl, arDmxAddress, arUnknown},
        {attOsc, atfeSend, atfuSet, arString, arFloat},
        {attOsc, atfeSendMessageFloat, atfuSet, arString, arFloat},
        {attOsc, atfeSendMessageString, atfuSet, arString, arString},
        {attOsc, atfeSendMessageUnsigned, atfuSet, arString, arUnsigned},
        {attOsc, atfeSendMessageBool, atfuSet, arString, arBool},
        {attOsc, atfeSendMessageColour, atfuSet, arString, arColour},
        {attOsc, atfeSendMessageFloat, atfuControl, arString, arUnknown},
        {attOsc, atfeSendMessageColour, atfuControl, arString, arUnknown},
        {attUdp, atfeSend, atfuSet, arString, arUnknown},
        {attUdp, atfeSendMessageFloat, atfuSet, arString, arFloat},
        {attUdp, atfeSendMessageUnsigned, atfuSet, arString, arUnsigned},
        {attUdp, atfeSendMessageFloat, atfuControl, arString, arUnknown},
        {attUdp, atfeSendMessageUnsigned, atfuControl, arString, arUnknown},
    };
    for (const auto& row : rows) {
        CActionTask* task = Task<CActionTask>(row.type, row.feature, row.function);
        // Asserted before the kinds, because kinds that belong to some other feature or function
        // would say nothing about this row.
        ASSERT_EQ(task->GetFeature(), row.feature);
        ASSERT_EQ(task->GetFunction(), row.function);
        EXPECT_EQ(task->GetParameter1().GetType(), row.first) << row.type << " " << row.feature << " " << row.function;
        EXPECT_EQ(task->GetParameter2().GetType(), row.second) << row.type << " " << row.feature << " " << row.function;
    }
}

// Channel 5 starts at 77 in every row; nullopt: nothing is written.
TEST_F(OutputTask, DmxWritesTheLevelItsFunctionMakesOfTheEvent) {
    // Control scales the event by 255 and drops the fraction: 0.5 gives 127.5 and so 127. Inverted
    // control scales 1 minus the event: 1.5 gives -0.5 and is held at 0. Set reads parameter 2 as
    // a level from 0 to 255 and ignores the event, so 300 becomes 255. Infinities go to the
    // nearest end, but a NaN has no nearest end and leaves the channel alone.
    const struct {
        const char* name;
        TActionTaskFeature feature;
        TActionTaskFunction function;
        CArg parameter2;
        CArg event;
        std::optional<unsigned> level;
    } rows[] = {
        {"control half", atfeSetValue, atfuControl, CArg(), CArg(0.5f), 127},
        {"control full", atfeSetValue, atfuControl, CArg(), CArg(1.0f), 255},
        {"control true", atfeSetValue, atfuControl, CArg(), CArg(true), 255},
        {"control false", atfeSetValue, atfuControl, CArg(), CArg(false), 0},
        {"inverted half", atfeSetValue, atfuInvertedControl, CArg(), CArg(0.5f), 127},
        {"inverted full", atfeSetValue, atfuInvertedControl, CArg(), CArg(1.0f), 0},
        {"set 300", atfeSetValue, atfuSet, CArg(300u), CArg(0.1f), 255},
        {"set 200", atfeSetValue, atfuSet, CArg(200u), CArg(), 200},
        // Below 0 is off, not full.
        {"set -4", atfeSetValue, atfuSet, CArg(-4.0f), CArg(), 0},
        {"control slightly negative", atfeSetValue, atfuControl, CArg(), CArg(-0.01f), 0},
        {"inverted above full", atfeSetValue, atfuInvertedControl, CArg(), CArg(1.5f), 0},
        {"control above full", atfeSetValue, atfuControl, CArg(), CArg(2.0f), 255},
        {"control infinite", atfeSetValue, atfuControl, CArg(), CArg(c_infinity), 255},
        {"control minus infinite", atfeSetValue, atfuControl, CArg(), CArg(-c_infinity), 0},
        {"control NaN", atfeSetValue, atfuControl, CArg(), CArg(c_nan), std::nullopt},
        {"set NaN", atfeSetValue, atfuSet, CArg(c_nan), CArg(), std::nullopt},
        {"bump control", atfeBump, atfuControl, CArg(), CArg(0.5f), 127},
        {"other function", atfeSetValue, atfuPulse, CArg(200u), CArg(0.5f), std::nullopt},
        {"other feature", atfeSend, atfuSet, CArg(200u), CArg(0.5f), std::nullopt},
    };
    for (const auto& row : rows) {
        // No row expects 77, so a row that writes anything is told apart from one that writes
        // nothing. Setting it again also removes the previous row's level.
        SetChannel(5, 77);
        CDmxProbe* task = Dmx(row.feature, row.function);
        // Rows without a parameter leave the task's own parameter 2 as it is instead of
        // overwriting it with an empty argument.
        if (row.parameter2.GetType() != arUnknown) {
            task->SetParameter2(row.parameter2);
        }
        task->OnEvent(row.event, 1);
        EXPECT_EQ(Channel(5), row.level.value_or(77)) << row.name;
        // The neighbours catch a level that lands one channel off.
        EXPECT_EQ(Channel(4), 0) << row.name;
        EXPECT_EQ(Channel(6), 0) << row.name;
    }
}

// The list in each row is the channel's level after each successive event. 200 alternates with 0,
// whereas 300 is held at 255 and stays there on repeated events instead of dropping to 0.
TEST_F(OutputTask, DmxToggleAlternatesAndALevelAboveFullStaysFull) {
    const struct {
        unsigned parameter;
        std::vector<unsigned> levels;
    } rows[] = {
        {200, {200, 0, 200, 0}},
        {300, {255, 255, 255}},
        {0, {0, 0}},
    };
    for (const auto& row : rows) {
        // The expected lists start from a dark channel. Without this the row for 0 would follow
        // the 255 left by the row for 300.
        SetChannel(5, 0);
        CDmxProbe* task = Dmx(atfeSetValue, atfuToggle);
        task->SetParameter2(CArg(row.parameter));
        // With parameter 0 both toggle levels are 0, so the channel starts at 9 to make the first
        // write visible.
        if (row.parameter == 0) {
            SetChannel(5, 9);
        }
        for (unsigned expected : row.levels) {
            task->OnEvent(CArg(0.5f), 1);
            EXPECT_EQ(Channel(5), expected) << row.parameter;
        }
    }
}

// Channels count from 1 to 512. The addresses take the values just outside, 0 and 513, the largest
// possible channel, and universes other than the one the case reads back.
TEST_F(OutputTask, DmxAddressesOutsideTheUniversesWriteNothing) {
    for (const CDmxAddress address :
         {Address(0, 0), Address(0, 513), Address(0, 65535), Address(7, 1), Address(255, 5)}) {
        CDmxProbe* task = Dmx(atfeSetValue, atfuSet);
        task->SetParameter1(CArg(address));
        task->SetParameter2(CArg(200u));
        task->OnEvent(CArg(), 1);
        // The same task is switched to a bump, which has a second write to make when it runs out,
        // here to the same unusable address.
        task->SetFeature(atfeBump);
        task->OnEvent(CArg(), 1);
        // 50 steps of 0.025 make 1.25 seconds, past the one second a bump lasts, so its end is
        // reached as well.
        for (unsigned i = 0; i < 50; ++i) {
            task->OnClock(0.025f);
        }
    }
    // Sweeps the whole universe, since a bad address that was wrapped or clamped could come out on
    // any channel. The assert stops at the first hit instead of reporting up to 512 of them.
    for (unsigned channel = 1; channel <= 512; ++channel) {
        ASSERT_EQ(Channel(channel), 0) << channel;
    }
    // Without the engine's universes nothing is reached at all.
    CActionTaskDmx alone(m_action, nullptr, TCmdRecepient::ActionTask);
    // This task lives on the stack and is not handed to the action; it goes through the same set,
    // bump and clock steps. The single 2 second step passes the end of the bump at once.
    alone.SetParameter2(CArg(200u));
    alone.OnEvent(CArg(), 1);
    alone.SetFeature(atfeBump);
    alone.OnEvent(CArg(), 1);
    alone.OnClock(2.0f);
    EXPECT_EQ(Channel(1), 0);
}

// Time only advances through OnClock, so the second is counted in exact steps instead of being
// waited for.
TEST_F(OutputTask, DmxBumpFallsToZeroOneSecondAfterTheLastEvent) {
    CDmxProbe* task = Dmx(atfeBump, atfuSet);
    task->SetParameter2(CArg(200u));
    task->OnEvent(CArg(1.0f), 1);
    EXPECT_EQ(Channel(5), 200);
    unsigned cycles = 0;
    // The limit of 100 ends the loop if the channel never falls; the range check below then fails.
    while (Channel(5) != 0 && cycles < 100) {
        task->OnClock(0.025f);
        ++cycles;
    }
    // 1 / 0.025 is 40 steps, but 0.025 has no exact float form, so the remainder after 40
    // subtractions may sit just above 0 and take one more.
    EXPECT_GE(cycles, 40u);
    EXPECT_LE(cycles, 41u);
    EXPECT_LE(task->GetBumpLeft(), 0.0f);

    // Every event restarts the second.
    task->OnEvent(CArg(1.0f), 1);
    // 30 steps are 0.75 seconds into the bump when the next event comes. The 39 steps after it
    // bring the total to 1.725 seconds, so a level of 200 is possible only if the second event
    // restarted the time.
    for (unsigned i = 0; i < 30; ++i) {
        task->OnClock(0.025f);
    }
    task->OnEvent(CArg(1.0f), 1);
    for (unsigned i = 0; i < 39; ++i) {
        task->OnClock(0.025f);
    }
    EXPECT_EQ(Channel(5), 200);
    // These are steps 40 and 41 since the last event, two of them for the same rounding reason as
    // above.
    task->OnClock(0.025f);
    task->OnClock(0.025f);
    EXPECT_EQ(Channel(5), 0);
    // Once run down the clock writes nothing more.
    SetChannel(5, 33);
    // 33 is neither the bump level nor 0, so a further write of either would show.
    task->OnClock(0.025f);
    EXPECT_EQ(Channel(5), 33);
}

// The argument the task hands the OSC service; Unknown: nothing goes out.
TEST_F(OutputTask, OscTurnsTheEventIntoTheFeaturesArgument) {
    // Half of 255 is 127.5, cut to 127 in each colour part, while alpha stays full.
    const CColour8 grey(127, 127, 127, 255);
    // The Unsigned rows are the delicate ones. 0.5 gives 0 and 1.0 gives 1, but 2.5 gives no
    // argument at all. -1.0 wraps to 4294967295, which is 2^32 - 1, while 2^32, -2^32, NaN and
    // infinity give no argument. Texts carry nine significant digits, enough to restore any float,
    // which is why 0.1f reads 0.100000001. As a Bool, NaN counts as false and other nonzero
    // numbers as true.
    const struct {
        const char* name;
        TActionTaskFeature feature;
        TActionTaskFunction function;
        CArg parameter2;
        CArg event;
        CArg sent;
    } rows[] = {
        {"send", atfeSend, atfuSet, CArg(0.25f), CArg(0.9f), CArg(0.25f)},
        {"send ignores a text", atfeSend, atfuSet, CArg(0.25f), CArg("x"), CArg(0.25f)},
        {"float half", atfeSendMessageFloat, atfuControl, CArg(), CArg(0.5f), CArg(0.5f)},
        {"float of unsigned", atfeSendMessageFloat, atfuControl, CArg(), CArg(3u), CArg(3.0f)},
        {"float of true", atfeSendMessageFloat, atfuControl, CArg(), CArg(true), CArg(1.0f)},
        {"float of false", atfeSendMessageFloat, atfuControl, CArg(), CArg(false), CArg(0.0f)},
        {"float of text", atfeSendMessageFloat, atfuControl, CArg(), CArg("abc"), CArg(0.0f)},
        {"float set", atfeSendMessageFloat, atfuSet, CArg(0.75f), CArg(0.1f), CArg(0.75f)},
        {"unsigned half", atfeSendMessageUnsigned, atfuControl, CArg(), CArg(0.5f), CArg(0u)},
        {"unsigned full", atfeSendMessageUnsigned, atfuControl, CArg(), CArg(1.0f), CArg(1u)},
        {"unsigned fraction", atfeSendMessageUnsigned, atfuControl, CArg(), CArg(2.5f), CArg()},
        {"unsigned minus one", atfeSendMessageUnsigned, atfuControl, CArg(), CArg(-1.0f), CArg(4294967295u)},
        {"unsigned 2^32", atfeSendMessageUnsigned, atfuControl, CArg(), CArg(4294967296.0f), CArg()},
        {"unsigned -2^32", atfeSendMessageUnsigned, atfuControl, CArg(), CArg(-4294967296.0f), CArg()},
        {"unsigned infinite", atfeSendMessageUnsigned, atfuControl, CArg(), CArg(c_infinity), CArg()},
        {"unsigned NaN", atfeSendMessageUnsigned, atfuControl, CArg(), CArg(c_nan), CArg()},
        {"unsigned far past the range", atfeSendMessageUnsigned, atfuControl, CArg(), CArg(2.2e20f), CArg()},
        {"unsigned far below the range", atfeSendMessageUnsigned, atfuControl, CArg(), CArg(-2.2e20f), CArg()},
        {"unsigned of true", atfeSendMessageUnsigned, atfuControl, CArg(), CArg(true), CArg(1u)},
        {"unsigned stays", atfeSendMessageUnsigned, atfuControl, CArg(), CArg(7u), CArg(7u)},
        {"string of float", atfeSendMessageString, atfuControl, CArg(), CArg(0.1f), CArg("0.100000001")},
        {"string of unsigned", atfeSendMessageString, atfuControl, CArg(), CArg(42u), CArg("42")},
        {"string of infinity", atfeSendMessageString, atfuControl, CArg(), CArg(c_infinity), CArg("inf")},
        {"string set", atfeSendMessageString, atfuSet, CArg("go"), CArg(0.1f), CArg("go")},
        {"bool of float", atfeSendMessageBool, atfuControl, CArg(), CArg(0.2f), CArg(true)},
        {"bool of zero", atfeSendMessageBool, atfuControl, CArg(), CArg(0.0f), CArg(false)},
        {"bool of NaN", atfeSendMessageBool, atfuControl, CArg(), CArg(c_nan), CArg(false)},
        {"bool of unsigned", atfeSendMessageBool, atfuControl, CArg(), CArg(2u), CArg(true)},
        {"colour half", atfeSendMessageColour, atfuControl, CArg(), CArg(0.5f), CArg(grey)},
        {"colour full", atfeSendMessageColour, atfuControl, CArg(), CArg(1.0f), CArg(CColour8(255, 255, 255, 255))},
        {"colour below zero", atfeSendMessageColour, atfuControl, CArg(), CArg(-1.0f), CArg(CColour8(0, 0, 0, 255))},
    };
    for (const auto& row : rows) {
        auto* task = Task<CActionTaskOsc>(attOsc, row.feature, row.function);
        if (row.parameter2.GetType() != arUnknown) {
            task->SetParameter2(row.parameter2);
        }
        // Argument does the conversion without sending, so this case needs neither a running
        // server nor a socket.
        const CArg sent = task->Argument(row.event);
        // The kind is checked separately because it decides how the value is encoded: 1 as a Float
        // and 1 as an Unsigned are different OSC messages.
        EXPECT_EQ(sent.GetType(), row.sent.GetType()) << row.name;
        EXPECT_TRUE(sent == row.sent) << row.name << ": " << sent.GetLabel();
    }
    // A play state has no Bool form and no OSC encoding: nothing goes out.
    auto* task = Task<CActionTaskOsc>(attOsc, atfeSendMessageBool, atfuControl);
    EXPECT_EQ(task->Argument(CArg(psPlaying)).GetType(), arPlayState);
}

TEST_F(OutputTask, UdpAppendsTheNumberItsFeatureMakes) {
    // The Unsigned feature scales a Float event here, unlike in the OSC table: 0.5 becomes 127 and
    // 1.0 becomes 255. A Bool or an Unsigned is not scaled, so true is 1 and 42 stays 42. Values
    // with no usable whole number still go out, as 0, where OSC drops them. atfeSend appends
    // nothing, whatever the event holds.
    const struct {
        const char* name;
        TActionTaskFeature feature;
        TActionTaskFunction function;
        CArg parameter2;
        CArg event;
        std::string text;
    } rows[] = {
        {"unsigned half", atfeSendMessageUnsigned, atfuControl, CArg(), CArg(0.5f), "word 127"},
        {"unsigned full", atfeSendMessageUnsigned, atfuControl, CArg(), CArg(1.0f), "word 255"},
        {"unsigned of true", atfeSendMessageUnsigned, atfuControl, CArg(), CArg(true), "word 1"},
        {"unsigned of unsigned", atfeSendMessageUnsigned, atfuControl, CArg(), CArg(42u), "word 42"},
        {"unsigned NaN", atfeSendMessageUnsigned, atfuControl, CArg(), CArg(c_nan), "word 0"},
        {"unsigned infinite", atfeSendMessageUnsigned, atfuControl, CArg(), CArg(c_infinity), "word 0"},
        {"unsigned 2^32", atfeSendMessageUnsigned, atfuControl, CArg(), CArg(4294967296.0f), "word 0"},
        {"unsigned -2^32", atfeSendMessageUnsigned, atfuControl, CArg(), CArg(-4294967296.0f), "word 0"},
        {"unsigned set", atfeSendMessageUnsigned, atfuSet, CArg(9u), CArg(0.5f), "word 9"},
        {"float half", atfeSendMessageFloat, atfuControl, CArg(), CArg(0.5f), "word 0.5"},
        {"float NaN", atfeSendMessageFloat, atfuControl, CArg(), CArg(c_nan), "word nan"},
        {"float of unsigned", atfeSendMessageFloat, atfuControl, CArg(), CArg(3u), "word 3"},
        {"float of true", atfeSendMessageFloat, atfuControl, CArg(), CArg(true), "word 1"},
        {"float nine digits", atfeSendMessageFloat, atfuControl, CArg(), CArg(0.1f), "word 0.100000001"},
        {"float set", atfeSendMessageFloat, atfuSet, CArg(0.25f), CArg(0.5f), "word 0.25"},
        {"send float", atfeSend, atfuSet, CArg(), CArg(0.5f), "word "},
        {"send text", atfeSend, atfuSet, CArg(), CArg("abc"), "word "},
    };
    for (const auto& row : rows) {
        auto* task = Task<CActionTaskUdp>(attUdp, row.feature, row.function);
        // The blank is part of the parameter: the number is appended directly, with no separator
        // of its own.
        task->SetParameter1(CArg("word "));
        if (row.parameter2.GetType() != arUnknown) {
            task->SetParameter2(row.parameter2);
        }
        // The text compared here has no closing zero byte; that byte is seen only in the datagrams
        // of the next case.
        EXPECT_EQ(task->CreateString(row.event), row.text) << row.name;
    }
}

// Here the whole path runs, from the event through the task and its service to a socket. The
// identifier holds the destination address and port, so each task is pointed at its own receiver.
TEST_F(OutputTask, OscAndUdpReachTheReceiverTheIdentifierNames) {
    CTestUdpSocket osc_receiver;
    CTestUdpSocket udp_receiver;
    // Both servers have to be up before the first event, as the fixture leaves them off.
    ASSERT_TRUE(Start(Osc()));
    ASSERT_TRUE(Start(Udp()));
    auto* osc = Task<CActionTaskOsc>(attOsc, atfeSendMessageFloat, atfuControl);
    osc->SetParameter1(CArg("/out"));
    osc->SetIdentifier(CArg(CIpAddress(Loopback(osc_receiver.Port()))));
    auto* udp = Task<CActionTaskUdp>(attUdp, atfeSendMessageUnsigned, atfuControl);
    udp->SetParameter1(CArg("level "));
    udp->SetIdentifier(CArg(CIpAddress(Loopback(udp_receiver.Port()))));

    osc->OnEvent(CArg(0.5f), 1);
    udp->OnEvent(CArg(0.5f), 1);
    std::vector<unsigned char> data;
    ASSERT_TRUE(osc_receiver.Receive(data));
    EXPECT_EQ(Text(data), OscMessage("/out", "f", OscFloat(0.5f)));
    ASSERT_TRUE(udp_receiver.Receive(data));
    // The length is given because the literal would otherwise end at its zero byte: nine
    // characters and the zero make 10.
    EXPECT_EQ(Text(data), std::string("level 127\0", 10));

    // An empty text is no OSC argument; an empty UDP text is one zero byte.
    auto* empty_osc = Task<CActionTaskOsc>(attOsc, atfeSendMessageString, atfuSet);
    empty_osc->SetParameter1(CArg("/out"));
    empty_osc->SetIdentifier(CArg(CIpAddress(Loopback(osc_receiver.Port()))));
    empty_osc->OnEvent(CArg(0.5f), 1);
    // Nothing is expected, so the call runs through its whole wait; 200 keeps that wait bounded.
    EXPECT_FALSE(osc_receiver.Receive(data, 200));
    auto* empty_udp = Task<CActionTaskUdp>(attUdp, atfeSend, atfuSet);
    empty_udp->SetIdentifier(CArg(CIpAddress(Loopback(udp_receiver.Port()))));
    empty_udp->OnEvent(CArg(0.5f), 1);
    ASSERT_TRUE(udp_receiver.Receive(data));
    EXPECT_EQ(Text(data), std::string(1, '\0'));

    // Past what one datagram holds nothing goes out.
    osc->SetParameter1(CArg("/" + std::string(2040, 'a')));
    // The address is 2041 characters. OSC pads it with zeros to 2044, and the type text and the
    // float add 4 bytes each, giving 2052.
    osc->OnEvent(CArg(0.5f), 1);
    EXPECT_FALSE(osc_receiver.Receive(data, 200));
    // With atfeSend no number is appended, so the datagram's size depends on parameter 1 alone.
    udp->SetFeature(atfeSend);
    udp->SetParameter1(CArg(std::string(2047, 'a')));
    // 2047 characters and the zero byte make 2048, which is already too long.
    udp->OnEvent(CArg(0.5f), 1);
    EXPECT_FALSE(udp_receiver.Receive(data, 200));
    udp->SetParameter1(CArg(std::string(2046, 'a')));
    udp->OnEvent(CArg(0.5f), 1);
    ASSERT_TRUE(udp_receiver.Receive(data));
    // One character less makes 2047 bytes with the zero, the longest UDP text shown to go out.
    EXPECT_EQ(data.size(), 2047u);
}

// A zero address in the identifier stands for the forward list of the task's own service. OSC and
// UDP each have their own list, and both lists name both sockets.
TEST_F(OutputTask, AnyPortOfAddressZeroSendsToTheForwardList) {
    CTestUdpSocket first;
    CTestUdpSocket second;
    AddForward(Loopback(first.Port()));
    // This entry and the next carry the first socket's port under a zero and a loopback broadcast
    // address. The first socket must still end up with a single OSC message.
    AddForward("0.0.0.0:" + std::to_string(first.Port()));
    AddForward("127.0.0.255:" + std::to_string(first.Port()));
    AddForward(Loopback(second.Port()));
    AddUdpForward(Loopback(first.Port()));
    AddUdpForward(Loopback(second.Port()));
    ASSERT_TRUE(Start(Osc()));
    ASSERT_TRUE(Start(Udp()));
    auto* osc = Task<CActionTaskOsc>(attOsc, atfeSendMessageUnsigned, atfuSet);
    osc->SetParameter1(CArg("/n"));
    osc->SetParameter2(CArg(7u));
    auto* udp = Task<CActionTaskUdp>(attUdp, atfeSend, atfuSet);
    udp->SetParameter1(CArg("hello"));
    // Port 0 and an ordinary port behave alike, so the address alone selects the list.
    for (const unsigned port : {0u, 9000u}) {
        osc->SetIdentifier(CArg(CIpAddress("0.0.0.0:" + std::to_string(port))));
        udp->SetIdentifier(CArg(CIpAddress("0.0.0.0:" + std::to_string(port))));
        osc->OnEvent(CArg(0.5f), 1);
        udp->OnEvent(CArg(0.5f), 1);
        // The sockets are read one after the other; what was sent to the second waits in its
        // buffer meanwhile.
        for (CTestUdpSocket* socket : {&first, &second}) {
            std::vector<std::string> got;
            std::vector<unsigned char> data;
            // Reads until a wait of 300 brings nothing, so surplus copies are counted too and none
            // is left over for the next port.
            while (socket->Receive(data, 300)) {
                got.push_back(Text(data));
            }
            // An assert, because the two lines below index into the list.
            ASSERT_EQ(got.size(), 2u) << port;
            // The OSC task got its event first, so its message is expected ahead of the UDP text.
            EXPECT_EQ(got[0], OscMessage("/n", "i", OscInt(7))) << port;
            EXPECT_EQ(got[1], std::string("hello\0", 6)) << port;
        }
    }
}

} // namespace action_task_output_test
