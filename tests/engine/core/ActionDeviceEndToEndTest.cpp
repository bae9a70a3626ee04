// The device tasks and templates through the real engine thread, with a
// simulated Bramble found by discovery on loopback: a UDP text from bash runs
// an action whose pulse switches an output on and about a second later off;
// a GPI template given the device's address toggles playback 1.1 with a
// press of the device's first input.

#include "DeviceSimulator.h"
#include "SimDiscovery.h"
#include "TestSupport.h"
#include "app/AppTestSupport.h"
#include "app/Logger.h"
#include "base/NotifyCode.h"
#include "base/Time.h"
#include "engine/action/Action.h"
#include "engine/action/ActionManager.h"
#include "engine/action/ActionTask.h"
#include "engine/action/Actionlist.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineEndToEnd.h"
#include "engine/core/ShowEndToEndSupport.h"
#include "engine/device/CoreManager.h"
#include "engine/device/CoreNetSettings.h"
#include "engine/device/CoreTestSupport.h"
#include "engine/network/BaseUdpServer.h"
#include "engine/network/NetTestSupport.h"
#include "engine/network/UdpManager.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

namespace fs = std::filesystem;

namespace action_device_end_to_end_test {

// A UDP list whose text "pulse" pulses output 3 of the device for a second;
// written by the engine's own code.
std::string ShowText(const CIpAddress& device) {
    CActionManager manager;
    CAction* action = manager.Add(asUdp, -1, true)->Add();
    CActionTrigger trigger(attString, afChange);
    trigger.SetValue(CArg(std::string("pulse")));
    action->SetTrigger(trigger);
    CActionTask* task = action->Add(attGpo);
    task->SetIdentifier(CArg(device));
    task->SetFeature(atfePort);
    task->SetFunction(atfuPulse);
    task->SetParameter1(CArg(3u));
    task->SetParameter2(CArg(CTime(1.0)));
    return ShowWithActions(manager);
}

class ActionDeviceEndToEnd : public CEngineEndToEnd {
protected:
    void SetUp() override {
        CEngineEndToEnd::SetUp();
        m_udp_port = FreeUdpPort();
        WriteOptions(m_udp_port, FreeUdpPort());
        PointDiscoveryAt(m_responder.GetPort());
    }

