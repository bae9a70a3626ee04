/*
 * Fires MIDI action tasks and compares the raw messages that come out. Slot 0 leads to a fake MIDI
 * port, whose log Written reads, and slot 1 to a network device, whose queued commands DeviceBytes
 * reads. A test creates a task with Task, may pick a slot through the identifier, calls OnEvent
 * and then looks at one or both ends. Written remembers how far it has read, so checks that follow
 * each other in one test see only new messages.
 */
#include "engine/action/ActionTaskMidi.h"

#include "app/AppTestSupport.h"
#include "base/Colour16.h"
#include "base/Device.h"
#include "base/MidiMessage.h"
#include "engine/TestEngine.h"
#include "engine/action/Action.h"
#include "engine/action/ActionManager.h"
#include "engine/action/Actionlist.h"
#include "engine/common/Options.h"
#include "engine/device/Core.h"
#include "engine/device/CoreCommand.h"
#include "engine/device/CoreManager.h"
#include "engine/input/MidiDevice.h"
#include "engine/input/MidiManager.h"
#include "support/FakeMidiBackend.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace action_task_midi_test {

constexpr float c_nan = std::numeric_limits<float>::quiet_NaN();
constexpr float c_infinity = std::numeric_limits<float>::infinity();

CMidiAddress Address(TMidiMessageType type, int channel, unsigned char index) {
    CMidiAddress address;
    address.SetMessageType(type);
    address.SetChannel(channel);
    address.SetIndex(index);
    return address;
}

// The address most tests send with: control change, channel 0, index 7.
const CMidiAddress c_volume = Address(mtControlChange, 0, 7);

// Packs a message the way the fake port logs it: status in the lowest byte, then index, then
// value. c_volume with 127 gives 0xB0, 0x07 and 0x7F, so the word is 0x7F07B0. The channel counts
// from 0 and must stay below 16, or it would spill into the message type.
int32_t Word(const CMidiAddress& address, unsigned char value) {
    const unsigned status = (static_cast<unsigned>(address.GetMessageType()) << 4) | address.GetChannel();
    return static_cast<int32_t>(status | (address.GetIndex() << 8) | (value << 16));
}

// The colour is assigned to an empty argument, which takes its type from it. Alpha defaults to
// opaque, so a caller that wants a clear colour must pass 0.
CArg Colour(unsigned char r, unsigned char g, unsigned char b, unsigned char a = 255) {
    CArg colour;
    colour = CColour16(CColour8(r, g, b, a));
    return colour;
}

// Widens the argument's range to -1 to 1, which puts the value 0 in the middle instead of at the
// lower end.
CArg Bipolar(float value) {
    CArg arg(value);
    arg.SetMin(-1.0f);
    arg.SetMax(1.0f);
    return arg;
}

// An engine without its thread whose MIDI slot 0 opened the fake's "Fake
// Out" and whose slot 1 sends to a Vennix2 at 127.0.0.9; a MIDI list's
// action for the tasks.
class MidiTask : public CAppEnvironment {
protected:
    // The order matters here. The fake backend must be in place before the engine can open a port,
    // and both the slot names and the network device must be known before Refresh connects the
    // slots.
    void SetUp() override {
        CAppEnvironment::SetUp();
        CMidiBackend::SetFactory(&CFakeMidiBackend::Create);
        CFakeMidiBackend::Reset({{.name = "Fake Out", .output = true}});
        m_engine = std::make_unique<CTestEngine>();
        CBaseMidiDevice names;
        names.SetOutput("Fake Out");
        m_engine->GetOptions()->SetMidiDevice(0, names);
        CBaseMidiDevice device;
        device.SetOutput("127.0.0.9");
        m_engine->GetOptions()->SetMidiDevice(1, device);
        CCoreManager& devices = *m_engine->GetCoreManager();
        // A found device is only queued here. The clock call after it lets the manager take it in,
        // and GetItem can then return it.
        devices.QueueFoundDevice(CDevice{CIpAddress("127.0.0.9:7000"), CVersion(1, 2, 3), "Vennix2"});
        devices.OnClock(0.025f);
        m_device = devices.GetItem(CIpAddress("127.0.0.9:7000"));
        // Comes last of the connection steps, so that slot 0 finds its port and slot 1 its device.
        Midi().Refresh();
        m_action = m_engine->GetActionManager()->Add(asMidi, -1, true)->Add();
        // Drops the messages to the GUI that the setup caused.
        m_engine->DrainToGui([](const CCmdMacro&) {});
    }
    // The engine holds the fake's port, so it is destroyed before the fake is reset.
    void TearDown() override {
        m_engine.reset();
        CFakeMidiBackend::Reset();
        CAppEnvironment::TearDown();
    }

