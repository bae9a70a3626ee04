// The device I/O tasks against simulated devices on loopback: each event or
// clock observed as the command the device receives.
#include "engine/action/ActionTaskGpi.h"
#include "engine/action/ActionTaskGpo.h"
#include "engine/action/ActionTaskLed.h"
#include "engine/action/ActionTaskSerialPort.h"

#include "base/CueTypes.h"
#include "base/Time.h"
#include "engine/action/Action.h"
#include "engine/action/ActionManager.h"
#include "engine/action/Actionlist.h"
#include "engine/common/ActionTrigger.h"
#include "engine/core/DeviceTypesTestSupport.h"

#include <cstring>
#include <vector>

namespace action_task_device_test {

// A Bramble of each model, a Quillon and a Dorrit, each with its simulator.
class DeviceTask : public testing::Test {
protected:
    // One row of the device table. Text, type and address are set by hand and handed to the
    // world's Discover; sim and core stay null until SetUp fills them in. The rows only point at
    // these objects and nothing here deletes them.
    struct SDevice {
        const char* text;
        unsigned type;
        const char* address;
        CSimDevice* sim = nullptr;
        CCore* core = nullptr;
    };

    // Brings up the four devices in table order. A failed ASSERT ends SetUp and GoogleTest then
    // skips the test body, so the tests use core and sim without checking them for null.
    void SetUp() override {
        for (SDevice& device : m_devices) {
            device.core = m_world.Discover(device.text, device.type, device.address, &device.sim);
            ASSERT_NE(device.core, nullptr) << device.text;
            // Discovery may still have commands queued. They have to drain, and the probe has to
            // get through behind them, before the record is cleared; otherwise a late one would be
            // counted among the first test's commands.
            ASSERT_TRUE(CDeviceTypesWorld::Until(*device.core,
                                                 [&] { return device.core->GetNumberOfOutgoingCommands() == 0; }));
            ASSERT_TRUE(CDeviceTypesWorld::Probe(*device.core, *device.sim));
            device.sim->ClearReceived();
        }
        // The action is only a holder for tasks. The tests call OnEvent and OnClock on the tasks
        // directly, so no UDP message is needed to run one.
        m_action = Actions().Add(asUdp, -1, true)->Add();
    }

    CActionManager& Actions() { return *m_world.m_engine.GetActionManager(); }
    // A task of that type on the device, with feature, function and parameters.
    CActionTask* Task(TActionTaskType type, const SDevice& device, TActionTaskFeature feature,
                      TActionTaskFunction function, const CArg& parameter1 = CArg(), const CArg& parameter2 = CArg()) {
        // Feature and function go in before the parameters because they decide which parameter
        // types the task takes, as TypesFollowFeatureAndFunction checks. The task finds its device
        // by the address in its identifier, not through a core pointer.
        CActionTask* task = m_action->Add(type, -1, true);
        task->SetIdentifier(CArg(device.sim->GetAddress()));
        task->SetFeature(feature);
        task->SetFunction(function);
        // A default CArg has type arUnknown and stands for "not given", so the task keeps whatever
        // parameter it set up itself.
        if (parameter1.GetType() != arUnknown) {
            task->SetParameter1(parameter1);
        }
        if (parameter2.GetType() != arUnknown) {
            task->SetParameter2(parameter2);
        }
        return task;
    }
    // What the device received of that type once a probe after it arrived.
    std::vector<CSimReceived> Received(const SDevice& device, uint16_t type) {
        // The probe is sent after the task's commands, so once it is through, a command that has
        // not shown up was not sent. That lets a test expect an empty result without waiting for a
        // timeout.
        EXPECT_TRUE(CDeviceTypesWorld::Probe(*device.core, *device.sim));
        std::vector<CSimReceived> found = CoreTestReceivedOf(*device.sim, type);
        // This drops messages of all types, not just the type asked for. Each call therefore
        // covers only what arrived since the one before.
        device.sim->ClearReceived();
        return found;
    }
    // The port and state of each 168 the device received.
    std::vector<std::pair<unsigned, unsigned>> Switched(const SDevice& device) {
        std::vector<std::pair<unsigned, unsigned>> switched;
        // The pairs keep the order of arrival. An empty payload is shown as 99, which no expected
        // pair uses, so it fails the comparison instead of passing as state 0.
        for (const CSimReceived& received : Received(device, dcGpoSetIndividual)) {
            switched.emplace_back(received.datagram.index1,
                                  received.datagram.payload.empty() ? 99u : received.datagram.payload[0]);
        }
        return switched;
    }
    // Reads the payload as one float. A payload of any other size gives -1, which lies outside the
    // expected intensities of 0 to 1 and so fails the check. The bytes are copied because the
    // buffer need not be aligned for a float.
    static float LedOf(const CSimReceived& received) {
        float value = -1.0f;
        if (received.datagram.payload.size() == sizeof value) {
            std::memcpy(&value, received.datagram.payload.data(), sizeof value);
        }
        return value;
    }