    // The engine on the show with the simulated Bramble; discovery and the
    // UDP input are the only network threads let run.
    void Start(CSimDevice* bramble) {
        WriteShow(ShowText(bramble->GetAddress()));
        CBaseUdpServer::i_servers_allowed = true;
        StartEngine();
        ASSERT_TRUE(WaitFor([this] {
            return std::any_of(m_gui.items.begin(), m_gui.items.end(),
                               [](const CCmdItem& item) { return item.GetCommand() == TCmdCommand::ccBeepSuccess; });
        }));
        m_engine->GetUdpManager()->SetEnabled(true);
        for (unsigned i = 0; i < 2000 && m_engine->GetUdpManager()->GetState() != udpRunning; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        CBaseUdpServer::i_servers_allowed = false;
        ASSERT_EQ(m_engine->GetUdpManager()->GetState(), udpRunning);
        // Another program may have taken the chosen port meanwhile.
        m_udp_port = m_engine->GetUdpManager()->GetPort();
    }

    // The last item of that recipient and command the engine sent since
    // `mark` that passes `match`; none after the deadline.
    std::optional<CCmdItem> Reported(size_t mark, TCmdRecepient recipient, TCmdCommand command,
                                     const std::function<bool(const CCmdItem&)>& match = nullptr) {
        std::optional<CCmdItem> found;
        WaitFor([&] {
            for (size_t i = mark; i < m_gui.items.size(); ++i) {
                const CCmdItem& item = m_gui.items[i];
                if (item.GetRecepient() == recipient && item.GetCommand() == command && (!match || match(item))) {
                    found = item;
                }
            }
            return found.has_value();
        });
        return found;
    }

    // The state of the device's first input, as its property and as a
    // report pushed to the device's link; true once the engine reported it.
    bool SetFirstInput(CSimDevice& bramble, uint16_t state) {
        const CSimPayload inputs = CSimPayload::Gpi({state, 0, 0, 0, 0, 0, 0, 0});
        bramble.SetProperty(dcGpiGetAll, 0, inputs);
        const size_t mark = m_gui.items.size();
        return bramble.Push(CSimDatagram::Plain(dcGpiGetAll, 0, 0, 0, inputs.bytes)) &&
               Reported(mark, TCmdRecepient::Core, TCmdCommand::ccGetGpi, [state](const CCmdItem& item) {
                   return item.GetIndexSub() == 0 && item.GetArgument1() == CArg(static_cast<unsigned>(state));
               });
    }

    // A short press of the device's first input; then playback 1.1's
    // intensity, as the GUI's mirror asks for it after the playback's report
    // of the change. None when a step failed.
    std::optional<float> IntensityAfterShortPress(CSimDevice& bramble) {
        size_t mark = m_gui.items.size();
        if (!SetFirstInput(bramble, 1) || !SetFirstInput(bramble, 0) ||
            !Reported(mark, TCmdRecepient::PlaybackFader, TCmdCommand::Notify, [](const CCmdItem& item) {
                return item.GetIndex() == 0 && item.GetIndexSub() == 0 &&
                       item.GetArgument1() == CArg(static_cast<unsigned>(NotifyAttribute(atDimmer)));
            })) {
            return std::nullopt;
        }
        mark = m_gui.items.size();
        m_engine->Receive(MacroOf({Command(TCmdRecepient::PlaybackFader, TCmdCommand::ccGetIntensity, 0, 0)}));
        const auto level = Reported(mark, TCmdRecepient::PlaybackFader, TCmdCommand::ccGetIntensity);
        return level ? std::optional<float>(static_cast<float>(level->GetArgument1())) : std::nullopt;
    }

    CDeviceSimulator m_simulator;
    CSimDiscovery m_responder{m_simulator};
    uint16_t m_udp_port = 0;
};

TEST_F(ActionDeviceEndToEnd, AUdpTextPulsesABrambleOutputForASecond) {
    if (std::system("command -v bash >/dev/null 2>&1") != 0) {
        GTEST_SKIP() << "bash is not installed";
    }
    CSimDevice* bramble = m_simulator.AddDevice(dtBramble2);
    ASSERT_NE(bramble, nullptr);
    Start(bramble);
    ASSERT_FALSE(HasFatalFailure());

    const std::string send = "bash -c 'printf pulse > /dev/udp/127.0.0.1/" + std::to_string(m_udp_port) + "'";
    ASSERT_TRUE(WaitFor([&] {
        if (CoreTestReceivedOf(*bramble, dcGpoSetIndividual).empty()) {
            EXPECT_EQ(std::system(send.c_str()), 0);
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return !CoreTestReceivedOf(*bramble, dcGpoSetIndividual).empty();
    }));
    const auto on = CoreTestReceivedOf(*bramble, dcGpoSetIndividual);
    EXPECT_EQ(on.front().datagram.index1, 2);
    ASSERT_FALSE(on.front().datagram.payload.empty());
    EXPECT_EQ(on.front().datagram.payload[0], 1);
    const auto switched_on = std::chrono::steady_clock::now();
    ASSERT_TRUE(WaitFor([&] {
        for (const CSimReceived& received : CoreTestReceivedOf(*bramble, dcGpoSetIndividual)) {
            if (!received.datagram.payload.empty() && received.datagram.payload[0] == 0) {
                return true;
            }
        }
        return false;
    }));
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - switched_on).count();
    EXPECT_GT(seconds, 0.7);
    EXPECT_LT(seconds, 5.0);
}

// Template 1 added through the queue as the editor adds it, the new list
// given the device's address as the editor gives it; a short press of the
// device's first input then toggles playback 1.1 to full and back to 0.
TEST_F(ActionDeviceEndToEnd, AGpiTemplateOnTheBrambleTogglesPlaybackOneOne) {
    CSimDevice* bramble = m_simulator.AddDevice(dtBramble2);
    ASSERT_NE(bramble, nullptr);
    Start(bramble);
    ASSERT_FALSE(HasFatalFailure());
    // The device's link has asked for its inputs: pushed reports reach it.
    ASSERT_TRUE(bramble->WaitFor(
        [](const CSimReceived& received) {
            return received.valid && !received.datagram.text && received.datagram.type == dcGpiGetAll;
        },
        std::chrono::seconds(20)));

    size_t mark = m_gui.items.size();
    m_engine->Receive(MacroOf({With(Command(TCmdRecepient::ActionManager, TCmdCommand::ccAddTemplate),
                                    CArg(static_cast<unsigned>(atGpiPlaybackFaderWithDimmer)))}));
    const auto count = Reported(mark, TCmdRecepient::ActionManager, TCmdCommand::GetCount);
    ASSERT_TRUE(count.has_value());
    ASSERT_EQ(count->GetArgument1().GetUnsigned(), 2u);
    mark = m_gui.items.size();
    m_engine->Receive(MacroOf(
        {Command(TCmdRecepient::Actionlist, TCmdCommand::GetLabel, 1),
         With(Command(TCmdRecepient::Actionlist, TCmdCommand::ccSetIdentifier, 1), CArg(bramble->GetAddress()))}));
    const auto label = Reported(mark, TCmdRecepient::Actionlist, TCmdCommand::GetLabel);
    ASSERT_TRUE(label.has_value());
    EXPECT_EQ(label->GetArgument1().GetString(), "GPI 01");

    EXPECT_EQ(IntensityAfterShortPress(*bramble), 1.0f);
    EXPECT_EQ(IntensityAfterShortPress(*bramble), 0.0f);
}

} // namespace action_device_end_to_end_test