    CMidiManager& Midi() { return *m_engine->GetMidiManager(); }
    // The address is set after the function, so nothing the function does to the first parameter
    // can replace it. The task stays on the action until the action is cleared.
    CActionTaskMidi* Task(TActionTaskFunction function, const CMidiAddress& address = c_volume) {
        auto* task = static_cast<CActionTaskMidi*>(m_action->Add(attMidi));
        task->SetFunction(function);
        task->SetParameter1(CArg(address));
        return task;
    }
    // The words written to the fake's port since the last call.
    std::vector<int32_t> Written() {
        // The fake's log only grows during a test, and m_seen is the number of words already
        // handed out. With three words logged and two seen, the third is returned and the mark
        // moves to 3. Resetting the fake in the middle of a test would leave the mark beyond the
        // end of the log.
        std::vector<int32_t> words;
        for (const CFakeMidiBackend::SWritten& written : CFakeMidiBackend::Written()) {
            words.push_back(written.message);
        }
        std::vector<int32_t> fresh(words.begin() + static_cast<long>(m_seen), words.end());
        m_seen = words.size();
        return fresh;
    }
    // The three bytes of every MIDI command queued for the device.
    std::vector<std::vector<unsigned char>> DeviceBytes() const {
        // Keeps no mark, unlike Written, so it returns every MIDI command still in the queue. A
        // test that wants only its own must clear the queue first. Commands of other types are
        // skipped.
        std::vector<std::vector<unsigned char>> sent;
        for (const CCoreCommand& command : m_device->GetOutgoingData()) {
            if (command.type == dcSetMidiData) {
                sent.emplace_back(command.data, command.data + command.length);
            }
        }
        return sent;
    }

    std::unique_ptr<CTestEngine> m_engine;
    CCore* m_device = nullptr;
    CAction* m_action = nullptr;
    size_t m_seen = 0;
};

// The second half saves the list to XML and loads it into a list made for slot 1. The saved task
// carries identifier 0, but the loaded one must carry 1: the slot passed to Load wins over the
// stored one.
TEST_F(MidiTask, ANewTaskSendsASetOnSlotZeroAndAMapsListGivesItsTasksItsSlot) {
    CActionTask* task = m_action->Add(attMidi);
    EXPECT_EQ(task->GetFeature(), atfeSend);
    EXPECT_EQ(task->GetFunction(), atfuSet);
    EXPECT_EQ(task->GetIdentifier(), CArg(0u));
    EXPECT_EQ(task->GetParameter1().GetType(), arMidiAddress);
    EXPECT_EQ(task->GetParameter2().GetMax(), 126.0f);

    TiXmlElement saved("actionlist");
    m_action->GetActionlist()->Save(&saved);
    CActionlist map(nullptr, &m_engine->GetActionContext(), asMidi);
    map.Load(&saved, 1);
    // Both asserts guard the lookup below, which would otherwise reach into an empty list or
    // action.
    ASSERT_EQ(map.GetCount(), 1u);
    ASSERT_NE(map.GetItem(0)->GetItem(0u), nullptr);
    EXPECT_EQ(map.GetItem(0)->GetItem(0u)->GetIdentifier(), CArg(1u));
}

// For the functions with no parameter of their own, the type reads arUnknown while the address is
// still stored underneath. A task therefore keeps its target when the function is switched to one
// for pads.
TEST_F(MidiTask, ParametersTakeTheKindsOfTheFunction) {
    const struct {
        TActionTaskFunction function;
        TArgumentType first;
        TArgumentType second;
    } cases[] = {
        {atfuSet, arMidiAddress, arUnsigned},        {atfuControl, arMidiAddress, arUnknown},
        {atfuInvertedControl, arUnknown, arUnknown}, {atfuControlLaunchpad, arUnknown, arUnknown},
        {atfuControlApc40, arUnknown, arUnknown},    {atfuControlOhmRgb, arUnknown, arUnknown},
    };
    for (const auto& c : cases) {
        CActionTask* task = Task(atfuSet);
        task->SetFunction(c.function);
        task->SetupParameters();
        EXPECT_EQ(task->GetParameter1().GetType(), c.first) << c.function;
        EXPECT_EQ(task->GetParameter2().GetType(), c.second) << c.function;
        // The stored address stays, for the pad functions to send with.
        EXPECT_EQ(static_cast<CMidiAddress>(task->GetParameter1()).GetLabelShort(), c_volume.GetLabelShort());
    }
    // "Set" gives a parameter of another kind the default address.
    CActionTask* task = Task(atfuControl);
    // Puts a float where the address belongs. Going back to Set cannot use it, so the parameter
    // must become the default address: note on, channel 0, index 0.
    task->SetParameter1(CArg(0.5f));
    task->SetFunction(atfuSet);
    task->SetupParameters();
    EXPECT_EQ(task->GetParameter1().GetType(), arMidiAddress);
    EXPECT_EQ(static_cast<CMidiAddress>(task->GetParameter1()).GetLabelShort(),
              Address(mtNoteOn, 0, 0).GetLabelShort());
}

