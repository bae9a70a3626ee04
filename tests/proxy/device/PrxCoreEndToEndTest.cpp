// The device mirrors against the engine's device manager and device objects
// talking to simulated devices over real UDP sockets on loopback: what the
// devices tell reaches the mirrors, and the mirrors' commands reach the
// device whose address they show. The tests stand in for discovery by
// queueing what it finds, as an engine root with network servers allowed
// would open fixed ports that other tests bind.

#include "proxy/device/PrxCoreManager.h"

#include "DeviceSimulator.h"
#include "SimDeviceTypes.h"
#include "app/App.h"
#include "base/Clock.h"
#include "base/Device.h"
#include "engine/EngineTestEnvironment.h"
#include "engine/TestEngine.h"
#include "engine/device/CoreManager.h"
#include "engine/device/CoreManagerTestSupport.h"
#include "engine/device/CoreNetSettings.h"
#include "engine/device/CoreTestSupport.h"
#include "proxy/ProxyLantara.h"
#include "proxy/device/PrxCore.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

namespace prx_core_end_to_end_test {

struct SSimulated {
    const char* text;
    unsigned type;
    const char* address;
};

// The simulated devices and the settings that keep broadcasts on loopback
// with nobody listening; this computer is 127.0.0.1.
class CPrxCoreWorld {
public:
    CPrxCoreWorld() : m_saved_net(CCoreNetSettings::i_settings) {
        CIpAddress unheard("127.0.0.1");
        unheard.SetPort(9);
        CCoreNetSettings::i_settings.broadcast_address = unheard;
        CCoreNetSettings::i_settings.broadcast_port = 9;
        CApp::i_list_ip_address = {CIpAddress("127.0.0.1")};
    }
    ~CPrxCoreWorld() {
        CCoreNetSettings::i_settings = m_saved_net;
        CApp::i_list_ip_address.clear();
    }
    CPrxCoreWorld(const CPrxCoreWorld&) = delete;
    CPrxCoreWorld& operator=(const CPrxCoreWorld&) = delete;

    // A simulated device with its identity, found as discovery finds it.
    CSimDevice* Add(const SSimulated& simulated, CCoreManager& devices) {
        CSimDevice* device = m_sim.AddDevice(simulated.type, simulated.address);
        if (device != nullptr) {
            CSimDeviceTypes::SetIdentity(*device, std::string("Sim ") + simulated.text);
            devices.QueueFoundDevice(CDevice{device->GetAddress(), CVersion(1, 30, 0), simulated.text});
        }
        return device;
    }

