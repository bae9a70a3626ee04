/*
 * Checks that the device manager keeps its devices sorted, finds them by address and refuses
 * commands meant for another device, and that a single device ignores master flags for outputs it
 * lacks. The manager takes over its devices as unique pointers and is judged by its getters, its
 * log and what it sends to the GUI. DrainToGui hands over the traffic piled up so far, so a test
 * drains once to discard older items and again to read what its own step caused.
 */
#include "engine/device/CoreManager.h"
#include "engine/TestEngine.h"
#include "engine/device/Core.h"
#include "engine/device/CoreManagerTestSupport.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(CoreManager, FindsDevicesByAddressWhateverThePort) {
    CTestEngine engine;
    CCoreManager& devices = *engine.GetCoreManager();
    auto far_owned = std::make_unique<CCore>(&devices, nullptr, CIpAddress("192.168.1.30"), dtNone);
    auto near_owned = std::make_unique<CCore>(&devices, nullptr, CIpAddress("10.0.0.5:9000"), dtNone);
    auto mid_owned = std::make_unique<CCore>(&devices, nullptr, CIpAddress("192.168.1.4"), dtNone);
    // The moves below leave the unique pointers empty, so the raw pointers used for the
    // comparisons have to be taken first.
    CCore* far = far_owned.get();
    CCore* near = near_owned.get();
    CCore* mid = mid_owned.get();
    devices.Add(std::move(far_owned));
    devices.Add(std::move(near_owned));
    devices.Add(std::move(mid_owned));
    // A null device is dropped without a trace: the count stays at 3.
    devices.Add(nullptr);
    ASSERT_EQ(devices.GetCount(), 3u);
    // Kept in address order.
    EXPECT_EQ(devices.GetItem(0u), near);
    EXPECT_EQ(devices.GetItem(1u), mid);
    EXPECT_EQ(devices.GetItem(2u), far);
    EXPECT_EQ(devices.GetItem(3u), nullptr);
    EXPECT_EQ(devices.IndexOf(far), 2);
    EXPECT_EQ(devices.GetItem(CIpAddress("10.0.0.5:9999")), near);
    EXPECT_EQ(devices.GetItem(CIpAddress("10.0.0.6")), nullptr);

    engine.DrainToGui([](const CCmdMacro&) {});
    devices.Clear();
    EXPECT_EQ(devices.GetCount(), 0u);
    unsigned notices = 0;
    engine.DrainToGui([&](const CCmdMacro& macro) {
        const CCmdItem item = macro.GetItem(0);
        // Just the first item of each macro is looked at, so this counts macros and not items.
        if (item.GetRecepient() == TCmdRecepient::CoreManager && item.GetArgument1().GetUnsigned() == 3) {
            ++notices;
        }
    });
    EXPECT_EQ(notices, 1u);
}

// A device command names its device by position and, in index levels 2 to
// 5, by address: one whose address is not the device's at that position is
// refused and logged; one without the address levels passes as before.
TEST(CoreManager, RefusesACommandWhoseAddressIsNotTheDevicesAtItsPosition) {
    struct SCase {
        std::vector<int> address; // levels 2 to 5; empty for none
        std::string refused;      // the logged address; empty when answered
    };
    const SCase cases[] = {
        {{}, ""},
        {{10, 0, 0, 5}, ""},
        {{10, 0, 0, 9}, "10.0.0.9"},
        {{127, 0, 0, 5}, "127.0.0.5"},
        // Not a whole address: as without one.
        {{10, 0, 0, -1}, ""},
    };
    CTestEngine engine;
    CCoreManager& devices = *engine.GetCoreManager();
    devices.Add(std::make_unique<CCore>(&devices, nullptr, CIpAddress("10.0.0.9:5000"), dtNone));
    devices.Add(std::make_unique<CCore>(&devices, nullptr, CIpAddress("10.0.0.5:5000"), dtNone));
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.refused);
        CCoreManagerLog log;
        engine.DrainToGui([](const CCmdMacro&) {});
        CCmdItem item(TCmdRecepient::Core, TCmdCommand::ccGetIp);
        item.SetIndex(0);
        // Octet 0 goes to level 2 and octet 3 to level 5; an empty address leaves just the
        // position set.
        for (unsigned level = 0; level < c.address.size(); ++level) {
            item.SetIndex(2 + level, c.address[level]);
        }
        devices.Receive(item);
        std::vector<std::string> answers;
        engine.DrainToGui([&](const CCmdMacro& macro) {
            for (unsigned i = 0; i < macro.GetCount(); ++i) {
                answers.push_back(macro.GetItem(i).GetArgument1().GetIp().GetV4());
            }
        });
        if (c.refused.empty()) {
            EXPECT_EQ(answers, std::vector<std::string>{"10.0.0.5"});
            EXPECT_TRUE(log.Lines().empty());
        } else {
            EXPECT_TRUE(answers.empty());
            EXPECT_EQ(log.Lines(), std::vector<std::string>{"Refused " + CmdCommandToString(TCmdCommand::ccGetIp) +
                                                            " (399) for device 0: sent to " + c.refused +
                                                            ", the device there is 10.0.0.5"});
        }
    }
}

TEST(CoreManager, MasterFlagsOfOutputsTheDeviceHas) {
    CCore device(nullptr, nullptr, CIpAddress("10.0.0.1"), dtNone);
    unsigned char levels[512] = {};
    device.SetUniverseOut(0, levels);
    device.SetEnableMaster(3, true);
    // Setting a flag for an output the device lacks has no effect and raises no error: 3 reads
    // back true, 4 stays false.
    device.SetEnableMaster(4, true);
    EXPECT_TRUE(device.GetEnableMaster(3));
    EXPECT_FALSE(device.GetEnableMaster(4));
    device.SetEnableMaster(3, false);
    EXPECT_FALSE(device.GetEnableMaster(3));
}

} // namespace