// Control scales a float over its range to 0 to 127 and cuts off the fraction: 0.5 gives 63.5, so
// 63, and so does 0 in a range of -1 to 1. Floats outside the range are held at its ends, and NaN
// gives 0. An unsigned event keeps its low byte, capped at 127: 300 becomes 44 and 200 becomes
// 127. Pad functions look up a play state, bool or colour instead, and a colour they do not know
// gives 0.
TEST_F(MidiTask, EachFunctionMakesItsDataValueOfTheEvent) {
    const CArg stopped(psStopped), playing(psPlaying), paused(psPaused), releasing(psReleasing);
    // A row without a value expects that no message is sent at all, which differs from sending the
    // value 0.
    const struct {
        const char* name;
        TActionTaskFunction function;
        CArg event;
        std::optional<unsigned char> value;
    } cases[] = {
        {"control 1.0", atfuControl, CArg(1.0f), 127},
        {"control 0.5", atfuControl, CArg(0.5f), 63},
        {"control 0.0", atfuControl, CArg(0.0f), 0},
        {"control bipolar 0", atfuControl, Bipolar(0.0f), 63},
        {"control 300", atfuControl, CArg(300u), 44},
        {"control 200", atfuControl, CArg(200u), 127},
        {"control playing", atfuControl, playing, 127},
        {"control paused", atfuControl, paused, 127},
        {"control stopped", atfuControl, stopped, 0},
        {"control true", atfuControl, CArg(true), 127},
        {"control false", atfuControl, CArg(false), 0},
        {"control text", atfuControl, CArg(std::string("7")), 0},
        {"control NaN", atfuControl, CArg(c_nan), 0},
        {"control 2.0", atfuControl, CArg(2.0f), 127},
        {"control +inf", atfuControl, CArg(c_infinity), 127},
        {"control -inf", atfuControl, CArg(-c_infinity), 0},
        {"launchpad stopped", atfuControlLaunchpad, stopped, 15},
        {"launchpad playing", atfuControlLaunchpad, playing, 60},
        {"launchpad paused", atfuControlLaunchpad, paused, 62},
        {"launchpad releasing", atfuControlLaunchpad, releasing, 63},
        {"launchpad true", atfuControlLaunchpad, CArg(true), 15},
        {"launchpad false", atfuControlLaunchpad, CArg(false), 12},
        {"launchpad clear", atfuControlLaunchpad, Colour(0, 0, 0, 0), 12},
        {"launchpad other colour", atfuControlLaunchpad, Colour(1, 2, 3), 0},
        {"apc40 paused", atfuControlApc40, paused, 5},
        {"apc40 releasing", atfuControlApc40, releasing, 5},
        {"apc40 stopped", atfuControlApc40, stopped, 3},
        {"apc40 playing", atfuControlApc40, playing, 1},
        {"apc40 false", atfuControlApc40, CArg(false), 0},
        {"apc40 other colour", atfuControlApc40, Colour(1, 2, 3), 0},
        {"ohm black", atfuControlOhmRgb, Colour(0, 0, 0), 0},
        {"ohm white", atfuControlOhmRgb, Colour(255, 255, 255), 3},
        {"ohm cyan", atfuControlOhmRgb, Colour(87, 253, 233), 7},
        {"ohm pink", atfuControlOhmRgb, Colour(255, 0, 115), 15},
        {"ohm red", atfuControlOhmRgb, Colour(255, 0, 0), 31},
        {"ohm blue", atfuControlOhmRgb, Colour(0, 0, 255), 63},
        {"ohm yellow", atfuControlOhmRgb, Colour(255, 255, 0), 126},
        {"ohm green", atfuControlOhmRgb, Colour(0, 255, 0), 127},
        {"ohm other colour", atfuControlOhmRgb, Colour(1, 2, 3), 0},
        {"ohm true", atfuControlOhmRgb, CArg(true), 3},
        {"ohm float", atfuControlOhmRgb, CArg(1.0f), 0},
        {"inverted control", atfuInvertedControl, CArg(1.0f), std::nullopt},
    };
    for (const auto& c : cases) {
        Task(c.function)->OnEvent(c.event, 0);
        const std::vector<int32_t> expected =
            c.value ? std::vector<int32_t>{Word(c_volume, *c.value)} : std::vector<int32_t>{};
        EXPECT_EQ(Written(), expected) << c.name;
        // Removes this row's task, so the action holds one task at a time.
        m_action->Clear();
    }
}