    CDeviceSimulator m_sim;

private:
    CCoreNetSettings m_saved_net;
};

// The mirror shows the device with its identity.
bool PrxCoreMirrored(const CPrxCore* core, const CSimDevice& device) {
    return core != nullptr && core->GetIp() == device.GetAddress() &&
           core->GetCoreType() == static_cast<TCoreType>(device.GetType()) && !core->GetLabel().empty() &&
           core->GetVersionProtocol() != CVersion() && core->GetMac().GetByte(5) == device.GetType();
}

TEST(PrxCoreEndToEnd, TwoDevicesAreMirroredInAddressOrderAndTakeTheirCommands) {
    CApp::i_clock = std::make_unique<CClock>();
    CApp::RefreshClock();
    CPrxCoreWorld world;
    auto engine = std::make_unique<CEngine>(0, nullptr);
    CProxyLantara root(engine.get());
    engine->SetProxy(&root);
    CPrxCoreManager& cores = *root.GetCoreManager();
    CSimDevice* left = world.Add({"Vennix2", dtVennix2, "127.0.0.21"}, *engine->GetCoreManager());
    CSimDevice* right = world.Add({"Bramble", dtBramble1, "127.0.0.11"}, *engine->GetCoreManager());
    ASSERT_NE(left, nullptr);
    ASSERT_NE(right, nullptr);
    // The GUI's frames, until the condition holds.
    const auto frames = [&](const std::function<bool()>& condition,
                            std::chrono::milliseconds timeout = c_core_test_wait) {
        return CoreTestWaitUntil(
            [&] {
                engine->OnClockUi(0.04f);
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
                return condition();
            },
            timeout);
    };
    ASSERT_TRUE(frames([&] {
        return cores.GetCount(dtNone) == 2 && PrxCoreMirrored(cores.GetItem(0, dtNone), *right) &&
               PrxCoreMirrored(cores.GetItem(1, dtNone), *left);
    }));
    CPrxCore& first = *cores.GetItem(0, dtNone);
    EXPECT_EQ(first.GetLabel(), "Sim Bramble");
    EXPECT_EQ(first.GetVersionFirmware(), CVersion(1, 30, 0));
    EXPECT_EQ(cores.GetItem(1, dtNone)->GetLabel(), "Sim Vennix2");

    // The device object takes the new label from its next label poll, at
    // most five seconds on.
    first.SetLabel("Stage left");
    EXPECT_TRUE(frames([&] { return first.GetLabel() == "Stage left"; }, std::chrono::seconds(30)));
    EXPECT_FALSE(CoreTestReceivedOf(*right, dcSetLabel).empty());
    EXPECT_TRUE(CoreTestReceivedOf(*left, dcSetLabel).empty());

    CPrxCore& second = *cores.GetItem(1, dtNone);
    CSimDevice* shown = second.GetIp() == left->GetAddress() ? left : right;
    second.Blink();
    // scripts/interop looks for the blink on the wire at this address.
    if (std::getenv("LANTARA_INTEROP") != nullptr) {
        std::printf("Blink sent to %s\n", second.GetIp().GetString().c_str());
    }
    EXPECT_TRUE(frames([&] { return !CoreTestReceivedOf(*shown, dcBlink).empty(); }));
    engine.reset();
    CEngineTestEnvironment::SetClock(CDate(2024, 6, 1), CTime(12, 0, 0));
}

// The test is the engine thread: a command the mirror queued for the
// device at position 0 meets a newcomer there.
TEST(PrxCoreEndToEnd, ACommandForAPositionANewcomerTookIsRefused) {
    CPrxCoreWorld world;
    CTestEngine engine;
    CProxyLantara root(&engine);
    engine.SetProxy(&root);
    CCoreManager& devices = *engine.GetCoreManager();
    CPrxCoreManager& cores = *root.GetCoreManager();
    CSimDevice* low = world.Add({"Bramble", dtBramble1, "127.0.0.11"}, devices);
    CSimDevice* high = world.Add({"Vennix2", dtVennix2, "127.0.0.21"}, devices);
    ASSERT_NE(low, nullptr);
    ASSERT_NE(high, nullptr);
    const auto commands = [&] {
        engine.DrainToEngine([&](const CCmdMacro& macro) {
            CCmdMacro taken(macro);
            engine.HandleCommand(taken);
        });
    };
    const auto cycles = [&](const std::function<bool()>& condition) {
        return CoreTestWaitUntil([&] {
            commands();
            devices.OnClock(0.025f);
            engine.OnClockUi(0.04f);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            return condition();
        });
    };
    ASSERT_TRUE(cycles([&] {
        return cores.GetItem(1, dtNone) != nullptr && cores.GetItem(1, dtNone)->GetIp() == high->GetAddress();
    }));
    ASSERT_EQ(cores.GetItem(0, dtNone)->GetIp(), low->GetAddress());

    CCoreManagerLog log;
    cores.GetItem(0, dtNone)->Reset();
    CSimDevice* newcomer = world.Add({"Trellis", dtTrellis, "127.0.0.5"}, devices);
    ASSERT_NE(newcomer, nullptr);
    devices.OnClock(0.025f);
    ASSERT_EQ(devices.GetCount(), 3u);
    ASSERT_EQ(devices.GetItem(0u)->GetIp(), newcomer->GetAddress());
    commands();
    std::vector<std::string> refused;
    for (const std::string& line : log.Lines()) {
        if (line.rfind("Refused", 0) == 0) {
            refused.push_back(line);
        }
    }
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_EQ(refused[0], "Refused " + CmdCommandToString(TCmdCommand::ccReset) +
                              " (370) for device 0: sent to 127.0.0.11, the device there is 127.0.0.5");
    // What the objects send next arrives after anything sent before.
    for (unsigned i = 0; i < devices.GetCount(); ++i) {
        devices.GetItem(i)->AddToOutgoingData(CoreTestCommand(dcBlink));
    }
    for (CSimDevice* device : {low, high, newcomer}) {
        EXPECT_TRUE(CoreTestWaitUntil([&] { return !CoreTestReceivedOf(*device, dcBlink).empty(); }));
        EXPECT_TRUE(CoreTestReceivedOf(*device, dcResetUnit).empty());
    }
    EXPECT_TRUE(cycles([&] {
        return cores.GetItem(0, dtNone) != nullptr && cores.GetItem(0, dtNone)->GetIp() == newcomer->GetAddress();
    }));
}

} // namespace prx_core_end_to_end_test