    CDeviceTypesWorld m_world;
    // The order matters: loops over "bramble < 2" take the first two rows as the Brambles, and the
    // two references below pick rows 2 and 3 by index.
    SDevice m_devices[4] = {{"Bramble1", dtBramble1, "127.0.0.71"},
                            {"Bramble2", dtBramble2, "127.0.0.72"},
                            {"Quillon", dtQuillon, "127.0.0.73"},
                            {"Dorrit", dtDorrit, "127.0.0.74"}};
    SDevice& m_quillon = m_devices[2];
    SDevice& m_dorrit = m_devices[3];
    CAction* m_action = nullptr;
};

using TSwitches = std::vector<std::pair<unsigned, unsigned>>;

// Port parameters count from 1 and the index on the wire from 0, so parameter 3 must arrive as
// index 2.
TEST_F(DeviceTask, GpoPortFunctionsSwitchTheBramblesOutputs) {
    struct SCase {
        TActionTaskFunction function;
        CArg parameter2;
        CArg event;
        TSwitches switched;
    };
    // Set takes its state from parameter 2, while the control functions take it from the event. A
    // float switches on from one half upwards: 0.5 gives 1 and 0.4 gives 0. Inverted control turns
    // that round, so 0.5 gives 0 and false gives 1.
    const SCase cases[] = {
        {atfuSet, CArg(true), CArg(), {{2, 1}}},
        {atfuSet, CArg(false), CArg(), {{2, 0}}},
        {atfuControl, CArg(), CArg(0.5f), {{2, 1}}},
        {atfuControl, CArg(), CArg(0.4f), {{2, 0}}},
        {atfuControl, CArg(), CArg(true), {{2, 1}}},
        {atfuInvertedControl, CArg(), CArg(0.5f), {{2, 0}}},
        {atfuInvertedControl, CArg(), CArg(false), {{2, 1}}},
    };
    for (int bramble = 0; bramble < 2; ++bramble) {
        const SDevice& device = m_devices[bramble];
        for (const SCase& c : cases) {
            CActionTask* task = Task(attGpo, device, atfePort, c.function, CArg(3u), c.parameter2);
            task->OnEvent(c.event, 1);
            EXPECT_EQ(Switched(device), c.switched) << device.text << " function " << c.function;
            m_action->Remove(task);
        }
        // Toggle goes out as a command type of its own, so it is fetched with Received; Switched
        // would not see it.
        Task(attGpo, device, atfePort, atfuToggle, CArg(3u))->OnEvent(CArg(), 1);
        const auto toggled = Received(device, dcGpoToggle);
        ASSERT_EQ(toggled.size(), 1u) << device.text;
        EXPECT_EQ(toggled[0].datagram.index1, 2);
    }
    // These two models take their LED settings in the same command type, as the LED tests show, so
    // a port switch sent here would arrive as an LED command. The GPO task has to go by the
    // device's model.
    for (const SDevice* device : {&m_quillon, &m_dorrit}) {
        Task(attGpo, *device, atfePort, atfuSet, CArg(1u), CArg(true))->OnEvent(CArg(), 1);
        Task(attGpo, *device, atfeBinary, atfuSet, CArg(std::string("11111111")))->OnEvent(CArg(), 1);
        EXPECT_TRUE(Received(*device, dcGpoSetIndividual).empty()) << device->text;
        EXPECT_TRUE(Received(*device, dcGpoSetAll).empty()) << device->text;
    }
    // An address no device has, 0.0.0.0 included, reaches nobody.
    for (const char* address : {"0.0.0.0", "127.0.0.99"}) {
        for (TActionTaskType type : {attGpo, attLed, attSerial, attGpi}) {
            CActionTask* task = m_action->Add(type, -1, true);
            task->SetIdentifier(CArg(CIpAddress(address)));
            task->OnEvent(CArg(1.0f), 1);
            task->OnClock(0.025f);
        }
    }
    // The unmatched tasks must not have fallen back to some other device, so each of the four is
    // asked.
    for (const SDevice& device : m_devices) {
        EXPECT_TRUE(Received(device, dcGpoSetIndividual).empty()) << device.text;
    }
}

TEST_F(DeviceTask, GpoPulseSwitchesOffOnceItsTimeHasRunDown) {
    const SDevice& device = m_devices[0];
    // The cast is needed for GetPulseLeft, which takes the index counted from 0: port 3 is asked
    // for as 2.
    auto* task = dynamic_cast<CActionTaskGpo*>(Task(attGpo, device, atfePort, atfuPulse, CArg(3u), CArg(CTime(2.0))));
    ASSERT_NE(task, nullptr);
    task->OnEvent(CArg(), 1);
    EXPECT_EQ(Switched(device), (TSwitches{{2, 1}}));
    int cycles = 0;
    // The limit of 200 cycles ends the loop if the time never runs down, and the check on the
    // cycle count then fails instead of the test hanging.
    while (task->GetPulseLeft(2) > 0.0f && cycles < 200) {
        task->OnClock(0.025f);
        ++cycles;
    }
    // 2.0 s at 0.025 s a cycle makes 80 cycles. One more is allowed because repeated float
    // subtraction can leave a tiny rest after the 80th.
    EXPECT_GE(cycles, 80);
    EXPECT_LE(cycles, 81);
    EXPECT_EQ(Switched(device), (TSwitches{{2, 0}}));
    task->OnClock(0.025f);
    EXPECT_TRUE(Switched(device).empty()) << "an expired pulse is idle";

    // A second pulse on a running port starts its time again.
    task->OnEvent(CArg(), 1);
    // 40 cycles use up 1.0 s of the 2.0 s before the second event. The 60 cycles after it add 1.5
    // s, so 2.5 s have passed since the first event: without a restart the output would have gone
    // off by then. About 0.5 s should be left.
    for (int i = 0; i < 40; ++i) {
        task->OnClock(0.025f);
    }
    task->OnEvent(CArg(), 1);
    for (int i = 0; i < 60; ++i) {
        task->OnClock(0.025f);
    }
    // Nothing was fetched since the first event, so the list covers the whole run: two switches on
    // and none off.
    EXPECT_EQ(Switched(device), (TSwitches{{2, 1}, {2, 1}}));
    EXPECT_GT(task->GetPulseLeft(2), 0.0f);
}

TEST_F(DeviceTask, GpoPulseTimesAndPortsAtTheEdges) {
    const SDevice& device = m_devices[1];
    struct SCase {
        unsigned port;
        CTime time;
        TSwitches on;
        TSwitches after; // once a cycle has run
    };
    // Port 0 goes out as 0xFFFF, since 0 minus 1 wraps in the 16-bit index. Port 300 is sent as
    // 299: the task leaves it to the device whether such an output exists. A time of zero still
    // switches on first, and the next clock switches off.
    const SCase cases[] = {
        {9, CTime(1.0), {{8, 1}}, {}},
        {0, CTime(1.0), {{0xFFFF, 1}}, {}},
        {1, CTime(0.0), {{0, 1}}, {{0, 0}}},
        // A negative time still ends the pulse at once.
        {2, CTime(-1.0), {{1, 1}}, {{1, 0}}},
        {4, CTime(30.0 * 24 * 3600), {{3, 1}}, {}},
        {300, CTime(1.0), {{299, 1}}, {}},
        // Beyond the device's 16-bit field a port would wrap onto output 1.
        {65537, CTime(1.0), {}, {}},
    };
    for (const SCase& c : cases) {
        auto* task =
            dynamic_cast<CActionTaskGpo*>(Task(attGpo, device, atfePort, atfuPulse, CArg(c.port), CArg(c.time)));
        task->OnEvent(CArg(), 1);
        EXPECT_EQ(Switched(device), c.on) << "port " << c.port;
        task->OnClock(0.025f);
        EXPECT_EQ(Switched(device), c.after) << "port " << c.port;
        // A pulse must not start the time of another port. An idle port reads below zero, not
        // zero. Parameter 0 equals no port + 1, so in that case no port is skipped and each one
        // must be idle.
        for (unsigned port = 0; port < CActionTaskGpo::c_ports; ++port) {
            if (port + 1 != c.port) {
                EXPECT_LT(task->GetPulseLeft(port), 0.0f) << "port " << c.port;
            }
        }
        m_action->Remove(task);
    }
}

TEST_F(DeviceTask, GpoBinarySetsAllOutputsFromEightCharacters) {
    const SDevice& device = m_devices[0];
    struct SCase {
        TActionTaskFunction function;
        std::string parameter;
        std::string event;
        std::vector<std::vector<uint8_t>> sent;
    };
    // The text is read from the right: its last character is output 1 and becomes the first
    // payload byte, so "01000000" sets byte 6. An x is sent as 2, apart from off and on. Seven
    // characters or none send nothing, and toggle has no binary form.
    const SCase cases[] = {
        {atfuSet, "10000001", "", {{1, 0, 0, 0, 0, 0, 0, 1}}},
        {atfuSet, "1000000", "", {}},
        {atfuSet, "", "", {}},
        {atfuSet, "1x0x1x0x", "", {{2, 0, 2, 1, 2, 0, 2, 1}}},
        {atfuControl, "", "01000000", {{0, 0, 0, 0, 0, 0, 1, 0}}},
        {atfuToggle, "", "10000001", {}},
    };
    for (const SCase& c : cases) {
        // Only set reads the text from the parameter. Control must take it from the event, so it
        // is given no parameter here.
        CActionTask* task =
            Task(attGpo, device, atfeBinary, c.function, c.function == atfuSet ? CArg(c.parameter) : CArg());
        task->OnEvent(CArg(c.event), 1);
        std::vector<std::vector<uint8_t>> sent;
        for (const CSimReceived& received : Received(device, dcGpoSetAll)) {
            sent.push_back(received.datagram.payload);
        }
        EXPECT_EQ(sent, c.sent) << c.parameter << c.event;
        m_action->Remove(task);
    }
}

TEST_F(DeviceTask, SerialSendReachesBothBrambles) {
    for (int bramble = 0; bramble < 2; ++bramble) {
        Task(attSerial, m_devices[bramble], atfeSend, atfuSet, CArg(std::string("Hi")))->OnEvent(CArg(), 1);
        const auto sent = Received(m_devices[bramble], dcSetSerialPortData);
        ASSERT_EQ(sent.size(), 1u) << m_devices[bramble].text;
        // The task adds carriage return and line feed (13, 10) to the text itself, so a parameter
        // should not bring its own.
        EXPECT_EQ(sent[0].datagram.payload, (std::vector<uint8_t>{'H', 'i', 13, 10}));
    }
    for (const SDevice* device : {&m_quillon, &m_dorrit}) {
        Task(attSerial, *device, atfeSend, atfuSet, CArg(std::string("x")))->OnEvent(CArg(), 1);
        EXPECT_TRUE(Received(*device, dcSetSerialPortData).empty()) << device->text;
    }
}

TEST_F(DeviceTask, LedIntensityFollowsTheValuesType) {
    struct SCase {
        TActionTaskFunction function;
        CArg parameter2;
        CArg event;
        float intensity;
    };
    // Play states map to fixed levels: playing 1.0, paused and releasing 0.6, stopped 0.2. An
    // unsigned value is scaled so that 255 is full. In the last row set uses its parameter of 0.25
    // and ignores the event's 1.0.
    const SCase cases[] = {
        {atfuControl, CArg(), CArg(psPlaying), 1.0f},   {atfuControl, CArg(), CArg(psPaused), 0.6f},
        {atfuControl, CArg(), CArg(psReleasing), 0.6f}, {atfuControl, CArg(), CArg(psStopped), 0.2f},
        {atfuControl, CArg(), CArg(255u), 1.0f},        {atfuControl, CArg(), CArg(true), 1.0f},
        {atfuControl, CArg(), CArg(false), 0.0f},       {atfuSet, CArg(0.25f), CArg(1.0f), 0.25f},
    };
    for (const SDevice* device : {&m_quillon, &m_dorrit}) {
        for (const SCase& c : cases) {
            CActionTask* task = Task(attLed, *device, atfeSet, c.function, CArg(4u), c.parameter2);
            task->OnEvent(c.event, 1);
            const auto set = Received(*device, dcGpoSetIndividual);
            ASSERT_EQ(set.size(), 1u) << device->text;
            EXPECT_EQ(set[0].datagram.index1, 3);
            EXPECT_NEAR(LedOf(set[0]), c.intensity, 1e-6f) << device->text;
            m_action->Remove(task);
        }
    }
    // On a Bramble this command type switches an output, so an LED task aimed at one must send
    // nothing.
    for (int bramble = 0; bramble < 2; ++bramble) {
        Task(attLed, m_devices[bramble], atfeSet, atfuSet, CArg(1u), CArg(1.0f))->OnEvent(CArg(), 1);
        EXPECT_TRUE(Received(m_devices[bramble], dcGpoSetIndividual).empty()) << m_devices[bramble].text;
    }
}

TEST_F(DeviceTask, LedIndexOutsideItsByteLightsNoOtherLed) {
    struct SCase {
        unsigned parameter;
        std::vector<uint16_t> indices;
    };
    // 0 gives no index the byte holds; 257 would wrap onto the first LED.
    const SCase cases[] = {{0, {}}, {6, {5}}, {256, {255}}, {257, {}}, {300, {}}};
    for (const SDevice* device : {&m_quillon, &m_dorrit}) {
        for (const SCase& c : cases) {
            // Parameter 256 gives 255, the highest index a byte holds. 300 has to be dropped like
            // 257; cut to a byte, its index 299 would light LED index 43.
            CActionTask* task = Task(attLed, *device, atfeSet, atfuSet, CArg(c.parameter), CArg(0.5f));
            task->OnEvent(CArg(), 1);
            std::vector<uint16_t> indices;
            for (const CSimReceived& received : Received(*device, dcGpoSetIndividual)) {
                indices.push_back(received.datagram.index1);
            }
            EXPECT_EQ(indices, c.indices) << device->text << " parameter " << c.parameter;
            m_action->Remove(task);
        }
    }
}

TEST_F(DeviceTask, GpoPulseOfADeviceThatWentIsForgottenByItsClock) {
    auto* task =
        dynamic_cast<CActionTaskGpo*>(Task(attGpo, m_devices[0], atfePort, atfuPulse, CArg(1u), CArg(CTime(1.0))));
    task->OnEvent(CArg(), 1);
    // The cores are cleared while the pulse is running. From here on the test uses neither
    // Switched nor Received, because both probe through the core pointer kept in the table.
    m_world.m_engine.GetCoreManager()->Clear();
    // 50 cycles make 1.25 s, so the 1.0 s pulse reaches its end with no core left to take the
    // switch-off. The task has to get past that point and still accept the next event.
    for (int i = 0; i < 50; ++i) {
        task->OnClock(0.025f);
    }
    task->OnEvent(CArg(), 1);
    EXPECT_GT(task->GetPulseLeft(0), 0.0f);
}

TEST_F(DeviceTask, GpiRefreshFiresTheInputsAgainUpToTheNestingLimit) {
    const SDevice& device = m_devices[0];
    // This list reacts to the inputs of the same device that its own task refreshes. Each refresh
    // therefore fires the action again from within, and only the manager's nesting limit ends the
    // chain.
    CActionlist* inputs = Actions().Add(asGpi, -1, true);
    inputs->SetIdentifier(CArg(device.sim->GetAddress()));
    CAction* action = inputs->Add(tstUnknown, -1, true);
    action->SetTrigger(CActionTrigger(attChannel, afChange), true);
    CActionTrigger trigger(attChannel, afChange);
    // The value narrows the trigger to input 1, so one input of each refresh carries the chain
    // deeper and not all eight.
    trigger.SetValue(CArg(1u));
    action->SetTrigger(trigger, true);
    CActionTask* refresh = action->Add(attGpi, -1, true);
    refresh->SetIdentifier(CArg(device.sim->GetAddress()));

    const std::size_t before = Actions().GetEventTotal();
    // The first refresh comes from the task in the UDP list, outside the loop, so its own input
    // events lie at depth 1.
    Task(attGpi, device, atfeRefresh, atfuSet)->OnEvent(CArg(), 1);
    unsigned deepest = 0;
    std::size_t gpi = 0;
    for (const CActionManager::SEvent& event : Actions().GetEvents()) {
        if (event.source == asGpi) {
            ++gpi;
            deepest = std::max(deepest, event.depth);
        }
    }
    EXPECT_GT(Actions().GetEventTotal(), before);
    EXPECT_GT(gpi, 0u);
    EXPECT_GT(deepest, 1u) << "the refresh of the action itself runs deeper";
    // Depth counts from 1 for an event that is not nested, so the deepest one allowed is the limit
    // plus one.
    EXPECT_LE(deepest, CActionManager::c_max_event_nesting + 1);
}

// Each input once, with its present state; a type without inputs fires none.
TEST_F(DeviceTask, GpiRefreshFiresEachInputOfItsDeviceOnce) {
    const std::pair<const SDevice*, unsigned> cases[] = {{&m_devices[0], 8}, {&m_quillon, 6}, {&m_dorrit, 0}};
    for (const auto& [device, inputs] : cases) {
        const std::size_t before = Actions().GetEventTotal();
        Task(attGpi, *device, atfeRefresh, atfuSet)->OnEvent(CArg(), 1);
        std::vector<unsigned> fired;
        const auto& events = Actions().GetEvents();
        // Looks only at the events logged since "before". The total may be larger than the number
        // of entries still held, so the count of new ones is capped at the log's size to keep the
        // start from going below zero. With 20 entries and 8 new ones it starts at 12.
        for (std::size_t i = events.size() - std::min(events.size(), Actions().GetEventTotal() - before);
             i < events.size(); ++i) {
            const CActionManager::SEvent& event = events[i];
            // A refresh may log other events as well. Only the change events on a channel are
            // counted, one for each input.
            if (event.source == asGpi && event.type == attChannel && event.flank == afChange) {
                EXPECT_EQ(event.value, CArg(false)) << device->text;
                EXPECT_EQ(event.depth, 1u) << device->text;
                fired.push_back(event.trigger_value.GetUnsigned());
            }
        }
        // Inputs are numbered from 1 and must fire in rising order: the Quillon gives 1 to 6, the
        // Dorrit an empty list. A repeated or missing input fails the comparison too.
        std::vector<unsigned> expected;
        for (unsigned n = 1; n <= inputs; ++n) {
            expected.push_back(n);
        }
        EXPECT_EQ(fired, expected) << device->text;
    }
}

// Needs no devices, so it runs on a bare engine without the fixture.
TEST(DeviceTaskParameters, TypesFollowFeatureAndFunction) {
    struct SCase {
        TActionTaskType type;
        TActionTaskFeature feature;
        TActionTaskFunction function;
        TArgumentType parameter1;
        TArgumentType parameter2;
    };
    // arUnknown marks a parameter the task does not take. The same port feature wants a bool for
    // set, a time for pulse and nothing more for toggle or control, whose state comes from
    // elsewhere.
    const SCase cases[] = {
        {attGpo, atfePort, atfuSet, arUnsigned, arBool},       {attGpo, atfePort, atfuPulse, arUnsigned, arTime},
        {attGpo, atfePort, atfuToggle, arUnsigned, arUnknown}, {attGpo, atfePort, atfuControl, arUnsigned, arUnknown},
        {attGpo, atfeBinary, atfuSet, arString, arUnknown},    {attGpo, atfeBinary, atfuControl, arUnknown, arUnknown},
        {attGpi, atfeRefresh, atfuSet, arUnknown, arUnknown},  {attLed, atfeSet, atfuSet, arUnsigned, arPercentage},
        {attLed, atfeSet, atfuControl, arUnsigned, arUnknown}, {attSerial, atfeSend, atfuSet, arString, arUnknown},
    };
    CTestEngine engine;
    CAction* action = engine.GetActionManager()->Add(asUdp, -1, true)->Add();
    for (const SCase& c : cases) {
        CActionTask* task = action->Add(c.type, -1, true);
        task->SetFeature(c.feature);
        task->SetFunction(c.function);
        // No parameter was set, so the types seen here come from SetFeature and SetFunction alone.
        EXPECT_EQ(task->GetParameter1().GetType(), c.parameter1) << c.type << " " << c.feature << " " << c.function;
        EXPECT_EQ(task->GetParameter2().GetType(), c.parameter2) << c.type << " " << c.feature << " " << c.function;
    }
}

} // namespace action_task_device_test