// Set ignores the event, which is 1.0 in every row, and sends its second parameter. That is cut to
// its low byte and then capped: 300 becomes 44, while the largest unsigned has the low byte 255
// and becomes 127. The index is held to 127 too, so 200 goes out as 127.
TEST_F(MidiTask, SetSendsItsAddressAndTheLowByteOfItsValueAtMost127) {
    const struct {
        CArg value;
        CMidiAddress address;
        int32_t word;
    } cases[] = {
        {CArg(100u), c_volume, Word(c_volume, 100)},
        {CArg(300u), c_volume, Word(c_volume, 44)},
        {CArg(static_cast<unsigned>(-1)), c_volume, Word(c_volume, 127)},
        {CArg(5u), Address(mtNoteOn, 3, 200), Word(Address(mtNoteOn, 3, 127), 5)},
    };
    for (const auto& c : cases) {
        CActionTask* task = Task(atfuSet, c.address);
        task->SetParameter2(c.value);
        task->OnEvent(CArg(1.0f), 0);
        EXPECT_EQ(Written(), std::vector<int32_t>{c.word});
        m_action->Clear();
    }
}

TEST_F(MidiTask, TheIdentifierPicksTheSlotThatSends) {
    ASSERT_NE(m_device, nullptr);
    ASSERT_EQ(Midi().GetItem(1)->GetOutputDevice(), m_device);
    // Connecting may already have queued commands for the device, and DeviceBytes would count
    // them.
    m_device->ClearOutgoingData();
    // Slots 2 and 5 were given no output in SetUp, so of the four events only the first two may
    // lead to a message.
    for (unsigned slot : {0u, 1u, 2u, 5u}) {
        CActionTask* task = Task(atfuControl);
        task->SetIdentifier(CArg(slot));
        task->OnEvent(CArg(1.0f), 0);
    }
    // Both ends get the same message in different forms: the port's word has the status in its
    // lowest byte, while the device gets the three bytes in sending order. The monitor counts each
    // of them, hence 2.
    EXPECT_EQ(Written(), std::vector<int32_t>{0x7F07B0});
    EXPECT_EQ(DeviceBytes(), (std::vector<std::vector<unsigned char>>{{0xB0, 0x07, 0x7F}}));
    EXPECT_EQ(Midi().GetCountMonitorOut(), 2u);

    // Without a MIDI manager nothing is sent.
    CActionTaskMidi alone(m_action, &m_engine->GetActionContext(), TCmdRecepient::ActionTask, nullptr);
    // Function and address are the same as for the tasks that did send, which leaves the null
    // manager as the only difference.
    alone.SetFunction(atfuControl);
    alone.SetParameter1(CArg(c_volume));
    alone.OnEvent(CArg(1.0f), 0);
    EXPECT_TRUE(Written().empty());
}

// An identifier that is no number names no slot: not slot 0, which its
// number would read as.
TEST_F(MidiTask, AnIdentifierOfAnotherTypeIsRefusedNotReadAsSlotZero) {
    // A text, an address, a float and an empty argument. Only an unsigned identifier, as in the
    // tests above, names a slot.
    const std::vector<CArg> identifiers = {CArg(std::string("0")), CArg(CIpAddress("127.0.0.9")), CArg(0.0f),
                                           CArg(arUnknown)};
    for (const CArg& identifier : identifiers) {
        SCOPED_TRACE(CArg::TypeToString(identifier.GetType()));
        CActionTask* task = Task(atfuControl);
        task->SetIdentifier(identifier);
        task->OnEvent(CArg(1.0f), 0);
        // The second event checks that the refusal still holds after the first.
        task->OnEvent(CArg(1.0f), 0);
        EXPECT_TRUE(Written().empty());
    }
    // The monitor must stay at zero as well, so a refused task leaves no trace of a message on any
    // slot.
    EXPECT_EQ(Midi().GetCountMonitorOut(), 0u);
}

} // namespace action_task_midi_test
